// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/weapon_output.h"

#include "frame/numbers/fpu.h"
#include "frame/numbers/shots.h"

namespace calc::output {
namespace {

// Partial sums of weapons 1 to 11 are kept as doubles (each addition done in
// extended, then rounded to double); the last addition rounds straight to single,
// never through double.
float SumOfWeapons(const WeaponFigures& perWeapon) {
    double sum = perWeapon[0];
    for (int k = 1; k < kWeaponCount - 1; ++k) {
        sum = ToDouble(Add(sum, perWeapon[k]));
    }
    return ToSingle(Add(sum, perWeapon[kWeaponCount - 1]));
}

}  // namespace

float WeaponAverageOutput(float damage, float reloadTime, float hitChance) {
    const Extended perShot = Mul(damage, hitChance);  // two singles: exact in extended
    return ToSingle(Div(perShot, reloadTime));
}

float AverageOutputOf(const OutputWeapon& weapon) {
    if (weapon.reloadTime > 0) {
        return WeaponAverageOutput(weapon.damage, weapon.reloadTime, weapon.hitChance);
    }
    return +0.0F;
}

SpanFigures UnitAverageOutput(const WeaponFigures& averageOutputs) {
    Extended sum = averageOutputs[0];
    for (int k = 1; k < kWeaponCount; ++k) {
        sum = Add(sum, averageOutputs[k]);  // no rounding between the additions
    }
    const float in1Second = ToSingle(sum);
    // The longer spans scale the rounded 1-second figure, not the unrounded sum.
    return {in1Second, ToSingle(Mul(in1Second, kTimeSpans[1])),
            ToSingle(Mul(in1Second, kTimeSpans[2]))};
}

float UnitExactOutput(const OutputUnit& weapons, float time) {
    WeaponFigures damage{};
    for (int k = 0; k < kWeaponCount; ++k) {
        const OutputWeapon& weapon = weapons[k];
        damage[k] = WeaponDamageInTime(weapon.damage, weapon.reloadTime, weapon.hitChance, time);
    }
    return SumOfWeapons(damage);
}

float UnitMaximumOutput(const OutputUnit& weapons, float time) {
    WeaponFigures damage{};
    for (int k = 0; k < kWeaponCount; ++k) {
        const OutputWeapon& weapon = weapons[k];
        damage[k] = WeaponMaxDamageInTime(weapon.damage, weapon.reloadTime, time);
    }
    return SumOfWeapons(damage);
}

}  // namespace calc::output
