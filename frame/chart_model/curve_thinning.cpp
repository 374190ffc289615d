// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/chart_model/curve_thinning.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace calc {

// Thins a curve in one pass: it takes each run of neighbouring points that fall in one slice and
// keeps the run's first, lowest, highest and last. The points must come sorted by x, since a slice
// met again later counts as a new run and adds up to four more.
std::vector<std::size_t> PointsToDraw(const std::vector<ChartPoint>& points, ChartRange range, std::size_t columns) {
    std::vector<std::size_t> kept;
    const double width = range.to - range.from;
    // Written as !(width > 0) so that a NaN width also returns every index.
    if (points.size() <= 4 * columns || columns == 0 || !(width > 0) || !std::isfinite(width)) {
        kept.resize(points.size());
        std::iota(kept.begin(), kept.end(), std::size_t{0});
        return kept;
    }
    const auto column = [&](double x) {
        const double slice = std::floor((x - range.from) / width * static_cast<double>(columns));
        // With range 0 to 100 and 100 columns, x = 100 gives slice 100, which is clamped to 99.
        return static_cast<std::size_t>(std::clamp(slice, 0.0, static_cast<double>(columns - 1)));
    };
    kept.reserve(4 * columns);
    std::size_t start = 0;  // the first point of the current slice
    while (start < points.size()) {
        const std::size_t slice = column(points[start].x);
        std::size_t low = start;
        std::size_t high = start;
        std::size_t end = start;  // the last point of the slice
        while (end + 1 < points.size() && column(points[end + 1].x) == slice) {
            ++end;
            if (points[end].y < points[low].y) {
                low = end;
            }
            if (points[end].y > points[high].y) {
                high = end;
            }
        }
        std::array<std::size_t, 4> slicePoints{start, low, high, end};
        // Sorting restores curve order and puts repeats side by side for the loop to drop: start
        // 10, low 17, high 12, end 17 become 10, 12, 17.
        std::sort(slicePoints.begin(), slicePoints.end());
        for (std::size_t i = 0; i < slicePoints.size(); ++i) {
            if (i == 0 || slicePoints[i] != slicePoints[i - 1]) {
                kept.push_back(slicePoints[i]);
            }
        }
        start = end + 1;
    }
    return kept;
}

}  // namespace calc
