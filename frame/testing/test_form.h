// SPDX-License-Identifier: GPL-3.0-or-later
// A small calculator for tests of the layers above the form, with or without a
// window: one weapon's three inputs, a result, a field outside the weapon, and
// buttons that compute, fail and read as single, as the real handlers do.
#pragma once

#include <functional>
#include <memory>

#include "frame/form/fields.h"
#include "frame/form/form.h"
#include "frame/form/program_info.h"
#include "frame/numbers/exceptions.h"
#include "frame/numbers/fpu.h"

namespace calc::testkit {

inline constexpr ControlLayout kControls[] = {
    {ControlKind::Label, "Label1", 8, 8, 60, 13, -1, "Weapon"},
    {ControlKind::Edit, "Edit1", 8, 24, 65, 21, 0, "0"},
    {ControlKind::Edit, "Edit2", 80, 24, 65, 21, 1, "0"},
    {ControlKind::Edit, "Edit3", 152, 24, 65, 21, 2, "1"},
    {ControlKind::Edit, "Edit4", 8, 60, 65, 21, 4, "0"},
    {ControlKind::Edit, "Edit5", 80, 60, 65, 21, 3, "0"},
    {ControlKind::Button, "Button1", 8, 100, 75, 25, 5, "Output"},
    {ControlKind::Button, "Button2", 90, 100, 75, 25, 6, "&Fail"},
    {ControlKind::Button, "Button3", 172, 100, 75, 25, 7, "Single"},
};

inline constexpr FieldEntry kFields[] = {
    {"weapon.damage", "Edit1", FieldRole::Input},
    {"weapon.reload", "Edit2", FieldRole::Input},
    {"weapon.hit_chance", "Edit3", FieldRole::Input},
    {"output", "Edit4", FieldRole::Result, "Button1"},
    {"hull", "Edit5", FieldRole::Input},
};

inline constexpr WindowLayout kWindow{"Window Test", "Window Test Caption", 100, 60, 300, 180, kControls, kFields};

class TestForm : public TForm {
public:
    explicit TestForm(const WindowLayout& layout = kWindow) : TForm(layout) {
        OnClick("Button1", [this] {
            if (onPress) {
                onPress();
            }
            const Extended damage = ReadNumberField(Edit("Edit1"));
            const Extended reload = ReadNumberField(Edit("Edit2"));
            const Extended hit = ReadNumberField(Edit("Edit3"));
            WriteNumberField(Edit("Edit4"), ToDouble(Div(Mul(damage, hit), reload)));
        });
        OnClick("Button2", [] { throw EZeroDivide(); });
        OnClick("Button3", [this] {
            // Another field read after the hull, before it is rounded to single, as a real handler reads.
            const Extended hull = ReadNumberField(Edit("Edit5"));
            ReadNumberField(Edit("Edit3"));
            WriteNumberField(Edit("Edit4"), ToSingle(hull));
        });
    }
    std::function<void()> onPress;
};

inline const ProgramInfo kTestProgramInfo{"testcalc", [] { return std::make_unique<TestForm>(); }, "Window Test", false,
                                          ".testset"};

}  // namespace calc::testkit
