// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/answer_markers.h"

#include <QChart>
#include <QGraphicsRectItem>
#include <QGraphicsSimpleTextItem>
#include <QLegend>
#include <QLogValueAxis>
#include <QScatterSeries>
#include <QValueAxis>

#include "frame/window/chart_window.h"
#include "frame/window/marker_labels.h"
#include "frame/window/qtwindow.h"

namespace calc {
namespace {

// Draws each answer marker of a chart as a scatter series of one point, with its label in a box
// that is a child item of the chart. AddAnswerMarkers builds both and hands them to a LabelPlacer,
// which moves the boxes again when the plot area or the range of the x axis changes. The boxes
// carry a name in their item data, by which MarkerLabelItems finds them later. Both axes must
// already belong to the chart, because the new series are attached to them.
constexpr qreal kLabelPadding = 2;
const char* const kLabelName = "calc.answer-label";

// The chart owns the series and the box; the pointers are good only while both stay in it.
struct Label {
    QScatterSeries* series;
    QPointF value;
    QGraphicsRectItem* box;  // a backdrop so curves do not run through the text
};

// Keeps the labels beside their markers as the plot area and the axes change.
class LabelPlacer : public QObject {
public:
    // As a child of the chart the placer is deleted with it, which also ends its signal
    // connections.
    LabelPlacer(QChart& chart, std::vector<Label> labels) : QObject(&chart), chart_(chart), labels_(std::move(labels)) {}

    void Place() {
        const QRectF area = chart_.plotArea();
        std::vector<QPointF> anchors;
        std::vector<QSizeF> sizes;
        for (const Label& label : labels_) {
            // The series is passed along because its axes decide how a value maps to a position.
            anchors.push_back(chart_.mapToPosition(label.value, label.series));
            sizes.push_back(label.box->rect().size());
        }
        // All labels go into one call, since the place of one depends on the others; places[i]
        // belongs to labels_[i].
        const std::vector<QRectF> places = PlaceMarkerLabels(anchors, sizes, area);
        for (std::size_t i = 0; i < labels_.size(); ++i) {
            labels_[i].box->setPos(places[i].topLeft());
            // A marker scrolled out of the plot takes its label with it.
            labels_[i].box->setVisible(area.adjusted(-1, -1, 1, 1).contains(anchors[i]));
        }
    }

private:
    QChart& chart_;
    std::vector<Label> labels_;
};

// rangeChanged belongs to the concrete axis classes, not to QAbstractAxis, so the axis is cast
// first. An axis of another type is passed over.
template <typename Axis>
void ConnectRange(QAbstractAxis* axis, LabelPlacer* placer) {
    if (auto* typed = qobject_cast<Axis*>(axis)) {
        QObject::connect(typed, &Axis::rangeChanged, placer, &LabelPlacer::Place);
    }
}

}  // namespace

void AddAnswerMarkers(QChart& chart, const ChartModel& model, const std::vector<QColor>& colours, QAbstractAxis* x,
                      QAbstractAxis* y) {
    const QColor text = chart.legend()->labelColor();
    QColor backdrop = ChartBackground(chart);
    // 210 of 255 is about 82% opaque: curves behind the text fade but still show through.
    backdrop.setAlpha(210);
    std::vector<Label> labels;
    for (const ChartMarker& marker : model.markers) {
        // A curve index beyond the given colours falls back to the legend's text colour.
        const QColor colour = marker.curve < colours.size() ? colours[marker.curve] : text;
        auto* point = new QScatterSeries;
        point->setName(Q(marker.label));
        point->setMarkerSize(11);
        point->setColor(marker.filled ? colour : Qt::transparent);
        point->setBorderColor(colour);
        QPen border(colour);
        border.setWidthF(2);
        point->setPen(border);
        point->append(marker.x, marker.y);
        // The series must be in the chart before an axis can be attached to it.
        chart.addSeries(point);
        point->attachAxis(x);
        point->attachAxis(y);

        auto* box = new QGraphicsRectItem(&chart);
        box->setData(0, QString::fromLatin1(kLabelName));
        box->setPen(Qt::NoPen);
        box->setBrush(backdrop);
        box->setZValue(10);  // above the series
        auto* caption = new QGraphicsSimpleTextItem(Q(marker.label), box);
        caption->setBrush(text);
        caption->setFont(chart.legend()->font());
        caption->setPos(kLabelPadding, kLabelPadding);
        const QRectF bounds = caption->boundingRect();
        // The padding counts on both sides: a caption of 40 by 14 gets a box of 44 by 18 and sits
        // at (2, 2) inside it.
        box->setRect(0, 0, bounds.width() + 2 * kLabelPadding, bounds.height() + 2 * kLabelPadding);
        labels.push_back({point, QPointF(marker.x, marker.y), box});
    }
    if (labels.empty()) {
        return;
    }
    auto* placer = new LabelPlacer(chart, std::move(labels));
    QObject::connect(&chart, &QChart::plotAreaChanged, placer, &LabelPlacer::Place);
    ConnectRange<QValueAxis>(x, placer);
    ConnectRange<QLogValueAxis>(x, placer);
    // No signal has fired yet, so without this call the boxes would all lie at the chart's origin.
    placer->Place();
}

std::vector<const QGraphicsItem*> MarkerLabelItems(const QChart& chart) {
    std::vector<const QGraphicsItem*> items;
    // childItems follows the stacking order; the boxes share one z value, so they come out in the
    // order they were added.
    for (const QGraphicsItem* child : chart.childItems()) {
        if (child->data(0).toString() == QLatin1String(kLabelName)) {
            items.push_back(child);
        }
    }
    return items;
}

}  // namespace calc
