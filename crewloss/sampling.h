// SPDX-License-Identifier: GPL-3.0-or-later
// Stepping along a damage spread in tenths and summing the crew loss of each step.
#pragma once

#include <optional>

namespace calc::crewloss {

// The damage range of one shot: damageBase -/+ damageVariance, each bound rounded
// to double (EOverflow beyond the double range). low lies above high for a
// negative variance.
struct Spread {
    double low;
    double high;
};
Spread DamageSpread(double damageBase, double damageVariance);

// Beyond this many samples a spread is not stepped; its loss is the closed-form mean.
inline constexpr double kMaxSamples = 10'000'000;

struct SampledLoss {
    double count;  // samples taken, including those that cost nothing
    double sum;    // their crew losses
};

// Samples run low, low + 0.1, ... each position the previous one plus the double
// nearest 0.1, rounded to double, so rounding errors accumulate; a sample equal
// to high is taken. A sample above damageThreshold costs
// (sample - damageThreshold) * crewModifier. Returns nothing when more than
// maxSamples samples would be taken, including a sample so large that adding 0.1
// no longer moves it; an overflow of a loss or the sum is raised only when the
// spread lies within the bound.
std::optional<SampledLoss> SampleSpread(Spread spread, double damageThreshold, double crewModifier,
                                        double maxSamples = kMaxSamples);

}  // namespace calc::crewloss
