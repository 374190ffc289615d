// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/win32/place_beside.h"

namespace calc {

// Reads the work area of the monitor nearest to the owner and the owner's frame, turns both from
// edges into position and size, and lets SizedBesideOwner choose the place. The window is moved
// there without activation or a change in stacking order.
ScreenRect PlaceBeside(HWND window, HWND owner, int width, int height, int minimumWidth) {
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    RECT frame = {};
    GetWindowRect(owner, &frame);
    const ScreenRect place =
        SizedBesideOwner({work.left, work.top, work.right - work.left, work.bottom - work.top},
                         {frame.left, frame.top, frame.right - frame.left, frame.bottom - frame.top}, width, height,
                         minimumWidth);
    SetWindowPos(window, nullptr, place.left, place.top, place.width, place.height, SWP_NOZORDER | SWP_NOACTIVATE);
    return place;
}

}  // namespace calc
