// SPDX-License-Identifier: GPL-3.0-or-later
// A chart as plain data: what a program's chart shows for the form's texts, its
// CSV. Free of any toolkit, so only the
// drawing belongs to a view.
#pragma once

#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/chart_model/chart_file_type.h"
#include "frame/form/form.h"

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

}  // namespace calc
