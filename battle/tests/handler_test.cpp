// SPDX-License-Identifier: GPL-3.0-or-later
// The window's handler through the form model: read order, display, failures.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame/testing/box_texts.h"
#include "battle/tests/readme_battle.h"
#include "battle/unit1.h"

namespace calc::battle {
namespace {

using testkit::ConvertErrorText;
using testkit::kOverflowText;
using Texts = std::vector<std::string>;

constexpr const char* kInvalidOperationText = "Ungültige Gleitkommaoperation.";

class BattleForm : public ::testing::Test {
protected:
    void Set(std::string_view key, const std::string& text) { form_.Field(key).SetText(text); }
    std::optional<std::string> Calculate() { return form_.Click("Button1"); }

    Texts Outputs() const {
        return {form_.unit1.shieldsDown.Text(), form_.unit1.destroyed.Text(), form_.unit2.shieldsDown.Text(),
                form_.unit2.destroyed.Text()};
    }

    void EnterReadmeBattle(char separator) {
        for (const auto& [key, text] : testkit::kReadmeBattleInputs) {
            Set(key, testkit::WithSeparator(text, separator));
        }
    }

    TForm1 form_;
};

TEST_F(BattleForm, TheFirstPressOnTheInitialTextsShowsNothingHappens) {
    EXPECT_EQ(Outputs(), (Texts{"0", "0", "0", "0"}));
    EXPECT_EQ(Calculate(), std::nullopt);
    EXPECT_EQ(Outputs(), (Texts{"---", "---", "---", "---"}));
}

TEST_F(BattleForm, TheReadmeBattleUnderBothSeparators) {
    for (const char separator : {'.', ','}) {
        SCOPED_TRACE(separator);
        form_.Settings().decimalSeparator = std::string(1, separator);
        const std::string half = testkit::WithSeparator("0#5", separator);
        EnterReadmeBattle(separator);
        ASSERT_EQ(Calculate(), std::nullopt);
        for (const auto& [key, text] : testkit::kReadmeBattleResults) {
            EXPECT_EQ(form_.Field(key).Text(), testkit::WithSeparator(text, separator)) << key;
        }
        // Unit 2's shields would fall at 100 s, after Unit 1 is destroyed at 20 s.
        form_.unit2.shields.SetText("1000");
        ASSERT_EQ(Calculate(), std::nullopt);
        EXPECT_EQ(Outputs(), (Texts{half, "20", "---", "---"}));
        // A hit chance written with the separator: 25 every 5 s, so Unit 1's
        // shields fall at 10 s and it would last until 40 s; Unit 2 goes at 30 s.
        form_.unit2.weapons[0].hitChance.SetText(half);
        form_.unit2.shields.SetText("100");
        ASSERT_EQ(Calculate(), std::nullopt);
        EXPECT_EQ(Outputs(), (Texts{"10", "---", half, "30"}));
    }
}

TEST_F(BattleForm, AnUnarmedUnitIsStillDestroyedByTheOther) {
    EnterReadmeBattle('.');
    form_.unit1.weapons[0].damage.SetText("0");
    ASSERT_EQ(Calculate(), std::nullopt);
    // Unit 1's shields fall at 0.5 s and it is destroyed at 20 s; Unit 1 never
    // harms Unit 2.
    EXPECT_EQ(Outputs(), (Texts{"0.5", "20", "---", "---"}));
}

TEST_F(BattleForm, AUnitWithoutHitPointsIsNeverDestroyedAndTheOtherIs) {
    EnterReadmeBattle('.');
    form_.unit1.hull.SetText("-100");
    ASSERT_EQ(Calculate(), std::nullopt);
    // Unit 1's hull and shields total -50: no search; its shields still fall.
    EXPECT_EQ(Outputs(), (Texts{"0.5", "---", "0.5", "30"}));
}

TEST_F(BattleForm, LargeHitPointsAreAnswered) {
    EnterReadmeBattle('.');
    form_.unit2.shields.SetText("1e12");
    form_.unit2.weapons[0].damage.SetText("0");
    form_.unit2.hull.SetText("0");
    ASSERT_EQ(Calculate(), std::nullopt);
    // 10^10 shots of 100 take 10^11 s. The time goes to the shot rule in single
    // precision, whose first value from 10^11 on is 100000006144; the first
    // half-second step that rounds to it is 100000002048.
    EXPECT_EQ(Outputs(), (Texts{"---", "---", "100000002048", "100000002048"}));
}

TEST_F(BattleForm, FieldsAreReadColumnByColumnWithinEachUnit) {
    Texts expected;
    for (const std::string unit : {"unit1.", "unit2."}) {
        for (const std::string column : {"damage", "reload", "hit_chance"}) {
            for (int weapon = 1; weapon <= kWeaponCount; ++weapon) {
                expected.push_back(unit + "weapon" + std::to_string(weapon) + "." + column);
            }
        }
        expected.push_back(unit + "hull");
        expected.push_back(unit + "shields");
    }
    // Every input holds its own key, which the error quotes.
    for (const FieldEntry& field : form_.Fields()) {
        if (field.role == FieldRole::Input) {
            Set(field.key, std::string(field.key));
        }
    }
    // Each press names the first bad field in the read order; mend it and go on.
    Texts named;
    while (const auto error = Calculate()) {
        const std::string key = error->substr(1, error->find('\'', 1) - 1);
        named.push_back(key);
        Set(key, "0");
        ASSERT_LE(named.size(), expected.size());
    }
    EXPECT_EQ(named, expected);
}

TEST_F(BattleForm, TheDamageColumnIsReadBeforeTheReloadColumn) {
    Set("unit1.weapon1.reload", "reload");
    Set("unit1.weapon2.damage", "damage");
    EXPECT_EQ(Calculate(), ConvertErrorText("damage"));
}

TEST_F(BattleForm, AValueBeyondDoubleStopsTheReading) {
    Set("unit1.weapon1.reload", "1e500");
    Set("unit1.weapon2.reload", "bad");
    EXPECT_EQ(Calculate(), kOverflowText);
}

struct FailureCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> fields;  // key, text; every other input "0"
    std::string error;
};

TEST_F(BattleForm, NoOutputIsWrittenOnAnyFailure) {
    const FailureCase cases[] = {
        {"the last field read is no number", {{"unit2.shields", "x"}}, ConvertErrorText("x")},
        {"a value beyond double", {{"unit2.hull", "1e500"}}, kOverflowText},
        {"a destruction target beyond double", {{"unit2.hull", "1e308"}, {"unit2.shields", "1e308"}}, kOverflowText},
        {"a weapon value beyond single",
         {{"unit1.weapon1.damage", "1e39"}, {"unit1.weapon1.reload", "1"}, {"unit2.shields", "1"}},
         kOverflowText},
        {"a shot count beyond int64",
         {{"unit1.weapon1.damage", "1"},
          {"unit1.weapon1.reload", "1e-30"},
          {"unit1.weapon1.hit_chance", "1"},
          {"unit2.shields", "1"}},
         kInvalidOperationText},
        {"damage that swings without settling",
         {{"unit1.weapon1.damage", "10"},
          {"unit1.weapon1.reload", "1"},
          {"unit1.weapon1.hit_chance", "1"},
          {"unit1.weapon2.damage", "-20"},
          {"unit1.weapon2.reload", "2"},
          {"unit1.weapon2.hit_chance", "1"},
          {"unit1.weapon3.damage", "1"},
          {"unit1.weapon3.reload", "1e30"},
          {"unit1.weapon3.hit_chance", "1"},
          {"unit2.shields", "100"}},
         "The battle search gave up: the damage of these weapons rises and falls without settling, so no time "
         "can be given."},
    };
    for (const FailureCase& row : cases) {
        SCOPED_TRACE(row.name);
        for (const FieldEntry& field : form_.Fields()) {
            Set(field.key, "0");
        }
        const Texts before{"a", "b", "c", "d"};
        form_.unit1.shieldsDown.SetText(before[0]);
        form_.unit1.destroyed.SetText(before[1]);
        form_.unit2.shieldsDown.SetText(before[2]);
        form_.unit2.destroyed.SetText(before[3]);
        for (const auto& [key, text] : row.fields) {
            Set(key, text);
        }
        EXPECT_EQ(Calculate(), row.error);
        EXPECT_EQ(Outputs(), before);
    }
}

TEST_F(BattleForm, TheOutputFieldsAreNeverRead) {
    for (const FieldEntry& field : form_.Fields()) {
        if (field.role == FieldRole::Result) {
            Set(field.key, "not a number");
        }
    }
    EXPECT_EQ(Calculate(), std::nullopt);
}

}  // namespace
}  // namespace calc::battle
