// SPDX-License-Identifier: GPL-3.0-or-later
// Crew loss across a damage spread, as a chart draws it: the loss of each damage
// sample from low to high with shields up and down, and the mean per shot the
// window shows. Every value is the one the sampling computes.
#pragma once

#include <cstddef>
#include <vector>

#include "frame/form/form.h"
#include "crewloss/sampling.h"

namespace calc::crewloss {

// A curve never holds more points than this.
inline constexpr std::size_t kMaxLossPoints = 4000;

// The values the Calculate button reads, converted as it converts them.
struct LossInputs {
    double damageBase = 0;
    double damageVariance = 0;
    double damageThreshold = 0;
    double shieldCrewModifier = 0;
    double hullCrewModifier = 0;
};

// Reads the form's fields by key in the button's order (reload and hit chance
// too, so a bad text there is reported as the button reports it).
LossInputs ReadLossInputs(const TForm& form);

struct LossPoint {
    double damage;  // a sample of the spread
    double loss;    // its crew loss: 0 up to the threshold
};

struct LossCurve {
    double crewModifier = 0;
    // Sampled: the samples in order, every one when they fit the point budget,
    // else every n-th, with the first and last and those on either side of the
    // threshold always kept. Continuous: the loss function's corners.
    std::vector<LossPoint> points;
    bool continuous = false;    // too wide to sample: the mean is the closed form over the spread
    bool everySample = true;
    double samples = 0;         // samples taken; 0 when the spread is empty
    double meanPerShot = 0;     // the window's per-shot figure
};

struct LossSeries {
    Spread spread{0, 0};
    LossCurve shieldsUp;
    LossCurve shieldsDown;
};

// Faults as the button does.
LossSeries BuildLossSeries(const LossInputs& inputs, std::size_t maxPoints = kMaxLossPoints);

}  // namespace calc::crewloss
