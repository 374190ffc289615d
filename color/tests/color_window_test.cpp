// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "frame/testing/box_texts.h"
#include "color/unit1.h"
#include "frame/testing/window_harness.h"

namespace calc::color {
namespace {

using calc::testkit::WindowHarness;

// Edit2 and Edit5 take no part in the first press; Edit5 is typed afterwards because Button1
// writes to it.
TEST(ColorWindow, TypingAndClickingConvertsBothWays) {
    TForm1 form;
    WindowHarness window(form);
    window.Type("Edit1", "128");
    window.Type("Edit3", "255");
    // The harness returns the error box's text, so an empty string means no box appeared.
    EXPECT_EQ(window.Click("Button1"), "");
    EXPECT_EQ(window.Text("Edit4"), "0.501960813999176");
    EXPECT_EQ(window.Text("Edit6"), "1");
    window.Type("Edit5", "0.5");
    EXPECT_EQ(window.Click("Button2"), "");
    EXPECT_EQ(window.Text("Edit2"), "127.5");
}

// Eight steps cover the other five fields, the two buttons and the return to Edit1, which proves
// the wrap.
TEST(ColorWindow, TabRunsThroughTheFieldsAndBothButtonsThenWraps) {
    TForm1 form;
    WindowHarness window(form);
    EXPECT_EQ(window.TabChain("Edit1", 8),
              (std::vector<std::string>{"Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Button1", "Button2", "Edit1"}));
}

TEST(ColorWindow, AnErrorIsShownAndTheWindowStaysUsable) {
    TForm1 form;
    WindowHarness window(form);
    window.Type("Edit2", "green");
    EXPECT_EQ(window.Click("Button1"), testkit::ConvertErrorText("green"));
    // Still the initial text, since the failed press wrote nothing.
    EXPECT_EQ(window.Text("Edit5"), "0");
    // Correcting the field is enough; the same window then converts as usual.
    window.Type("Edit2", "51");
    EXPECT_EQ(window.Click("Button1"), "");
    EXPECT_EQ(window.Text("Edit5"), "0.200000002980232");
}

}  // namespace
}  // namespace calc::color

namespace calc::color {
namespace {

// Each field's name joins its group's caption with its component letter, because "G" or "B" alone
// would fit two fields.
TEST(ColorWindow, ScreenReadersHearWhatStandsBesideEachField) {
    TForm1 form;
    calc::testkit::WindowHarness window(form);
    EXPECT_EQ(window.AccessibleText("Edit2", QAccessible::Name), "Standard RGB values, G");
    EXPECT_EQ(window.AccessibleText("Edit6", QAccessible::Name), "A2 RGB values, B");
    EXPECT_EQ(window.AccessibleText("Edit6", QAccessible::Description), "Number field Edit6");
    EXPECT_EQ(window.AccessibleText("Button2", QAccessible::Name), "Convert A2 RGB values to standard RGB values");
}

}  // namespace
}  // namespace calc::color
