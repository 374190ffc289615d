// SPDX-License-Identifier: GPL-3.0-or-later
// What the Calculate button reads. The handler and the chart both read through
// here, so they read the same fields in the same order, round them alike, and a
// bad text gives both the same error.
#pragma once

#include <string>

#include "battle/battle_unit.h"
#include "frame/form/form.h"
#include "frame/form/weapons.h"

namespace calc::battle {

// One unit's fields: what it fires, what it takes, and when its shields go down
// and it is destroyed.
struct UnitFields {
    WeaponRows weapons;
    TEdit& hull;
    TEdit& shields;
    TEdit& shieldsDown;
    TEdit& destroyed;
};

// Binds "<unit>.weapon1.damage" to "<unit>.destroyed" by key; unit is "unit1" or "unit2".
UnitFields BindUnit(const TForm& form, const std::string& unit);

struct BattleInputs {
    BattleUnit unit1;
    BattleUnit unit2;
};

// Unit 1, then Unit 2, each column by column: the twelve damages, the twelve
// reload rates, the twelve hit chances, then hull and shields, each rounded to
// double. An error names the first bad field in this order.
BattleInputs ReadBattleInputs(const UnitFields& unit1, const UnitFields& unit2);

// The same, for a reader that holds only the form (the chart).
BattleInputs ReadBattleInputs(const TForm& form);

}  // namespace calc::battle
