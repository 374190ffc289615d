// SPDX-License-Identifier: GPL-3.0-or-later
// Points and rectangles of a chart's picture, in pixels from its top left.
#pragma once

#include <algorithm>

namespace calc {

struct PicturePoint {
    double x = 0;
    double y = 0;
};

struct PictureRect {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    double Right() const { return left + width; }
    double Bottom() const { return top + height; }
    bool Contains(const PictureRect& other) const {
        return other.left >= left && other.top >= top && other.Right() <= Right() && other.Bottom() <= Bottom();
    }
    bool Contains(PicturePoint point) const {
        return point.x >= left && point.x <= Right() && point.y >= top && point.y <= Bottom();
    }
    bool Intersects(const PictureRect& other) const {
        return left < other.Right() && other.left < Right() && top < other.Bottom() && other.top < Bottom();
    }
};

// Whether the segment from a to b passes through the rectangle.
bool SegmentCrosses(PicturePoint a, PicturePoint b, const PictureRect& rect);

}  // namespace calc
