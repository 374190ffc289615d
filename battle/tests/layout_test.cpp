// The window's layout table against the rules its rows follow.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "unit1.h"

namespace calc::battle {
namespace {

struct Box {
    int left, top, width, height;
    bool operator==(const Box&) const = default;
};

Box BoxOf(const TControl& control) {
    const ControlLayout& layout = control.Layout();
    return {layout.left, layout.top, layout.width, layout.height};
}

std::string EditName(int number) { return "Edit" + std::to_string(number); }

class BattleLayout : public ::testing::Test {
protected:
    const ControlLayout& LayoutOf(const std::string& name) const { return form_.Find(name)->Layout(); }
    TForm1 form_;
};

TEST_F(BattleLayout, WindowAndControlCounts) {
    const WindowLayout& window = form_.Layout();
    EXPECT_EQ(window.applicationTitle, "Battle Calculator");
    EXPECT_EQ(window.caption, "Battle Calculator");
    EXPECT_EQ((Box{window.left, window.top, window.width, window.height}), (Box{195, 117, 645, 605}));
    std::map<ControlKind, int> counts;
    for (const auto& control : form_.Controls()) {
        ++counts[control->Layout().kind];
    }
    EXPECT_EQ(counts[ControlKind::Label], 38);
    EXPECT_EQ(counts[ControlKind::Edit], 80);
    EXPECT_EQ(counts[ControlKind::Button], 1);
    EXPECT_EQ(counts[ControlKind::GroupBox], 0);
}

TEST_F(BattleLayout, EveryFieldStartsAtZeroInTabOrder) {
    for (int n = 1; n <= 80; ++n) {
        const ControlLayout& layout = LayoutOf(EditName(n));
        EXPECT_EQ(layout.kind, ControlKind::Edit) << n;
        EXPECT_EQ(layout.width, 65) << n;
        EXPECT_EQ(layout.height, 21) << n;
        EXPECT_EQ(layout.text, "0") << n;
        EXPECT_EQ(layout.tabOrder, n <= 76 ? n - 1 : n) << n;  // Button1 takes 76
        EXPECT_TRUE(layout.parent.empty()) << n;
    }
    EXPECT_EQ(LayoutOf("Button1").tabOrder, 76);
    for (const auto& control : form_.Controls()) {
        if (control->Layout().kind == ControlKind::Label) {
            EXPECT_EQ(control->Layout().tabOrder, -1) << control->Name();
            EXPECT_EQ(control->Layout().height, 13) << control->Name();
        }
    }
}

TEST_F(BattleLayout, WeaponRows) {
    const int unit1Labels[] = {9, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
    const int unit2Labels[] = {10, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32};
    for (int k = 1; k <= 12; ++k) {
        SCOPED_TRACE("weapon " + std::to_string(k));
        const int top = 64 + 24 * k;
        const int labelWidth = k <= 9 ? 50 : 56;
        const std::string caption = "Weapon " + std::to_string(k);
        const auto index = static_cast<std::size_t>(k - 1);
        const ControlLayout& label1 = LayoutOf("Label" + std::to_string(unit1Labels[index]));
        const ControlLayout& label2 = LayoutOf("Label" + std::to_string(unit2Labels[index]));
        EXPECT_EQ(label1.text, caption);
        EXPECT_EQ(label2.text, caption);
        EXPECT_EQ((Box{label1.left, label1.top, label1.width, label1.height}), (Box{24, top, labelWidth, 13}));
        EXPECT_EQ((Box{label2.left, label2.top, label2.width, label2.height}), (Box{352, top, labelWidth, 13}));
        for (int column = 0; column < 3; ++column) {
            EXPECT_EQ(BoxOf(*form_.Find(EditName(3 * k - 2 + column))), (Box{96 + 64 * column, top, 65, 21}));
            EXPECT_EQ(BoxOf(*form_.Find(EditName(3 * k + 36 + column))), (Box{416 + 64 * column, top, 65, 21}));
        }
    }
}

struct Placed {
    const char* name;
    Box box;
    const char* text;
};

TEST_F(BattleLayout, HeadingsHitPointsButtonAndResults) {
    const Placed rows[] = {
        {"Label1", {160, 16, 62, 13}, "Unit 1 values"},
        {"Label2", {480, 16, 62, 13}, "Unit 2 values"},
        {"Label3", {96, 64, 38, 13}, "damage"},
        {"Label4", {160, 64, 50, 13}, "reload rate"},
        {"Label5", {224, 64, 50, 13}, "hit chance"},
        {"Label6", {416, 64, 38, 13}, "damage"},
        {"Label7", {480, 64, 50, 13}, "reload rate"},
        {"Label8", {544, 64, 50, 13}, "hit chance"},
        {"Label33", {24, 392, 41, 13}, "Hull HPs"},
        {"Edit37", {96, 392, 65, 21}, "0"},
        {"Label35", {24, 416, 52, 13}, "Shield HPs"},
        {"Edit38", {96, 416, 65, 21}, "0"},
        {"Label34", {352, 392, 41, 13}, "Hull HPs"},
        {"Edit75", {416, 392, 65, 21}, "0"},
        {"Label36", {352, 416, 52, 13}, "Shield HPs"},
        {"Edit76", {416, 416, 65, 21}, "0"},
        {"Button1", {232, 448, 89, 33}, "Calculate"},
        {"Label37", {248, 520, 85, 13}, "shields down after"},
        {"Label38", {248, 544, 90, 13}, "unit destroyed after"},
        {"Edit77", {152, 520, 65, 21}, "0"},
        {"Edit78", {152, 544, 65, 21}, "0"},
        {"Edit79", {360, 520, 65, 21}, "0"},
        {"Edit80", {360, 544, 65, 21}, "0"},
    };
    for (const Placed& row : rows) {
        SCOPED_TRACE(row.name);
        const TControl* control = form_.Find(row.name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(BoxOf(*control), row.box);
        EXPECT_EQ(control->Layout().text, row.text);
    }
}

}  // namespace
}  // namespace calc::battle
