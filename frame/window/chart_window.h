// SPDX-License-Identifier: GPL-3.0-or-later
// The chart window every program with a chart shares, and its offscreen render.
// A program describes its chart as plain data (ChartModel) from the form's
// texts; this layer draws it with Qt Charts, samples again on zoom and pan,
// and exports it as PNG, SVG or CSV.
#pragma once

#include <QColor>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame/window/chart_provider.h"

class QChart;
class QChartView;
class QTimer;

namespace calc {

struct ChartPoint {
    double x;
    double y;
};

struct ChartRange {
    double from;
    double to;
};

enum class CurveStyle {
    Steps,    // each value holds until the next point's x
    Lines,    // straight lines between the points
    Stacked,  // steps filled down to the previous stacked curve (or to 0)
};

struct ChartCurve {
    std::string name;
    CurveStyle style = CurveStyle::Lines;
    std::vector<ChartPoint> points;
    bool dashed = false;
};

struct ChartMarker {
    std::string label;
    double x;
    double y;
    std::size_t curve = std::numeric_limits<std::size_t>::max();  // the curve it marks, whose colour it takes
    bool filled = true;  // false: a time the window does not show, drawn hollow
};

struct ChartModel {
    std::string title;
    std::string xTitle;
    std::string yTitle;
    ChartRange x{0, 1};  // the range shown
    std::vector<ChartCurve> curves;
    std::vector<ChartMarker> markers;
    std::vector<std::string> notes;  // said in the legend: answers that never come, how it was sampled
    std::string separator = ".";     // the window's decimal separator
    bool timeAxis = false;           // x is seconds: long spans are also said in days or years
    std::string error;               // set: the chart shows this instead of curves
};

// What the user asks of the chart.
struct ChartRequest {
    std::optional<ChartRange> x;  // nothing: the chart's default range
    bool logarithmic = false;
    bool alternate = false;       // the program's second view, e.g. per weapon
};

// The part of a chart that differs per program.
struct ChartDefinition {
    std::string windowTitle;
    bool offersLogarithmicX = false;
    std::string alternateView;  // the toggle's caption; empty: no second view
    // Builds the chart of the form's current texts; may throw as the button would
    // (the chart then shows the error).
    std::function<ChartModel(const TForm&, const ChartRequest&)> build;
};

// The model, or one that carries the error text when building it failed.
ChartModel BuildChartModel(const ChartDefinition& definition, const TForm& form, const ChartRequest& request);

// The points a straight line through them draws the curve with: a step curve
// gains the point just before each jump (the new x, the previous y).
std::vector<ChartPoint> DrawnPoints(const ChartCurve& curve);

// The data as CSV: one row per drawn point, marker and note; ';' between cells when
// the decimal separator is ','.
std::string ChartCsv(const ChartModel& model);

// The colour behind a chart's curves, whatever its theme paints the background with.
QColor ChartBackground(const QChart& chart);

// Writes the chart of the form to FILE.png or FILE.svg offscreen; an error text, empty on success.
std::string RenderChartFile(const ChartDefinition& definition, const TForm& form, const std::string& path);

// A ChartProvider made of a definition.
class DefinedChartProvider : public ChartProvider {
public:
    explicit DefinedChartProvider(ChartDefinition definition) : definition_(std::move(definition)) {}
    void Show(CalculatorMainWindow& window) const override;
    std::string Render(const TForm& form, const std::string& path) const override;

private:
    ChartDefinition definition_;
};

class ChartWindow : public QWidget {
    Q_OBJECT

public:
    ChartWindow(CalculatorMainWindow& owner, const ChartDefinition& definition);

    const ChartModel& Model() const { return model_; }
    QChartView* View() const { return view_; }
    // Draws the chart again for the request, e.g. after a calculation.
    void Redraw(const ChartRequest& request);
    const ChartRequest& Request() const { return request_; }
    // Writes the chart as shown to FILE.png, FILE.svg or its data to FILE.csv.
    std::string Export(const std::string& path) const;
    // Asks for the file (filter "PNG image (*.png)"), then exports; failures go to the error box.
    void ExportWithDialog(const QString& filter);

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildToolBar();
    void Rebuild();
    void RangeChanged(double from, double to);

    CalculatorMainWindow& owner_;
    ChartDefinition definition_;
    ChartRequest request_;
    ChartModel model_;
    QChartView* view_ = nullptr;
    QTimer* resample_ = nullptr;
    bool building_ = false;
};

}  // namespace calc
