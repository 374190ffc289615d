// SPDX-License-Identifier: GPL-3.0-or-later
// The chart window's drawing area: it lays the model out for its size, paints
// the picture, and turns the keyboard, wheel and a drag across the plot into a
// new x range (arrows pan, + and - or the wheel zoom, a drag zooms to it).
#pragma once

#include <QWidget>

#include <optional>

#include "frame/chart_model/chart_picture.h"

namespace calc {

class ChartCanvas : public QWidget {
    Q_OBJECT

public:
    explicit ChartCanvas(QWidget* parent);

    // Lays out and paints the model; `logarithmic` as the model was built.
    void SetModel(const ChartModel& model, bool logarithmic);
    const ChartPicture& Picture() const { return picture_; }
    const ChartModel& Model() const { return model_; }

signals:
    // The user asks to see this range.
    void RangeRequested(calc::ChartRange range);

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
    void LayOut();
    double Fraction(double pixel) const;
    void ShowTooltip(const QPoint& at);
    ChartRange ShownRange() const;

    ChartModel model_;
    bool logarithmic_ = false;
    ChartPicture picture_;
    std::optional<double> dragFrom_;  // the pixel column a drag started at
    double dragTo_ = 0;
};

}  // namespace calc
