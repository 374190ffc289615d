// SPDX-License-Identifier: GPL-3.0-or-later
// Units for tests: the listed weapons first, every other weapon all zeros.
#pragma once

#include <cstddef>
#include <initializer_list>

#include "battle/battle_unit.h"

namespace calc::testkit {

using battle::BattleUnit;
using battle::BattleWeapon;

inline BattleUnit Armed(std::initializer_list<BattleWeapon> weapons, double hull = 0, double shields = 0) {
    BattleUnit unit;
    std::size_t k = 0;
    for (const BattleWeapon& weapon : weapons) {
        unit.weapons.at(k++) = weapon;
    }
    unit.hull = hull;
    unit.shields = shields;
    return unit;
}

}  // namespace calc::testkit
