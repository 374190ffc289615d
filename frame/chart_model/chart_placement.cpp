// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/chart_model/chart_placement.h"

#include <algorithm>

namespace calc {

// Both sizes are first cut to the screen, then the side is chosen by the room left after an 8
// pixel gap, and last the corner is clamped, so on a tight screen the window may cover the owner.
ScreenRect ChartPlaceBeside(ScreenRect screen, ScreenRect owner, int width, int height, int minimumWidth) {
    constexpr int kGap = 8;
    width = std::min(width, screen.width);
    height = std::min(height, screen.height);
    const int roomRight = screen.Right() - owner.Right() - kGap;
    const int roomLeft = owner.left - screen.left - kGap;
    const int narrowest = std::min(minimumWidth, width);
    int x = owner.Right() + kGap;
    // Room 300 right and 500 left, width 600, minimum 400: it opens left, 500 wide.
    if (roomRight < width && roomLeft > roomRight) {
        width = std::clamp(roomLeft, narrowest, width);
        x = owner.left - kGap - width;
    } else if (roomRight < width) {
        width = std::clamp(roomRight, narrowest, width);
    }
    x = std::clamp(x, screen.left, std::max(screen.left, screen.Right() - width));
    const int y = std::clamp(owner.top, screen.top, std::max(screen.top, screen.Bottom() - height));
    return {x, y, width, height};
}

}  // namespace calc
