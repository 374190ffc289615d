// SPDX-License-Identifier: GPL-3.0-or-later
// The battle chart's series against the damage rule walked step by step, and
// its markers against the window's answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/tests/armed_unit.h"
#include "frame/numbers/fpu.h"
#include "frame/numbers/numbers.h"
#include "battle/timeline_series.h"
#include "battle/unit1.h"
#include "battle/unit_damage.h"

namespace calc::battle {
namespace {

using testkit::Armed;

double Step(std::int64_t step) { return static_cast<double>(step) * BattleTimeStep; }

// The curve as it must be: the first step, each step whose total differs from
// the one before, and the last step.
std::vector<TimelinePoint> EveryChangeByWalking(const BattleUnit& attacker, std::int64_t first, std::int64_t last) {
    std::vector<TimelinePoint> points;
    for (std::int64_t step = first; step <= last; ++step) {
        const double damage = UnitDamageInTime(attacker, Step(step));
        if (points.empty() || points.back().damage != damage || step == last) {
            points.push_back({Step(step), damage});
        }
    }
    return points;
}

void ExpectSamePoints(const std::vector<TimelinePoint>& actual, const std::vector<TimelinePoint>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actual[i].time, expected[i].time);
        EXPECT_EQ(actual[i].damage, expected[i].damage);
    }
}

struct CurveCase {
    const char* name;
    BattleUnit attacker;
    TimeRange range;
    std::size_t maxPoints;  // small budgets force the search for change points
};

TEST(DamageCurve, HoldsEveryChangeOfTheStepwiseTotalExactly) {
    const CurveCase cases[] = {
        {"every step fits the budget", Armed({{100, 10, 1}, {7, 1.5, 0.7}}), {0, 60}, kMaxTimelinePoints},
        {"changes found between steps", Armed({{100, 97, 1}, {35, 130, 0.5}}), {0, 2000}, 80},
        {"range not starting at 0", Armed({{3, 7.3, 1}}), {1000.2, 1500}, 80},
        {"damage that rises and falls", Armed({{10, 17, 1}, {-21, 33, 1}}), {0, 3000}, 300},
        {"reload shorter than a step", Armed({{1, 0.2, 1}, {50, 400, 1}}), {0, 50}, 120},
        // Past 2^24 s / 2 a step no longer moves the time rounded to single.
        {"steps that share a single time", Armed({{1, 3000, 1}, {2, 4100, 1}}), {1e8, 1e8 + 2e5}, 400},
        {"weapon 12 alone", Armed({{}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {9, 25, 1}}), {0, 2000}, 200},
        {"unarmed", Armed({}), {0, 1000}, 10},
    };
    for (const CurveCase& row : cases) {
        SCOPED_TRACE(row.name);
        const DamageCurve curve = SampleDamageCurve(row.attacker, row.range, row.maxPoints);
        EXPECT_TRUE(curve.everyChange);
        EXPECT_EQ(curve.faultsFrom, 0);
        EXPECT_LE(curve.points.size(), row.maxPoints);
        const auto first = static_cast<std::int64_t>(std::max(1.0, std::ceil(row.range.from / BattleTimeStep)));
        const auto last = static_cast<std::int64_t>(row.range.to / BattleTimeStep);
        ExpectSamePoints(curve.points, EveryChangeByWalking(row.attacker, first, last));
    }
}

TEST(DamageCurve, ABattleOfABillionSecondsStaysWithinThePointBudget) {
    const BattleUnit attacker = Armed({{1, 1, 1}, {5, 7, 0.5}, {-2, 3, 1}});
    const DamageCurve curve = SampleDamageCurve(attacker, {0, 1.2e9});
    EXPECT_FALSE(curve.everyChange);
    EXPECT_LE(curve.points.size(), kMaxTimelinePoints);
    EXPECT_GT(curve.points.size(), kMaxTimelinePoints / 2);  // the budget is used, not wasted
    ASSERT_FALSE(curve.points.empty());
    EXPECT_EQ(curve.points.front().time, 0.5);
    EXPECT_EQ(curve.points.back().time, 1.2e9);
    double previous = 0;
    for (const TimelinePoint& point : curve.points) {
        EXPECT_GT(point.time, previous);
        EXPECT_EQ(point.damage, UnitDamageInTime(attacker, point.time)) << "at " << point.time;
        previous = point.time;
    }
}

TEST(DamageCurve, StopsBeforeTheFirstFaultingStep) {
    // Shot counts leave int64 once time / 1e-12 passes 2^63, after about 9.2e6 s.
    const BattleUnit attacker = Armed({{1, 1e-12, 1}});
    const DamageCurve curve = SampleDamageCurve(attacker, {0, 2e7});
    ASSERT_GT(curve.faultsFrom, 0);
    EXPECT_FALSE(curve.fault.empty());
    EXPECT_THROW(UnitDamageInTime(attacker, curve.faultsFrom), EMathError);
    EXPECT_NO_THROW(UnitDamageInTime(attacker, curve.faultsFrom - BattleTimeStep));
    ASSERT_FALSE(curve.points.empty());
    EXPECT_EQ(curve.points.back().time, curve.faultsFrom - BattleTimeStep);

    // A fault from the first step on leaves nothing to draw.
    const DamageCurve none = SampleDamageCurve(Armed({{1e300, 1, 1}}), {0, 100});
    EXPECT_EQ(none.faultsFrom, 0.5);
    EXPECT_TRUE(none.points.empty());
}

class TimelineForm : public ::testing::Test {
protected:
    void Set(const std::string& key, const std::string& text) { form_.Field(key).SetText(text); }

    // The README's battle: Unit 1 fires 100 every 10 s at 200 hull and 100
    // shields; Unit 2 fires 50 every 5 s at 150 hull and 50 shields.
    void ReadmeBattle() {
        Set("unit1.weapon1.damage", "100");
        Set("unit1.weapon1.reload", "10");
        Set("unit1.weapon1.hit_chance", "1");
        Set("unit1.hull", "150");
        Set("unit1.shields", "50");
        Set("unit2.weapon1.damage", "50");
        Set("unit2.weapon1.reload", "5");
        Set("unit2.weapon1.hit_chance", "1");
        Set("unit2.hull", "200");
        Set("unit2.shields", "100");
    }

    TForm1 form_;
};

TEST_F(TimelineForm, MarkersSitAtTheAnswersTheWindowShows) {
    ReadmeBattle();
    ASSERT_EQ(form_.Click("Button1"), std::nullopt);
    const BattleTimeline timeline = BuildBattleTimeline(ReadBattleInputs(form_));
    const char* fields[] = {"Edit77", "Edit78", "Edit79", "Edit80"};
    for (std::size_t i = 0; i < timeline.markers.size(); ++i) {
        const TimelineMarker& marker = timeline.markers[i];
        SCOPED_TRACE(fields[i]);
        const std::string shown = form_.Edit(fields[i]).Text();
        EXPECT_EQ(marker.shown, shown != "---");
        if (marker.shown) {
            EXPECT_EQ(FormatNumber(marker.time, "."), shown);
        }
        if (marker.time != 0) {
            const BattleUnit& attacker = Attacker(timeline.inputs, 3 - marker.unit);
            EXPECT_EQ(marker.damage, UnitDamageInTime(attacker, marker.time));
            EXPECT_GE(marker.damage, marker.level);
            if (marker.time > BattleTimeStep) {  // the first step has no step before it
                EXPECT_LT(UnitDamageInTime(attacker, marker.time - BattleTimeStep), marker.level);
            }
        }
    }
    // Unit 2 outlives Unit 1: its destruction at 30 s is known but not shown.
    EXPECT_EQ(timeline.markers[3].time, 30);
    EXPECT_EQ(timeline.targets[1].hullAndShields, 300);
    EXPECT_EQ(timeline.defaultRange.to, 1.2 * 20);
}

TEST_F(TimelineForm, AnswersThatNeverComeGetNoTimeAndTheRangeFallsBackTo60s) {
    Set("unit1.hull", "10");
    const BattleTimeline timeline = BuildBattleTimeline(ReadBattleInputs(form_));
    for (const TimelineMarker& marker : timeline.markers) {
        EXPECT_EQ(marker.time, 0);
        EXPECT_FALSE(marker.shown);
    }
    EXPECT_EQ(timeline.defaultRange.to, 60);
}

TEST_F(TimelineForm, ABadTextRaisesTheButtonsError) {
    ReadmeBattle();
    // Column by column: weapon 2's damage is read before weapon 1's reload.
    Set("unit1.weapon2.damage", "x");
    Set("unit1.weapon1.reload", "y");
    const std::optional<std::string> error = form_.Click("Button1");
    ASSERT_NE(error, std::nullopt);
    try {
        ReadBattleInputs(form_);
        ADD_FAILURE() << "no error";
    } catch (...) {
        EXPECT_EQ(ErrorTextOfCurrentException(), *error);
    }
}

}  // namespace
}  // namespace calc::battle
