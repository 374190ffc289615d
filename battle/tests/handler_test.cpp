// The window's handler through the form model: read order, display, failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "unit1.h"

namespace calc::battle {
namespace {

class BattleForm : public ::testing::Test {
protected:
    void Set(int field, const std::string& text) { form_.Field(field).SetText(text); }
    std::string Text(int field) const { return form_.Field(field).Text(); }
    std::optional<std::string> Calculate() { return form_.Click("Button1"); }

    std::vector<std::string> Outputs() const { return {Text(77), Text(78), Text(79), Text(80)}; }

    // Unit 1 weapon 1: 100 damage every 10 s, hull 150, shields 50. Unit 2
    // weapon 1: 50 every 5 s, hull 200, shields `shields2`.
    void TwoArmedUnits(const std::string& shields2) {
        Set(1, "100");
        Set(2, "10");
        Set(3, "1");
        Set(37, "150");
        Set(38, "50");
        Set(39, "50");
        Set(40, "5");
        Set(41, "1");
        Set(75, "200");
        Set(76, shields2);
    }

    TForm1 form_;
};

using Fields = std::vector<std::string>;

TEST_F(BattleForm, TheFirstPressOnTheInitialTextsShowsNothingHappens) {
    EXPECT_EQ(Outputs(), (Fields{"0", "0", "0", "0"}));
    EXPECT_EQ(Calculate(), std::nullopt);
    EXPECT_EQ(Outputs(), (Fields{"---", "---", "---", "---"}));
}

struct SeparatorCase {
    const char* separator;
    const char* half;  // 0.5 as this separator writes it
};

TEST_F(BattleForm, TwoArmedUnitsUnderBothSeparators) {
    for (const SeparatorCase row : {SeparatorCase{".", "0.5"}, SeparatorCase{",", "0,5"}}) {
        SCOPED_TRACE(row.separator);
        form_.Settings().decimalSeparator = row.separator;
        TwoArmedUnits("100");
        ASSERT_EQ(Calculate(), std::nullopt);
        EXPECT_EQ(Outputs(), (Fields{row.half, "20", row.half, "---"}));
        // Unit 2's shields would fall at 100 s, after Unit 1 is destroyed at 20 s.
        Set(76, "1000");
        ASSERT_EQ(Calculate(), std::nullopt);
        EXPECT_EQ(Outputs(), (Fields{row.half, "20", "---", "---"}));
        // A hit chance written with the separator: 25 every 5 s, so Unit 1's
        // shields fall at 10 s and it would last until 40 s; Unit 2 goes at 30 s.
        Set(41, row.half);
        Set(76, "100");
        ASSERT_EQ(Calculate(), std::nullopt);
        EXPECT_EQ(Outputs(), (Fields{"10", "---", row.half, "30"}));
    }
}

TEST_F(BattleForm, AnUnarmedUnitIsStillDestroyedByTheOther) {
    TwoArmedUnits("100");
    Set(1, "0");
    ASSERT_EQ(Calculate(), std::nullopt);
    // Unit 1's shields fall at 0.5 s and it is destroyed at 20 s; Unit 1 never
    // harms Unit 2.
    EXPECT_EQ(Outputs(), (Fields{"0.5", "20", "---", "---"}));
}

TEST_F(BattleForm, AUnitWithoutHitPointsIsNeverDestroyedAndTheOtherIs) {
    TwoArmedUnits("100");
    Set(37, "-100");
    ASSERT_EQ(Calculate(), std::nullopt);
    // Unit 1's hull and shields total -50: no search; its shields still fall.
    EXPECT_EQ(Outputs(), (Fields{"0.5", "---", "0.5", "30"}));
}

TEST_F(BattleForm, LargeHitPointsAreAnswered) {
    TwoArmedUnits("1e12");
    Set(39, "0");
    Set(75, "0");
    ASSERT_EQ(Calculate(), std::nullopt);
    // 10^10 shots of 100 take 10^11 s. The time goes to the shot rule in single
    // precision, whose first value from 10^11 on is 100000006144; the first
    // half-second step that rounds to it is 100000002048.
    EXPECT_EQ(Outputs(), (Fields{"---", "---", "100000002048", "100000002048"}));
}

TEST_F(BattleForm, FieldsAreReadColumnByColumnWithinEachUnit) {
    std::vector<std::string> expected;
    for (const int first : {1, 39}) {
        for (const int column : {0, 1, 2}) {
            for (int weapon = 0; weapon < 12; ++weapon) {
                expected.push_back("Edit" + std::to_string(first + 3 * weapon + column));
            }
        }
        expected.push_back("Edit" + std::to_string(first + 36));
        expected.push_back("Edit" + std::to_string(first + 37));
    }
    for (int field = 1; field <= 76; ++field) {
        Set(field, "Edit" + std::to_string(field));
    }
    // Each press names the first bad field in the read order; mend it and go on.
    std::vector<std::string> named;
    while (const auto error = Calculate()) {
        const std::string name = error->substr(1, error->find('\'', 1) - 1);
        named.push_back(name);
        form_.Edit(name).SetText("0");
        ASSERT_LE(named.size(), 76u);
    }
    EXPECT_EQ(named, expected);
}

TEST_F(BattleForm, TheDamageColumnIsReadBeforeTheReloadColumn) {
    Set(2, "reload");
    Set(4, "damage");
    EXPECT_EQ(Calculate(), "'damage' ist kein gültiger Gleitkommawert.");
}

TEST_F(BattleForm, AValueBeyondDoubleStopsTheReading) {
    Set(2, "1e500");
    Set(5, "bad");
    EXPECT_EQ(Calculate(), "Gleitkommaüberlauf.");
}

struct FailureCase {
    const char* name;
    std::vector<std::pair<int, const char*>> fields;
    const char* error;
};

TEST_F(BattleForm, NoOutputIsWrittenOnAnyFailure) {
    const FailureCase cases[] = {
        {"the last field read is no number", {{76, "x"}}, "'x' ist kein gültiger Gleitkommawert."},
        {"a value beyond double", {{75, "1e500"}}, "Gleitkommaüberlauf."},
        {"a destruction target beyond double", {{75, "1e308"}, {76, "1e308"}}, "Gleitkommaüberlauf."},
        {"a weapon value beyond single", {{1, "1e39"}, {2, "1"}, {76, "1"}}, "Gleitkommaüberlauf."},
        {"a shot count beyond int64", {{1, "1"}, {2, "1e-30"}, {3, "1"}, {76, "1"}},
         "Ungültige Gleitkommaoperation."},
        {"damage that swings without settling",
         {{1, "10"}, {2, "1"}, {3, "1"}, {4, "-20"}, {5, "2"}, {6, "1"}, {7, "1"}, {8, "1e30"}, {9, "1"},
          {76, "100"}},
         "The battle search gave up: the damage of these weapons rises and falls without settling, so no time "
         "can be given."},
    };
    for (const FailureCase& row : cases) {
        SCOPED_TRACE(row.name);
        for (int field = 1; field <= 80; ++field) {
            Set(field, "0");
        }
        const Fields before{"a", "b", "c", "d"};
        for (int i = 0; i < 4; ++i) {
            Set(77 + i, before[static_cast<std::size_t>(i)]);
        }
        for (const auto& [field, text] : row.fields) {
            Set(field, text);
        }
        EXPECT_EQ(Calculate(), row.error);
        EXPECT_EQ(Outputs(), before);
    }
}

TEST_F(BattleForm, TheOutputFieldsAreNeverRead) {
    for (int field = 77; field <= 80; ++field) {
        Set(field, "not a number");
    }
    EXPECT_EQ(Calculate(), std::nullopt);
}

}  // namespace
}  // namespace calc::battle
