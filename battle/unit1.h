// SPDX-License-Identifier: GPL-3.0-or-later
// The Battle Calculator window: twelve weapons and hit points for each of two
// units, and the four times the battle answers.
#pragma once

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

class TForm1 : public TForm {
public:
    TForm1();

    void Button1Click();  // "Calculate"

    UnitFields unit1;
    UnitFields unit2;
};

}  // namespace calc::battle
