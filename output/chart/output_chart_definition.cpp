// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/chart/output_chart_definition.h"

#include "frame/chart_model/program_chart.h"

#include <string>

#include "output/output_series.h"

namespace calc::output {
namespace {

// Builds the chart from the weapon fields of the form. The fields are read first, so a bad text
// raises its error before a series is computed; the series for the requested time range then
// become the curves of one of two views. The definition carries this builder as a function, and
// the program hook at the end hands out a pointer to it.
std::vector<ChartPoint> ToChart(const std::vector<OutputPoint>& points) {
    std::vector<ChartPoint> chart;
    chart.reserve(points.size());
    for (const OutputPoint& point : points) {
        chart.push_back({point.time, point.damage});
    }
    return chart;
}

ChartModel BuildModel(const TForm& form, const ChartRequest& request) {
    const OutputInputs inputs = ReadOutputInputs(form);
    ChartModel model;
    model.xTitle = "time (s)";
    model.yTitle = "cumulative damage";
    model.x = request.x.value_or(ChartRange{0, kChartSeconds});
    // A start below 0 is raised to 0 inside this call, while model.x keeps the range as asked. An
    // empty range yields curves without points and no note.
    const OutputSeries series =
        BuildOutputSeries(inputs, static_cast<float>(model.x.from), static_cast<float>(model.x.to));
    if (request.alternate) {
        model.title = "Exact damage over time, weapon by weapon";
        for (const WeaponLayer& layer : series.layers) {
            model.curves.push_back({"Weapon " + std::to_string(layer.weapon), CurveStyle::Stacked, ToChart(layer.points)});
        }
    } else {
        model.title = "Damage over time";
        model.curves.push_back({"Exact output", CurveStyle::Steps, ToChart(series.exact)});
        model.curves.push_back({"Maximum output (every shot hits)", CurveStyle::Steps, ToChart(series.maximum), true});
    }
    // Shared by both views, and drawn from the same points at 0, 1, 10 and 30 s whatever range was
    // asked.
    model.curves.push_back({"Average output", CurveStyle::Lines, ToChart(series.average)});
    if (!series.everyChange) {
        model.notes.push_back("More shots than points: " + std::to_string(series.exact.size()) +
                              " times drawn; zoom in for each shot");
    }
    return model;
}

}  // namespace

ChartDefinition OutputChartDefinition() { return {"Weapon Output Calculator: chart", false, "Per weapon", BuildModel}; }

}  // namespace calc::output

// The chart this program's window and --chart draw.
const calc::ChartDefinition* calc::ProgramChartDefinition() {
    // Static, so the returned pointer stays valid after the call.
    static const ChartDefinition definition = output::OutputChartDefinition();
    return &definition;
}
