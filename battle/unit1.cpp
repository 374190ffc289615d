// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/unit1.h"

#include "battle/display.h"
#include "battle/simulation.h"
#include "battle/time_to_kill.h"

namespace calc::battle {
namespace {

using K = ControlKind;

// Defines the battle calculator's window and runs its calculation. One table places the controls,
// a second gives each edit a key such as unit1.hull, and kWindow joins them with the menu text and
// the time-to-kill functions. The TForm1 constructor hands that layout to TForm, binds both units
// to their fields and attaches the Calculate handler. A click then flows one way: from the input
// texts to BattleInputs, through SimulateBattle and ShownTimes, to the four result edits. Control
// names link the tables to each other and to the click registration, so a renamed control has to
// change in every one of these places.
constexpr ControlLayout kControls[] = {
    // Headings
    {K::Label, "Label1", 160, 16, 62, 13, -1, "Unit 1 values"},
    {K::Label, "Label2", 480, 16, 62, 13, -1, "Unit 2 values"},
    {K::Label, "Label3", 96, 64, 38, 13, -1, "damage"},
    {K::Label, "Label4", 160, 64, 50, 13, -1, "reload rate"},
    {K::Label, "Label5", 224, 64, 50, 13, -1, "hit chance"},
    {K::Label, "Label6", 416, 64, 38, 13, -1, "damage"},
    {K::Label, "Label7", 480, 64, 50, 13, -1, "reload rate"},
    {K::Label, "Label8", 544, 64, 50, 13, -1, "hit chance"},
    // Weapon rows: Unit 1 label, damage, reload rate, hit chance; then Unit 2 the same
    {K::Label, "Label9", 24, 88, 50, 13, -1, "Weapon 1"},
    {K::Edit, "Edit1", 96, 88, 65, 21, 0, "0"},
    {K::Edit, "Edit2", 160, 88, 65, 21, 1, "0"},
    {K::Edit, "Edit3", 224, 88, 65, 21, 2, "0"},
    {K::Label, "Label10", 352, 88, 50, 13, -1, "Weapon 1"},
    {K::Edit, "Edit39", 416, 88, 65, 21, 38, "0"},
    {K::Edit, "Edit40", 480, 88, 65, 21, 39, "0"},
    {K::Edit, "Edit41", 544, 88, 65, 21, 40, "0"},
    {K::Label, "Label11", 24, 112, 50, 13, -1, "Weapon 2"},
    {K::Edit, "Edit4", 96, 112, 65, 21, 3, "0"},
    {K::Edit, "Edit5", 160, 112, 65, 21, 4, "0"},
    {K::Edit, "Edit6", 224, 112, 65, 21, 5, "0"},
    {K::Label, "Label22", 352, 112, 50, 13, -1, "Weapon 2"},
    {K::Edit, "Edit42", 416, 112, 65, 21, 41, "0"},
    {K::Edit, "Edit43", 480, 112, 65, 21, 42, "0"},
    {K::Edit, "Edit44", 544, 112, 65, 21, 43, "0"},
    {K::Label, "Label12", 24, 136, 50, 13, -1, "Weapon 3"},
    {K::Edit, "Edit7", 96, 136, 65, 21, 6, "0"},
    {K::Edit, "Edit8", 160, 136, 65, 21, 7, "0"},
    {K::Edit, "Edit9", 224, 136, 65, 21, 8, "0"},
    {K::Label, "Label23", 352, 136, 50, 13, -1, "Weapon 3"},
    {K::Edit, "Edit45", 416, 136, 65, 21, 44, "0"},
    {K::Edit, "Edit46", 480, 136, 65, 21, 45, "0"},
    {K::Edit, "Edit47", 544, 136, 65, 21, 46, "0"},
    {K::Label, "Label13", 24, 160, 50, 13, -1, "Weapon 4"},
    {K::Edit, "Edit10", 96, 160, 65, 21, 9, "0"},
    {K::Edit, "Edit11", 160, 160, 65, 21, 10, "0"},
    {K::Edit, "Edit12", 224, 160, 65, 21, 11, "0"},
    {K::Label, "Label24", 352, 160, 50, 13, -1, "Weapon 4"},
    {K::Edit, "Edit48", 416, 160, 65, 21, 47, "0"},
    {K::Edit, "Edit49", 480, 160, 65, 21, 48, "0"},
    {K::Edit, "Edit50", 544, 160, 65, 21, 49, "0"},
    {K::Label, "Label14", 24, 184, 50, 13, -1, "Weapon 5"},
    {K::Edit, "Edit13", 96, 184, 65, 21, 12, "0"},
    {K::Edit, "Edit14", 160, 184, 65, 21, 13, "0"},
    {K::Edit, "Edit15", 224, 184, 65, 21, 14, "0"},
    {K::Label, "Label25", 352, 184, 50, 13, -1, "Weapon 5"},
    {K::Edit, "Edit51", 416, 184, 65, 21, 50, "0"},
    {K::Edit, "Edit52", 480, 184, 65, 21, 51, "0"},
    {K::Edit, "Edit53", 544, 184, 65, 21, 52, "0"},
    {K::Label, "Label15", 24, 208, 50, 13, -1, "Weapon 6"},
    {K::Edit, "Edit16", 96, 208, 65, 21, 15, "0"},
    {K::Edit, "Edit17", 160, 208, 65, 21, 16, "0"},
    {K::Edit, "Edit18", 224, 208, 65, 21, 17, "0"},
    {K::Label, "Label26", 352, 208, 50, 13, -1, "Weapon 6"},
    {K::Edit, "Edit54", 416, 208, 65, 21, 53, "0"},
    {K::Edit, "Edit55", 480, 208, 65, 21, 54, "0"},
    {K::Edit, "Edit56", 544, 208, 65, 21, 55, "0"},
    {K::Label, "Label16", 24, 232, 50, 13, -1, "Weapon 7"},
    {K::Edit, "Edit19", 96, 232, 65, 21, 18, "0"},
    {K::Edit, "Edit20", 160, 232, 65, 21, 19, "0"},
    {K::Edit, "Edit21", 224, 232, 65, 21, 20, "0"},
    {K::Label, "Label27", 352, 232, 50, 13, -1, "Weapon 7"},
    {K::Edit, "Edit57", 416, 232, 65, 21, 56, "0"},
    {K::Edit, "Edit58", 480, 232, 65, 21, 57, "0"},
    {K::Edit, "Edit59", 544, 232, 65, 21, 58, "0"},
    {K::Label, "Label17", 24, 256, 50, 13, -1, "Weapon 8"},
    {K::Edit, "Edit22", 96, 256, 65, 21, 21, "0"},
    {K::Edit, "Edit23", 160, 256, 65, 21, 22, "0"},
    {K::Edit, "Edit24", 224, 256, 65, 21, 23, "0"},
    {K::Label, "Label28", 352, 256, 50, 13, -1, "Weapon 8"},
    {K::Edit, "Edit60", 416, 256, 65, 21, 59, "0"},
    {K::Edit, "Edit61", 480, 256, 65, 21, 60, "0"},
    {K::Edit, "Edit62", 544, 256, 65, 21, 61, "0"},
    {K::Label, "Label18", 24, 280, 50, 13, -1, "Weapon 9"},
    {K::Edit, "Edit25", 96, 280, 65, 21, 24, "0"},
    {K::Edit, "Edit26", 160, 280, 65, 21, 25, "0"},
    {K::Edit, "Edit27", 224, 280, 65, 21, 26, "0"},
    {K::Label, "Label29", 352, 280, 50, 13, -1, "Weapon 9"},
    {K::Edit, "Edit63", 416, 280, 65, 21, 62, "0"},
    {K::Edit, "Edit64", 480, 280, 65, 21, 63, "0"},
    {K::Edit, "Edit65", 544, 280, 65, 21, 64, "0"},
    {K::Label, "Label19", 24, 304, 56, 13, -1, "Weapon 10"},
    {K::Edit, "Edit28", 96, 304, 65, 21, 27, "0"},
    {K::Edit, "Edit29", 160, 304, 65, 21, 28, "0"},
    {K::Edit, "Edit30", 224, 304, 65, 21, 29, "0"},
    {K::Label, "Label30", 352, 304, 56, 13, -1, "Weapon 10"},
    {K::Edit, "Edit66", 416, 304, 65, 21, 65, "0"},
    {K::Edit, "Edit67", 480, 304, 65, 21, 66, "0"},
    {K::Edit, "Edit68", 544, 304, 65, 21, 67, "0"},
    {K::Label, "Label20", 24, 328, 56, 13, -1, "Weapon 11"},
    {K::Edit, "Edit31", 96, 328, 65, 21, 30, "0"},
    {K::Edit, "Edit32", 160, 328, 65, 21, 31, "0"},
    {K::Edit, "Edit33", 224, 328, 65, 21, 32, "0"},
    {K::Label, "Label31", 352, 328, 56, 13, -1, "Weapon 11"},
    {K::Edit, "Edit69", 416, 328, 65, 21, 68, "0"},
    {K::Edit, "Edit70", 480, 328, 65, 21, 69, "0"},
    {K::Edit, "Edit71", 544, 328, 65, 21, 70, "0"},
    {K::Label, "Label21", 24, 352, 56, 13, -1, "Weapon 12"},
    {K::Edit, "Edit34", 96, 352, 65, 21, 33, "0"},
    {K::Edit, "Edit35", 160, 352, 65, 21, 34, "0"},
    {K::Edit, "Edit36", 224, 352, 65, 21, 35, "0"},
    {K::Label, "Label32", 352, 352, 56, 13, -1, "Weapon 12"},
    {K::Edit, "Edit72", 416, 352, 65, 21, 71, "0"},
    {K::Edit, "Edit73", 480, 352, 65, 21, 72, "0"},
    {K::Edit, "Edit74", 544, 352, 65, 21, 73, "0"},
    // Hit points
    {K::Label, "Label33", 24, 392, 41, 13, -1, "Hull HPs"},
    {K::Edit, "Edit37", 96, 392, 65, 21, 36, "0"},
    {K::Label, "Label35", 24, 416, 52, 13, -1, "Shield HPs"},
    {K::Edit, "Edit38", 96, 416, 65, 21, 37, "0"},
    {K::Label, "Label34", 352, 392, 41, 13, -1, "Hull HPs"},
    {K::Edit, "Edit75", 416, 392, 65, 21, 74, "0"},
    {K::Label, "Label36", 352, 416, 52, 13, -1, "Shield HPs"},
    {K::Edit, "Edit76", 416, 416, 65, 21, 75, "0"},
    {K::Button, "Button1", 232, 448, 89, 33, 76, "Calculate"},
    // Results: Unit 1 left, Unit 2 right
    {K::Label, "Label37", 248, 520, 85, 13, -1, "shields down after"},
    {K::Label, "Label38", 248, 544, 90, 13, -1, "unit destroyed after"},
    {K::Edit, "Edit77", 152, 520, 65, 21, 77, "0"},
    {K::Edit, "Edit78", 152, 544, 65, 21, 78, "0"},
    {K::Edit, "Edit79", 360, 520, 65, 21, 79, "0"},
    {K::Edit, "Edit80", 360, 544, 65, 21, 80, "0"},
};

// EditN order. Every field names its unit: each unit heading stands over only one
// column, so the layout alone would not tell a screen reader whose field it is.
using enum FieldRole;
// Each entry ties a key to a control in kControls. Weapon n of Unit 1 uses Edit 3n-2 to 3n, and
// weapon n of Unit 2 uses Edit 3n+36 to 3n+38: weapon 5 has Edit13 to Edit15 and Edit51 to Edit53.
// The keys start with the prefix that the constructor passes to BindUnit, and kSurvivalNotes
// refers to unit1.destroyed and unit2.destroyed, so a changed key must change there too. Hit
// chances take kFraction, the other inputs kNotNegative. The four results give no such limit and
// name Button1, whose handler fills them.
constexpr FieldEntry kFields[] = {
    {"unit1.weapon1.damage", "Edit1", Input, {}, "Unit 1, Weapon 1, damage", kNotNegative},
    {"unit1.weapon1.reload", "Edit2", Input, {}, "Unit 1, Weapon 1, reload rate", kNotNegative},
    {"unit1.weapon1.hit_chance", "Edit3", Input, {}, "Unit 1, Weapon 1, hit chance", kFraction},
    {"unit1.weapon2.damage", "Edit4", Input, {}, "Unit 1, Weapon 2, damage", kNotNegative},
    {"unit1.weapon2.reload", "Edit5", Input, {}, "Unit 1, Weapon 2, reload rate", kNotNegative},
    {"unit1.weapon2.hit_chance", "Edit6", Input, {}, "Unit 1, Weapon 2, hit chance", kFraction},
    {"unit1.weapon3.damage", "Edit7", Input, {}, "Unit 1, Weapon 3, damage", kNotNegative},
    {"unit1.weapon3.reload", "Edit8", Input, {}, "Unit 1, Weapon 3, reload rate", kNotNegative},
    {"unit1.weapon3.hit_chance", "Edit9", Input, {}, "Unit 1, Weapon 3, hit chance", kFraction},
    {"unit1.weapon4.damage", "Edit10", Input, {}, "Unit 1, Weapon 4, damage", kNotNegative},
    {"unit1.weapon4.reload", "Edit11", Input, {}, "Unit 1, Weapon 4, reload rate", kNotNegative},
    {"unit1.weapon4.hit_chance", "Edit12", Input, {}, "Unit 1, Weapon 4, hit chance", kFraction},
    {"unit1.weapon5.damage", "Edit13", Input, {}, "Unit 1, Weapon 5, damage", kNotNegative},
    {"unit1.weapon5.reload", "Edit14", Input, {}, "Unit 1, Weapon 5, reload rate", kNotNegative},
    {"unit1.weapon5.hit_chance", "Edit15", Input, {}, "Unit 1, Weapon 5, hit chance", kFraction},
    {"unit1.weapon6.damage", "Edit16", Input, {}, "Unit 1, Weapon 6, damage", kNotNegative},
    {"unit1.weapon6.reload", "Edit17", Input, {}, "Unit 1, Weapon 6, reload rate", kNotNegative},
    {"unit1.weapon6.hit_chance", "Edit18", Input, {}, "Unit 1, Weapon 6, hit chance", kFraction},
    {"unit1.weapon7.damage", "Edit19", Input, {}, "Unit 1, Weapon 7, damage", kNotNegative},
    {"unit1.weapon7.reload", "Edit20", Input, {}, "Unit 1, Weapon 7, reload rate", kNotNegative},
    {"unit1.weapon7.hit_chance", "Edit21", Input, {}, "Unit 1, Weapon 7, hit chance", kFraction},
    {"unit1.weapon8.damage", "Edit22", Input, {}, "Unit 1, Weapon 8, damage", kNotNegative},
    {"unit1.weapon8.reload", "Edit23", Input, {}, "Unit 1, Weapon 8, reload rate", kNotNegative},
    {"unit1.weapon8.hit_chance", "Edit24", Input, {}, "Unit 1, Weapon 8, hit chance", kFraction},
    {"unit1.weapon9.damage", "Edit25", Input, {}, "Unit 1, Weapon 9, damage", kNotNegative},
    {"unit1.weapon9.reload", "Edit26", Input, {}, "Unit 1, Weapon 9, reload rate", kNotNegative},
    {"unit1.weapon9.hit_chance", "Edit27", Input, {}, "Unit 1, Weapon 9, hit chance", kFraction},
    {"unit1.weapon10.damage", "Edit28", Input, {}, "Unit 1, Weapon 10, damage", kNotNegative},
    {"unit1.weapon10.reload", "Edit29", Input, {}, "Unit 1, Weapon 10, reload rate", kNotNegative},
    {"unit1.weapon10.hit_chance", "Edit30", Input, {}, "Unit 1, Weapon 10, hit chance", kFraction},
    {"unit1.weapon11.damage", "Edit31", Input, {}, "Unit 1, Weapon 11, damage", kNotNegative},
    {"unit1.weapon11.reload", "Edit32", Input, {}, "Unit 1, Weapon 11, reload rate", kNotNegative},
    {"unit1.weapon11.hit_chance", "Edit33", Input, {}, "Unit 1, Weapon 11, hit chance", kFraction},
    {"unit1.weapon12.damage", "Edit34", Input, {}, "Unit 1, Weapon 12, damage", kNotNegative},
    {"unit1.weapon12.reload", "Edit35", Input, {}, "Unit 1, Weapon 12, reload rate", kNotNegative},
    {"unit1.weapon12.hit_chance", "Edit36", Input, {}, "Unit 1, Weapon 12, hit chance", kFraction},
    {"unit1.hull", "Edit37", Input, {}, "Unit 1, Hull HPs", kNotNegative},
    {"unit1.shields", "Edit38", Input, {}, "Unit 1, Shield HPs", kNotNegative},
    {"unit2.weapon1.damage", "Edit39", Input, {}, "Unit 2, Weapon 1, damage", kNotNegative},
    {"unit2.weapon1.reload", "Edit40", Input, {}, "Unit 2, Weapon 1, reload rate", kNotNegative},
    {"unit2.weapon1.hit_chance", "Edit41", Input, {}, "Unit 2, Weapon 1, hit chance", kFraction},
    {"unit2.weapon2.damage", "Edit42", Input, {}, "Unit 2, Weapon 2, damage", kNotNegative},
    {"unit2.weapon2.reload", "Edit43", Input, {}, "Unit 2, Weapon 2, reload rate", kNotNegative},
    {"unit2.weapon2.hit_chance", "Edit44", Input, {}, "Unit 2, Weapon 2, hit chance", kFraction},
    {"unit2.weapon3.damage", "Edit45", Input, {}, "Unit 2, Weapon 3, damage", kNotNegative},
    {"unit2.weapon3.reload", "Edit46", Input, {}, "Unit 2, Weapon 3, reload rate", kNotNegative},
    {"unit2.weapon3.hit_chance", "Edit47", Input, {}, "Unit 2, Weapon 3, hit chance", kFraction},
    {"unit2.weapon4.damage", "Edit48", Input, {}, "Unit 2, Weapon 4, damage", kNotNegative},
    {"unit2.weapon4.reload", "Edit49", Input, {}, "Unit 2, Weapon 4, reload rate", kNotNegative},
    {"unit2.weapon4.hit_chance", "Edit50", Input, {}, "Unit 2, Weapon 4, hit chance", kFraction},
    {"unit2.weapon5.damage", "Edit51", Input, {}, "Unit 2, Weapon 5, damage", kNotNegative},
    {"unit2.weapon5.reload", "Edit52", Input, {}, "Unit 2, Weapon 5, reload rate", kNotNegative},
    {"unit2.weapon5.hit_chance", "Edit53", Input, {}, "Unit 2, Weapon 5, hit chance", kFraction},
    {"unit2.weapon6.damage", "Edit54", Input, {}, "Unit 2, Weapon 6, damage", kNotNegative},
    {"unit2.weapon6.reload", "Edit55", Input, {}, "Unit 2, Weapon 6, reload rate", kNotNegative},
    {"unit2.weapon6.hit_chance", "Edit56", Input, {}, "Unit 2, Weapon 6, hit chance", kFraction},
    {"unit2.weapon7.damage", "Edit57", Input, {}, "Unit 2, Weapon 7, damage", kNotNegative},
    {"unit2.weapon7.reload", "Edit58", Input, {}, "Unit 2, Weapon 7, reload rate", kNotNegative},
    {"unit2.weapon7.hit_chance", "Edit59", Input, {}, "Unit 2, Weapon 7, hit chance", kFraction},
    {"unit2.weapon8.damage", "Edit60", Input, {}, "Unit 2, Weapon 8, damage", kNotNegative},
    {"unit2.weapon8.reload", "Edit61", Input, {}, "Unit 2, Weapon 8, reload rate", kNotNegative},
    {"unit2.weapon8.hit_chance", "Edit62", Input, {}, "Unit 2, Weapon 8, hit chance", kFraction},
    {"unit2.weapon9.damage", "Edit63", Input, {}, "Unit 2, Weapon 9, damage", kNotNegative},
    {"unit2.weapon9.reload", "Edit64", Input, {}, "Unit 2, Weapon 9, reload rate", kNotNegative},
    {"unit2.weapon9.hit_chance", "Edit65", Input, {}, "Unit 2, Weapon 9, hit chance", kFraction},
    {"unit2.weapon10.damage", "Edit66", Input, {}, "Unit 2, Weapon 10, damage", kNotNegative},
    {"unit2.weapon10.reload", "Edit67", Input, {}, "Unit 2, Weapon 10, reload rate", kNotNegative},
    {"unit2.weapon10.hit_chance", "Edit68", Input, {}, "Unit 2, Weapon 10, hit chance", kFraction},
    {"unit2.weapon11.damage", "Edit69", Input, {}, "Unit 2, Weapon 11, damage", kNotNegative},
    {"unit2.weapon11.reload", "Edit70", Input, {}, "Unit 2, Weapon 11, reload rate", kNotNegative},
    {"unit2.weapon11.hit_chance", "Edit71", Input, {}, "Unit 2, Weapon 11, hit chance", kFraction},
    {"unit2.weapon12.damage", "Edit72", Input, {}, "Unit 2, Weapon 12, damage", kNotNegative},
    {"unit2.weapon12.reload", "Edit73", Input, {}, "Unit 2, Weapon 12, reload rate", kNotNegative},
    {"unit2.weapon12.hit_chance", "Edit74", Input, {}, "Unit 2, Weapon 12, hit chance", kFraction},
    {"unit2.hull", "Edit75", Input, {}, "Unit 2, Hull HPs", kNotNegative},
    {"unit2.shields", "Edit76", Input, {}, "Unit 2, Shield HPs", kNotNegative},
    {"unit1.shields_down", "Edit77", Result, "Button1", "Unit 1, shields down after"},
    {"unit1.destroyed", "Edit78", Result, "Button1", "Unit 1, unit destroyed after"},
    {"unit2.shields_down", "Edit79", Result, "Button1", "Unit 2, shields down after"},
    {"unit2.destroyed", "Edit80", Result, "Button1", "Unit 2, unit destroyed after"},
};

// The buttons' actions as the Calculate menu names them.
constexpr ButtonAction kActions[] = {
    {"Button1", "Calculate when shields fall and units are destroyed"},
};

// The layout takes the functions themselves, not their answers: TimeToKillStatus and those inside
// kTimeToKillResults and kSurvivalNotes run later, with a form passed in. That form must be a
// TForm1, since BattleForm throws std::logic_error for another kind. The scratch form they
// calculate on is also a TForm1 built from this layout, so a change to the tables reaches both.
// This does not recurse, because the scratch form is calculated by a direct Button1Click, which
// calls none of these functions.
constexpr WindowLayout kWindow{"Battle Calculator", "Battle Calculator", 195, 117, 645, 605, kControls, kFields, kActions,
                             kTimeToKillResults, kSurvivalNotes, TimeToKillStatus};

// Zero marks an event that has no time to show: 0 gives "---", while 82.5 goes to
// WriteNumberField. The exact comparison fits because zero is a marker here, not a measured time
// to be met within a tolerance. It can mean that the event never happens or that ShownTimes has
// withheld its time, and the field does not tell the two apart. For a destroyed field, the
// time-to-kill functions settle that by running the battle again with the unit's weapons at zero.
void ShowTime(TEdit& field, double time) {
    if (time == 0) {
        // The time-to-kill functions compare destroyed fields with this exact text. With another
        // spelling here, SurvivalNote would return empty notes and WouldBeDestroyedSentence would
        // print the new text as if it were a time, so the two files have to change together.
        field.SetText("---");
    } else {
        // WouldBeDestroyedAt reads this text back from the scratch form instead of formatting a
        // number itself, so a change of number format here also reaches the time-to-kill
        // sentences.
        WriteNumberField(field, time);
    }
}

}  // namespace

// The TForm base is constructed from kWindow before the members, so the layout is in place when
// BindUnit is given the form. The prefixes must match the start of the keys in kFields: "unit1"
// belongs with unit1.hull, which is Edit37, and "unit2" with unit2.hull, which is Edit75. Swapping
// them would exchange the two sides in the calculation and in the time-to-kill texts without a
// compile error, as both members have the same type.
TForm1::TForm1() : TForm(kWindow), unit1(BindUnit(*this, "unit1")), unit2(BindUnit(*this, "unit2")) {
    // The handler captures this, so it is valid only while the form lives at the same address. It
    // forwards to Button1Click, so a press of the button and the direct call in WouldBeDestroyedAt
    // run the same code, which keeps the digits of both consistent.
    OnClick("Button1", [this] { Button1Click(); });
}

// Works in three stages: the texts become two BattleUnit values, the simulation finds the times
// and ShownTimes settles which appear, then ShowTime writes the fields. If Unit 2 falls at 30 s
// and Unit 1 would have fallen only at 82.5 s, unit1Destroyed arrives here as 0 and Edit78 shows
// "---". An exception in the first two stages leaves the previous results on the window. Nothing
// is kept between calls, so each press reads the inputs afresh.
void TForm1::Button1Click() {
    // A text that cannot be converted raises its error at this point. The units come back as
    // values separate from the fields, so the calculation no longer depends on the edits once this
    // line is done.
    const BattleInputs inputs = ReadBattleInputs(unit1, unit2);
    // Everything is read and computed before the first field is written.
    const BattleTimes shown = ShownTimes(SimulateBattle(inputs.unit1, inputs.unit2));
    // The four times are already fixed in shown, so no write influences another. Should one of
    // them throw, the fields after it would keep their former texts beside the new ones.
    ShowTime(unit2.destroyed, shown.unit2Destroyed);
    ShowTime(unit1.destroyed, shown.unit1Destroyed);
    // Shields down and destroyed are separate answers with different levels to reach. With 100
    // shields and 400 hull, the first needs 100 damage and the second 500, so a unit can show a
    // number here and "---" as its destroyed time.
    ShowTime(unit2.shieldsDown, shown.unit2ShieldsDown);
    ShowTime(unit1.shieldsDown, shown.unit1ShieldsDown);
}

}  // namespace calc::battle
