// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/marker_labels.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace calc {
namespace {

constexpr qreal kGap = 4;  // between a marker and its label, and between labels

// Moves the rectangle inside the area; a rectangle wider or taller than the
// area keeps its left or top edge on the area's.
QRectF Inside(QRectF rect, const QRectF& area) {
    rect.moveLeft(std::max(area.left(), std::min(rect.left(), area.right() - rect.width())));
    rect.moveTop(std::max(area.top(), std::min(rect.top(), area.bottom() - rect.height())));
    return rect;
}

bool Overlaps(const QRectF& rect, const std::vector<QRectF>& placed) {
    return std::any_of(placed.begin(), placed.end(), [&](const QRectF& other) { return rect.intersects(other); });
}

}  // namespace

std::vector<QRectF> PlaceMarkerLabels(const std::vector<QPointF>& anchors, const std::vector<QSizeF>& sizes,
                                      const QRectF& area) {
    std::vector<QRectF> placed;
    placed.reserve(anchors.size());
    for (std::size_t i = 0; i < anchors.size() && i < sizes.size(); ++i) {
        const QPointF anchor = anchors[i];
        QRectF rect(QPointF(anchor.x() + kGap, anchor.y() - kGap - sizes[i].height()), sizes[i]);
        if (rect.right() > area.right()) {
            rect.moveRight(anchor.x() - kGap);
        }
        rect = Inside(rect, area);
        if (Overlaps(rect, placed)) {
            // Candidates: just above or just below each label in the way.
            QRectF best = rect;
            qreal bestShift = std::numeric_limits<qreal>::infinity();
            for (const QRectF& other : placed) {
                for (const qreal top : {other.top() - kGap / 2 - rect.height(), other.bottom() + kGap / 2}) {
                    QRectF candidate = rect;
                    candidate.moveTop(top);
                    const qreal shift = std::fabs(top - rect.top());
                    if (shift < bestShift && area.contains(candidate) && !Overlaps(candidate, placed)) {
                        best = candidate;
                        bestShift = shift;
                    }
                }
            }
            rect = best;
        }
        placed.push_back(rect);
    }
    return placed;
}

}  // namespace calc
