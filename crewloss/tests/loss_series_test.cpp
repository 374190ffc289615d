// SPDX-License-Identifier: GPL-3.0-or-later
// The crew loss chart's series against the sampling and the window's figures.
#include <gtest/gtest.h>

#include "crewloss/crew_loss.h"
#include "frame/numbers/fpu.h"
#include "crewloss/loss_series.h"
#include "frame/numbers/numbers.h"
#include "crewloss/unit1.h"

namespace calc::crewloss {
namespace {

// Checks the chart's two loss curves in the three ways they can be built: every sample drawn,
// samples thinned to a limit, and a continuous function when the spread is too wide to sample.
// Enter() fills the seven inputs, with the modifiers, reload and hit chance fixed; a test clicks
// Button1 only where it compares a curve with the window's own figure, because BuildLossSeries()
// works from the inputs alone.
class LossSeriesForm : public ::testing::Test {
protected:
    void Enter(const char* base, const char* variance, const char* threshold) {
        form_.Field("damage_base").SetText(base);
        form_.Field("damage_variance").SetText(variance);
        form_.Field("damage_threshold").SetText(threshold);
        form_.Field("shield_crew_modifier").SetText("0.5");
        form_.Field("hull_crew_modifier").SetText("1");
        form_.Field("reload").SetText("4");
        form_.Field("hit_chance").SetText("0.8");
    }

    TForm1 form_;
};

// The mean over the drawn points, summed as the sampling sums: only when every sample is drawn.
double MeanOfPoints(const LossCurve& curve) {
    double sum = 0;
    for (const LossPoint& point : curve.points) {
        if (point.loss != 0) {
            // Each step is rounded back to double, because the test compares the mean exactly and
            // another rounding would change the last digits.
            sum = ToDouble(static_cast<Extended>(sum) + point.loss);
        }
    }
    // Divides by all samples, so those that cost no crew still lower the mean.
    return ToDouble(Div(sum, curve.samples));
}

TEST_F(LossSeriesForm, EverySampleIsDrawnAndTheirMeanIsTheWindowsFigure) {
    Enter("100", "30", "90");
    ASSERT_EQ(form_.Click("Button1"), std::nullopt);
    const LossSeries series = BuildLossSeries(ReadLossInputs(form_));
    const std::pair<const LossCurve*, const char*> curves[] = {{&series.shieldsUp, "shields_up.per_shot"},
                                                               {&series.shieldsDown, "shields_down.per_shot"}};
    for (const auto& [curve, key] : curves) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(curve->everySample);
        EXPECT_FALSE(curve->continuous);
        EXPECT_EQ(curve->points.size(), static_cast<std::size_t>(curve->samples));
        // The spread starts at 100 - 30 = 70, below the threshold of 90, so the curve also holds
        // points without loss.
        EXPECT_EQ(curve->points.front().damage, 70);
        EXPECT_EQ(FormatNumber(curve->meanPerShot, "."), form_.Field(key).Text());
        EXPECT_EQ(MeanOfPoints(*curve), curve->meanPerShot);
    }
}

TEST_F(LossSeriesForm, AWideSpreadIsThinnedButKeepsTheThresholdCorner) {
    Enter("5000", "4000", "2500.05");
    const LossSeries series = BuildLossSeries(ReadLossInputs(form_));
    const LossCurve& curve = series.shieldsDown;
    EXPECT_FALSE(curve.everySample);
    EXPECT_LE(curve.points.size(), kMaxLossPoints);
    EXPECT_GT(curve.samples, 79990);
    bool corner = false;
    for (std::size_t i = 1; i < curve.points.size(); ++i) {
        // The threshold of 2500.05 falls between two samples 0.1 apart. Thinning must keep the
        // last one without loss and the first one with loss, or the drawn bend would shift.
        corner = corner || (curve.points[i - 1].loss == 0 && curve.points[i].loss > 0 &&
                            curve.points[i].damage - curve.points[i - 1].damage < 0.2);
    }
    EXPECT_TRUE(corner);
    EXPECT_LE(curve.points.back().damage, 9000);
    EXPECT_GT(curve.points.back().damage, 8999.8);
}

TEST_F(LossSeriesForm, TooWideToSampleDrawsTheContinuousFunction) {
    Enter("1e7", "5e6", "1e7");
    ASSERT_EQ(form_.Click("Button1"), std::nullopt);
    const LossSeries series = BuildLossSeries(ReadLossInputs(form_));
    const LossCurve& curve = series.shieldsUp;
    EXPECT_TRUE(curve.continuous);
    ASSERT_EQ(curve.points.size(), 3U);  // low, the threshold's corner, high
    EXPECT_EQ(curve.points[0].loss, 0);
    EXPECT_EQ(curve.points[1].damage, 1e7);
    // At the high end the damage is 1.5e7, so the loss is (1.5e7 - 1e7) x 0.5 = 2.5e6.
    EXPECT_EQ(curve.points[2].loss, 2.5e6);
    EXPECT_EQ(FormatNumber(curve.meanPerShot, "."), form_.Field("shields_up.per_shot").Text());
}

TEST_F(LossSeriesForm, ANegativeVarianceHasNoSample) {
    // The spread would run from 101 down to 99, so there is no sample, and the mean must be 0
    // instead of a division by zero.
    Enter("100", "-1", "50");
    const LossSeries series = BuildLossSeries(ReadLossInputs(form_));
    EXPECT_TRUE(series.shieldsUp.points.empty());
    EXPECT_EQ(series.shieldsUp.samples, 0);
    EXPECT_EQ(series.shieldsUp.meanPerShot, 0);
}

}  // namespace
}  // namespace calc::crewloss
