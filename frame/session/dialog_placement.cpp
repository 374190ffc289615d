// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/session/dialog_placement.h"

#include <algorithm>

namespace calc {

std::optional<ScreenPoint> BesideOwner(const ScreenRect& owner, int width, int height, const ScreenRect& room) {
    int x = 0;
    if (owner.Right() + width <= room.Right()) {
        x = owner.Right();
    } else if (owner.left - width >= room.left) {
        x = owner.left - width;
    } else if (width <= room.width) {
        // Against the screen's edge on the side with more room: it covers as
        // little of the window as the screen allows.
        x = room.Right() - owner.Right() >= owner.left - room.left ? room.Right() - width : room.left;
    } else {
        return std::nullopt;
    }
    const int y = std::max(room.top, std::min(owner.top, room.Bottom() - height));
    return ScreenPoint{x, y};
}

}  // namespace calc
