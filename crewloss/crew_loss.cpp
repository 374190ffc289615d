// SPDX-License-Identifier: GPL-3.0-or-later
#include "crewloss/crew_loss.h"

#include "frame/numbers/fpu.h"
#include "crewloss/sampling.h"
#include "crewloss/spread_mean.h"

namespace calc::crewloss {

// Averages by stepping: 10 -/+ 1 with threshold 0 and modifier 1 gives 21 samples summing to just
// below 210, so just below 10. Where SampleSpread returns nothing, EvenSpreadMean answers instead.
double CrewLossPerShot(double damageBase, double damageVariance, double damageThreshold,
                       double crewModifier) {
    const Spread spread = DamageSpread(damageBase, damageVariance);
    const auto sampled = SampleSpread(spread, damageThreshold, crewModifier);
    if (!sampled) {
        return EvenSpreadMean(spread, damageThreshold, crewModifier);
    }
    // Must precede the division, which would otherwise be 0 / 0.
    if (sampled->count == 0) {
        return 0;  // low above high: nothing to average
    }
    return ToDouble(Div(sampled->sum, sampled->count));
}

}  // namespace calc::crewloss
