// SPDX-License-Identifier: GPL-3.0-or-later
// A result left from other inputs is marked and copied empty, as saving leaves it.
#include <gtest/gtest.h>

#include <string>

#include "frame/session/document.h"
#include "frame/session/result_freshness.h"
#include "frame/testing/test_form.h"

namespace calc {
namespace {

// Checks when a shown result counts as out of date and that a copy then leaves it out. SetUp types
// 6 and 2 and presses Button1, which leaves 3 in the output. Update has to run after a change and
// before the staleness questions, while Copied works from the form alone and needs no Update.
class FreshnessTest : public ::testing::Test {
protected:
    void SetUp() override {
        document.Typed("Edit1", "6");
        document.Typed("Edit2", "2");
        ASSERT_FALSE(form.Click("Button1"));
    }
    std::string Copied() const { return CopiedCurrentRows(testkit::kTestProgramInfo, form); }

    testkit::TestForm form;
    Document document{testkit::kTestProgramInfo, form};
    ResultFreshness freshness;
};

TEST_F(FreshnessTest, AResultIsCurrentUntilItsInputsChange) {
    freshness.Update(testkit::kTestProgramInfo, form);
    EXPECT_TRUE(freshness.StaleResults().empty());
    // Cells are separated by tabs and no input here starts with 3, so a tab followed by 3 can only
    // be the output.
    EXPECT_NE(Copied().find("\t3"), std::string::npos) << Copied();

    const struct {
        const char* what;
        void (*change)(Document&);
    } changes[] = {
        {"typing", [](Document& d) { d.Typed("Edit1", "7"); }},
        {"undo", [](Document& d) { d.Undo(); }},
        {"a failed press", [](Document& d) { d.Typed("Edit3", "x"); (void)d.Form().Click("Button1"); }},
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(change.what);
        // Each change gets a form and document of its own, so no case starts from the texts or
        // undo steps of the one before.
        testkit::TestForm other;
        Document changed{testkit::kTestProgramInfo, other};
        changed.Typed("Edit1", "6");
        changed.EndTyping();
        changed.Typed("Edit2", "2");
        ASSERT_FALSE(other.Click("Button1"));
        // Closes the typing in Edit2, so the change under test begins a step of its own.
        changed.EndTyping();
        change.change(changed);
        freshness.Update(testkit::kTestProgramInfo, other);
        EXPECT_TRUE(freshness.IsStale("Edit4"));
        EXPECT_EQ(freshness.Note("Edit4"), "Out of date: press Output to update");
        EXPECT_EQ(other.Field("output").Text(), "3");  // shown as it was, greyed
        const std::string copied = CopiedCurrentRows(testkit::kTestProgramInfo, other);
        EXPECT_EQ(copied.find("\t3"), std::string::npos) << copied;
    }
}

TEST_F(FreshnessTest, AnEmptyResultIsNeverStale) {
    form.Field("output").SetText("");
    // The inputs now differ from those of the press, so only the empty text keeps the output from
    // being stale.
    document.Typed("Edit1", "8");
    freshness.Update(testkit::kTestProgramInfo, form);
    EXPECT_FALSE(freshness.IsStale("Edit4"));
    EXPECT_EQ(freshness.Note("Edit4"), "");
}

}  // namespace
}  // namespace calc
