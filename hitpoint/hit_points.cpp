// SPDX-License-Identifier: GPL-3.0-or-later
#include "hitpoint/hit_points.h"

#include "frame/numbers/fpu.h"

namespace calc {
namespace {

constexpr Extended kPercent = 0.01L;

}  // namespace

double SubsystemHitPoints(double hull, double percent) {
    return ToDouble(Mul(Mul(kPercent, percent), hull));
}

}  // namespace calc
