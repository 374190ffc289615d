// SPDX-License-Identifier: GPL-3.0-or-later
#include "crewloss/loss_series.h"

#include <cmath>

#include "crewloss/crew_loss.h"
#include "frame/numbers/fpu.h"

namespace calc::crewloss {
namespace {

// The sampling's own step and rounding: the double nearest 0.1, added in extended.
double NextSample(double sample) { return ToDouble(static_cast<Extended>(sample) + 0.1); }

double LossOf(double damage, double damageThreshold, double crewModifier) {
    if (!(damage > damageThreshold)) {
        return 0;
    }
    return ToDouble(Mul(Sub(damage, damageThreshold), crewModifier));
}

// Once rounded, a step is never shorter than this (0.1 rounded to a multiple of
// 2^-5, at the magnitudes where that spacing applies), so the count of samples
// is bounded from above before walking them.
constexpr double kShortestStep = 0.09375;

void SampleCurve(const Spread& spread, double damageThreshold, std::size_t maxPoints, LossCurve& curve) {
    const double mostSamples = (spread.high - spread.low) / kShortestStep + 2;
    const double budget = static_cast<double>(maxPoints - 4);  // room for the ends and the threshold's sides
    const double stride = mostSamples <= budget ? 1 : std::ceil(mostSamples / budget);
    curve.everySample = stride == 1;
    double index = 0;
    LossPoint previous{0, 0};
    bool previousKept = true;
    for (double sample = spread.low; !(sample > spread.high); sample = NextSample(sample)) {
        const LossPoint point{sample, LossOf(sample, damageThreshold, curve.crewModifier)};
        const bool crossing = index > 0 && previous.damage <= damageThreshold && sample > damageThreshold;
        if (crossing && !previousKept) {
            curve.points.push_back(previous);
        }
        previousKept = crossing || std::fmod(index, stride) == 0;
        if (previousKept) {
            curve.points.push_back(point);
        }
        previous = point;
        index += 1;
    }
    if (!previousKept) {
        curve.points.push_back(previous);
    }
}

// The closed form treats the spread as continuous: the loss is 0 up to the
// threshold and rises in a straight line beyond it.
void ContinuousCurve(const Spread& spread, double damageThreshold, LossCurve& curve) {
    curve.points.push_back({spread.low, LossOf(spread.low, damageThreshold, curve.crewModifier)});
    if (spread.low < damageThreshold && damageThreshold < spread.high) {
        curve.points.push_back({damageThreshold, 0});
    }
    if (spread.high != spread.low) {
        curve.points.push_back({spread.high, LossOf(spread.high, damageThreshold, curve.crewModifier)});
    }
}

LossCurve BuildCurve(const LossInputs& inputs, const Spread& spread, double crewModifier, std::size_t maxPoints) {
    LossCurve curve;
    curve.crewModifier = crewModifier;
    curve.meanPerShot = CrewLossPerShot(inputs.damageBase, inputs.damageVariance, inputs.damageThreshold, crewModifier);
    const auto sampled = SampleSpread(spread, inputs.damageThreshold, crewModifier);
    curve.continuous = !sampled;
    if (curve.continuous) {
        ContinuousCurve(spread, inputs.damageThreshold, curve);
    } else if (sampled->count > 0) {
        curve.samples = sampled->count;
        SampleCurve(spread, inputs.damageThreshold, maxPoints, curve);
    }
    return curve;
}

}  // namespace

LossInputs ReadLossInputs(const TForm& form) {
    const auto read = [&form](const char* key) { return ToDouble(ReadNumberField(form.Field(key))); };
    LossInputs inputs;
    inputs.damageBase = read("damage_base");
    inputs.damageVariance = read("damage_variance");
    inputs.damageThreshold = read("damage_threshold");
    inputs.shieldCrewModifier = read("shield_crew_modifier");
    inputs.hullCrewModifier = read("hull_crew_modifier");
    read("reload");  // not charted, but a bad text stops the button here too
    read("hit_chance");
    return inputs;
}

LossSeries BuildLossSeries(const LossInputs& inputs, std::size_t maxPoints) {
    LossSeries series;
    series.spread = DamageSpread(inputs.damageBase, inputs.damageVariance);
    series.shieldsUp = BuildCurve(inputs, series.spread, inputs.shieldCrewModifier, maxPoints);
    series.shieldsDown = BuildCurve(inputs, series.spread, inputs.hullCrewModifier, maxPoints);
    return series;
}

}  // namespace calc::crewloss
