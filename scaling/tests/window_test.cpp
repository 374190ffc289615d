// SPDX-License-Identifier: GPL-3.0-or-later
// The real window: the focus order and a click, through Qt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/testing/box_texts.h"
#include "scaling/unit1.h"
#include "frame/testing/window_harness.h"

namespace calc::scaling {
namespace {

using testkit::WindowHarness;

// Drives the form through a window harness, by Tab order and by typing and clicking, and compares
// what the window then shows. The form is declared before its harness in each test, so it outlives
// it.
std::string NameOf(const TEdit& field) { return std::string(field.Name()); }

// Row by row, the frame around the result skipped.
TEST(ScalingWindowGui, TabSkipsTheFrameAndWraps) {
    TForm1 form;
    WindowHarness window(form);
    // Five steps are four other stops and the return to the start, which proves the wrap.
    EXPECT_EQ(window.TabChain(NameOf(form.scaleSod), 5),
              (std::vector<std::string>{NameOf(form.unitSize), NameOf(form.newScaleSod), NameOf(form.newUnitSize),
                                        "Button1", NameOf(form.scaleSod)}));
}

TEST(ScalingWindowGui, TypingAndClickingShowsResult) {
    TForm1 form;
    WindowHarness window(form);
    window.Type(form.scaleSod.Name(), "1");
    window.Type(form.unitSize.Name(), "13");
    window.Type(form.newUnitSize.Name(), "7");
    EXPECT_EQ(window.Click("Button1"), "");
    EXPECT_EQ(window.Text(form.newScaleSod.Name()), "0.538461538461539");

    // Only the unit size changes; the failed click returns its message and the earlier result
    // stays on display.
    window.Type(form.unitSize.Name(), "abc");
    EXPECT_EQ(window.Click("Button1"), testkit::ConvertErrorText("abc"));
    EXPECT_EQ(window.Text(form.newScaleSod.Name()), "0.538461538461539");
}

}  // namespace
}  // namespace calc::scaling
