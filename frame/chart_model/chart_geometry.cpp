// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/chart_model/chart_geometry.h"

namespace calc {

// Clips the segment, written as a + t * (b - a) with t from 0 to 1, against the rectangle's four
// edges; it crosses as long as some t is left, so touching an edge counts.
bool SegmentCrosses(PicturePoint a, PicturePoint b, const PictureRect& rect) {
    // Liang-Barsky: clip the segment's parameter range to each edge in turn.
    double low = 0;
    double high = 1;
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x - rect.left, rect.Right() - a.x, a.y - rect.top, rect.Bottom() - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            // Parallel to this edge: a negative q puts the whole segment outside.
            if (q[i] < 0) {
                return false;
            }
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) {
            low = std::max(low, t);
        } else {
            high = std::min(high, t);
        }
        if (low > high) {
            return false;
        }
    }
    return true;
}

}  // namespace calc
