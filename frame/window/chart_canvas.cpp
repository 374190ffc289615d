// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/chart_canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "frame/chart_model/chart_number.h"
#include "frame/chart_model/chart_view_range.h"
#include "frame/chart_model/duration_text.h"
#include "frame/window/picture_painter.h"
#include "frame/window/qtwindow.h"

namespace calc {
namespace {

bool IsDark(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

// The value the curve holds at x: the last point at or before it.
const ChartPoint* PointAt(const ChartCurve& curve, double x) {
    const auto after = std::upper_bound(curve.points.begin(), curve.points.end(), x,
                                        [](double value, const ChartPoint& point) { return value < point.x; });
    return after == curve.points.begin() ? nullptr : &*(after - 1);
}

// "time (s): 8100000 (94 days)"
std::string XText(const ChartModel& model, double x) {
    std::string text = model.xTitle + ": " + ReadableNumber(x, model.separator);
    const std::string words = model.timeAxis ? DurationInWords(x, model.separator) : std::string();
    return words.empty() ? text : text + " (" + words + ")";
}

}  // namespace

ChartCanvas::ChartCanvas(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setMinimumSize(320, 240);
    setAccessibleName(tr("Chart"));
}

void ChartCanvas::SetModel(const ChartModel& model, bool logarithmic) {
    model_ = model;
    logarithmic_ = logarithmic;
    LayOut();
}

void ChartCanvas::LayOut() {
    picture_ = DrawChartPicture(model_, logarithmic_, width(), height(), QtPictureStyle(font(), IsDark(palette())));
    update();
}

void ChartCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintChartPicture(painter, picture_, font());
    if (dragFrom_) {
        const PictureRect& plot = picture_.axes.plot;
        QColor band = palette().color(QPalette::Highlight);
        band.setAlpha(60);
        painter.fillRect(QRectF(QPointF(std::min(*dragFrom_, dragTo_), plot.top),
                                QPointF(std::max(*dragFrom_, dragTo_), plot.Bottom())),
                         band);
    }
}

void ChartCanvas::resizeEvent(QResizeEvent* event) {
    LayOut();
    QWidget::resizeEvent(event);
}

void ChartCanvas::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        LayOut();
    }
    QWidget::changeEvent(event);
}

ChartRange ChartCanvas::ShownRange() const { return model_.x; }

double ChartCanvas::Fraction(double pixel) const {
    const PictureRect& plot = picture_.axes.plot;
    return std::clamp((pixel - plot.left) / plot.width, 0.0, 1.0);
}

void ChartCanvas::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Left: emit RangeRequested(PannedRange(ShownRange(), -0.1, model_.timeAxis, logarithmic_)); return;
        case Qt::Key_Right: emit RangeRequested(PannedRange(ShownRange(), 0.1, model_.timeAxis, logarithmic_)); return;
        case Qt::Key_Plus: emit RangeRequested(ZoomedRange(ShownRange(), 0.5, 0.5, model_.timeAxis, logarithmic_)); return;
        case Qt::Key_Minus: emit RangeRequested(ZoomedRange(ShownRange(), 0.5, 2, model_.timeAxis, logarithmic_)); return;
        default: QWidget::keyPressEvent(event);
    }
}

void ChartCanvas::wheelEvent(QWheelEvent* event) {
    const double factor = event->angleDelta().y() > 0 ? 0.8 : 1.25;
    emit RangeRequested(
        ZoomedRange(ShownRange(), Fraction(event->position().x()), factor, model_.timeAxis, logarithmic_));
    event->accept();
}

void ChartCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragFrom_ = event->position().x();
        dragTo_ = *dragFrom_;
    }
}

void ChartCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (dragFrom_) {
        dragTo_ = event->position().x();
        update();
        return;
    }
    ShowTooltip(event->position().toPoint());
}

void ChartCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (!dragFrom_ || event->button() != Qt::LeftButton) {
        return;
    }
    const double from = Fraction(*dragFrom_);
    const double to = Fraction(event->position().x());
    dragFrom_.reset();
    update();
    if (std::fabs(to - from) * picture_.axes.plot.width >= 4) {  // a click is no zoom
        if (logarithmic_) {
            const double low = XValueAt(picture_.axes, picture_.axes.plot.left + std::min(from, to) * picture_.axes.plot.width);
            const double high = XValueAt(picture_.axes, picture_.axes.plot.left + std::max(from, to) * picture_.axes.plot.width);
            emit RangeRequested({low, high});
        } else {
            emit RangeRequested(SelectedRange(ShownRange(), from, to, model_.timeAxis));
        }
    }
}

// The curve nearest the pointer, with its value there.
void ChartCanvas::ShowTooltip(const QPoint& at) {
    const PictureRect& plot = picture_.axes.plot;
    if (!plot.Contains(PicturePoint{static_cast<double>(at.x()), static_cast<double>(at.y())}) || model_.curves.empty()) {
        QToolTip::hideText();
        return;
    }
    const double x = XValueAt(picture_.axes, at.x());
    const ChartRange& y = picture_.axes.y;
    const ChartCurve* nearest = nullptr;
    const ChartPoint* nearestPoint = nullptr;
    double distance = 12;  // pixels: nearer than this counts as pointing at a curve
    for (const ChartCurve& curve : model_.curves) {
        const ChartPoint* point = PointAt(curve, x);
        if (point == nullptr) {
            continue;
        }
        const double pixel = plot.Bottom() - (point->y - y.from) / (y.to - y.from) * plot.height;
        if (std::fabs(pixel - at.y()) < distance) {
            distance = std::fabs(pixel - at.y());
            nearest = &curve;
            nearestPoint = point;
        }
    }
    if (nearest == nullptr) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(mapToGlobal(at),
                       Q(nearest->name + "\n" + model_.yTitle + ": " + ReadableNumber(nearestPoint->y, model_.separator) +
                         "\n" + XText(model_, nearestPoint->x)),
                       this);
}

}  // namespace calc
