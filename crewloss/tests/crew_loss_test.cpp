// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cmath>

#include "crewloss/crew_loss.h"
#include "frame/numbers/exceptions.h"
#include "crewloss/sampling.h"

namespace calc::crewloss {
namespace {

// Pins down the crew loss figure on both of its paths, stepped samples and closed form, and the
// point where one gives way to the other. Tables of inputs run through CrewLossPerShot, and
// SampleSpread is also called directly where the sample count or a smaller bound matters. Stepped
// figures are compared exactly, so a change in the order of additions or in rounding can fail a
// row even when the result looks right.
struct LossCase {
    double damageBase, damageVariance, damageThreshold, crewModifier;
    double samples;  // the stepping's count; 0 for a negative variance
    double expected;
    const char* note;
};

// Expected figures are exact doubles; sums carry the drift of the accumulated steps.
const LossCase kLossCases[] = {
    {10, 1, 0, 1, 21, 9.9999999999999964, "9 to just below 11; sum just below 210"},
    {10, 1, 0, 2, 21, 19.999999999999993, "the same spread, modifier 2"},
    {1, 1, 0, 1, 20, 0.95000000000000018, "first sample equals the threshold and costs nothing; 21st lands above 2"},
    {10, 1, 9.5, 2, 21, 1.1428571428571364, "only the samples above 9.5 cost crew"},
    {20, 5, 0, 1, 100, 19.950000000000056, "the 101st sample lands just above 25"},
    {10, 0.05, 0, 1, 2, 10, "9.95 and 10.049999999999999, which is not above 10.05"},
    {10, 0.04, 5, 1, 1, 4.9600000000000009, "one sample: its own loss, not a division fault"},
    {10, 0.04, 20, 1, 1, 0, "one sample below the threshold: 0, not an invalid operation"},
    {10, 1e-9, 0, 1, 1, 9.9999999989999999, "a tiny spread is one sample at low"},
    {1e15, 0.01, 5, 1, 1, 999999999999995, "a variance lost in rounding: low equals high"},
    {1e15, -0.01, 5, 1, 1, 999999999999995, "so also for a negative one: one sample, not none"},
    {100, 0, 50, 0.5, 1, 25, "no spread: one sample at damageBase"},
    {50, 0, 100, 0.5, 1, 0, "no spread below the threshold costs nothing, as a sample would"},
    {50, -0.0, 40, -2, 1, -20, "negative zero is no spread either; a negative modifier is used as it is"},
    {10, -1, 0, 1, 0, 0, "negative variance: low above high, no sample, no fault"},
};

TEST(CrewLossPerShot, AveragesTheLossOverTheSamplesTaken) {
    for (const LossCase& row : kLossCases) {
        SCOPED_TRACE(row.note);
        const auto sampled = SampleSpread(DamageSpread(row.damageBase, row.damageVariance), row.damageThreshold,
                                          row.crewModifier);
        // ASSERT rather than EXPECT, because the next line dereferences the optional.
        ASSERT_TRUE(sampled.has_value());
        // The divisor is checked apart from the mean, since samples at or below the threshold
        // count too. With threshold 9.5 and modifier 2, the losses sum to about 24 and are divided
        // by all 21 samples, giving about 1.142857.
        EXPECT_EQ(sampled->count, row.samples);
        EXPECT_EQ(CrewLossPerShot(row.damageBase, row.damageVariance, row.damageThreshold, row.crewModifier),
                  row.expected);
    }
}

TEST(SampleSpread, TheBoundCountsTheSampleThatWouldExceedIt) {
    const Spread nineToEleven = DamageSpread(10, 1);  // 21 samples
    // The bound is inclusive: after the 21st sample the next position lies above high, so the loop
    // ends before the count is tested again. With 20, the 21st position is still within the spread
    // when the count has reached the bound.
    ASSERT_TRUE(SampleSpread(nineToEleven, 0, 1, 21).has_value());
    EXPECT_FALSE(SampleSpread(nineToEleven, 0, 1, 20).has_value());
}

// The first loss already overflows; the rest of the spread is only stepped, to
// learn whether the overflow or the closed form is the answer.
TEST(SampleSpread, AnOverflowedSumIsRaisedOnlyWithinTheBound) {
    const Spread nineToEleven = DamageSpread(10, 1);
    // The first sample is about 9, and 9 * 1e308 is infinite as a double. Stepping on shows 21
    // samples in all, so a bound of 21 raises the overflow and a bound of 20 gives nothing.
    EXPECT_THROW(SampleSpread(nineToEleven, 0, 1e308, 21), EOverflow);
    EXPECT_FALSE(SampleSpread(nineToEleven, 0, 1e308, 20).has_value());
    // Below 2^50 doubles lie 0.125 apart, so 0.1 still moves a sample up. From 2^50 on they lie
    // 0.25 apart and adding 0.1 rounds back to the same value, short of high at 2^50 + 1.
    EXPECT_FALSE(SampleSpread(DamageSpread(0x1p50, 1), 0, 1e300, 100).has_value()) << "stuck after the overflow";
}

// Sample positions stepping from 0: the 10,000,000th and the one after it.
constexpr double kLastWithinBound = 0x1.e847fccb7b1b6p+19;  // 999999.89983897...
constexpr double kFirstBeyondBound = 0x1.e847fffeae4e9p+19;  // 999999.99983897...

// A spread from 0 to `high` with the threshold in its middle: there the stepped
// mean lies about step / 8 above the even spread's high / 8, so the two rules
// are told apart.
double MiddleThresholdLoss(double high) { return CrewLossPerShot(high / 2, high / 2, high / 2, 1); }

TEST(CrewLossPerShot, SamplesUpToTenMillionSamplesAndTakesTheExactMeanBeyond) {
    // Halving a double of this size is exact, so base minus variance is exactly 0 and base plus
    // variance is exactly the constant.
    const auto within = SampleSpread(DamageSpread(kLastWithinBound / 2, kLastWithinBound / 2), 0, 1);
    ASSERT_TRUE(within.has_value());
    ASSERT_EQ(within->count, 10'000'000);

    // The excess expected from sampling is step / 8, that is 0.1 / 8 = 0.0125; the closed form
    // would give a difference of 0.
    EXPECT_NEAR(MiddleThresholdLoss(kLastWithinBound) - kLastWithinBound / 8, 0.0125, 1e-4);
    // The width, about 1,000,000, is under the 2,500,000 at which SampleSpread gives up at once,
    // so ten million samples are really stepped before it returns nothing. The closed form is then
    // (high / 2)^2 / (2 * high) = high / 8.
    EXPECT_EQ(MiddleThresholdLoss(kFirstBeyondBound), kFirstBeyondBound / 8);
}

// Has no sample count, since stepping yields no result for these rows.
struct ClosedFormCase {
    double damageBase, damageVariance, damageThreshold, crewModifier;
    double expected;
    const char* note;
};

// The rows reach the closed form in different ways: a spread wider than 2,500,000, a sample that
// 0.1 no longer moves, or a sum that overflows in a spread with too many samples. In the last row
// the mean excess is 600,000^2 / (2 * 1,200,000) = 150,000, which times 1e303 fits a double.
TEST(CrewLossPerShot, SpreadsBeyondTheBoundGetTheEvenSpreadMean) {
    const ClosedFormCase cases[] = {
        {0, 1e8, -1e8, 2, 2e8, "threshold below the spread: the midpoint's loss"},
        {0, 1e8, 0, 1, 2.5e7, "threshold inside: (high - t)^2 / (2 (high - low))"},
        {0, 1e8, 1e8, 1, 0, "threshold at high: nothing costs crew"},
        {0, 1e308, 0, 1, 2.5e307, "the whole double range: the square fits in extended"},
        {1e16, 1, 0, 1, 1e16, "magnitude beyond 2^50: adding 0.1 no longer moves a sample"},
        {0x1p50, 1, 0, 1, 0x1p50, "the samples climb to 2^50 and stay there"},
        {1e17, 1, 5, 1, 1e17, "a single point that 0.1 cannot leave: its own loss, 1e17 - 5 rounded"},
        {-0x1p50 - 2, 1, -0x1p51, 1, 0x1p50 - 2, "stuck below -2^50"},
        {0, 6e5, 0, 1e303, 1.5e308, "a sum that overflows while stepping, but the mean fits"},
    };
    for (const ClosedFormCase& row : cases) {
        SCOPED_TRACE(row.note);
        // EXPECT_DOUBLE_EQ allows a few units in the last place, unlike the exact comparison of
        // the stepped figures.
        EXPECT_DOUBLE_EQ(CrewLossPerShot(row.damageBase, row.damageVariance, row.damageThreshold, row.crewModifier),
                         row.expected);
    }
}

struct FaultCase {
    double damageBase, damageVariance, damageThreshold, crewModifier;
    const char* note;
};

// The faults arise at different stages: a bound in DamageSpread, a loss or the sum while stepping,
// or the final rounding in EvenSpreadMean. In the fourth row each loss is about 1.7e308 and fits,
// but two of them exceed the largest double, about 1.8e308.
TEST(CrewLossPerShot, OverflowsBeyondTheDoubleRange) {
    const FaultCase cases[] = {
        {1e308, 1e308, 0, 1, "high"},
        {-1e308, 1e308, 0, 1, "low"},
        {10, 1, 0, 1e308, "a sample's loss"},
        {0, 1, -1.7e308, 1, "the sum of two losses that fit"},
        {1e308, 0, -1e308, 1, "the loss of an unspread shot"},
        {0, 1e8, -1e308, 1e10, "the even spread's mean"},
        {5e5, 499999.8, 0, -1e303, "a negative sum infinite after some thousand samples, the spread just within the bound"},
    };
    for (const FaultCase& row : cases) {
        SCOPED_TRACE(row.note);
        EXPECT_THROW(CrewLossPerShot(row.damageBase, row.damageVariance, row.damageThreshold, row.crewModifier),
                     EOverflow);
    }
}

TEST(CrewLossPerShot, ATinyFigureBecomesSubnormalWithoutFault) {
    // 1e-320 lies below the smallest normal double, about 2.2e-308. One sample with an excess of 1
    // must return it unchanged, so only overflow may fault, not underflow.
    EXPECT_EQ(CrewLossPerShot(1, 0, 0, 1e-320), 1e-320);
}

}  // namespace
}  // namespace calc::crewloss
