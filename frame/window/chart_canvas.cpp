// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/chart_canvas.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include "frame/window/picture_painter.h"
#include "frame/window/qtwindow.h"

namespace calc {
namespace {

// Qt events become calls on a chart state held by reference, and what gets painted, the drag band
// and the hover text are read back from it. A left press begins a drag, moves extend it and the
// release ends it, with the band drawn over the plot meanwhile. Size, font and palette changes go
// to the state too, so it has to stay alive as long as the widget handles events.
bool IsDark(const QPalette& palette) { return palette.color(QPalette::Window).lightness() < 128; }

}  // namespace

ChartCanvas::ChartCanvas(QWidget* parent, ChartViewState& state) : QWidget(parent), state_(state) {
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves arrive only while a button is held, and hovering would show no text.
    setMouseTracking(true);
    setMinimumSize(320, 240);
    setAccessibleName(tr("Chart"));
}

void ChartCanvas::LayOut() {
    // Dark starts below a window lightness of 128: 127 picks the dark style, 128 the light one.
    state_.SetStyle(QtPictureStyle(font(), IsDark(palette())));
    update();
}

void ChartCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintChartPicture(painter, Picture(), font());
    if (const auto band = state_.DragBand()) {
        const PictureRect& plot = Picture().axes.plot;
        QColor fill = palette().color(QPalette::Highlight);
        // An alpha of 60 out of 255 keeps the curves visible under the band.
        fill.setAlpha(60);
        painter.fillRect(QRectF(QPointF(band->first, plot.top), QPointF(band->second, plot.Bottom())), fill);
    }
}

void ChartCanvas::resizeEvent(QResizeEvent* event) {
    state_.SetSize(width(), height());
    update();
    QWidget::resizeEvent(event);
}

void ChartCanvas::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        LayOut();
    }
    QWidget::changeEvent(event);
}

void ChartCanvas::keyPressEvent(QKeyEvent* event) {
    // The plot's own keys; the tool bar's are its actions' shortcuts.
    ShortcutKey key = ShortcutKey::None;
    switch (event->key()) {
        case Qt::Key_Left: key = ShortcutKey::Left; break;
        case Qt::Key_Right: key = ShortcutKey::Right; break;
        case Qt::Key_Plus: key = ShortcutKey::Plus; break;
        case Qt::Key_Minus: key = ShortcutKey::Minus; break;
        default: QWidget::keyPressEvent(event); return;
    }
    // A key with no action in this chart, or an action the state turns down, falls through to
    // QWidget, so a parent can still use it.
    if (const auto action = ActionOfKey(ChartActions(state_.Definition()), KeyShortcut(key)); action && state_.Do(*action)) {
        update();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ChartCanvas::wheelEvent(QWheelEvent* event) {
    state_.Wheel(event->position().x(), event->angleDelta().y() > 0);
    update();
    event->accept();
}

void ChartCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        state_.BeginDrag(event->position().x());
    }
}

void ChartCanvas::mouseMoveEvent(QMouseEvent* event) {
    // A running drag takes the move, so no tooltip is looked up until it ends.
    if (state_.DragBand()) {
        state_.DragTo(event->position().x());
        update();
        return;
    }
    const std::string text = state_.HoverText({event->position().x(), event->position().y()});
    if (text.empty()) {
        QToolTip::hideText();
    } else {
        QToolTip::showText(mapToGlobal(event->position().toPoint()), Q(text), this);
    }
}

void ChartCanvas::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        state_.EndDrag(event->position().x());
        update();
    }
}

}  // namespace calc
