// SPDX-License-Identifier: GPL-3.0-or-later
// The field table against the window it names: a weapon key names the row and
// column its field stands in, a figure key the column heading and span beside it;
// a screen reader names a weapon field by its row and column.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "frame/testing/field_table_checks.h"
#include "output/unit1.h"

namespace calc::output {
namespace {

TEST(OutputFields, TheTableIsSound) {
    const TForm1 form;
    testkit::ExpectSoundFieldTable(form);
}

class OutputLayout : public ::testing::Test {
protected:
    const ControlLayout& LabelOf(std::string_view caption) const {
        for (const auto& control : form_.Controls()) {
            if (control->Layout().kind == ControlKind::Label && control->Layout().text == caption) {
                return control->Layout();
            }
        }
        throw std::out_of_range("no label " + std::string(caption));
    }

    // The label just left of a field on its line: what a user reads before it.
    std::string_view LabelBefore(const ControlLayout& field) const {
        const ControlLayout* nearest = nullptr;
        for (const auto& control : form_.Controls()) {
            const ControlLayout& label = control->Layout();
            if (label.kind == ControlKind::Label && label.top == field.top && label.left < field.left &&
                (nearest == nullptr || label.left > nearest->left)) {
                nearest = &label;
            }
        }
        return nearest != nullptr ? nearest->text : std::string_view{};
    }

    const ControlLayout& FieldOf(const std::string& key) const { return form_.Field(key).Layout(); }

    TForm1 form_;
};

TEST_F(OutputLayout, AWeaponFieldStandsOnItsRowUnderItsColumn) {
    const struct {
        const char* key;
        const char* heading;
    } columns[] = {{"damage", "Damage dealt"}, {"reload", "Reload time"}, {"hit_chance", "Hit chance"}};
    for (int weapon = 1; weapon <= kWeaponCount; ++weapon) {
        const ControlLayout& row = LabelOf("Weapon " + std::to_string(weapon));
        for (const auto& column : columns) {
            const std::string key = "weapon" + std::to_string(weapon) + "." + column.key;
            SCOPED_TRACE(key);
            EXPECT_EQ(FieldOf(key).top, row.top);
            EXPECT_EQ(FieldOf(key).left, LabelOf(column.heading).left);
            EXPECT_EQ(form_.AccessibleName(form_.Field(key)), std::string(row.text) + ", " + column.heading);
        }
    }
}

// The exact and the maximum column share their left edge: a figure's heading is
// the nearest of the three above it.
TEST_F(OutputLayout, AFigureStandsUnderItsHeadingBesideItsSpan) {
    const struct {
        const char* key;
        const char* heading;
    } figures[] = {{"average", "Average weapon output of the unit..."},
                   {"exact", "Exact weapon output of the unit"},
                   {"maximum", "Maximum weapon output of the unit"}};
    const struct {
        const char* key;
        const char* label;
    } spans[] = {{"1s", "... in 1 second:"}, {"10s", "... in 10 seconds:"}, {"30s", "... in 30 seconds:"}};
    for (const auto& figure : figures) {
        for (const auto& span : spans) {
            const std::string key = std::string(figure.key) + "." + span.key;
            SCOPED_TRACE(key);
            const ControlLayout& field = FieldOf(key);
            EXPECT_EQ(LabelBefore(field), span.label);
            const char* nearestHeading = nullptr;
            int nearestTop = -1;
            for (const auto& candidate : figures) {
                const ControlLayout& heading = LabelOf(candidate.heading);
                const bool overlaps =
                    heading.left < field.left + field.width && field.left < heading.left + heading.width;
                if (overlaps && heading.top < field.top && heading.top > nearestTop) {
                    nearestHeading = candidate.heading;
                    nearestTop = heading.top;
                }
            }
            EXPECT_STREQ(nearestHeading, figure.heading);
        }
    }
}

TEST(OutputControls, LabelsNeverTakeTheFocusAndEveryFieldStartsAtZero) {
    const TForm1 form;
    for (const auto& control : form.Controls()) {
        const ControlLayout& layout = control->Layout();
        SCOPED_TRACE(std::string(layout.name));
        EXPECT_EQ(layout.kind == ControlKind::Label, layout.tabOrder == -1);
        EXPECT_TRUE(layout.parent.empty());
        if (layout.kind == ControlKind::Edit) {
            EXPECT_EQ(form.Edit(layout.name).Text(), "0");
        }
    }
    EXPECT_TRUE(form.HasHandler("Button1"));
}

}  // namespace
}  // namespace calc::output
