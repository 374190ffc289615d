// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/numbers/shots.h"

#include <cmath>

#include "frame/numbers/fpu.h"

namespace calc {
namespace {

std::int64_t Count(Extended reloadRate, Extended time) {
    if (!(reloadRate > 0)) {
        return 0;  // the weapon does not fire; no division is done
    }
    const std::int64_t count = TruncToInt64(Div(time, reloadRate));
    return count < 1 ? 1 : count;
}

// count * value, the exact product rounded once to single. Below 2^40 shots the
// product is exact in extended; above, the 64 x 24-bit product is formed as an
// integer so that it is still rounded only once.
float CountTimesSingle(std::int64_t count, float value) {
    constexpr std::int64_t exactInExtended = std::int64_t{1} << 40;
    if (count < exactInExtended || value == 0 || !std::isfinite(value)) {
        return ToSingle(Mul(static_cast<Extended>(count), value));
    }
    int exponent = 0;
    const float fraction = std::frexp(value, &exponent);  // value = fraction * 2^exponent
    const auto significand = static_cast<std::int64_t>(std::ldexp(fraction, 24));
    const __int128 product = static_cast<__int128>(count) * significand;
    const float rounded = static_cast<float>(product);  // the single rounding
    return ToSingle(Ldexp(static_cast<Extended>(rounded), exponent - 24));
}

}  // namespace

std::int64_t ShotCount(float reloadRate, float time) { return Count(reloadRate, time); }
std::int64_t ShotCount(double reloadRate, double time) { return Count(reloadRate, time); }

float WeaponDamageInTime(float damage, float reloadRate, float hitChance, float time) {
    // Two singles multiply exactly in extended, so each step rounds once to single.
    const float perShot = ToSingle(Mul(damage, hitChance));
    return CountTimesSingle(ShotCount(reloadRate, time), perShot);
}

double WeaponDamageInTime(double damage, double reloadRate, double hitChance, double time) {
    // Rounded to extended by the multiplication, then to double.
    const double perShot = ToDouble(Mul(damage, hitChance));
    const std::int64_t count = ShotCount(reloadRate, time);
    return ToDouble(Mul(static_cast<Extended>(count), perShot));
}

float WeaponMaxDamageInTime(float damage, float reloadRate, float time) {
    return CountTimesSingle(ShotCount(reloadRate, time), damage);
}

}  // namespace calc
