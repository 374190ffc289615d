// SPDX-License-Identifier: GPL-3.0-or-later
// The field table against the window it names: every key says the unit, the
// weapon row and the column the field stands in, as a user reads them.
#include <gtest/gtest.h>

#include <string>
#include <stdexcept>
#include <string_view>

#include "frame/testing/field_table_checks.h"
#include "battle/unit1.h"

namespace calc::battle {
namespace {

TEST(BattleFields, TheTableIsSound) {
    const TForm1 form;
    testkit::ExpectSoundFieldTable(form);
    EXPECT_EQ(form.Fields().size(), 80U);
}

class BattleLayout : public ::testing::Test {
protected:
    // Unit 1 stands in the left half of the window, Unit 2 in the right.
    int UnitOf(const ControlLayout& control) const {
        return 2 * (control.left + control.width / 2) < form_.Layout().width ? 1 : 2;
    }

    // The label with this caption, on the given unit's side when there are two.
    const ControlLayout& LabelOf(std::string_view caption, int unit = 0) const {
        for (const auto& control : form_.Controls()) {
            const ControlLayout& layout = control->Layout();
            if (layout.kind == ControlKind::Label && layout.text == caption && (unit == 0 || UnitOf(layout) == unit)) {
                return layout;
            }
        }
        throw std::out_of_range("no label " + std::string(caption));
    }

    const ControlLayout& FieldOf(const std::string& key) const { return form_.Field(key).Layout(); }

    TForm1 form_;
};

TEST_F(BattleLayout, EachUnitsHeadingStandsOnItsSide) {
    EXPECT_EQ(UnitOf(LabelOf("Unit 1 values")), 1);
    EXPECT_EQ(UnitOf(LabelOf("Unit 2 values")), 2);
}

TEST_F(BattleLayout, AWeaponFieldStandsOnItsRowUnderItsColumn) {
    const struct {
        const char* key;
        const char* heading;
    } columns[] = {{"damage", "damage"}, {"reload", "reload rate"}, {"hit_chance", "hit chance"}};
    for (const int unit : {1, 2}) {
        for (int weapon = 1; weapon <= kWeaponCount; ++weapon) {
            const ControlLayout& row = LabelOf("Weapon " + std::to_string(weapon), unit);
            for (const auto& column : columns) {
                const std::string key =
                    "unit" + std::to_string(unit) + ".weapon" + std::to_string(weapon) + "." + column.key;
                SCOPED_TRACE(key);
                const ControlLayout& field = FieldOf(key);
                EXPECT_EQ(field.top, row.top);
                EXPECT_EQ(field.left, LabelOf(column.heading, unit).left);
            }
        }
    }
}

TEST_F(BattleLayout, HitPointsStandBesideTheirLabelsOnTheirUnitsSide) {
    for (const int unit : {1, 2}) {
        const std::string prefix = "unit" + std::to_string(unit) + ".";
        EXPECT_EQ(FieldOf(prefix + "hull").top, LabelOf("Hull HPs", unit).top) << unit;
        EXPECT_EQ(UnitOf(FieldOf(prefix + "hull")), unit);
        EXPECT_EQ(FieldOf(prefix + "shields").top, LabelOf("Shield HPs", unit).top) << unit;
        EXPECT_EQ(UnitOf(FieldOf(prefix + "shields")), unit);
    }
}

// One label names each row of results: Unit 1's answer stands left of it, Unit 2's right.
TEST_F(BattleLayout, ResultsFlankTheirRowLabel) {
    const struct {
        const char* key;
        const char* label;
    } rows[] = {{"shields_down", "shields down after"}, {"destroyed", "unit destroyed after"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.key);
        const ControlLayout& label = LabelOf(row.label);
        const ControlLayout& unit1 = FieldOf(std::string("unit1.") + row.key);
        const ControlLayout& unit2 = FieldOf(std::string("unit2.") + row.key);
        EXPECT_EQ(unit1.top, label.top);
        EXPECT_EQ(unit2.top, label.top);
        EXPECT_LE(unit1.left + unit1.width, label.left);
        EXPECT_GE(unit2.left, label.left + label.width);
    }
}

}  // namespace
}  // namespace calc::battle
