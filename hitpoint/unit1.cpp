// SPDX-License-Identifier: GPL-3.0-or-later
#include "hitpoint/unit1.h"

#include <string>
#include <utility>

#include "hitpoint/hit_points.h"
#include "hitpoint/reload.h"

namespace calc::hitpoint {
namespace {

using enum ControlKind;

// Creation order. The result column lies over its captionless frame but belongs
// to the window; the frame takes no focus, so Tab goes from Button1 to Edit14.
constexpr ControlLayout kControls[] = {
    //  kind      name         left top  width height tab caption / initial text
    {Label,    "Label1",    208,  56,  64,  13, -1, "% of Hull HPs"},
    {Label,    "Label2",     32,  48,  41,  13, -1, "Hull HPs"},
    {Label,    "Label3",     48,  88,  34,  13, -1, "Shields"},
    {Label,    "Label4",      8, 128,  79,  13, -1, "Shield Generator"},
    {Label,    "Label5",     48, 160,  38,  13, -1, "Engines"},
    {Label,    "Label6",     40, 192,  46,  13, -1, "Weapons"},
    {Label,    "Label7",     32, 224,  57,  13, -1, "Life Support"},
    {Label,    "Label8",     48, 256,  38,  13, -1, "Sensors"},
    {Label,    "Label9",     80, 400, 185,  13, -1, "Shields, Hull and Special Energy reload"},
    {Label,    "Label10",    80,  16,  92,  13, -1, "Shields and System"},
    {Label,    "Label11",    32, 496,  78,  13, -1, "Total reload time"},
    {Label,    "Label12",    32, 432,  73,  13, -1, "Maximum value"},
    {Label,    "Label13",   224, 432,  55,  13, -1, "Reload rate"},
    {GroupBox, "GroupBox1",  96,  72,  97, 217, 14, ""},
    {Edit,     "Edit1",     104,  48,  81,  21,  0, "0"},
    {Edit,     "Edit2",     104,  88,  81,  21,  1, "0"},
    {Edit,     "Edit3",     104, 128,  81,  21,  2, "0"},
    {Edit,     "Edit4",     104, 160,  81,  21,  3, "0"},
    {Edit,     "Edit5",     104, 192,  81,  21,  4, "0"},
    {Edit,     "Edit6",     104, 224,  81,  21,  5, "0"},
    {Edit,     "Edit7",     104, 256,  81,  21,  6, "0"},
    {Edit,     "Edit8",     208,  88,  81,  21,  7, "0"},
    {Edit,     "Edit9",     208, 128,  81,  21,  8, "0"},
    {Edit,     "Edit10",    208, 160,  81,  21,  9, "0"},
    {Edit,     "Edit11",    208, 192,  81,  21, 10, "0"},
    {Edit,     "Edit12",    208, 224,  81,  21, 11, "0"},
    {Edit,     "Edit13",    208, 256,  81,  21, 12, "0"},
    {Button,   "Button1",   104, 312,  65,  33, 13, "Calculate"},
    {Edit,     "Edit14",     32, 448,  81,  21, 15, "0"},
    {Edit,     "Edit15",     32, 472,  81,  21, 16, "0"},
    {Edit,     "Edit16",    224, 464,  81,  21, 17, "0"},
    {Button,   "Button2",   184, 464,  33,  25, 18, "----->"},
    {Button,   "Button3",   120, 472,  33,  25, 19, "<-----"},
};

using enum FieldRole;

// Each subsystem row has its hit points (written by Calculate) and its share of
// the hull's. The arrows write the reload fields, which are also typed. Captions
// stand above or below some fields, so those name themselves.
constexpr FieldEntry kFields[] = {
    {"hull", "Edit1", Input, {}, "Hull HPs", kNotNegative},
    {"shields.hit_points", "Edit2", Result, "Button1"},
    {"shield_generator.hit_points", "Edit3", Result, "Button1"},
    {"engines.hit_points", "Edit4", Result, "Button1"},
    {"weapons.hit_points", "Edit5", Result, "Button1"},
    {"life_support.hit_points", "Edit6", Result, "Button1"},
    {"sensors.hit_points", "Edit7", Result, "Button1"},
    {"shields.percent", "Edit8", Input, {}, {}, kPercent},
    {"shield_generator.percent", "Edit9", Input, {}, {}, kPercent},
    {"engines.percent", "Edit10", Input, {}, {}, kPercent},
    {"weapons.percent", "Edit11", Input, {}, {}, kPercent},
    {"life_support.percent", "Edit12", Input, {}, {}, kPercent},
    {"sensors.percent", "Edit13", Input, {}, {}, kPercent},
    {"reload.maximum", "Edit14", Input, {}, "Maximum value", kNotNegative},
    {"reload.total_time", "Edit15", Input, "Button3", "Total reload time", kNotNegative},
    {"reload.rate", "Edit16", Input, "Button2", "Reload rate", kNotNegative},
};

// The buttons' actions as the Calculate menu names them.
constexpr ButtonAction kActions[] = {
    {"Button1", "Calculate subsystem hit points"},
    {"Button2", "Calculate the reload rate"},
    {"Button3", "Calculate the total reload time"},
};

constexpr WindowLayout kWindow{
    "HitPoint Calculator", "HitPoint Calculator", 337, 36, 348, 588, kControls, kFields, kActions
};

// Key prefixes of the subsystem rows, top to bottom.
constexpr std::array<const char*, kSubsystemCount> kSubsystems = {
    "shields", "shield_generator", "engines", "weapons", "life_support", "sensors",
};

std::array<SubsystemFields, kSubsystemCount> BindSubsystems(const TForm& form) {
    const auto row = [&form](std::size_t k) {
        const std::string subsystem = kSubsystems[k];
        return SubsystemFields{form.Field(subsystem + ".percent"), form.Field(subsystem + ".hit_points")};
    };
    return [&]<std::size_t... K>(std::index_sequence<K...>) {
        return std::array<SubsystemFields, kSubsystemCount>{row(K)...};
    }(std::make_index_sequence<kSubsystemCount>{});
}

}  // namespace

TForm1::TForm1()
    : TForm(kWindow),
      hull(Field("hull")),
      subsystems(BindSubsystems(*this)),
      reload{Field("reload.maximum"), Field("reload.total_time"), Field("reload.rate")} {
    OnClick("Button1", [this] { Button1Click(); });
    OnClick("Button2", [this] { Button2Click(); });
    OnClick("Button3", [this] { Button3Click(); });
    // The arrows say little.
    Describe("Button2", "Reload rate from maximum value and total reload time");
    Describe("Button3", "Total reload time from maximum value and reload rate");
}

void TForm1::Button1Click() {
    // Every value is rounded as it is read, so an overflow stops before the next field.
    const double hullHitPoints = ToDouble(ReadNumberField(hull));
    std::array<double, kSubsystemCount> percentages{};
    for (std::size_t row = 0; row < kSubsystemCount; ++row) {
        percentages[row] = ToDouble(ReadNumberField(subsystems[row].percent));
    }
    // All six before the first write: an overflow in any row leaves every row as it was.
    std::array<double, kSubsystemCount> hitPoints{};
    for (std::size_t row = 0; row < kSubsystemCount; ++row) {
        hitPoints[row] = SubsystemHitPoints(hullHitPoints, percentages[row]);
    }
    for (std::size_t row = 0; row < kSubsystemCount; ++row) {
        WriteNumberField(subsystems[row].hitPoints, hitPoints[row]);
    }
}

void TForm1::Button2Click() {
    const double maximum = ToDouble(ReadNumberField(reload.maximum));
    const double totalTime = ToDouble(ReadNumberField(reload.totalTime));
    WriteNumberField(reload.rate, ReloadQuotient(maximum, totalTime));
}

void TForm1::Button3Click() {
    const double maximum = ToDouble(ReadNumberField(reload.maximum));
    const double rate = ToDouble(ReadNumberField(reload.rate));
    WriteNumberField(reload.totalTime, ReloadQuotient(maximum, rate));
}

}  // namespace calc::hitpoint
