// SPDX-License-Identifier: GPL-3.0-or-later
// Paste row of another program's copy: columns matched by key, into the focused
// unit's fields, results and unknown names skipped and said.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/session/paste_row.h"

namespace calc {
namespace {

// Pastes copied rows into a window of two units and checks which keys receive the texts, which
// columns are skipped and what the status says. The focused field decides the unit for a key that
// carries no unit of its own, and the starting point for a row without keys. Both tests build
// their form from the tables here.
constexpr ControlLayout kTwoUnitControls[] = {
    {ControlKind::Edit, "Edit1", 8, 24, 65, 21, 0, "0"},
    {ControlKind::Edit, "Edit2", 80, 24, 65, 21, 1, "0"},
    {ControlKind::Edit, "Edit3", 8, 60, 65, 21, 2, "0"},
    {ControlKind::Edit, "Edit4", 80, 60, 65, 21, 3, "0"},
    {ControlKind::Edit, "Edit5", 8, 90, 65, 21, 4, "0"},
};
// Both units have a damage and a hull under the same key endings, so only the prefix tells them
// apart. The one result lets a test show that a paste skips it.
constexpr FieldEntry kTwoUnitFields[] = {
    {"unit1.weapon1.damage", "Edit1", FieldRole::Input},
    {"unit1.hull", "Edit2", FieldRole::Input},
    {"unit2.weapon1.damage", "Edit3", FieldRole::Input},
    {"unit2.hull", "Edit4", FieldRole::Input},
    {"unit1.destroyed_time", "Edit5", FieldRole::Result, "Button1"},
};
constexpr WindowLayout kTwoUnits{"Two", "Two", 0, 0, 200, 150, kTwoUnitControls, kTwoUnitFields};

TEST(PasteRow, AnotherProgramsKeysGoToTheFocusedUnitAndTheRestIsSaid) {
    TForm form(kTwoUnits);
    const std::string copied = "weapon1.damage\tweapon1.reload\toutput\n12\t3\t4\n";
    // Edit4 is unit2.hull, so weapon1.damage is looked up as unit2.weapon1.damage and the 12 goes
    // to that key, not to the focused field.
    const PastedRow into2 = PasteRow(form, copied, "Edit4");
    EXPECT_TRUE(into2.byKey);
    EXPECT_EQ(into2.texts, (FieldSnapshot{{"unit2.weapon1.damage", "12"}}));
    EXPECT_EQ(into2.skipped, (std::vector<std::string>{"weapon1.reload", "output"}));
    EXPECT_EQ(into2.Status(), "Pasted 1 field by key; skipped: weapon1.reload, output");
    EXPECT_EQ(PasteRow(form, copied, "Edit1").texts, (FieldSnapshot{{"unit1.weapon1.damage", "12"}}));
}

TEST(PasteRow, OwnKeysWinResultsAreSkippedAndAPlainRowFillsFromTheFocus) {
    TForm form(kTwoUnits);
    // The focus is in unit2, yet the 5 goes to unit1.hull because the copied key already matches a
    // field in full.
    const PastedRow own = PasteRow(form, "unit1.hull\tunit1.destroyed_time\n5\t9\n", "Edit3");
    EXPECT_EQ(own.texts, (FieldSnapshot{{"unit1.hull", "5"}}));
    EXPECT_EQ(own.skipped, (std::vector<std::string>{"unit1.destroyed_time"}));

    // Neither 7 nor 8 is a known key, so the first line is taken as values and there is no skipped
    // column to report.
    const PastedRow plain = PasteRow(form, "7\t8\n", "Edit3");
    EXPECT_FALSE(plain.byKey);
    EXPECT_EQ(plain.Status(), "");
    EXPECT_EQ(plain.texts.size(), 2u);
    EXPECT_EQ(plain.texts.front().second, "7");
}

}  // namespace
}  // namespace calc
