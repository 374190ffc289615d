// SPDX-License-Identifier: GPL-3.0-or-later
#include "scaling/scale_sod.h"

#include "frame/numbers/fpu.h"

namespace calc {

// Rounds to double twice, after the division and after the multiplication: 2.5 / 120 x 150 gives
// 3.125.
double NewScaleSOD(double currentScaleSOD, double currentUnitSize, double newUnitSize) {
    const double scalePerSize = ToDouble(Div(currentScaleSOD, currentUnitSize));
    return ToDouble(Mul(scalePerSize, newUnitSize));
}

}  // namespace calc
