// SPDX-License-Identifier: GPL-3.0-or-later
// The Battle Calculator window: twelve weapons and hit points for each of two
// units, and the four times the battle answers.
#pragma once

#include <memory>

#include "battle/battle_inputs.h"
#include "frame/form/form.h"

namespace calc::battle {

class TForm1 : public TForm {
public:
    TForm1();

    void Button1Click();  // "Calculate"

    UnitFields unit1;
    UnitFields unit2;

    // The second battle time to kill works in, one unit's guns silenced: made on
    // first use and kept with this form, since building a form costs more than a
    // battle. Whoever computes with this form uses it, so every thread has its own.
    struct TimeToKillScratch {
        std::unique_ptr<TForm1> form;
        int silencedUnit = 0;
    };
    TimeToKillScratch& Scratch() const { return scratch_; }

private:
    mutable TimeToKillScratch scratch_;
};

}  // namespace calc::battle
