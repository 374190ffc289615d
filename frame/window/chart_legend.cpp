// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/chart_legend.h"

#include <QChart>
#include <QFontMetricsF>
#include <QGraphicsLineItem>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QLegend>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace calc {
namespace {

// Legend entries become child items of a group item inside the chart, and the room they need is
// taken through the chart's bottom margin. AttachBottomLegend builds the group, lays it out once
// and repeats that whenever the chart's geometry changes. Each layout measures the texts, fills
// rows from left to right and derives the margin from the height reached. LegendTextItems finds
// the group again by the name stored under data key 0.
constexpr qreal kSampleWidth = 28;  // the stretch of line or fill before a text
constexpr qreal kSpacing = 12;      // between entries in a row
constexpr qreal kSampleGap = 6;
constexpr qreal kPadding = 8;       // around the legend
constexpr qreal kMinimumWidth = 200;
const char* const kLegendName = "calc.legend";

// Both pointers are borrowed: the items are children of the legend, which deletes them.
struct EntryItems {
    QGraphicsItem* sample = nullptr;  // nullptr for a note
    QGraphicsTextItem* text = nullptr;
};

// The legend's items live under one group item so they move and go together.
class BottomLegend : public QGraphicsRectItem {
public:
    // Creates the items without placing them, so LayOut has to follow. Font and text colour are
    // copied here from the chart's own legend.
    BottomLegend(QChart& chart, const std::vector<LegendEntry>& entries) : QGraphicsRectItem(&chart), chart_(chart) {
        setPen(Qt::NoPen);
        setData(0, QString::fromLatin1(kLegendName));
        const QColor colour = chart.legend()->labelColor();
        const QFont font = chart.legend()->font();
        for (const LegendEntry& entry : entries) {
            EntryItems items;
            // A fill wins over a line: a filled series gets a box outlined with its line, an
            // unfilled one a plain stroke, and an entry with neither keeps a null sample.
            if (entry.fill.style() != Qt::NoBrush) {
                auto* box = new QGraphicsRectItem(0, 0, kSampleWidth, 10, this);
                box->setBrush(entry.fill);
                box->setPen(entry.line.style() == Qt::NoPen ? QPen(Qt::NoPen) : entry.line);
                items.sample = box;
            } else if (entry.line.style() != Qt::NoPen) {
                auto* line = new QGraphicsLineItem(0, 0, kSampleWidth, 0, this);
                line->setPen(entry.line);
                items.sample = line;
            }
            items.text = new QGraphicsTextItem(this);
            items.text->setFont(font);
            items.text->setDefaultTextColor(colour);
            items.text->setPlainText(entry.text);
            // The default document margin would pad every text and push it out of line with its
            // sample.
            items.text->document()->setDocumentMargin(0);
            items_.push_back(items);
        }
    }

    void LayOut() {
        const QRectF bounds(QPointF(0, 0), chart_.size());
        // Not yet given its size by a view: laid out in a sliver, the legend would
        // claim a tall margin that then holds the chart larger than its view.
        if (bounds.width() < kMinimumWidth) {
            return;
        }
        const qreal width = std::max<qreal>(bounds.width() - 2 * kPadding, 2 * kSampleWidth);
        qreal x = 0;
        qreal y = 0;
        qreal rowHeight = 0;
        for (const EntryItems& items : items_) {
            const qreal lead = items.sample != nullptr ? kSampleWidth + kSampleGap : 0;
            // Clears the wrap width of the previous layout so the natural width is measured;
            // otherwise a text wrapped in a narrow chart would stay wrapped in a wide one.
            items.text->setTextWidth(-1);
            if (lead + items.text->boundingRect().width() > width) {
                items.text->setTextWidth(width - lead);  // wraps at word boundaries
            }
            const QSizeF text = items.text->boundingRect().size();
            const qreal entryWidth = lead + text.width();
            // With a width of 384 and entries 150 wide, the second starts at 162 and ends at 312;
            // the third would end at 474, so it opens a new row. Testing x > 0 stops an overlong
            // first entry from leaving an empty row above it.
            if (x > 0 && x + entryWidth > width) {
                x = 0;
                y += rowHeight;
                rowHeight = 0;
            }
            if (items.sample != nullptr) {
                const qreal lineHeight = QFontMetricsF(items.text->font()).height();
                // Centres the sample on the first line of text, not on the whole wrapped block: a
                // 10 high box beside a 16 high line sits 3 lower than the text's top.
                items.sample->setPos(x, y + (lineHeight - items.sample->boundingRect().height()) / 2);
            }
            items.text->setPos(x + lead, y);
            x += entryWidth + kSpacing;
            rowHeight = std::max(rowHeight, text.height());
        }
        const qreal height = items_.empty() ? 0 : y + rowHeight;
        setRect(0, 0, width, height);
        setPos(kPadding, bounds.height() - height - kPadding);
        QMargins margins = chart_.margins();
        // Margins are whole numbers, so the height is rounded up: 40.5 plus 16 of padding gives
        // 57.
        margins.setBottom(static_cast<int>(std::ceil(height + 2 * kPadding)));
        chart_.setMargins(margins);
    }

private:
    QChart& chart_;
    std::vector<EntryItems> items_;
};

}  // namespace

void AttachBottomLegend(QChart& chart, const std::vector<LegendEntry>& entries) {
    chart.legend()->hide();
    auto* legend = new BottomLegend(chart, entries);
    legend->LayOut();
    // The chart is both sender and context, so the connection ends with it, and the captured
    // legend is its child.
    QObject::connect(&chart, &QGraphicsWidget::geometryChanged, &chart, [legend] { legend->LayOut(); });
}

std::vector<const QGraphicsItem*> LegendTextItems(const QChart& chart) {
    std::vector<const QGraphicsItem*> texts;
    for (const QGraphicsItem* child : chart.childItems()) {
        if (child->data(0).toString() == QLatin1String(kLegendName)) {
            for (const QGraphicsItem* item : child->childItems()) {
                if (item->type() == QGraphicsTextItem::Type) {
                    texts.push_back(item);
                }
            }
        }
    }
    return texts;
}

}  // namespace calc
