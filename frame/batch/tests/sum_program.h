// SPDX-License-Identifier: GPL-3.0-or-later
// A two-button calculator for batch tests: Button1 writes a + b, Button2 a × b.
// A text that is no number fails the press as the real programs do.
#pragma once

#include <memory>

#include "frame/form/form.h"
#include "frame/form/program_info.h"

namespace calc::testkit {

// Describes a small form as constant tables and gives it its arithmetic. The window layout joins
// the control table and the field table, and SumForm hands that layout to its base class and then
// attaches one handler to each button. Tables and handlers meet only through control names such as
// "Edit1", so a renamed control must change in all of them.
inline constexpr ControlLayout kSumControls[] = {
    {ControlKind::Label, "Label1", 8, 8, 40, 13, -1, "a"},
    {ControlKind::Edit, "Edit1", 50, 8, 65, 21, 0, "0"},
    {ControlKind::Label, "Label2", 8, 32, 40, 13, -1, "b"},
    {ControlKind::Edit, "Edit2", 50, 32, 65, 21, 1, "0"},
    {ControlKind::Label, "Label3", 8, 56, 40, 13, -1, "sum"},
    {ControlKind::Edit, "Edit3", 50, 56, 65, 21, 2, "0"},
    {ControlKind::Label, "Label4", 8, 80, 40, 13, -1, "product"},
    {ControlKind::Edit, "Edit4", 50, 80, 65, 21, 3, "0"},
    {ControlKind::Button, "Button1", 130, 8, 75, 25, 4, "Add"},
    {ControlKind::Button, "Button2", 130, 40, 75, 25, 5, "Multiply"},
};
// Inputs name just their edit; a result also names the button whose handler fills it, so "sum"
// goes with Button1 and Edit3.
inline constexpr FieldEntry kSumFields[] = {
    {"term.a", "Edit1", FieldRole::Input},
    {"term.b", "Edit2", FieldRole::Input},
    {"sum", "Edit3", FieldRole::Result, "Button1"},
    {"product", "Edit4", FieldRole::Result, "Button2"},
};
inline constexpr WindowLayout kSumWindow{"Sum Calculator", "Sum", 100, 100, 230, 140, kSumControls, kSumFields};

class SumForm : public TForm {
public:
    SumForm() : TForm(kSumWindow) {
        OnClick("Button1", [this] {
            const Extended a = ReadNumberField(Edit("Edit1"));
            const Extended b = ReadNumberField(Edit("Edit2"));
            // The sum stays in Extended until this conversion, and Edit4 keeps its old text.
            WriteNumberField(Edit("Edit3"), ToDouble(a + b));
        });
        OnClick("Button2", [this] {
            const Extended a = ReadNumberField(Edit("Edit1"));
            const Extended b = ReadNumberField(Edit("Edit2"));
            WriteNumberField(Edit("Edit4"), ToDouble(a * b));
        });
    }
};

// The factory lambda builds a new SumForm on each call.
inline ProgramInfo SumProgram() {
    return ProgramInfo{"sumcalc", [] { return std::make_unique<SumForm>(); }, "Sum Calculator"};
}

}  // namespace calc::testkit
