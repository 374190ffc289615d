// The Crew Loss Calc window: a damage spread, two crew modifiers and a weapon's
// reload and hit chance in; crew loss per shot, in 10 and in 30 seconds out, with
// shields up and with shields down.
#pragma once

#include "form.h"

namespace calc::crewloss {

class TForm1 : public TForm {
public:
    TForm1();

    TEdit& Edit1;   // damageBase
    TEdit& Edit2;   // damageVariance
    TEdit& Edit3;   // damageThreshold
    TEdit& Edit4;   // shieldCrewModifier
    TEdit& Edit5;   // hullCrewModifier
    TEdit& Edit6;   // reloadRate
    TEdit& Edit7;   // hitChance
    TEdit& Edit8;   // shields up: per shot
    TEdit& Edit9;   // shields up: in 10 seconds
    TEdit& Edit10;  // shields up: in 30 seconds
    TEdit& Edit11;  // shields down: per shot
    TEdit& Edit12;  // shields down: in 10 seconds
    TEdit& Edit13;  // shields down: in 30 seconds

    void Button1Click();  // "Calculate"
};

}  // namespace calc::crewloss
