// SPDX-License-Identifier: GPL-3.0-or-later
#include "crewloss/loss_inputs.h"

#include "frame/numbers/fpu.h"

namespace calc::crewloss {
namespace {

// Turns the form's seven texts into doubles in two steps: BindLossInputs finds the fields by key,
// then ReadLossInputs converts the text they hold at that moment, so one binding can serve many
// readings.
double ReadDouble(const TEdit& field) { return ToDouble(ReadNumberField(field)); }

}  // namespace

LossInputFields BindLossInputs(const TForm& form) {
    // The order must match the members of LossInputFields: all are TEdit references, so a swapped
    // pair would still compile and feed one input into another.
    return {form.Field("damage_base"),          form.Field("damage_variance"),    form.Field("damage_threshold"),
            form.Field("shield_crew_modifier"), form.Field("hull_crew_modifier"), form.Field("reload"),
            form.Field("hit_chance")};
}

LossInputs ReadLossInputs(const LossInputFields& fields) {
    LossInputs inputs;
    inputs.damageBase = ReadDouble(fields.damageBase);
    inputs.damageVariance = ReadDouble(fields.damageVariance);
    inputs.damageThreshold = ReadDouble(fields.damageThreshold);
    inputs.shieldCrewModifier = ReadDouble(fields.shieldCrewModifier);
    inputs.hullCrewModifier = ReadDouble(fields.hullCrewModifier);
    inputs.reloadRate = ReadDouble(fields.reload);
    inputs.hitChance = ReadDouble(fields.hitChance);
    return inputs;
}

LossInputs ReadLossInputs(const TForm& form) { return ReadLossInputs(BindLossInputs(form)); }

}  // namespace calc::crewloss
