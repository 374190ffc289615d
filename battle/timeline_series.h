// SPDX-License-Identifier: GPL-3.0-or-later
// The battle over time, as a chart draws it: each attacker's cumulative damage at
// the half-second steps, the targets' shield and hull levels, and the four
// answers on those curves. Every value is the one the searches compute at that step.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "battle/battle_unit.h"
#include "frame/form/form.h"

namespace calc::battle {

// A curve never holds more points than this, however long the range.
inline constexpr std::size_t kMaxTimelinePoints = 4000;

struct TimelinePoint {
    double time;    // a step time, a multiple of 0.5 s
    double damage;  // the attacker's cumulative damage at that step; held until the next point
};

struct TimeRange {
    double from;  // seconds
    double to;
};

// One attacker's cumulative damage over a range of steps.
struct DamageCurve {
    // The first and last step of the range and, between them, the steps where the
    // total changes. When those are more than the point budget, an even sample
    // of the steps instead (everyChange false): each still exact at its step.
    std::vector<TimelinePoint> points;
    bool everyChange = true;
    // From this step time on the rule faults (0: it does not within the range);
    // the curve stops before it.
    double faultsFrom = 0;
    std::string fault;
};

DamageCurve SampleDamageCurve(const BattleUnit& attacker, TimeRange range,
                              std::size_t maxPoints = kMaxTimelinePoints);

// The values the Calculate button reads, converted as it converts them.
struct BattleInputs {
    BattleUnit unit1;
    BattleUnit unit2;
};

// Reads the form's fields by key, in the handler's order, so a bad text raises
// the error the button would raise.
BattleInputs ReadBattleInputs(const TForm& form);

enum class BattleEvent { ShieldsDown, Destroyed };

// One of the four answers, on the curve of the unit's attacker.
struct TimelineMarker {
    int unit = 0;  // the unit the event happens to: 1 or 2
    BattleEvent event = BattleEvent::ShieldsDown;
    double time = 0;     // 0: it never happens
    bool shown = false;  // the window shows this time (not "---")
    double damage = 0;   // the attacker's cumulative damage at `time`
    double level = 0;    // what that damage had to reach: shields, or hull plus shields
};

struct TargetLevels {
    double shields = 0;
    double hullAndShields = 0;
};

struct BattleTimeline {
    BattleInputs inputs;
    std::array<TargetLevels, 2> targets{};  // Unit 1, Unit 2
    // Unit 1 shields down, Unit 1 destroyed, Unit 2 shields down, Unit 2 destroyed.
    std::array<TimelineMarker, 4> markers{};
    // 0 to 1.2 x the latest answer the window shows, or to 60 s when it shows none.
    TimeRange defaultRange{0, 0};
};

// Runs the battle's searches; faults as the Calculate button does.
BattleTimeline BuildBattleTimeline(const BattleInputs& inputs);

// The damage Unit 1 deals to Unit 2 (attacker 1) and Unit 2 to Unit 1 (attacker 2).
inline const BattleUnit& Attacker(const BattleInputs& inputs, int attacker) {
    return attacker == 1 ? inputs.unit1 : inputs.unit2;
}

}  // namespace calc::battle
