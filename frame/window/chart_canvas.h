// SPDX-License-Identifier: GPL-3.0-or-later
// The chart window's drawing area: it paints the state's picture and hands the
// keyboard, wheel, drags and hovering across the plot to the state.
#pragma once

#include <QWidget>

#include "frame/chart_model/chart_view_state.h"

namespace calc {

class ChartCanvas : public QWidget {
    Q_OBJECT

public:
    ChartCanvas(QWidget* parent, ChartViewState& state);

    const ChartPicture& Picture() const { return state_.Picture(); }
    const ChartModel& Model() const { return state_.Model(); }
    // Lays the picture out for the canvas' size, font and palette, and paints it.
    void LayOut();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    ChartViewState& state_;
};

}  // namespace calc
