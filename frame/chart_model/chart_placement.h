// SPDX-License-Identifier: GPL-3.0-or-later
// Where a chart window opens: beside the calculator, never over it where the
// screen has room on either side, since the chart is read against the
// calculator's results. All sizes are outer sizes (frame included), in pixels.
#pragma once

namespace calc {

struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int Right() const { return left + width; }
    int Bottom() const { return top + height; }
};

// Right of the owner, else left of it where there is more room there, narrowed
// to the room (down to `minimumWidth`), and kept on the screen.
ScreenRect ChartPlaceBeside(ScreenRect screen, ScreenRect owner, int width, int height, int minimumWidth);

}  // namespace calc
