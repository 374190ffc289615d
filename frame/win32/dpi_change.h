// SPDX-License-Identifier: GPL-3.0-or-later
// A window moved to another monitor's DPI takes the place and size the system
// suggests with WM_DPICHANGED, then lays itself out again.
#pragma once

#include <windows.h>

namespace calc {

inline void MoveToSuggestedPlace(HWND window, LPARAM dpiChanged) {
    const RECT* suggested = reinterpret_cast<const RECT*>(dpiChanged);
    SetWindowPos(window, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                 suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace calc
