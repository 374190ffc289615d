// SPDX-License-Identifier: GPL-3.0-or-later
// The Crew Loss Calc window: a damage spread, two crew modifiers and a weapon's
// reload and hit chance in; crew loss per shot, in 10 and in 30 seconds out, with
// shields up and with shields down.
#pragma once

#include "frame/form/form.h"

namespace calc::crewloss {

// The three figures of one crew modifier.
struct LossFields {
    TEdit& perShot;
    TEdit& in10s;
    TEdit& in30s;
};

class TForm1 : public TForm {
public:
    TForm1();

    void Button1Click();  // "Calculate"

    TEdit& damageBase;
    TEdit& damageVariance;
    TEdit& damageThreshold;
    TEdit& shieldCrewModifier;
    TEdit& hullCrewModifier;
    TEdit& reload;
    TEdit& hitChance;
    LossFields shieldsUp;
    LossFields shieldsDown;
};

}  // namespace calc::crewloss
