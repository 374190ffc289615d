// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "frame/testing/box_texts.h"
#include "frame/testing/window_harness.h"
#include "crewloss/unit1.h"

namespace calc::crewloss {
namespace {

using calc::testkit::WindowHarness;

// Drives the window as a user does, by tabbing, typing and clicking, and compares the shown texts
// with the form's tab order and figures.
TEST(CrewLossWindowGui, TabSkipsTheGroupBoxesAndWraps) {
    TForm1 form;
    WindowHarness window(form);
    // GroupBox1 holds tab position 9, between Button1 at 8 and Edit8 at 10, so it must be stepped
    // over.
    EXPECT_EQ(window.TabChain("Edit7", 2), (std::vector<std::string>{"Button1", "Edit8"}));
    EXPECT_EQ(window.TabChain("Edit13", 1), (std::vector<std::string>{"Edit1"}));
}

TEST(CrewLossWindowGui, TypingAndClickingShowsBothColumns) {
    TForm1 form;
    WindowHarness window(form);
    const char* inputs[] = {"100", "0", "50", "0.5", "1", "4", "0.8"};
    for (int i = 0; i < 7; ++i) {
        window.Type("Edit" + std::to_string(i + 1), inputs[i]);
    }
    EXPECT_EQ(window.Click("Button1"), "");
    EXPECT_EQ(window.Text("Edit10"), "140");
    EXPECT_EQ(window.Text("Edit13"), "280");
    // An emptied input makes the click fail, and the earlier 280 must stay.
    window.Type("Edit6", "");
    EXPECT_EQ(window.Click("Button1"), testkit::ConvertErrorText(""));
    EXPECT_EQ(window.Text("Edit13"), "280");
}

}  // namespace
}  // namespace calc::crewloss
