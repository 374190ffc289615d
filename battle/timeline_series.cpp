// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/timeline_series.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "battle/display.h"
#include "frame/numbers/fpu.h"
#include "frame/numbers/shots.h"
#include "battle/simulation.h"
#include "battle/time_search.h"
#include "battle/unit_damage.h"

namespace calc::battle {
namespace {

using Step = std::int64_t;

double StepTime(Step step) { return static_cast<double>(step) * BattleTimeStep; }

// The error text of the step's fault, nothing when the step computes.
std::optional<std::string> FaultAt(const BattleUnit& attacker, Step step) {
    try {
        UnitDamageInTime(attacker, StepTime(step));
    } catch (const EMathError&) {
        return ErrorTextOfCurrentException();
    }
    return std::nullopt;
}

// A weapon's shot count at a step, as the damage rule counts it.
std::int64_t CountAt(const SingleWeapon& weapon, Step step) {
    return ShotCount(weapon.reloadRate, ToSingle(StepTime(step)));
}

// The first step after `step`, up to `limit`, at which the weapon has fired
// more shots; limit + 1 when there is none. The count never falls, so a guess
// from the reload rate is corrected by galloping and bisection.
Step NextCountChange(const SingleWeapon& weapon, Step step, Step limit) {
    const std::int64_t count = CountAt(weapon, step);
    const auto reaches = [&](Step candidate) { return CountAt(weapon, candidate) > count; };
    const double wanted = std::ceil((static_cast<double>(count) + 1) * weapon.reloadRate / BattleTimeStep);
    Step guess = wanted < static_cast<double>(limit) ? std::max(step + 1, static_cast<Step>(wanted)) : limit;
    if (guess <= step) {
        return limit + 1;
    }
    Step below = step;  // does not reach
    Step above = 0;     // reaches
    if (reaches(guess)) {
        above = guess;
        for (Step distance = 1; above - distance > below; distance *= 2) {
            if (!reaches(above - distance)) {
                below = above - distance;
                break;
            }
            above -= distance;
        }
    } else {
        below = guess;
        for (Step distance = 1;; distance *= 2) {
            const Step candidate = limit - below < distance ? limit : below + distance;
            if (reaches(candidate)) {
                above = candidate;
                break;
            }
            if (candidate == limit) {
                return limit + 1;
            }
            below = candidate;
        }
    }
    while (above - below > 1) {
        const Step middle = below + (above - below) / 2;
        (reaches(middle) ? above : below) = middle;
    }
    return above;
}

// Collects points, dropping those that repeat the previous total (but for the last).
class CurveBuilder {
public:
    explicit CurveBuilder(DamageCurve& curve) : curve_(curve) {}

    void Add(Step step, double damage) {
        if (curve_.points.empty() || curve_.points.back().damage != damage) {
            curve_.points.push_back({StepTime(step), damage});
        }
        last_ = {StepTime(step), damage};
    }
    // The curve runs to the end of the range even when nothing changes there.
    void Finish() {
        if (!curve_.points.empty() && curve_.points.back().time != last_.time) {
            curve_.points.push_back(last_);
        }
    }

private:
    DamageCurve& curve_;
    TimelinePoint last_{0, 0};
};

double TotalAt(const FiringWeapons& firing, Step step) {
    return SumDamages(WeaponDamagesInTime(firing, StepTime(step)));
}

// Visits the steps where some weapon's shot count changes, merged over the weapons.
void AddEveryChange(const FiringWeapons& firing, Step first, Step last, CurveBuilder& builder) {
    WeaponDamages damages = WeaponDamagesInTime(firing, StepTime(first));
    builder.Add(first, SumDamages(damages));
    std::array<Step, 12> next{};
    next.fill(last + 1);  // places without a weapon never change
    for (std::size_t k = 0; k < firing.count; ++k) {
        next[k] = NextCountChange(firing.weapons[k], first, last);
    }
    for (;;) {
        const Step step = *std::min_element(next.begin(), next.end());
        if (step > last) {
            break;
        }
        const float time = ToSingle(StepTime(step));
        for (std::size_t k = 0; k < firing.count; ++k) {
            if (next[k] == step) {
                const SingleWeapon& weapon = firing.weapons[k];
                damages[k] = WeaponDamageInTime(weapon.damage, weapon.reloadRate, weapon.hitChance, time);
                next[k] = NextCountChange(weapon, step, last);
            }
        }
        builder.Add(step, SumDamages(damages));
    }
    builder.Add(last, SumDamages(damages));
}

// How many times the shot counts change within the steps, at most (each change
// adds one shot or more to some weapon).
double CountChanges(const FiringWeapons& firing, Step first, Step last) {
    double changes = 0;
    for (std::size_t k = 0; k < firing.count; ++k) {
        changes += static_cast<double>(CountAt(firing.weapons[k], last) - CountAt(firing.weapons[k], first));
    }
    return changes;
}

}  // namespace

DamageCurve SampleDamageCurve(const BattleUnit& attacker, TimeRange range, std::size_t maxPoints) {
    DamageCurve curve;
    const Step first = std::max<Step>(1, static_cast<Step>(std::ceil(std::max(0.0, range.from) / BattleTimeStep)));
    const double lastWanted = std::floor(range.to / BattleTimeStep);
    Step last = lastWanted >= static_cast<double>(kLastStep) ? kLastStep : static_cast<Step>(lastWanted);
    if (!(range.to >= range.from) || last < first || maxPoints < 2) {
        return curve;
    }
    // Faults only spread with time: once a step faults, every later one does.
    if (std::optional<std::string> fault = FaultAt(attacker, last)) {
        Step clean = first - 1;
        Step faulty = last;
        if (std::optional<std::string> firstFault = FaultAt(attacker, first)) {
            faulty = first;
            fault = firstFault;
        }
        while (faulty - clean > 1) {
            const Step middle = clean + (faulty - clean) / 2;
            if (std::optional<std::string> middleFault = FaultAt(attacker, middle)) {
                faulty = middle;
                fault = middleFault;
            } else {
                clean = middle;
            }
        }
        curve.faultsFrom = StepTime(faulty);
        curve.fault = *fault;
        last = faulty - 1;
        if (last < first) {
            return curve;
        }
    }

    const FiringWeapons firing = FiringWeaponsOf(attacker);
    CurveBuilder builder(curve);
    const Step steps = last - first + 1;
    if (static_cast<double>(steps) <= static_cast<double>(maxPoints)) {
        for (Step step = first; step <= last; ++step) {
            builder.Add(step, TotalAt(firing, step));
        }
    } else if (CountChanges(firing, first, last) + 2 <= static_cast<double>(maxPoints)) {
        AddEveryChange(firing, first, last, builder);
    } else {
        // More changes than points: an even sample, each point still an exact step.
        curve.everyChange = false;
        const Extended spacing = static_cast<Extended>(last - first) / static_cast<Extended>(maxPoints - 1);
        for (std::size_t i = 0; i < maxPoints; ++i) {
            const Step step = i + 1 == maxPoints ? last : first + static_cast<Step>(spacing * static_cast<Extended>(i));
            builder.Add(step, TotalAt(firing, step));
        }
    }
    builder.Finish();
    return curve;
}

BattleTimeline BuildBattleTimeline(const BattleInputs& inputs) {
    BattleTimeline timeline;
    timeline.inputs = inputs;
    const BattleTimes times = SimulateBattle(inputs.unit1, inputs.unit2);
    const BattleTimes shown = ShownTimes(times);
    const BattleUnit* units[] = {&inputs.unit1, &inputs.unit2};
    for (std::size_t u = 0; u < 2; ++u) {
        timeline.targets[u] = {units[u]->shields, ToDouble(Add(units[u]->hull, units[u]->shields))};
    }
    const struct {
        int unit;
        BattleEvent event;
        double time;
        double shown;
    } answers[] = {
        {1, BattleEvent::ShieldsDown, times.unit1ShieldsDown, shown.unit1ShieldsDown},
        {1, BattleEvent::Destroyed, times.unit1Destroyed, shown.unit1Destroyed},
        {2, BattleEvent::ShieldsDown, times.unit2ShieldsDown, shown.unit2ShieldsDown},
        {2, BattleEvent::Destroyed, times.unit2Destroyed, shown.unit2Destroyed},
    };
    double latest = 0;
    for (std::size_t i = 0; i < timeline.markers.size(); ++i) {
        const auto& answer = answers[i];
        TimelineMarker& marker = timeline.markers[i];
        const TargetLevels& target = timeline.targets[static_cast<std::size_t>(answer.unit - 1)];
        marker.unit = answer.unit;
        marker.event = answer.event;
        marker.time = answer.time;
        marker.shown = answer.shown != 0;
        marker.level = answer.event == BattleEvent::ShieldsDown ? target.shields : target.hullAndShields;
        if (answer.time != 0) {
            // The unit's attacker is the other unit.
            marker.damage = UnitDamageInTime(Attacker(inputs, 3 - answer.unit), answer.time);
        }
        latest = std::max(latest, answer.shown);
    }
    constexpr double kRangeWithoutAnswers = 60;
    timeline.defaultRange = {0, latest > 0 ? 1.2 * latest : kRangeWithoutAnswers};
    return timeline;
}

}  // namespace calc::battle
