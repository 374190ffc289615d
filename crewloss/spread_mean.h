// SPDX-License-Identifier: GPL-3.0-or-later
// The crew loss of damage spread evenly over a range, in closed form.
#pragma once

#include "crewloss/sampling.h"

namespace calc::crewloss {

// The exact mean of max(0, x - damageThreshold) * crewModifier for x spread evenly
// over [low, high] (low <= high; a single point gives that point's loss), in
// extended precision, rounded once to double (EOverflow beyond the double range).
double EvenSpreadMean(Spread spread, double damageThreshold, double crewModifier);

}  // namespace calc::crewloss
