// SPDX-License-Identifier: GPL-3.0-or-later
// Moves a tool window (the chart, the units table) beside the calculator window
// by the rule every view shares, on the calculator's monitor.
#pragma once

#include <windows.h>

#include "frame/session/dialog_placement.h"

namespace calc {

// Outer sizes in pixels; returns where the window went.
ScreenRect PlaceBeside(HWND window, HWND owner, int width, int height, int minimumWidth);

}  // namespace calc
