// SPDX-License-Identifier: GPL-3.0-or-later
// The values a battle is computed from, and the four times it answers.
#pragma once

#include <array>

#include "frame/form/weapons.h"

namespace calc::battle {

struct BattleWeapon {
    double damage = 0;
    double reloadRate = 0;  // seconds between two shots; 0 or less: the weapon never fires
    double hitChance = 0;   // a factor on the damage, taken as it is
};

struct BattleUnit {
    std::array<BattleWeapon, kWeaponCount> weapons{};  // Weapon 1 first
    double hull = 0;
    double shields = 0;
};

// Seconds, each a positive multiple of 0.5, or 0 for an event that never happens.
struct BattleTimes {
    double unit1ShieldsDown = 0;
    double unit1Destroyed = 0;
    double unit2ShieldsDown = 0;
    double unit2Destroyed = 0;
};

// The searches look at the battle every half second.
inline constexpr double BattleTimeStep = 0.5;

}  // namespace calc::battle
