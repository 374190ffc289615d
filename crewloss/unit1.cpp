// SPDX-License-Identifier: GPL-3.0-or-later
#include "crewloss/unit1.h"

#include <string>

#include "crewloss/crew_loss.h"
#include "frame/numbers/shots.h"

namespace calc::crewloss {
namespace {

using K = ControlKind;

// Creation order: later rows lie above earlier ones, so GroupBox1 hides Label11
// and the result fields are drawn over the group boxes.
constexpr ControlLayout kControls[] = {
    {K::Label, "Label1", 88, 16, 62, 13, -1, "damageBase"},
    {K::Label, "Label2", 88, 40, 80, 13, -1, "damageVariance"},
    {K::Label, "Label3", 88, 64, 85, 13, -1, "damageThreshold"},
    {K::Label, "Label4", 88, 88, 88, 13, -1, "shieldCrewModifier"},
    {K::Label, "Label5", 88, 112, 77, 13, -1, "hullCrewModifier"},
    {K::Label, "Label6", 88, 144, 52, 13, -1, "reloadRate"},
    {K::Label, "Label7", 88, 168, 48, 13, -1, "hitChance"},
    {K::Label, "Label11", 88, 416, 100, 13, -1, "av. crew loss: 30 sec"},
    {K::GroupBox, "GroupBox2", 8, 280, 201, 105, 0, "Shields up"},
    {K::Label, "Label12", 80, 24, 103, 13, -1, "av. crew loss per shot", "GroupBox2"},
    {K::Label, "Label13", 80, 48, 108, 13, -1, "av. crew loss in 10 sec", "GroupBox2"},
    {K::Label, "Label14", 80, 72, 108, 13, -1, "av. crew loss in 30 sec", "GroupBox2"},
    {K::Edit, "Edit1", 16, 16, 65, 21, 1, "0"},
    {K::Edit, "Edit2", 16, 40, 65, 21, 2, "0"},
    {K::Edit, "Edit3", 16, 64, 65, 21, 3, "0"},
    {K::Edit, "Edit4", 16, 88, 65, 21, 4, "0"},
    {K::Edit, "Edit5", 16, 112, 65, 21, 5, "0"},
    {K::Edit, "Edit6", 16, 144, 65, 21, 6, "0"},
    {K::Edit, "Edit7", 16, 168, 65, 21, 7, "0"},
    {K::Button, "Button1", 48, 216, 81, 41, 8, "Calculate"},
    {K::GroupBox, "GroupBox1", 8, 392, 201, 97, 9, "Shields down"},
    {K::Label, "Label8", 80, 16, 103, 13, -1, "av. crew loss per shot", "GroupBox1"},
    {K::Label, "Label9", 80, 40, 108, 13, -1, "av. crew loss in 10 sec", "GroupBox1"},
    {K::Label, "Label10", 80, 64, 108, 13, -1, "av. crew loss in 30 sec", "GroupBox1"},
    {K::Edit, "Edit8", 16, 304, 65, 21, 10, "0"},
    {K::Edit, "Edit9", 16, 328, 65, 21, 11, "0"},
    {K::Edit, "Edit10", 16, 352, 65, 21, 12, "0"},
    {K::Edit, "Edit11", 16, 408, 65, 21, 13, "0"},
    {K::Edit, "Edit12", 16, 432, 65, 21, 14, "0"},
    {K::Edit, "Edit13", 16, 456, 65, 21, 15, "0"},
};

using enum FieldRole;

// Keys follow the labels; the results take their group box's caption as prefix.
constexpr FieldEntry kFields[] = {
    {"damage_base", "Edit1", Input, {}, {}, kNotNegative},
    {"damage_variance", "Edit2", Input, {}, {}, kNotNegative},
    {"damage_threshold", "Edit3", Input, {}, {}, kNotNegative},
    {"shield_crew_modifier", "Edit4", Input, {}, {}, kNotNegative},
    {"hull_crew_modifier", "Edit5", Input, {}, {}, kNotNegative},
    {"reload", "Edit6", Input, {}, {}, kNotNegative},
    {"hit_chance", "Edit7", Input, {}, {}, kFraction},
    {"shields_up.per_shot", "Edit8", Result, "Button1"},
    {"shields_up.10s", "Edit9", Result, "Button1"},
    {"shields_up.30s", "Edit10", Result, "Button1"},
    {"shields_down.per_shot", "Edit11", Result, "Button1"},
    {"shields_down.10s", "Edit12", Result, "Button1"},
    {"shields_down.30s", "Edit13", Result, "Button1"},
};

// The buttons' actions as the Calculate menu names them.
constexpr ButtonAction kActions[] = {
    {"Button1", "Calculate the crew loss"},
};

// The tables are joined by control name: the key "reload" leads to Edit6, and each result row
// names Button1 as the button that writes it. Renaming a control in one table therefore means
// renaming it in the others and in the handler binding below.
constexpr WindowLayout kWindow{"Crew Loss Calculator", "Crew Loss Calc", 192, 114, 226, 532, kControls, kFields, kActions};

// Binds "<group>.per_shot", "<group>.10s" and "<group>.30s".
LossFields BindLoss(const TForm& form, const std::string& group) {
    // Returns references to the form's own boxes, so a write through them changes what the form
    // shows. With "shields_up" the three keys lead to Edit8, Edit9 and Edit10; the suffixes have
    // to match the keys in kFields.
    return {form.Field(group + ".per_shot"), form.Field(group + ".10s"), form.Field(group + ".30s")};
}

}  // namespace

// The TForm base is built from kWindow before any member, which is what lets the bindings look up
// fields by key in the initializers.
TForm1::TForm1()
    : TForm(kWindow),
      inputs(BindLossInputs(*this)),
      shieldsUp(BindLoss(*this, "shields_up")),
      shieldsDown(BindLoss(*this, "shields_down")) {
    // The handler holds this form's address, so it may only run while the form exists.
    OnClick("Button1", [this] { Button1Click(); });
}

// Works in three stages: read all inputs, compute all six figures, write them. Keep new reads and
// calculations ahead of the first write.
void TForm1::Button1Click() {
    // Fields are converted in order, and the first one that is no number ends the click here.
    const LossInputs read = ReadLossInputs(inputs);
    // With base 100, no variance, threshold 50 and modifier 0.5 this is (100 - 50) x 0.5 = 25.
    // Damage at or below the threshold costs no crew.
    const double upPerShot =
        CrewLossPerShot(read.damageBase, read.damageVariance, read.damageThreshold, read.shieldCrewModifier);
    // The same spread and threshold as above with the hull modifier instead; at modifier 1 the
    // example gives 50.
    const double downPerShot =
        CrewLossPerShot(read.damageBase, read.damageVariance, read.damageThreshold, read.hullCrewModifier);
    // Only whole shots count: a reload of 4 allows 2 shots in 10 seconds, so 25 a shot at hit
    // chance 0.8 gives 25 x 2 x 0.8 = 40.
    const double up10 = WeaponDamageInTime(upPerShot, read.reloadRate, read.hitChance, 10.0);
    // Computed from the loss per shot and not as three times the 10-second figure, because the
    // shots are cut to a whole number for each time span: 30 / 4 gives 7 shots and 140, where
    // tripling would give 120.
    const double up30 = WeaponDamageInTime(upPerShot, read.reloadRate, read.hitChance, 30.0);
    const double down10 = WeaponDamageInTime(downPerShot, read.reloadRate, read.hitChance, 10.0);
    const double down30 = WeaponDamageInTime(downPerShot, read.reloadRate, read.hitChance, 30.0);

    // Nothing is written until every figure stands, so a fault leaves all six as they were.
    WriteNumberField(shieldsUp.perShot, upPerShot);
    WriteNumberField(shieldsUp.in10s, up10);
    WriteNumberField(shieldsUp.in30s, up30);
    // What the boxes held before is replaced without being read.
    WriteNumberField(shieldsDown.perShot, downPerShot);
    WriteNumberField(shieldsDown.in10s, down10);
    WriteNumberField(shieldsDown.in30s, down30);
}

}  // namespace calc::crewloss
