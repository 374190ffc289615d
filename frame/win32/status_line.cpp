// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/win32/status_line.h"

#include <commctrl.h>

#include "frame/win32/wide_text.h"

namespace calc {

// Creates the bar at the first non-empty text, makes the window taller by the bar's height, then
// puts each text into the bar's first part. A status bar sizes itself on WM_SIZE, so one is sent
// early, to have a height to measure before the window grows.
void StatusLine::Show(const std::string& text) {
    if (bar_ == nullptr) {
        if (text.empty()) {
            return;
        }
        bar_ = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD, 0, 0, 0, 0, window_, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
        RECT bar = {}, outer = {};
        SendMessageW(bar_, WM_SIZE, 0, 0);
        GetWindowRect(bar_, &bar);
        GetWindowRect(window_, &outer);
        SetWindowPos(window_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top + bar.bottom - bar.top,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        SendMessageW(bar_, WM_SIZE, 0, 0);  // along the new bottom edge
        ShowWindow(bar_, SW_SHOWNOACTIVATE);
    }
    SendMessageW(bar_, SB_SETTEXTW, 0, reinterpret_cast<LPARAM>(Wide(text).c_str()));
}

}  // namespace calc
