// SPDX-License-Identifier: GPL-3.0-or-later
// The real Qt window of battlecalc: what is typed reaches the handler, and what
// it writes, the focus chain and the fields' names reach the user.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/testing/box_texts.h"
#include "battle/tests/readme_battle.h"
#include "battle/unit1.h"
#include "frame/testing/window_harness.h"
#include "frame/files/field_rows.h"

namespace calc::battle {
namespace {

using testkit::WindowHarness;
using Names = std::vector<std::string>;

std::string NameOf(const TEdit& field) { return std::string(field.Name()); }

// Unit 1's weapons row by row, its hit points, then Unit 2 the same; the button,
// then the results, Unit 1's first; and round to the start.
TEST(BattleWindow, TabGoesThroughTheInputsTheButtonThenTheResults) {
    TForm1 form;
    WindowHarness window(form);
    Names expected;
    for (const UnitFields* unit : {&form.unit1, &form.unit2}) {
        for (const WeaponFields& weapon : unit->weapons) {
            expected.insert(expected.end(), {NameOf(weapon.damage), NameOf(weapon.reload), NameOf(weapon.hitChance)});
        }
        expected.insert(expected.end(), {NameOf(unit->hull), NameOf(unit->shields)});
    }
    expected.emplace_back("Button1");
    for (const UnitFields* unit : {&form.unit1, &form.unit2}) {
        expected.insert(expected.end(), {NameOf(unit->shieldsDown), NameOf(unit->destroyed)});
    }
    expected.push_back(expected.front());
    const std::string start = expected.front();
    expected.erase(expected.begin());
    EXPECT_EQ(window.TabChain(start, static_cast<int>(expected.size())), expected);
}

TEST(BattleWindow, TheReadmeBattleTypedAndClicked) {
    TForm1 form;
    WindowHarness window(form);
    for (const auto& [key, text] : testkit::kReadmeBattleInputs) {
        window.Type(form.Field(key).Name(), text);
    }
    EXPECT_EQ(window.Click("Button1"), "");
    for (const auto& [key, text] : testkit::kReadmeBattleResults) {
        EXPECT_EQ(window.Text(form.Field(key).Name()), testkit::WithSeparator(text, '.')) << key;
    }
}

TEST(BattleWindow, AnErrorIsShownAndTheResultsStay) {
    TForm1 form;
    WindowHarness window(form);
    const std::string reload = NameOf(form.unit2.weapons[0].reload);
    const std::string destroyed = NameOf(form.unit2.destroyed);
    window.Type(reload, "five");
    EXPECT_EQ(window.Click("Button1"), testkit::ConvertErrorText("five"));
    EXPECT_EQ(window.Text(destroyed), "0");
    window.Type(reload, "5");
    EXPECT_EQ(window.Click("Button1"), "");
    EXPECT_EQ(window.Text(destroyed), "---");
}

// The unit headings stand over one column each, so the field table names the unit.
TEST(BattleWindow, ScreenReadersHearTheUnitTheWeaponAndTheColumn) {
    TForm1 form;
    WindowHarness window(form);
    const struct {
        const TEdit& field;
        const char* name;
    } cases[] = {
        {form.unit1.weapons[2].reload, "Unit 1, Weapon 3, reload rate"},
        {form.unit2.shields, "Unit 2, Shield HPs"},
        {form.unit1.destroyed, "Unit 1, unit destroyed after"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(window.AccessibleText(row.field.Name(), QAccessible::Name), row.name) << row.field.Name();
    }
}

// Edit > Copy inputs and results: unit 1 whole, then unit 2, then the answers,
// though the layout creates the two units' fields row by row side by side.
TEST(BattleWindow, CopiedRowsFollowTheReadingOrder) {
    TForm1 form;
    const QStringList keys = QString::fromStdString(CopiedFieldRows(form)).section('\n', 0, 0).split('\t');
    ASSERT_EQ(keys.size(), 80);
    EXPECT_EQ(keys.at(0), "unit1.weapon1.damage");
    EXPECT_EQ(keys.at(35), "unit1.weapon12.hit_chance");
    EXPECT_EQ(keys.mid(36, 3), QStringList({"unit1.hull", "unit1.shields", "unit2.weapon1.damage"}));
    EXPECT_EQ(keys.mid(74, 3), QStringList({"unit2.hull", "unit2.shields", "unit1.shields_down"}));
}

}  // namespace
}  // namespace calc::battle
