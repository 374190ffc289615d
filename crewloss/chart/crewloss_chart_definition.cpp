// SPDX-License-Identifier: GPL-3.0-or-later
#include "crewloss/chart/crewloss_chart_definition.h"

#include "frame/chart_model/program_chart.h"

#include <algorithm>
#include <string>

#include "crewloss/loss_series.h"
#include "frame/chart_model/chart_number.h"
#include "frame/numbers/numbers.h"

namespace calc::crewloss {
namespace {

// Turns the form's inputs into a chart of crew loss over damage. BuildModel reads the fields, has
// BuildLossSeries compute both shield states, sets separator, titles and x range, then calls
// AddCurve for each state. AddCurve appends two curves, the losses and a flat line at their mean,
// and at most one note. The separator must be set before AddCurve runs, since it formats the mean
// and the sample count.
void AddCurve(ChartModel& model, const LossCurve& curve, const Spread& spread, const std::string& name) {
    ChartCurve drawn{name + ": crew loss of each damage", CurveStyle::Lines, {}};
    drawn.points.reserve(curve.points.size());
    for (const LossPoint& point : curve.points) {
        drawn.points.push_back({point.damage, point.loss});
    }
    model.curves.push_back(std::move(drawn));
    // Rounding noise of the sum (24.9999999999994) has no place in a legend.
    const std::string mean = ReadableNumber(curve.meanPerShot, model.separator);
    model.curves.push_back({name + ": mean per shot " + mean,
                            CurveStyle::Lines,
                            {{spread.low, curve.meanPerShot}, {spread.high, curve.meanPerShot}},
                            true});
    // The order of these tests matters: a continuous curve leaves samples at 0, so testing for 0
    // first would call it empty. A curve with every sample drawn gets no note.
    if (curve.continuous) {
        model.notes.push_back(name + ": too wide to sample; the mean is that of the continuous spread, drawn as such");
    } else if (curve.samples == 0) {
        model.notes.push_back(name + ": the spread is empty (negative variance); no sample, loss 0");
    } else if (!curve.everySample) {
        model.notes.push_back(name + ": " + FormatNumber(curve.samples, model.separator) + " samples, " +
                              std::to_string(curve.points.size()) + " drawn");
    }
}

ChartModel BuildModel(const TForm& form, const ChartRequest& request) {
    const LossSeries series = BuildLossSeries(ReadLossInputs(form));
    ChartModel model;
    model.separator = form.Settings().decimalSeparator;
    model.title = "Crew loss across the damage spread";
    model.xTitle = "damage of a shot";
    model.yTitle = "crew loss";
    const Spread& spread = series.spread;
    const double low = std::min(spread.low, spread.high);
    const double high = std::max(spread.low, spread.high);
    // A requested range wins. Otherwise a zero variance, which has no width, gets one unit each
    // side: damage 100 gives 99 to 101.
    model.x = request.x.value_or(low < high ? ChartRange{low, high} : ChartRange{low - 1, high + 1});
    AddCurve(model, series.shieldsUp, spread, "Shields up");
    AddCurve(model, series.shieldsDown, spread, "Shields down");
    return model;
}

}  // namespace

ChartDefinition CrewLossChartDefinition() { return {"Crew Loss Calc: chart", false, {}, BuildModel}; }

}  // namespace calc::crewloss

// The chart this program's window and --chart draw.
const calc::ChartDefinition* calc::ProgramChartDefinition() {
    // Built on the first call and kept until the program ends, so the returned pointer stays
    // valid.
    static const ChartDefinition definition = crewloss::CrewLossChartDefinition();
    return &definition;
}
