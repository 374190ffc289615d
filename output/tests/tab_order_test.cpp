// The real window: Tab leaves the weapon grid after row 8 and comes back for row 9.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "unit1.h"
#include "testing/window_harness.h"

namespace calc::output {
namespace {

using calc::testkit::WindowHarness;

TEST(OutputWindowTabs, TabFromWeaponEightGoesToTheAverageAndFromMaximumToWeaponNine) {
    TForm1 form;
    WindowHarness window(form);
    EXPECT_EQ(window.TabChain("Edit24", 1), std::vector<std::string>{"Edit25"});
    EXPECT_EQ(window.TabChain("Edit33", 1), std::vector<std::string>{"Edit34"});
}

TEST(OutputWindowTabs, FullRoundGoesThroughTheButtonAndWrapsToWeaponOne) {
    TForm1 form;
    WindowHarness window(form);
    std::vector<std::string> expected;
    for (int field = 2; field <= 27; ++field) {
        expected.push_back("Edit" + std::to_string(field));
    }
    expected.emplace_back("Button1");
    for (int field = 28; field <= 45; ++field) {
        expected.push_back("Edit" + std::to_string(field));
    }
    expected.emplace_back("Edit1");
    EXPECT_EQ(window.TabChain("Edit1", 46), expected);
}

TEST(OutputWindowClick, TypedWeaponGivesItsFiguresInTheWindow) {
    TForm1 form;
    WindowHarness window(form);
    window.Type("Edit43", "7");
    window.Type("Edit44", "1.5");
    window.Type("Edit45", "0.7");
    EXPECT_EQ(window.Click("Button1"), "");
    EXPECT_EQ(window.Text("Edit25"), "3.26666665077209");
    EXPECT_EQ(window.Text("Edit29"), "29.4000015258789");
    EXPECT_EQ(window.Text("Edit33"), "140");
}

}  // namespace
}  // namespace calc::output
