// SPDX-License-Identifier: GPL-3.0-or-later
#include "color/unit1.h"

#include <array>
#include <string>

#include "color/color_conversion.h"

namespace calc::color {
namespace {

using K = ControlKind;

constexpr ControlLayout kControls[] = {
    {K::Label, "Label1", 32, 72, 103, 13, -1, "Standard RGB values"},
    {K::Label, "Label2", 296, 72, 73, 13, -1, "A2 RGB values"},
    {K::Label, "Label3", 40, 16, 8, 13, -1, "R"},
    {K::Label, "Label4", 80, 16, 8, 13, -1, "G"},
    {K::Label, "Label5", 120, 16, 7, 13, -1, "B"},
    {K::Label, "Label6", 240, 16, 8, 13, -1, "R"},
    {K::Label, "Label7", 312, 16, 8, 13, -1, "G"},
    {K::Label, "Label8", 384, 16, 7, 13, -1, "B"},
    {K::Edit, "Edit1", 32, 32, 25, 21, 0, "0"},
    {K::Edit, "Edit2", 72, 32, 25, 21, 1, "0"},
    {K::Edit, "Edit3", 112, 32, 25, 21, 2, "0"},
    {K::Edit, "Edit4", 232, 32, 57, 21, 3, "0"},
    {K::Edit, "Edit5", 304, 32, 57, 21, 4, "0"},
    {K::Edit, "Edit6", 376, 32, 57, 21, 5, "0"},
    {K::Button, "Button1", 152, 24, 65, 17, 6, "===>"},
    {K::Button, "Button2", 152, 40, 65, 17, 7, "<==="},
};

using enum FieldRole;

// Each field is typed, and written by the button that converts into it. The group
// captions stand below the fields and the component letters above, so the
// fields name themselves.
constexpr FieldEntry kFields[] = {
    {"rgb255.red", "Edit1", Input, "Button2", "Standard RGB values, R", kByte},
    {"rgb255.green", "Edit2", Input, "Button2", "Standard RGB values, G", kByte},
    {"rgb255.blue", "Edit3", Input, "Button2", "Standard RGB values, B", kByte},
    {"rgb1.red", "Edit4", Input, "Button1", "A2 RGB values, R", kFraction},
    {"rgb1.green", "Edit5", Input, "Button1", "A2 RGB values, G", kFraction},
    {"rgb1.blue", "Edit6", Input, "Button1", "A2 RGB values, B", kFraction},
};

// The buttons' actions as the Calculate menu names them.
constexpr ButtonAction kActions[] = {
    {"Button1", "Convert 0–255 to 0–1"},
    {"Button2", "Convert 0–1 to 0–255"},
};

constexpr WindowLayout kWindow{"Color Calculator", "Color Calculator", 192, 114, 469, 140, kControls, kFields, kActions};

// Reads three fields as singles, converts all three, then writes all three, so
// a bad input leaves every result as it was.
void Convert(const RgbFields& from, RgbFields& to, float (*convert)(float)) {
    const std::array<const TEdit*, 3> inputs = {&from.red, &from.green, &from.blue};
    const std::array<TEdit*, 3> outputs = {&to.red, &to.green, &to.blue};
    std::array<float, 3> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = ToSingle(ReadNumberField(*inputs[i]));
    }
    for (float& value : values) {
        value = convert(value);
    }
    for (std::size_t i = 0; i < values.size(); ++i) {
        WriteNumberField(*outputs[i], values[i]);
    }
}

RgbFields BindRgb(const TForm& form, const std::string& scale) {
    return {form.Field(scale + ".red"), form.Field(scale + ".green"), form.Field(scale + ".blue")};
}

}  // namespace

TForm1::TForm1() : TForm(kWindow), rgb255(BindRgb(*this, "rgb255")), rgb1(BindRgb(*this, "rgb1")) {
    OnClick("Button1", [this] { Button1Click(); });
    OnClick("Button2", [this] { Button2Click(); });
    Describe("Button1", "Convert standard RGB values to A2 RGB values");
    Describe("Button2", "Convert A2 RGB values to standard RGB values");
}

void TForm1::Button1Click() { Convert(rgb255, rgb1, StandardToA2); }

void TForm1::Button2Click() { Convert(rgb1, rgb255, A2ToStandard); }

}  // namespace calc::color
