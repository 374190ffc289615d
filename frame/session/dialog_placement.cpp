// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/session/dialog_placement.h"

#include <algorithm>

namespace calc {

std::optional<ScreenPoint> BesideOwner(const ScreenRect& owner, int width, int height, const ScreenRect& room) {
    int x = 0;
    if (owner.Right() + width <= room.Right()) {
        x = owner.Right();
    } else if (owner.left - width >= room.left) {
        // With a free area from 0 to 1920, an owner from 1000 to 1600 and a width of 400, the
        // right side would end at 2000, so x becomes 1000 - 400 = 600.
        x = owner.left - width;
    } else if (width <= room.width) {
        // Against the screen's edge on the side with more room: it covers as
        // little of the window as the screen allows.
        x = room.Right() - owner.Right() >= owner.left - room.left ? room.Right() - width : room.left;
    } else {
        return std::nullopt;
    }
    // The outer max lets the top edge win: a dialog taller than the free area starts at its top
    // and runs off the bottom.
    const int y = std::max(room.top, std::min(owner.top, room.Bottom() - height));
    return ScreenPoint{x, y};
}

ScreenRect SizedBesideOwner(ScreenRect screen, ScreenRect owner, int width, int height, int minimumWidth) {
    constexpr int kGap = 8;
    width = std::min(width, screen.width);
    height = std::min(height, screen.height);
    const int roomRight = screen.Right() - owner.Right() - kGap;
    const int roomLeft = owner.left - screen.left - kGap;
    // The lower bound must not exceed the width, or std::clamp below would be undefined; this
    // matters when the screen is narrower than minimumWidth.
    const int narrowest = std::min(minimumWidth, width);
    int x = owner.Right() + kGap;
    // With equal room on both sides the window stays on the right.
    if (roomRight < width && roomLeft > roomRight) {
        width = std::clamp(roomLeft, narrowest, width);
        x = owner.left - kGap - width;
    } else if (roomRight < width) {
        width = std::clamp(roomRight, narrowest, width);
    }
    // When neither side has room for the narrowest width, this moves the window back onto the
    // screen, over the owner.
    x = std::clamp(x, screen.left, std::max(screen.left, screen.Right() - width));
    const int y = std::clamp(owner.top, screen.top, std::max(screen.top, screen.Bottom() - height));
    return {x, y, width, height};
}

}  // namespace calc
