// SPDX-License-Identifier: GPL-3.0-or-later
// The cumulative damage of a unit's twelve weapons, in the precisions the battle
// searches use: each weapon in single precision, the sum in double.
#pragma once

#include <array>

#include "battle/battle_unit.h"

namespace calc::battle {

// A weapon as the shot rule takes it.
struct SingleWeapon {
    float damage = 0;
    float reloadRate = 0;
    float hitChance = 0;
};

using WeaponDamages = std::array<float, kWeaponCount>;

// Rounds damage, reload rate and hit chance to single, in that order (EOverflow).
SingleWeapon ToSingleWeapon(const BattleWeapon& weapon);

// The weapons that deal damage at all, in their order. A weapon with a reload
// of 0 or less, or a damage per shot of 0, adds exactly 0 to every total, and a
// sum is the same without its zeros (but for the sign of a zero total).
struct FiringWeapons {
    std::array<SingleWeapon, kWeaponCount> weapons{};
    std::size_t count = 0;
};

// Faults as the unit's first step does.
FiringWeapons FiringWeaponsOf(const BattleUnit& unit);

// Each firing weapon's damage from time 0 up to `time` (the time rounded to
// single), then zeros for the unused places.
WeaponDamages WeaponDamagesInTime(const FiringWeapons& firing, double time);

// Weapon 1's damage held as a double; each next one added in extended and the
// sum rounded back to double. Never faults: twelve singles stay far inside double.
double SumDamages(const WeaponDamages& damages);

// All damage the unit deals from time 0 up to `time`. Each weapon is rounded to
// single and evaluated before the next is looked at, so the first weapon that
// faults decides the exception.
double UnitDamageInTime(const BattleUnit& unit, double time);

}  // namespace calc::battle
