// SPDX-License-Identifier: GPL-3.0-or-later
#include "crewloss/spread_mean.h"

#include "frame/numbers/fpu.h"

namespace calc::crewloss {

double EvenSpreadMean(Spread spread, double damageThreshold, double crewModifier) {
    const Extended low = spread.low;
    const Extended high = spread.high;
    const Extended threshold = damageThreshold;
    Extended meanExcess = 0;  // mean of max(0, x - threshold)
    if (threshold <= low) {
        // Every x counts: the distance of the midpoint above the threshold.
        meanExcess = Div(Add(Sub(low, threshold), Sub(high, threshold)), 2);
    } else if (threshold < high) {
        // Only (threshold, high] counts: a triangle of area (high - threshold)^2 / 2.
        const Extended above = Sub(high, threshold);
        meanExcess = Div(Mul(above, above), Mul(2, Sub(high, low)));
    }
    return ToDouble(Mul(meanExcess, crewModifier));
}

}  // namespace calc::crewloss
