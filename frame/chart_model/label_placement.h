// SPDX-License-Identifier: GPL-3.0-or-later
// Where the answer labels of a chart go: beside their markers, inside the plot
// (clear of the axis labels), off each other and off the curves, so a label
// never hides the line a reader follows.
#pragma once

#include <vector>

#include "frame/chart_model/chart_geometry.h"

namespace calc {

// One rectangle per label, in the order given. Each label is tried in places
// around its anchor (right and left, above and below, stepping further out);
// the first inside `area` that crosses no curve, no marker and no label placed
// before it wins. When none is free, the place that hides the least does.
// `curves` are polylines in pixels, each sorted by x.
std::vector<PictureRect> PlaceAnswerLabels(const std::vector<PicturePoint>& anchors,
                                           const std::vector<PicturePoint>& sizes, const PictureRect& area,
                                           const std::vector<std::vector<PicturePoint>>& curves);

// How many curve segments cross the rectangle.
int CurveCrossings(const PictureRect& rect, const std::vector<std::vector<PicturePoint>>& curves);

}  // namespace calc
