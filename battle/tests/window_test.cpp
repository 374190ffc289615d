// The real Qt window of battlecalc.
#include <gtest/gtest.h>

#include "unit1.h"
#include "window_harness.h"

namespace calc::battle {
namespace {

using calc::testkit::WindowHarness;
using Names = std::vector<std::string>;

TEST(BattleWindow, TabGoesThroughTheInputsTheButtonThenTheResults) {
    TForm1 form;
    WindowHarness window(form);
    EXPECT_EQ(window.TabChain("Edit1", 4), (Names{"Edit2", "Edit3", "Edit4", "Edit5"}));
    EXPECT_EQ(window.TabChain("Edit38", 1), (Names{"Edit39"}));
    EXPECT_EQ(window.TabChain("Edit76", 6), (Names{"Button1", "Edit77", "Edit78", "Edit79", "Edit80", "Edit1"}));
}

TEST(BattleWindow, TypingAndClickingShowsTheTimes) {
    TForm1 form;
    WindowHarness window(form);
    window.Type("Edit1", "100");
    window.Type("Edit2", "10");
    window.Type("Edit3", "1");
    window.Type("Edit37", "150");
    window.Type("Edit38", "50");
    window.Type("Edit39", "50");
    window.Type("Edit40", "5");
    window.Type("Edit41", "1");
    window.Type("Edit75", "200");
    window.Type("Edit76", "100");
    EXPECT_EQ(window.Click("Button1"), "");
    EXPECT_EQ(window.Text("Edit77"), "0.5");
    EXPECT_EQ(window.Text("Edit78"), "20");
    EXPECT_EQ(window.Text("Edit79"), "0.5");
    EXPECT_EQ(window.Text("Edit80"), "---");
}

TEST(BattleWindow, AnErrorIsShownAndTheResultsStay) {
    TForm1 form;
    WindowHarness window(form);
    window.Type("Edit40", "five");
    EXPECT_EQ(window.Click("Button1"), "'five' ist kein gültiger Gleitkommawert.");
    EXPECT_EQ(window.Text("Edit80"), "0");
    window.Type("Edit40", "5");
    EXPECT_EQ(window.Click("Button1"), "");
    EXPECT_EQ(window.Text("Edit80"), "---");
}

}  // namespace
}  // namespace calc::battle

namespace calc::battle {
namespace {

TEST(BattleWindow, ScreenReadersHearTheUnitTheWeaponAndTheColumn) {
    TForm1 form;
    calc::testkit::WindowHarness window(form);
    const struct {
        const char* field;
        const char* name;
    } cases[] = {
        {"Edit8", "Unit 1, Weapon 3, reload rate"},
        {"Edit74", "Unit 2, Weapon 12, hit chance"},
        {"Edit76", "Unit 2, Shield HPs"},
        {"Edit78", "Unit 1, unit destroyed after"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(window.AccessibleText(row.field, QAccessible::Name), row.name) << row.field;
    }
}

}  // namespace
}  // namespace calc::battle
