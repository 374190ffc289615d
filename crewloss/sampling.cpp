// SPDX-License-Identifier: GPL-3.0-or-later
#include "crewloss/sampling.h"

#include <cmath>

#include "frame/numbers/fpu.h"

namespace calc::crewloss {
namespace {

constexpr double kStep = 0.1;  // the double nearest one tenth, slightly above it

// Adding 0.1 moves a sample by at most 0.225 once rounded (0.1 plus half the 0.25
// spacing of doubles just above 2^50; beyond that a sample no longer moves), so
// a spread wider than this many steps takes more samples than the bound allows.
constexpr double kLongestStep = 0.25;

// The loop below runs up to ten million times per figure, so it rounds with plain
// casts rather than the checked helpers (whose calls make it some fifteen times
// slower). Nothing is lost: an extended sum, difference or product of doubles
// never leaves the extended range, and the only possible fault, a loss or the
// sum rounding beyond the double range, leaves the sum infinite for good, since
// every loss has the sign of crewModifier.
double RoundToDouble(Extended value) { return static_cast<double>(value); }

double NextSample(double sample) { return RoundToDouble(static_cast<Extended>(sample) + kStep); }

double LossOf(double sample, double damageThreshold, double crewModifier) {
    return RoundToDouble((static_cast<Extended>(sample) - damageThreshold) * crewModifier);
}

// Whether the samples after `sample` (the count-th) run above high before the
// bound: the stepping alone decides whether a sampled figure stands at all.
bool EndsWithinBound(double sample, double high, double count, double maxSamples) {
    for (;;) {
        const double next = NextSample(sample);
        if (next == sample) {
            return false;
        }
        sample = next;
        if (sample > high) {
            return true;
        }
        if (count == maxSamples) {
            return false;
        }
        count += 1;
    }
}

}  // namespace

Spread DamageSpread(double damageBase, double damageVariance) {
    const double low = ToDouble(Sub(damageBase, damageVariance));
    const double high = ToDouble(Add(damageBase, damageVariance));
    return {low, high};
}

std::optional<SampledLoss> SampleSpread(Spread spread, double damageThreshold, double crewModifier,
                                        double maxSamples) {
    if (Sub(spread.high, spread.low) > static_cast<Extended>(maxSamples) * kLongestStep) {
        return std::nullopt;  // too wide to step through; no need to try
    }
    double sample = spread.low;
    double count = 0;
    double sum = 0;
    while (!(sample > spread.high)) {
        if (count == maxSamples) {
            return std::nullopt;
        }
        count += 1;
        if (sample > damageThreshold) {
            sum = RoundToDouble(static_cast<Extended>(sum) + LossOf(sample, damageThreshold, crewModifier));
            if (std::isinf(sum)) {
                // The sum stays infinite, and summing infinities is slow on x87. Only
                // within the bound is the overflow the answer; beyond it the closed
                // form replaces the sum.
                if (EndsWithinBound(sample, spread.high, count, maxSamples)) {
                    throw EOverflow();
                }
                return std::nullopt;
            }
        }
        const double next = NextSample(sample);
        if (next == sample) {
            return std::nullopt;  // stuck at or below high: the steps would never end
        }
        sample = next;
    }
    return SampledLoss{count, sum};
}

}  // namespace calc::crewloss
