// SPDX-License-Identifier: GPL-3.0-or-later
// Where the answer labels of a chart go: beside their markers, inside the plot
// area (clear of the axis labels) and clear of each other where the area allows.
#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <vector>

namespace calc {

// One rectangle per label, in the order given. Each label starts above and to
// the right of its anchor (to the left when the right side has no room), is kept
// inside `area`, and is then moved up or down, as little as it can, off the
// labels placed before it. Labels that cannot all fit may still overlap.
std::vector<QRectF> PlaceMarkerLabels(const std::vector<QPointF>& anchors, const std::vector<QSizeF>& sizes,
                                      const QRectF& area);

}  // namespace calc
