// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/unit1.h"

#include <string>

#include "output/output_inputs.h"
#include "output/weapon_output.h"

namespace calc::output {
namespace {

using K = ControlKind;

// Declaration order. The tab order runs through weapons 1 to 8, the average
// fields, the button, the exact and maximum fields, and only then weapons 9 to 12.
constexpr ControlLayout kControls[] = {
    // kind     name       left  top  width height tab  text
    {K::Edit,   "Edit1",    80,  56,  97, 21,  0, "0"},
    {K::Edit,   "Edit2",   208,  56,  97, 21,  1, "0"},
    {K::Edit,   "Edit3",   344,  56,  97, 21,  2, "0"},
    {K::Edit,   "Edit4",    80,  88,  97, 21,  3, "0"},
    {K::Edit,   "Edit5",   208,  88,  97, 21,  4, "0"},
    {K::Edit,   "Edit6",   344,  88,  97, 21,  5, "0"},
    {K::Edit,   "Edit7",    80, 120,  97, 21,  6, "0"},
    {K::Edit,   "Edit8",   208, 120,  97, 21,  7, "0"},
    {K::Edit,   "Edit9",   344, 120,  97, 21,  8, "0"},
    {K::Edit,   "Edit10",   80, 152,  97, 21,  9, "0"},
    {K::Edit,   "Edit11",  208, 152,  97, 21, 10, "0"},
    {K::Edit,   "Edit12",  344, 152,  97, 21, 11, "0"},
    {K::Edit,   "Edit13",   80, 184,  97, 21, 12, "0"},
    {K::Edit,   "Edit14",  208, 184,  97, 21, 13, "0"},
    {K::Edit,   "Edit15",  344, 184,  97, 21, 14, "0"},
    {K::Edit,   "Edit16",   80, 216,  97, 21, 15, "0"},
    {K::Edit,   "Edit17",  208, 216,  97, 21, 16, "0"},
    {K::Edit,   "Edit18",  344, 216,  97, 21, 17, "0"},
    {K::Edit,   "Edit19",   80, 248,  97, 21, 18, "0"},
    {K::Edit,   "Edit20",  208, 248,  97, 21, 19, "0"},
    {K::Edit,   "Edit21",  344, 248,  97, 21, 20, "0"},
    {K::Edit,   "Edit22",   80, 280,  97, 21, 21, "0"},
    {K::Edit,   "Edit23",  208, 280,  97, 21, 22, "0"},
    {K::Edit,   "Edit24",  344, 280,  97, 21, 23, "0"},
    {K::Edit,   "Edit25",  560,  96,  89, 21, 24, "0"},
    {K::Edit,   "Edit26",  560, 144,  89, 21, 25, "0"},
    {K::Edit,   "Edit27",  560, 192,  89, 21, 26, "0"},
    {K::Button, "Button1", 520, 304,  97, 41, 27, "Calculate"},
    {K::Label,  "Label1",   80,  24,  66, 13, -1, "Damage dealt"},
    {K::Label,  "Label2",  208,  24,  56, 13, -1, "Reload time"},
    {K::Label,  "Label3",  344,  24,  52, 13, -1, "Hit chance"},
    {K::Label,  "Label4",   16,  56,  50, 13, -1, "Weapon 1"},
    {K::Label,  "Label5",   16,  88,  50, 13, -1, "Weapon 2"},
    {K::Label,  "Label6",   16, 120,  50, 13, -1, "Weapon 3"},
    {K::Label,  "Label7",   16, 152,  50, 13, -1, "Weapon 4"},
    {K::Label,  "Label8",   16, 184,  50, 13, -1, "Weapon 5"},
    {K::Label,  "Label9",   16, 216,  50, 13, -1, "Weapon 6"},
    {K::Label,  "Label10",  16, 248,  50, 13, -1, "Weapon 7"},
    {K::Label,  "Label11",  16, 280,  50, 13, -1, "Weapon 8"},
    {K::Label,  "Label12", 488, 112,   3, 13, -1, ""},
    {K::Label,  "Label13", 472,  40, 173, 13, -1, "Average weapon output of the unit..."},
    {K::Label,  "Label14", 480,  96,  70, 13, -1, "... in 1 second:"},
    {K::Label,  "Label15", 472, 144,  81, 13, -1, "... in 10 seconds:"},
    {K::Label,  "Label16", 472, 192,  81, 13, -1, "... in 30 seconds:"},
    {K::Label,  "Label17", 680,  40, 151, 13, -1, "Exact weapon output of the unit"},
    {K::Label,  "Label18", 680,  96,  70, 13, -1, "... in 1 second:"},
    {K::Label,  "Label19", 672, 144,  81, 13, -1, "... in 10 seconds:"},
    {K::Label,  "Label20", 672, 192,  81, 13, -1, "... in 30 seconds:"},
    {K::Edit,   "Edit28",  760,  96,  89, 21, 28, "0"},
    {K::Edit,   "Edit29",  760, 144,  89, 21, 29, "0"},
    {K::Edit,   "Edit30",  760, 192,  89, 21, 30, "0"},
    {K::Label,  "Label21", 680,  56, 157, 13, -1, "(closest approximation possible)..."},
    {K::Edit,   "Edit31",  760, 296,  89, 21, 31, "0"},
    {K::Edit,   "Edit32",  760, 344,  89, 21, 32, "0"},
    {K::Edit,   "Edit33",  760, 392,  89, 21, 33, "0"},
    {K::Label,  "Label22", 680, 240, 168, 13, -1, "Maximum weapon output of the unit"},
    {K::Label,  "Label23", 680, 256, 176, 13, -1, "(without applying hitChance values)..."},
    {K::Label,  "Label24", 680, 296,  70, 13, -1, "... in 1 second:"},
    {K::Label,  "Label25", 672, 344,  81, 13, -1, "... in 10 seconds:"},
    {K::Label,  "Label26", 672, 392,  81, 13, -1, "... in 30 seconds:"},
    {K::Edit,   "Edit34",   80, 312,  97, 21, 34, "0"},
    {K::Edit,   "Edit35",  208, 312,  97, 21, 35, "0"},
    {K::Edit,   "Edit36",  344, 312,  97, 21, 36, "0"},
    {K::Edit,   "Edit37",   80, 344,  97, 21, 37, "0"},
    {K::Edit,   "Edit38",  208, 344,  97, 21, 38, "0"},
    {K::Edit,   "Edit39",  344, 344,  97, 21, 39, "0"},
    {K::Edit,   "Edit40",   80, 376,  97, 21, 40, "0"},
    {K::Edit,   "Edit41",  208, 376,  97, 21, 41, "0"},
    {K::Edit,   "Edit42",  344, 376,  97, 21, 42, "0"},
    {K::Edit,   "Edit43",   80, 408,  97, 21, 43, "0"},
    {K::Edit,   "Edit44",  208, 408,  97, 21, 44, "0"},
    {K::Edit,   "Edit45",  344, 408,  97, 21, 45, "0"},
    {K::Label,  "Label27",  16, 312,  50, 13, -1, "Weapon 9"},
    {K::Label,  "Label28",  16, 344,  56, 13, -1, "Weapon 10"},
    {K::Label,  "Label29",  16, 376,  56, 13, -1, "Weapon 11"},
    {K::Label,  "Label30",  16, 408,  56, 13, -1, "Weapon 12"},
};

// EditN order: weapons 9 to 12 come after the results. Each result is named by its
// column's caption and its row's span, which the layout splits over several labels.
// A hit chance field stands nearer the results' labels than its own row label.
using enum FieldRole;
// The keys are what code and tests use to reach a field, so a changed key must also change where
// it is looked up: BindSpans builds the nine result keys from a column name and a span. Each
// result row names Button1, the button whose click writes it. The ranges in the last column do not
// stop a calculation: a damage of -2 set as text is still calculated and takes away from the
// unit's figures.
constexpr FieldEntry kFields[] = {
    {"weapon1.damage", "Edit1", Input, {}, {}, kNotNegative},
    {"weapon1.reload", "Edit2", Input, {}, {}, kNotNegative},
    {"weapon1.hit_chance", "Edit3", Input, {}, "Weapon 1, Hit chance", kFraction},
    {"weapon2.damage", "Edit4", Input, {}, {}, kNotNegative},
    {"weapon2.reload", "Edit5", Input, {}, {}, kNotNegative},
    {"weapon2.hit_chance", "Edit6", Input, {}, "Weapon 2, Hit chance", kFraction},
    {"weapon3.damage", "Edit7", Input, {}, {}, kNotNegative},
    {"weapon3.reload", "Edit8", Input, {}, {}, kNotNegative},
    {"weapon3.hit_chance", "Edit9", Input, {}, "Weapon 3, Hit chance", kFraction},
    {"weapon4.damage", "Edit10", Input, {}, {}, kNotNegative},
    {"weapon4.reload", "Edit11", Input, {}, {}, kNotNegative},
    {"weapon4.hit_chance", "Edit12", Input, {}, "Weapon 4, Hit chance", kFraction},
    {"weapon5.damage", "Edit13", Input, {}, {}, kNotNegative},
    {"weapon5.reload", "Edit14", Input, {}, {}, kNotNegative},
    {"weapon5.hit_chance", "Edit15", Input, {}, "Weapon 5, Hit chance", kFraction},
    {"weapon6.damage", "Edit16", Input, {}, {}, kNotNegative},
    {"weapon6.reload", "Edit17", Input, {}, {}, kNotNegative},
    {"weapon6.hit_chance", "Edit18", Input, {}, "Weapon 6, Hit chance", kFraction},
    {"weapon7.damage", "Edit19", Input, {}, {}, kNotNegative},
    {"weapon7.reload", "Edit20", Input, {}, {}, kNotNegative},
    {"weapon7.hit_chance", "Edit21", Input, {}, "Weapon 7, Hit chance", kFraction},
    {"weapon8.damage", "Edit22", Input, {}, {}, kNotNegative},
    {"weapon8.reload", "Edit23", Input, {}, {}, kNotNegative},
    {"weapon8.hit_chance", "Edit24", Input, {}, "Weapon 8, Hit chance", kFraction},
    {"average.1s", "Edit25", Result, "Button1", "Average weapon output of the unit, in 1 second"},
    {"average.10s", "Edit26", Result, "Button1", "Average weapon output of the unit, in 10 seconds"},
    {"average.30s", "Edit27", Result, "Button1", "Average weapon output of the unit, in 30 seconds"},
    {"exact.1s", "Edit28", Result, "Button1", "Exact weapon output of the unit, in 1 second"},
    {"exact.10s", "Edit29", Result, "Button1", "Exact weapon output of the unit, in 10 seconds"},
    {"exact.30s", "Edit30", Result, "Button1", "Exact weapon output of the unit, in 30 seconds"},
    {"maximum.1s", "Edit31", Result, "Button1", "Maximum weapon output of the unit, in 1 second"},
    {"maximum.10s", "Edit32", Result, "Button1", "Maximum weapon output of the unit, in 10 seconds"},
    {"maximum.30s", "Edit33", Result, "Button1", "Maximum weapon output of the unit, in 30 seconds"},
    {"weapon9.damage", "Edit34", Input, {}, {}, kNotNegative},
    {"weapon9.reload", "Edit35", Input, {}, {}, kNotNegative},
    {"weapon9.hit_chance", "Edit36", Input, {}, "Weapon 9, Hit chance", kFraction},
    {"weapon10.damage", "Edit37", Input, {}, {}, kNotNegative},
    {"weapon10.reload", "Edit38", Input, {}, {}, kNotNegative},
    {"weapon10.hit_chance", "Edit39", Input, {}, "Weapon 10, Hit chance", kFraction},
    {"weapon11.damage", "Edit40", Input, {}, {}, kNotNegative},
    {"weapon11.reload", "Edit41", Input, {}, {}, kNotNegative},
    {"weapon11.hit_chance", "Edit42", Input, {}, "Weapon 11, Hit chance", kFraction},
    {"weapon12.damage", "Edit43", Input, {}, {}, kNotNegative},
    {"weapon12.reload", "Edit44", Input, {}, {}, kNotNegative},
    {"weapon12.hit_chance", "Edit45", Input, {}, "Weapon 12, Hit chance", kFraction},
};

// The buttons' actions as the Calculate menu names them.
constexpr ButtonAction kActions[] = {
    {"Button1", "Calculate the weapon output"},
};

// Ties the three tables together for the TForm constructor. Fields and actions refer to controls
// by name, so renaming a control in kControls means renaming it in kFields and kActions as well,
// and in the OnClick call if it is the button.
constexpr WindowLayout kWindow{"Output Calculator", "Weapon Output Calculator", 80, 196, 906, 472,
                             kControls, kFields, kActions};

// Turns a column name into its three fields: "exact" gives "exact.1s", "exact.10s" and
// "exact.30s", each of which must be a key in kFields. The result holds references to the form's
// own edits, not copies, so it is valid only as long as the form is.
SpanFields BindSpans(const TForm& form, const std::string& figure) {
    return {form.Field(figure + ".1s"), form.Field(figure + ".10s"), form.Field(figure + ".30s")};
}

// Calls the given function once for each time in kTimeSpans, shortest first, and returns the
// results by value. If any call throws, the figures already worked out are dropped with the array,
// so the caller has nothing to write and that column keeps its old texts.
template <typename Figure>
SpanFigures InEachSpan(const Figure& figure) {
    SpanFigures figures{};
    for (std::size_t i = 0; i < kTimeSpans.size(); ++i) {
        // The index is shared with kTimeSpans, so figures[1] is the figure for 10 seconds;
        // WriteFigures relies on this pairing.
        figures[i] = figure(kTimeSpans[i]);
    }
    return figures;
}

// In span order; a single widens exactly to double.
void WriteFigures(SpanFields& fields, const SpanFigures& figures) {
    // The three writes below are spelled out by hand. Without this check a fourth time span would
    // still compile, and its figure would be computed but not shown.
    static_assert(kTimeSpans.size() == 3);
    WriteNumberField(fields.in1s, figures[0]);
    WriteNumberField(fields.in10s, figures[1]);
    WriteNumberField(fields.in30s, figures[2]);
}

}  // namespace

// The base class is built first from kWindow, so the controls and their keys exist when the
// members look their fields up. The members are references into this form and are bound once here;
// the later code reads and writes through them without another lookup. They are initialised in the
// order the header declares them.
TForm1::TForm1()
    : TForm(kWindow), weapons(BindWeaponRows(*this, "")), average(BindSpans(*this, "average")),
      exact(BindSpans(*this, "exact")), maximum(BindSpans(*this, "maximum")) {
    // The handler keeps the this pointer, so it is valid only while the form stays at the same
    // address. The name must be that of the button in kControls.
    OnClick("Button1", [this] { Button1Click(); });
}

void TForm1::Button1Click() {
    // All inputs are read once, before anything is written, so the nine figures describe the same
    // weapons, and a fault while reading leaves all nine as they were. The result carries the
    // weapons themselves and their averages.
    const OutputInputs inputs = ReadOutputInputs(weapons);
    // The argument is evaluated before WriteFigures starts, so an overflow in the 30 second figure
    // also keeps the 1 and 10 second ones from being shown. For example, a sum of 2e37 fits a
    // single, but 30 times that is 6e38, above the limit of about 3.4e38, and the click ends with
    // EOverflow before any column changes.
    WriteFigures(average, UnitAverageOutput(inputs.averages));
    // Each column's three spans are all computed before the first of them is shown.
    WriteFigures(exact, InEachSpan([&](float time) { return UnitExactOutput(inputs.weapons, time); }));
    // Capturing inputs by reference works because InEachSpan calls the lambda at once and does not
    // keep it. This column comes last, so a fault here leaves the new average and exact figures
    // standing beside the old maximum ones. Hit chance plays no part, so the maximum can differ
    // from zero where the exact figure is zero.
    WriteFigures(maximum, InEachSpan([&](float time) { return UnitMaximumOutput(inputs.weapons, time); }));
}

}  // namespace calc::output
