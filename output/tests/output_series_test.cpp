// SPDX-License-Identifier: GPL-3.0-or-later
// The output chart's series against the figures and a walk over every time.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "frame/numbers/numbers.h"
#include "output/output_series.h"
#include "output/unit1.h"

namespace calc::output {
namespace {

// Rows are typed and figures read by field key on one form, the same form that ReadOutputInputs
// takes, so the chart series and the shown figures come from the same inputs.
class OutputSeriesForm : public ::testing::Test {
protected:
    void Weapon(int row, const char* damage, const char* reload, const char* hitChance) {
        const std::string prefix = "weapon" + std::to_string(row) + ".";
        form_.Field(prefix + "damage").SetText(damage);
        form_.Field(prefix + "reload").SetText(reload);
        form_.Field(prefix + "hit_chance").SetText(hitChance);
    }
    std::string Shown(const std::string& key) const { return form_.Field(key).Text(); }

    TForm1 form_;
};

// The value a step curve holds at a time: that of the last point at or before it.
float HeldAt(const std::vector<OutputPoint>& points, float time) {
    // A time before the first point leaves NAN, which equals nothing, so a comparison with it
    // fails. The loop overwrites the value on each match, so the points must be in ascending time.
    float value = NAN;
    for (const OutputPoint& point : points) {
        if (point.time <= time) {
            value = point.damage;
        }
    }
    return value;
}

TEST_F(OutputSeriesForm, CurvesHoldTheFiguresAndEveryValueBetweenTheirPoints) {
    Weapon(1, "7", "1.5", "0.7");
    Weapon(2, "30", "4", "0.5");
    Weapon(10, "-2", "0.3", "1");  // a row after the results, and damage that takes away
    // The figures on the form are the reference for the checks below, so a click that reports a
    // fault ends the test here.
    ASSERT_EQ(form_.Click("Button1"), std::nullopt);
    const OutputInputs inputs = ReadOutputInputs(form_);
    const OutputSeries series = BuildOutputSeries(inputs);
    ASSERT_TRUE(series.everyChange);
    EXPECT_LE(series.exact.size(), kMaxOutputPoints);

    const char* spans[] = {"1s", "10s", "30s"};
    for (std::size_t i = 0; i < kTimeSpans.size(); ++i) {
        SCOPED_TRACE(spans[i]);
        EXPECT_EQ(FormatNumber(HeldAt(series.exact, kTimeSpans[i]), "."), Shown(std::string("exact.") + spans[i]));
        EXPECT_EQ(FormatNumber(HeldAt(series.maximum, kTimeSpans[i]), "."), Shown(std::string("maximum.") + spans[i]));
        // The average series has one point ahead of those for the three spans, so the 1 second
        // figure is at index 1, not 0.
        EXPECT_EQ(FormatNumber(series.average[i + 1].damage, "."), Shown(std::string("average.") + spans[i]));
    }
    // Each point is where the value changes, to the single: just before it the
    // previous value still holds.
    for (std::size_t i = 1; i < series.exact.size(); ++i) {
        // This is the largest single below the point's time, so a change placed even one single
        // too late is caught. The loop starts at 1 because each check needs the point before.
        const float before = std::nextafter(series.exact[i].time, -INFINITY);
        ASSERT_EQ(series.exact[i].damage, UnitExactOutput(inputs.weapons, series.exact[i].time));
        ASSERT_EQ(series.exact[i - 1].damage, UnitExactOutput(inputs.weapons, before)) << "at " << before;
        // The maximum curve is indexed with the exact curve's index, so both must have their
        // points at the same times.
        ASSERT_EQ(series.maximum[i - 1].damage, UnitMaximumOutput(inputs.weapons, before)) << "at " << before;
    }
    // And between the points nothing changes.
    for (int hundredth = 0; hundredth <= 3000; ++hundredth) {
        // Dividing a whole count gives each time its own single rounding; adding 0.01 step by step
        // would pile up errors by 30 seconds.
        const float time = static_cast<float>(hundredth) / 100;
        ASSERT_EQ(HeldAt(series.exact, time), UnitExactOutput(inputs.weapons, time)) << "at " << time;
        ASSERT_EQ(HeldAt(series.maximum, time), UnitMaximumOutput(inputs.weapons, time)) << "at " << time;
    }
}

TEST_F(OutputSeriesForm, TheLastLayerIsTheExactCurveAndIdleWeaponsGetNone) {
    Weapon(1, "7", "1.5", "0.7");
    Weapon(3, "5", "0", "1");  // never fires
    Weapon(4, "0", "2", "1");  // fires blanks
    Weapon(12, "11", "2.5", "0.9");
    const OutputSeries series = BuildOutputSeries(ReadOutputInputs(form_));
    // Weapons 3 and 4 add no damage and get no layer, so a layer's index is not its weapon: index
    // 1 holds weapon 12. The size is asserted first because the lines below index into the layers.
    ASSERT_EQ(series.layers.size(), 2U);
    EXPECT_EQ(series.layers[0].weapon, 1);
    EXPECT_EQ(series.layers[1].weapon, 12);
    // Layers are running totals: the last one holds weapon 1 plus weapon 12, which is why it must
    // match the unit's curve point for point.
    const std::vector<OutputPoint>& top = series.layers.back().points;
    ASSERT_EQ(top.size(), series.exact.size());
    for (std::size_t i = 0; i < top.size(); ++i) {
        EXPECT_EQ(top[i].time, series.exact[i].time);
        EXPECT_EQ(top[i].damage, series.exact[i].damage);
    }
}

TEST_F(OutputSeriesForm, TooManyShotsForThePointsGiveAnEvenSampleStillExact) {
    // A shot every 0.0001 seconds makes about 300,000 shots in 30 seconds.
    Weapon(1, "1", "0.0001", "1");
    const OutputInputs inputs = ReadOutputInputs(form_);
    const OutputSeries series = BuildOutputSeries(inputs);
    EXPECT_FALSE(series.everyChange);
    EXPECT_LE(series.exact.size(), kMaxOutputPoints);
    for (const OutputPoint& point : series.exact) {
        ASSERT_EQ(point.damage, UnitExactOutput(inputs.weapons, point.time));
    }
}

}  // namespace
}  // namespace calc::output
