// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/chart/battle_chart_definition.h"

#include "frame/chart_model/program_chart.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "frame/numbers/numbers.h"
#include "battle/time_to_kill.h"
#include "battle/timeline_series.h"
#include "frame/chart_model/duration_text.h"

namespace calc::battle {
namespace {

// Builds the battle chart's model from the form's texts: the inputs become a timeline, and the
// timeline becomes curves, markers and legend notes. BuildModel settles the time range first, then
// lets the helpers append to the model in a fixed order. That order matters, because markers refer
// to curves by index. Units are numbered 1 and 2 throughout, so the opponent is 3 minus the unit
// and an array index is the unit minus 1.
std::string UnitName(int unit) { return "Unit " + std::to_string(unit); }

std::string AnswerText(const TimelineMarker& marker, const std::string& separator) {
    const std::string unit = UnitName(marker.unit) + ": ";
    const bool shields = marker.event == BattleEvent::ShieldsDown;
    if (marker.time == 0) {
        return unit + (shields ? "shields never down" : "never destroyed");
    }
    std::string text = unit + (shields ? "shields down after " : "destroyed after ") +
                       FormatNumber(marker.time, separator) + " s";
    // Empty words add no brackets, so the text then ends at the seconds.
    if (const std::string words = DurationInWords(marker.time, separator); !words.empty()) {
        text += " (" + words + ")";
    }
    if (!marker.shown) {
        text += " (not shown: " + UnitName(3 - marker.unit) + " is destroyed first)";
    }
    return text;
}

// The curve of the unit's own damage, which is where its attacker's answers sit.
std::size_t DamageCurveOf(int attacker) { return static_cast<std::size_t>(attacker - 1); }

// Returns a reference into the timeline, so the timeline must outlive it. The fallback to the last
// marker needs a list that is not empty.
const TimelineMarker& DestroyedMarker(const BattleTimeline& timeline, int unit) {
    for (const TimelineMarker& marker : timeline.markers) {
        if (marker.unit == unit && marker.event == BattleEvent::Destroyed) {
            return marker;
        }
    }
    return timeline.markers.back();
}

void AddAttacker(ChartModel& model, const BattleTimeline& timeline, int attacker, TimeRange range) {
    const std::string name = UnitName(attacker);
    // Sampled out to the whole steps around the range, so after a zoom or pan the
    // curve runs to both edges of the plot instead of stopping at the last step inside.
    range.from = std::max(0.0, std::floor(range.from / BattleTimeStep) * BattleTimeStep);
    // A range of 5.55 to 7.76 is sampled from 5.5 to 8. The range is a copy, so this widening
    // leaves the axis and the other curves alone.
    range.to = std::ceil(range.to / BattleTimeStep) * BattleTimeStep;
    // A destroyed unit fires no more: its curve ends there.
    if (const TimelineMarker& destroyed = DestroyedMarker(timeline, attacker); destroyed.time != 0 && destroyed.shown) {
        // A destruction time that is not shown does not cut the curve: the opponent fell first, so
        // this unit was still firing.
        range.to = std::min(range.to, destroyed.time);
    }
    const DamageCurve curve = SampleDamageCurve(Attacker(timeline.inputs, attacker), range);
    ChartCurve drawn{name + " damage to " + UnitName(3 - attacker), CurveStyle::Steps, {}, false};
    drawn.points.reserve(curve.points.size());
    for (const TimelinePoint& point : curve.points) {
        drawn.points.push_back({point.time, point.damage});
    }
    model.curves.push_back(std::move(drawn));
    if (!curve.everyChange) {
        model.notes.push_back(name + ": " + std::to_string(curve.points.size()) +
                              " steps drawn of more changes; zoom in for each shot");
    }
    // Zero means that no part of the sampled range faulted.
    if (curve.faultsFrom != 0) {
        model.notes.push_back(name + ": from " + FormatNumber(curve.faultsFrom, model.separator) +
                              " s the damage cannot be computed: " + curve.fault);
    }
}

void AddTarget(ChartModel& model, const BattleTimeline& timeline, int unit, TimeRange range) {
    const TargetLevels& levels = timeline.targets[static_cast<std::size_t>(unit - 1)];
    const std::string name = UnitName(unit);
    // A level does not change with time, so two points at the edges of the range draw it whole.
    model.curves.push_back(
        {name + " shields", CurveStyle::Lines, {{range.from, levels.shields}, {range.to, levels.shields}}, true});
    model.curves.push_back({name + " hull + shields",
                            CurveStyle::Lines,
                            {{range.from, levels.hullAndShields}, {range.to, levels.hullAndShields}},
                            true});
}

// How close the survivor came: each unit's time to kill, in the legend.
void AddTimesToKill(ChartModel& model, const TForm& form) {
    // Both sentences are made before either is added, so a failure in the second leaves no half
    // pair in the legend.
    try {
        std::string first = TimeToKillSentence(form, 1, true);
        std::string second = TimeToKillSentence(form, 2, true);
        model.notes.push_back(std::move(first));
        model.notes.push_back(std::move(second));
    } catch (const std::exception&) {
        // Inputs the press refuses: the curves' own notes say so.
    }
}

ChartModel BuildModel(const TForm& form, const ChartRequest& request) {
    const BattleTimeline timeline = BuildBattleTimeline(ReadBattleInputs(form));
    ChartModel model;
    model.separator = form.Settings().decimalSeparator;
    model.title = "Cumulative damage over time";
    model.xTitle = "time (s)";
    model.yTitle = "cumulative damage";
    model.timeAxis = true;
    TimeRange range = timeline.defaultRange;
    if (request.x) {
        range = {request.x->from, request.x->to};
    }
    // A logarithmic axis cannot start at 0. The start is raised to at least 0.5 and the end to at
    // least 1, so 0 to 24 becomes 0.5 to 24 and a range below the first step still has some width.
    if (request.logarithmic) {
        range.from = std::max(range.from, BattleTimeStep);
        range.to = std::max(range.to, 2 * BattleTimeStep);
    }
    model.x = {range.from, range.to};
    // The two damage curves must come first: DamageCurveOf counts on Unit 1's damage at index 0
    // and Unit 2's at index 1. Level curves put before them would attach the markers to the wrong
    // lines.
    AddAttacker(model, timeline, 1, range);
    AddAttacker(model, timeline, 2, range);
    AddTarget(model, timeline, 2, range);
    AddTarget(model, timeline, 1, range);
    for (const TimelineMarker& marker : timeline.markers) {
        const std::string text = AnswerText(marker, model.separator);
        // Both edges count as inside. An event that never happens, or one outside a zoomed range,
        // still gives its answer as a note.
        if (marker.time != 0 && range.from <= marker.time && marker.time <= range.to) {
            // The marker sits on the opponent's damage curve: for Unit 2 the attacker is 3 - 2 =
            // 1, which is curve 0.
            model.markers.push_back({text, marker.time, marker.damage, DamageCurveOf(3 - marker.unit), marker.shown});
        } else {
            model.notes.push_back(text);  // said in the legend, nothing drawn
        }
    }
    AddTimesToKill(model, form);
    return model;
}

}  // namespace

ChartDefinition BattleChartDefinition() { return {"Battle Calculator: chart", true, {}, BuildModel}; }

}  // namespace calc::battle

// The chart this program's window and --chart draw.
const calc::ChartDefinition* calc::ProgramChartDefinition() {
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // pointer.
    static const ChartDefinition definition = battle::BattleChartDefinition();
    return &definition;
}
