// SPDX-License-Identifier: GPL-3.0-or-later
// What the Calculate button reads. The handler and the chart both read through
// here, so they read the same fields in the same order, round them alike, and a
// bad text gives both the same error.
#pragma once

#include "frame/form/form.h"

namespace calc::crewloss {

struct LossInputFields {
    TEdit& damageBase;
    TEdit& damageVariance;
    TEdit& damageThreshold;
    TEdit& shieldCrewModifier;
    TEdit& hullCrewModifier;
    TEdit& reload;
    TEdit& hitChance;
};

LossInputFields BindLossInputs(const TForm& form);

struct LossInputs {
    double damageBase = 0;
    double damageVariance = 0;
    double damageThreshold = 0;
    double shieldCrewModifier = 0;
    double hullCrewModifier = 0;
    double reloadRate = 0;
    double hitChance = 0;
};

// Top to bottom, each field rounded to double before the next is read, so an
// overflow stops the reading there.
LossInputs ReadLossInputs(const LossInputFields& fields);

// The same, for a reader that holds only the form (the chart).
LossInputs ReadLossInputs(const TForm& form);

}  // namespace calc::crewloss
