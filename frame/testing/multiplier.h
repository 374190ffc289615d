// SPDX-License-Identifier: GPL-3.0-or-later
// The stand-in calculator of the frame's tests: a window with a field table and
// two buttons, number x factor = product (Button1) and number + factor = sum
// (Button2). A text that is no number fails the press as in the real programs.
#pragma once

#include <memory>

#include "frame/form/form.h"
#include "frame/numbers/numbers.h"
#include "frame/form/program_info.h"

namespace calc::testkit {

inline constexpr ControlLayout kMultiplierControls[] = {
    {ControlKind::Edit, "Edit1", 8, 24, 65, 21, 0, "0"},
    {ControlKind::Edit, "Edit2", 8, 48, 65, 21, 1, "1"},
    {ControlKind::Edit, "Edit3", 8, 72, 65, 21, 2, "0"},
    {ControlKind::Edit, "Edit4", 8, 96, 65, 21, 3, "0"},
    {ControlKind::Button, "Button1", 80, 24, 75, 25, 4, "Multiply"},
    {ControlKind::Button, "Button2", 80, 56, 75, 25, 5, "Add"},
};

inline constexpr FieldEntry kMultiplierFields[] = {
    {"number", "Edit1", FieldRole::Input, {}, "Number"},
    {"factor", "Edit2", FieldRole::Input, {}, "Factor"},
    {"product", "Edit3", FieldRole::Result, "Button1", "Product"},
    {"sum", "Edit4", FieldRole::Result, "Button2", "Sum"},
};

inline constexpr WindowLayout kMultiplierWindow{"Multiplier", "Multiplier", 0, 0, 200, 150, kMultiplierControls,
                                                kMultiplierFields};

class Multiplier : public TForm {
public:
    Multiplier() : TForm(kMultiplierWindow) {
        OnClick("Button1", [this] {
            WriteNumberField(Edit("Edit3"),
                             ToDouble(ReadNumberField(Edit("Edit1")) * ReadNumberField(Edit("Edit2"))));
        });
        OnClick("Button2", [this] {
            WriteNumberField(Edit("Edit4"),
                             ToDouble(ReadNumberField(Edit("Edit1")) + ReadNumberField(Edit("Edit2"))));
        });
    }
};

inline ProgramInfo MultiplierProgram() {
    return {"multiplier", [] { return std::make_unique<Multiplier>(); }, "Multiplier"};
}

}  // namespace calc::testkit
