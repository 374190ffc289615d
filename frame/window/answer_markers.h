// SPDX-License-Identifier: GPL-3.0-or-later
// The answer markers of a chart: a dot in the colour of the curve it marks
// (hollow for a time the window does not show) and a label beside it that
// stays inside the plot and clear of the other labels as the chart is resized,
// zoomed or panned.
#pragma once

#include <QColor>

#include <vector>

class QAbstractAxis;
class QChart;
class QGraphicsItem;

namespace calc {

struct ChartModel;

// `colours` holds one colour per curve of the model.
void AddAnswerMarkers(QChart& chart, const ChartModel& model, const std::vector<QColor>& colours, QAbstractAxis* x,
                      QAbstractAxis* y);

// The label items, in the model's marker order, for tests.
std::vector<const QGraphicsItem*> MarkerLabelItems(const QChart& chart);

}  // namespace calc
