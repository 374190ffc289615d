// SPDX-License-Identifier: GPL-3.0-or-later
// Registers a window class once per program, with what the suite's windows
// share: the dialog-face background, an arrow cursor, and the suite's icon
// (resource 1 of every program) on top-level windows.
#pragma once

#include <windows.h>

namespace calc {

struct WindowClass {
    const wchar_t* name = nullptr;
    WNDPROC procedure = DefWindowProcW;  // a window may replace it on creation
    UINT style = 0;
    LPCWSTR cursor = IDC_ARROW;
    bool background = true;  // false: the window paints all of itself
    bool icon = false;
};

void RegisterWindowClassOnce(HINSTANCE instance, const WindowClass& kind);

}  // namespace calc
