// SPDX-License-Identifier: GPL-3.0-or-later
// The average crew loss per shot of a weapon whose damage is spread around a base value.
#pragma once

namespace calc::crewloss {

// The damage of a shot lies evenly between damageBase - damageVariance and
// damageBase + damageVariance; only the part above damageThreshold costs crew,
// crewModifier per point. The spread is sampled in steps of 0.1 and the losses
// are averaged over the samples taken (a zero variance is one sample at
// damageBase). A negative variance takes no sample and gives 0. A spread that
// would take more than kMaxSamples samples gets the exact mean of the even
// spread instead. EOverflow when a bound, a loss, the sum or the figure leaves
// the double range.
double CrewLossPerShot(double damageBase, double damageVariance, double damageThreshold,
                       double crewModifier);

}  // namespace calc::crewloss
