// SPDX-License-Identifier: GPL-3.0-or-later
// A two-field form for goal seek tests: Button1 reads Edit1 as a double and
// writes the handler's answer into Edit2; Edit3 is a result Button2 writes, or
// one Button1 writes beside Edit2 (a second handler), for results that meet.
// On kPercentWindow x stands for a percentage, from 0 to 100.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "frame/form/form.h"
#include "frame/numbers/numbers.h"

namespace calc::testkit {

// The handler's answer: a number, or a text written as it is ("---").
using FakeHandler = std::function<std::string(double x, std::string_view separator)>;

inline constexpr ControlLayout kFakeControls[] = {
    {ControlKind::Edit, "Edit1", 0, 0, 80, 21, 0, "0"},
    {ControlKind::Edit, "Edit2", 0, 30, 80, 21, 1, "0"},
    {ControlKind::Edit, "Edit3", 0, 60, 80, 21, 2, "0"},
    {ControlKind::Button, "Button1", 100, 0, 80, 25, 3, "Calculate"},
    {ControlKind::Button, "Button2", 100, 30, 80, 25, 4, "Other"},
};

inline constexpr FieldEntry kFakeFields[] = {
    {"x", "Edit1", FieldRole::Input},
    {"y", "Edit2", FieldRole::Result, "Button1"},
    {"z", "Edit3", FieldRole::Result, "Button2"},
};

inline constexpr WindowLayout kFakeWindow{"Fake", "Fake", 0, 0, 200, 100, kFakeControls, kFakeFields};

inline constexpr FieldEntry kPercentFields[] = {
    {"x", "Edit1", FieldRole::Input, {}, {}, kPercent},
    {"y", "Edit2", FieldRole::Result, "Button1"},
    {"z", "Edit3", FieldRole::Result, "Button2"},
};

inline constexpr WindowLayout kPercentWindow{"Fake", "Fake", 0, 0, 200, 100, kFakeControls, kPercentFields};

class FakeForm : public TForm {
public:
    explicit FakeForm(FakeHandler handler, const WindowLayout& window = kFakeWindow)
        : TForm(window), handler_(std::move(handler)) {
        OnClick("Button1", [this] {
            const double x = ToDouble(ReadNumberField(Edit("Edit1")));
            Edit("Edit2").SetText(handler_(x, Settings().decimalSeparator));
            if (other_) {
                Edit("Edit3").SetText(other_(x, Settings().decimalSeparator));
            }
        });
        OnClick("Button2", [this] { Edit("Edit3").SetText("1"); });
    }

    // Button1 writes z = other(x) too.
    FakeForm(FakeHandler handler, FakeHandler other) : FakeForm(std::move(handler)) { other_ = std::move(other); }

private:
    FakeHandler handler_;
    FakeHandler other_;
};

// A shape that fools long strides: 0 up to 0, up to 100 at 10, down to 0 at 20.
inline double Hump(double x) {
    if (x <= 0 || x >= 20) {
        return 0;
    }
    return x <= 10 ? 10 * x : 200 - 10 * x;
}

// A handler computing a double the way the programs write it.
inline FakeHandler Numeric(std::function<double(double)> f) {
    return [f = std::move(f)](double x, std::string_view separator) { return FormatNumber(f(x), separator); };
}

}  // namespace calc::testkit
