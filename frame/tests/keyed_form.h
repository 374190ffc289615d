// SPDX-License-Identifier: GPL-3.0-or-later
// A small window with a field table, for tests of what names fields: number x
// factor = product.
#pragma once

#include <memory>

#include "frame/form/form.h"
#include "frame/numbers/numbers.h"
#include "frame/form/program_info.h"

namespace calc::testkit {

// Control names are the link between the parts: the field table, the click handler and this table
// must spell them alike, and the compiler does not check that they match.
inline constexpr ControlLayout kMultiplierControls[] = {
    {ControlKind::Edit, "Edit1", 8, 24, 65, 21, 0, "0"},
    {ControlKind::Edit, "Edit2", 8, 48, 65, 21, 1, "1"},
    {ControlKind::Edit, "Edit3", 8, 72, 65, 21, 2, "0"},
    {ControlKind::Button, "Button1", 80, 24, 75, 25, 3, "Multiply"},
};

inline constexpr FieldEntry kMultiplierFields[] = {
    {"number", "Edit1", FieldRole::Input, {}, "Number"},
    {"factor", "Edit2", FieldRole::Input, {}, "Factor"},
    {"product", "Edit3", FieldRole::Result, "Button1", "Product"},
};

inline constexpr WindowLayout kMultiplierWindow{"Multiplier", "Multiplier", 0, 0, 200, 150, kMultiplierControls,
                                                kMultiplierFields};

class Multiplier : public TForm {
public:
    Multiplier() : TForm(kMultiplierWindow) {
        // The handler holds a bare this, so the form must stay at one address for as long as a
        // click can reach it.
        OnClick("Button1", [this] {
            // The product is rounded to double before the write starts, so one beyond double's
            // range throws EOverflow and leaves Edit3 unwritten.
            WriteNumberField(Edit("Edit3"),
                             ToDouble(ReadNumberField(Edit("Edit1")) * ReadNumberField(Edit("Edit2"))));
        });
    }
};

inline ProgramInfo MultiplierProgram() {
    return {"multiplier", [] { return std::make_unique<Multiplier>(); }, "Multiplier"};
}

}  // namespace calc::testkit
