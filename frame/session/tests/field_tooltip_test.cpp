// SPDX-License-Identifier: GPL-3.0-or-later
// A field's tooltip: the key, a cut text in whole, a stale result's press, and
// the program's note about a result, which a stale result never gets.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "frame/session/field_tooltip.h"
#include "frame/session/result_freshness.h"
#include "frame/testing/test_form.h"

namespace calc {
namespace {

std::string OutputNote(const TForm& form) {
    const std::string& text = form.Field("output").Text();
    if (text == "fail") {
        throw std::runtime_error("the press would fail");
    }
    return text == "0" ? std::string() : "Output is " + text;
}

constexpr ResultNote kNotes[] = {{"output", OutputNote}};
constexpr WindowLayout kNotedWindow{"Window Test", "Window Test Caption", 100, 60, 300, 180, testkit::kControls,
                                    testkit::kFields, {}, {}, kNotes};

class FieldTooltipTest : public ::testing::Test {
protected:
    std::string Tip(const char* field, FieldShown shown = {}) {
        freshness.Update(testkit::kTestProgramInfo, form);
        return FieldTooltip(form, form.Edit(field), freshness, shown);
    }
    testkit::TestForm form{kNotedWindow};
    ResultFreshness freshness;
};

TEST_F(FieldTooltipTest, NamesTheKeyAndTheWholeTextWhereTheFieldCutsIt) {
    form.Edit("Edit2").SetText("80.6666641235352");
    const struct {
        bool wholeText;
        const char* lengthHint;
        const char* tip;
    } cases[] = {
        {true, "", "weapon.reload"},
        {false, "", "weapon.reload\n80.6666641235352"},
        {false, "9 characters", "weapon.reload\n9 characters"},  // held in part: never the text itself
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Tip("Edit2", {c.wholeText, c.lengthHint}), c.tip);
    }
}

TEST_F(FieldTooltipTest, AStaleResultNamesItsPressInsteadOfTheProgramsNote) {
    form.Edit("Edit1").SetText("6");
    form.Edit("Edit2").SetText("2");
    ASSERT_FALSE(form.Click("Button1"));
    EXPECT_EQ(Tip("Edit4"), "output\nOutput is 3");
    form.Edit("Edit1").SetText("8");  // the 3 now belongs to other inputs
    EXPECT_EQ(Tip("Edit4", {.wholeText = false}), "output\n3\nOut of date: press Output to update");
}

TEST_F(FieldTooltipTest, ANoteThatFailsOrIsEmptyAddsNoLine) {
    // Current, as far as the tooltip is told.
    EXPECT_EQ(FieldTooltip(form, form.Edit("Edit4"), freshness, {}), "output");  // "0": nothing to say
    form.Edit("Edit4").SetText("fail");
    EXPECT_EQ(FieldTooltip(form, form.Edit("Edit4"), freshness, {}), "output");
}

}  // namespace
}  // namespace calc
