// SPDX-License-Identifier: GPL-3.0-or-later
// A chart's legend below the plot, drawn into the chart's own scene so exports
// carry it. Qt's legend elides a label it has no room for ("Unit 1 is dest…");
// this one flows its entries into rows across the chart's width, wraps a text
// longer than a row, and takes from the plot the height it needs.
#pragma once

#include <QBrush>
#include <QPen>
#include <QString>

#include <vector>

class QChart;
class QGraphicsItem;

namespace calc {

struct LegendEntry {
    QString text;
    QPen line = Qt::NoPen;      // the series' line; none: a note with no sample
    QBrush fill = Qt::NoBrush;  // a filled series' brush
};

// Adds the legend to the chart (which owns it) and keeps it laid out as the
// chart changes size. The chart's own legend is hidden.
void AttachBottomLegend(QChart& chart, const std::vector<LegendEntry>& entries);

// The legend's text items, for tests: each is shown whole.
std::vector<const QGraphicsItem*> LegendTextItems(const QChart& chart);

}  // namespace calc
