// SPDX-License-Identifier: GPL-3.0-or-later
#include "hitpoint/hit_points.h"

#include "frame/numbers/fpu.h"

namespace calc {
namespace {

constexpr Extended kPercent = Extended{1} / 100;  // 0.01 rounded once

}  // namespace

double SubsystemHitPoints(double hull, double percent) {
    return ToDouble(Mul(Mul(kPercent, percent), hull));
}

}  // namespace calc
