// SPDX-License-Identifier: GPL-3.0-or-later
// Where a tool window (a dialog, the chart, the units table) opens: beside the
// window it works on rather than over its result fields, the same rule in every
// view.
#pragma once

#include <optional>

namespace calc {

// Outer frames in screen pixels.
struct ScreenRect {
    int left = 0, top = 0, width = 0, height = 0;
    int Right() const { return left + width; }   // one past the last column
    int Bottom() const { return top + height; }  // one past the last row
};

struct ScreenPoint {
    int x = 0, y = 0;
    bool operator==(const ScreenPoint&) const = default;
};

// The dialog's top-left corner: to the right of the owner when the free area
// has room there, else to its left, else against the screen's edge on the side
// with more room; level with the owner's top (raised as far as needed to keep
// the dialog on the screen). Nothing for a dialog wider than the free area: the
// system places it.
std::optional<ScreenPoint> BesideOwner(const ScreenRect& owner, int width, int height, const ScreenRect& room);

// A window that can be narrowed (a chart, a table): right of the owner, else
// left of it where there is more room there, narrowed to the room (down to
// `minimumWidth`), and kept on the screen. Outer sizes, frame included.
ScreenRect SizedBesideOwner(ScreenRect screen, ScreenRect owner, int width, int height, int minimumWidth);

}  // namespace calc
