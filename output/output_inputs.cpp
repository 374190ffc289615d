// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/output_inputs.h"

#include "frame/numbers/fpu.h"

namespace calc::output {

// Converts each row's texts to singles and derives the average from those rounded values, not from
// the texts. The overload that takes a form only binds its weapon rows and runs the same loop.
OutputInputs ReadOutputInputs(const WeaponRows& weapons) {
    OutputInputs inputs;
    for (std::size_t k = 0; k < inputs.weapons.size(); ++k) {
        OutputWeapon& weapon = inputs.weapons[k];
        weapon.damage = ToSingle(ReadNumberField(weapons[k].damage));
        weapon.reloadTime = ToSingle(ReadNumberField(weapons[k].reload));
        weapon.hitChance = ToSingle(ReadNumberField(weapons[k].hitChance));
        inputs.averages[k] = AverageOutputOf(weapon);
    }
    return inputs;
}

OutputInputs ReadOutputInputs(const TForm& form) { return ReadOutputInputs(BindWeaponRows(form, "")); }

}  // namespace calc::output
