// SPDX-License-Identifier: GPL-3.0-or-later
#include "scaling/unit1.h"

#include "scaling/scale_sod.h"

namespace calc::scaling {
namespace {

using enum ControlKind;

// Creation order; later rows lie above earlier ones, so Edit3 is drawn over the
// group box that marks it as the result.
constexpr ControlLayout kControls[] = {
    //  kind      name         left top width height tab caption / initial text
    {Label,    "Label1",    336, 24, 75, 13, -1, "Current unit size"},
    {Label,    "Label2",    336, 72, 63, 13, -1, "New unit size"},
    {Label,    "Label3",      8, 24, 85, 13, -1, "Current scaleSOD"},
    {Label,    "Label4",      8, 72, 73, 13, -1, "New scaleSOD"},
    {GroupBox, "GroupBox1",  96, 56, 97, 49,  5, ""},
    {Edit,     "Edit1",     104, 24, 81, 21,  0, "0"},
    {Edit,     "Edit2",     240, 24, 81, 21,  1, "0"},
    {Edit,     "Edit3",     104, 72, 81, 21,  2, "0"},
    {Edit,     "Edit4",     240, 72, 81, 21,  3, "0"},
    {Button,   "Button1",   448, 32, 89, 41,  4, "Calculate"},
};

using enum FieldRole;
constexpr FieldEntry kFields[] = {
    {"scale_sod", "Edit1", Input, {}, {}, kPositive},
    {"unit_size", "Edit2", Input, {}, {}, kPositive},
    {"new_scale_sod", "Edit3", Result, "Button1"},
    {"new_unit_size", "Edit4", Input, {}, {}, kPositive},
};

// The buttons' actions as the Calculate menu names them.
constexpr ButtonAction kActions[] = {
    {"Button1", "Calculate the new scaleSOD"},
};

constexpr WindowLayout kWindow{
    "Scaling Calculator", "Scaling Calculator", 192, 114, 559, 155, kControls, kFields, kActions
};

}  // namespace

TForm1::TForm1()
    : TForm(kWindow), scaleSod(Field("scale_sod")), unitSize(Field("unit_size")),
      newScaleSod(Field("new_scale_sod")), newUnitSize(Field("new_unit_size")) {
    OnClick("Button1", [this] { Button1Click(); });
}

void TForm1::Button1Click() {
    // Each value is rounded as soon as it is read, so an overflow stops the
    // reading before the next field.
    const double currentScaleSOD = ToDouble(ReadNumberField(scaleSod));
    const double currentUnitSize = ToDouble(ReadNumberField(unitSize));
    const double newSize = ToDouble(ReadNumberField(newUnitSize));

    if (currentUnitSize > 0 && newSize > 0 && currentScaleSOD > 0) {
        WriteNumberField(newScaleSod, NewScaleSOD(currentScaleSOD, currentUnitSize, newSize));
    } else {
        WriteIntegerField(newScaleSod, 0);
    }
}

}  // namespace calc::scaling
