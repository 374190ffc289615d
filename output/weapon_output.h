// SPDX-License-Identifier: GPL-3.0-or-later
// The nine output figures of a unit with twelve weapons: average, exact and
// maximum damage in 1, 10 and 30 seconds. Pure functions of singles; every
// rounding point is written out in weapon_output.cpp.
#pragma once

#include <array>

#include "frame/form/weapons.h"

namespace calc::output {

struct OutputWeapon {
    float damage = 0;      // damage of one shot
    float reloadTime = 0;  // seconds from one shot to the next; 0 or less: never fires
    float hitChance = 0;   // factor on the damage, used unchanged (no range check)
};

// Weapon 1 first: that is the order of summation in every figure.
using OutputUnit = std::array<OutputWeapon, kWeaponCount>;
using WeaponFigures = std::array<float, kWeaponCount>;

// The time spans of the figures, in the order they are computed and shown.
inline constexpr std::array<float, 3> kTimeSpans{1.0F, 10.0F, 30.0F};

// One figure for each of kTimeSpans.
using SpanFigures = std::array<float, kTimeSpans.size()>;

// damage * hitChance / reloadTime, rounded once to single. Only for reloadTime > 0.
float WeaponAverageOutput(float damage, float reloadTime, float hitChance);

// The weapon's average output, +0 for a weapon that never fires (no division then).
float AverageOutputOf(const OutputWeapon& weapon);

// Sums the averages in extended; the 10 and 30 second figures scale the rounded
// 1-second figure. EOverflow when a figure leaves the single range.
SpanFigures UnitAverageOutput(const WeaponFigures& averageOutputs);

// Whole shots with hit chance applied / every shot hitting, summed over the
// weapons. Faults of the shot count rule and EOverflow of the figure pass through.
float UnitExactOutput(const OutputUnit& weapons, float time);
float UnitMaximumOutput(const OutputUnit& weapons, float time);

}  // namespace calc::output
