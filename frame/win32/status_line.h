// SPDX-License-Identifier: GPL-3.0-or-later
// A status bar under the calculator window, as the Linux window has: it appears
// with its first message, and the window grows by its height so that no field
// is covered.
#pragma once

#include <windows.h>

#include <string>

namespace calc {

class StatusLine {
public:
    explicit StatusLine(HWND window) : window_(window) {}
    // Empty text clears the line (it stays, so the window keeps its size).
    void Show(const std::string& text);
    HWND Handle() const { return bar_; }

private:
    HWND window_;
    HWND bar_ = nullptr;
};

}  // namespace calc
