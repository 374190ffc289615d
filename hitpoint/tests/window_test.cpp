// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/testing/box_texts.h"
#include "frame/testing/window_harness.h"
#include "hitpoint/unit1.h"

namespace calc::hitpoint {
namespace {

using testkit::WindowHarness;

// Works the form through WindowHarness as a user would: tabbing, typing and clicking. The form is
// declared before the harness built on it, so it is destroyed after it. Click returns an empty
// string here when the press succeeded, and the error text otherwise.
TEST(HitPointWindowGui, TabRunsResultsThenPercentagesThenReloadAndWraps) {
    TForm1 form;
    WindowHarness window(form);
    const std::vector<std::string> expected = {
        "Edit2",  "Edit3",  "Edit4",  "Edit5",   "Edit6",  "Edit7",  "Edit8",
        "Edit9",  "Edit10", "Edit11", "Edit12",  "Edit13", "Button1", "Edit14",
        "Edit15", "Edit16", "Button2", "Button3", "Edit1",
    };
    EXPECT_EQ(window.TabChain("Edit1", 19), expected);
}

TEST(HitPointWindowGui, ButtonsComputeInTheWindow) {
    TForm1 form;
    WindowHarness window(form);
    window.Type("Edit1", "1000");
    // Edit11 holds the share for the row whose result is Edit5: 2.5 % of 1000 is 25.
    window.Type("Edit11", "2.5");
    EXPECT_EQ(window.Click("Button1"), "");
    EXPECT_EQ(window.Text("Edit5"), "25");

    window.Type("Edit14", "100");
    window.Type("Edit15", "8");
    EXPECT_EQ(window.Click("Button2"), "");
    EXPECT_EQ(window.Text("Edit16"), "12.5");

    // Replaces the 12.5 that Button2 wrote, so Button3 computes 100 / -4.
    window.Type("Edit16", "-4");
    EXPECT_EQ(window.Click("Button3"), "");
    EXPECT_EQ(window.Text("Edit15"), "-25");

    window.Type("Edit13", "x");
    EXPECT_EQ(window.Click("Button1"), testkit::ConvertErrorText("x"));
    EXPECT_EQ(window.Text("Edit5"), "25");
}

}  // namespace
}  // namespace calc::hitpoint
