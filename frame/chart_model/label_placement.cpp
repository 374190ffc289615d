// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/chart_model/label_placement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace calc {
namespace {

// Places labels one at a time: candidates around the anchor are moved inside the area, scored by
// what they would hide, and the cheapest is kept. A placed label is not moved again, so earlier
// labels constrain later ones and the order of the anchors matters.
constexpr double kGap = 4;  // between labels, and above or below a marker
constexpr double kMarkerRadius = 6;
constexpr double kBeside = kMarkerRadius + 2;  // from a marker's centre to a label beside it
constexpr int kSteps = 12;        // how far out, in label heights, a label may move

// Shifts the rectangle without resizing it. The left and top limits are applied last, so one
// larger than the area starts at its top left and runs over the far edge.
PictureRect Inside(PictureRect rect, const PictureRect& area) {
    rect.left = std::max(area.left, std::min(rect.left, area.Right() - rect.width));
    rect.top = std::max(area.top, std::min(rect.top, area.Bottom() - rect.height));
    return rect;
}

PictureRect Grown(const PictureRect& rect, double by) {
    return {rect.left - by, rect.top - by, rect.width + 2 * by, rect.height + 2 * by};
}

}  // namespace

int CurveCrossings(const PictureRect& rect, const std::vector<std::vector<PicturePoint>>& curves) {
    int crossings = 0;
    for (const std::vector<PicturePoint>& curve : curves) {
        // A single point has no segment, so it counts as one crossing when it lies inside.
        if (curve.size() == 1 && rect.Contains(curve.front())) {
            ++crossings;
        }
        // The curve runs left to right: only the segments that reach the rectangle's columns.
        auto first = std::lower_bound(curve.begin(), curve.end(), rect.left,
                                      [](const PicturePoint& point, double x) { return point.x < x; });
        // Steps back one point because the segment that enters the rectangle from the left starts
        // before its left edge.
        if (first != curve.begin()) {
            --first;
        }
        for (auto it = first; it + 1 < curve.end() && it->x <= rect.Right(); ++it) {
            if (SegmentCrosses(*it, *(it + 1), rect)) {
                ++crossings;
            }
        }
    }
    return crossings;
}

std::vector<PictureRect> PlaceAnswerLabels(const std::vector<PicturePoint>& anchors,
                                           const std::vector<PicturePoint>& sizes, const PictureRect& area,
                                           const std::vector<std::vector<PicturePoint>>& curves) {
    std::vector<PictureRect> markers;
    // The markers of all anchors are boxed first, so a label also keeps off the markers of labels
    // still to come.
    for (const PicturePoint& anchor : anchors) {
        markers.push_back({anchor.x - kMarkerRadius, anchor.y - kMarkerRadius, 2 * kMarkerRadius, 2 * kMarkerRadius});
    }
    std::vector<PictureRect> placed;
    for (std::size_t i = 0; i < anchors.size() && i < sizes.size(); ++i) {
        const PicturePoint anchor = anchors[i];
        const double width = sizes[i].x;
        const double height = sizes[i].y;
        PictureRect best;
        double bestCost = std::numeric_limits<double>::infinity();
        // A cost below 1 means nothing is hidden, so the search stops there, but only after all
        // four places of that step are compared.
        for (int step = 0; step <= kSteps && bestCost >= 1; ++step) {
            const double lift = step * (height + kGap);
            for (const double top : {anchor.y - kGap - height - lift, anchor.y + kGap + lift}) {
                for (const double left : {anchor.x + kBeside, anchor.x - kBeside - width}) {
                    // Scored after the shift, which can push a label onto its own marker. In an
                    // area from x 50 to 450, a label 150 wide for a marker at x 440 moves from 448
                    // to 300 and covers it; the place to the left, at 282, wins.
                    const PictureRect rect = Inside({left, top, width, height}, area);
                    double cost = 0;
                    for (const PictureRect& other : placed) {
                        cost += Grown(rect, kGap / 2).Intersects(other) ? 1000 : 0;
                    }
                    for (const PictureRect& marker : markers) {
                        cost += rect.Intersects(marker) ? 100 : 0;
                    }
                    cost += 10.0 * CurveCrossings(rect, curves);
                    // Nearer the marker reads better: a small cost for distance, below one crossing.
                    const double distance = std::hypot(rect.left + width / 2 - anchor.x, rect.top + height / 2 - anchor.y);
                    // The cap keeps a free place below 1, which the loop's stop test relies on.
                    cost += std::min(0.9, distance / (area.width + area.height));
                    // Strictly less, so on a tie the earlier place stays: above before below,
                    // right before left.
                    if (cost < bestCost) {
                        bestCost = cost;
                        best = rect;
                    }
                }
            }
        }
        placed.push_back(best);
    }
    return placed;
}

}  // namespace calc
