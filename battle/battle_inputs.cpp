// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/battle_inputs.h"

#include "frame/numbers/fpu.h"

namespace calc::battle {
namespace {

// Turns the fields of two units into the plain numbers a battle is computed from. A unit's prefix
// is bound to its fields by key, the fields are then read one at a time and rounded to double, and
// the form overload simply chains binding and reading.
double ReadDouble(const TEdit& field) { return ToDouble(ReadNumberField(field)); }

BattleUnit ReadUnit(const UnitFields& fields) {
    BattleUnit unit;
    for (std::size_t k = 0; k < unit.weapons.size(); ++k) {
        unit.weapons[k].damage = ReadDouble(fields.weapons[k].damage);
    }
    // A loop of its own keeps the error order: with a bad reload on weapon 1 and a bad damage on
    // weapon 2, the damage is reported. One merged loop would report the reload.
    for (std::size_t k = 0; k < unit.weapons.size(); ++k) {
        unit.weapons[k].reloadRate = ReadDouble(fields.weapons[k].reload);
    }
    for (std::size_t k = 0; k < unit.weapons.size(); ++k) {
        unit.weapons[k].hitChance = ReadDouble(fields.weapons[k].hitChance);
    }
    unit.hull = ReadDouble(fields.hull);
    unit.shields = ReadDouble(fields.shields);
    return unit;
}

}  // namespace

UnitFields BindUnit(const TForm& form, const std::string& unit) {
    return {BindWeaponRows(form, unit + "."), form.Field(unit + ".hull"), form.Field(unit + ".shields"),
            form.Field(unit + ".shields_down"), form.Field(unit + ".destroyed")};
}

BattleInputs ReadBattleInputs(const UnitFields& unit1, const UnitFields& unit2) {
    BattleInputs inputs;
    inputs.unit1 = ReadUnit(unit1);
    inputs.unit2 = ReadUnit(unit2);
    return inputs;
}

BattleInputs ReadBattleInputs(const TForm& form) {
    return ReadBattleInputs(BindUnit(form, "unit1"), BindUnit(form, "unit2"));
}

}  // namespace calc::battle
