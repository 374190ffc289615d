// SPDX-License-Identifier: GPL-3.0-or-later
// The Battle Calculator window: twelve weapons and hit points for each of two
// units, and the four times the battle answers.
#pragma once

#include "battle/battle_inputs.h"
#include "frame/form/form.h"

namespace calc::battle {

class TForm1 : public TForm {
public:
    TForm1();

    void Button1Click();  // "Calculate"

    UnitFields unit1;
    UnitFields unit2;
};

}  // namespace calc::battle
