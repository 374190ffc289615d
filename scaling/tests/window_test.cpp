#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "unit1.h"
#include "testing/window_harness.h"

namespace calc::scaling {
namespace {

using testkit::WindowHarness;

TEST(ScalingWindowGui, TabSkipsTheFrameAndWraps) {
    TForm1 form;
    WindowHarness window(form);
    EXPECT_EQ(window.TabChain("Edit1", 5),
              (std::vector<std::string>{"Edit2", "Edit3", "Edit4", "Button1", "Edit1"}));
}

TEST(ScalingWindowGui, TypingAndClickingShowsResult) {
    TForm1 form;
    WindowHarness window(form);
    window.Type("Edit1", "1");
    window.Type("Edit2", "13");
    window.Type("Edit4", "7");
    EXPECT_EQ(window.Click("Button1"), "");
    EXPECT_EQ(window.Text("Edit3"), "0.538461538461539");

    window.Type("Edit2", "abc");
    EXPECT_EQ(window.Click("Button1"), "'abc' ist kein gültiger Gleitkommawert.");
    EXPECT_EQ(window.Text("Edit3"), "0.538461538461539");
}

}  // namespace
}  // namespace calc::scaling
