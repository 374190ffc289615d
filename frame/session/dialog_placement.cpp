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
    } else {
        return std::nullopt;
    }
    const int y = std::max(room.top, std::min(owner.top, room.Bottom() - height));
    return ScreenPoint{x, y};
}

}  // namespace calc
