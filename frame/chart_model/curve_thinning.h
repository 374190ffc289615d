// SPDX-License-Identifier: GPL-3.0-or-later
// A long curve thinned for drawing. A plot some hundreds of pixels wide cannot
// show 8000 points, but drawing them all with antialiasing makes a long battle's
// chart slow to open; the exact points stay in the model for tooltips and CSV.
#pragma once

#include <cstddef>
#include <vector>

#include "frame/chart_model/chart_model.h"

namespace calc {

// Of the points in each of `columns` equal slices of the range (points beyond it
// count to the nearest end slice), the first, the lowest, the highest and the
// last, in their order: a line through them has the full curve's outline at
// that resolution. Returns the indices of the points kept, ascending; every
// index when there are at most 4 x columns points. On a logarithmic axis, pass
// the points and range with x as log10(x).
std::vector<std::size_t> PointsToDraw(const std::vector<ChartPoint>& points, ChartRange range, std::size_t columns);

}  // namespace calc
