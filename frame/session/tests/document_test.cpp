// SPDX-License-Identifier: GPL-3.0-or-later
// The document under a window: which file its texts belong to through Open,
// Undo, Redo and Save, the modified mark, and typing as undo steps.
#include <gtest/gtest.h>

#include <string>

#include "frame/files/input_set.h"
#include "frame/session/document.h"
#include "frame/testing/test_form.h"
#include "frame/testing/temp_folder.h"

namespace calc {
namespace {

class DocumentTest : public ::testing::Test {
protected:
    // An input set file holding a damage, written by a form of its own.
    std::string SavedSet(const std::string& name, const std::string& damage) {
        testkit::TestForm other;
        other.Field("weapon.damage").SetText(damage);
        const std::string path = folder.Path(name);
        SaveInputSetFile(other, testkit::kTestProgramInfo.executable, path);
        return path;
    }
    std::string DamageIn(const std::string& path) {
        testkit::TestForm read;
        LoadInputSetFile(read, testkit::kTestProgramInfo.executable, path);
        return read.Field("weapon.damage").Text();
    }
    std::string Damage() const { return form.Field("weapon.damage").Text(); }

    testkit::TempFolder folder;
    testkit::TestForm form;
    Document document{testkit::kTestProgramInfo, form};
};

// Open a, open b, undo: a's texts come back under a's name, and no Save, Undo
// or Redo after it writes one file's texts into the other.
TEST_F(DocumentTest, UndoingAnOpenBringsBackThePreviousFileAndItsName) {
    const std::string a = SavedSet("a.testset", "11");
    const std::string b = SavedSet("b.testset", "22");
    ASSERT_FALSE(document.Open(a));
    ASSERT_FALSE(document.Open(b));
    EXPECT_EQ(document.History().UndoLabel(), "Open b.testset");

    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(Damage(), "11");
    EXPECT_EQ(document.Path(), a);
    EXPECT_EQ(document.Title("Calc", document.Modified() ? "*" : ""), "a.testset - Calc");
    EXPECT_FALSE(document.Modified());
    form.Field("weapon.damage").SetText("12");
    ASSERT_FALSE(document.SaveTo(document.Path()));
    EXPECT_EQ(DamageIn(a), "12");
    EXPECT_EQ(DamageIn(b), "22");

    ASSERT_TRUE(document.Redo());
    EXPECT_EQ(Damage(), "22");
    EXPECT_EQ(document.Path(), b);
    ASSERT_FALSE(document.SaveTo(document.Path()));
    EXPECT_EQ(DamageIn(b), "22");

    ASSERT_TRUE(document.Undo());
    ASSERT_TRUE(document.Undo());  // the Open of a: a new document again
    EXPECT_EQ(Damage(), "0");
    EXPECT_EQ(document.Path(), "");
    EXPECT_EQ(document.Title("Calc", document.Modified() ? "*" : ""), "Calc");
    EXPECT_EQ(DamageIn(a), "12");
    EXPECT_EQ(DamageIn(b), "22");
}

// A file named on the command line starts the history: the first Ctrl+Z does
// not put the initial texts under its name.
TEST_F(DocumentTest, AFileOpenedAtTheStartHasNothingToUndo) {
    const std::string a = SavedSet("a.testset", "11");
    ASSERT_FALSE(document.OpenFirst(a));
    EXPECT_FALSE(document.History().CanUndo());
    EXPECT_FALSE(document.Undo());
    EXPECT_EQ(Damage(), "11");
    EXPECT_FALSE(document.Modified());
}

TEST_F(DocumentTest, AFailedOpenChangesNothing) {
    document.Typed("Edit1", "5");
    const std::string error = document.Open(folder.Path("missing.testset")).value_or("");
    EXPECT_NE(error, "");
    EXPECT_EQ(Damage(), "5");
    EXPECT_EQ(document.Path(), "");
    EXPECT_EQ(document.History().UndoLabel(), "Typing in weapon.damage");
}

TEST_F(DocumentTest, TheModifiedMarkFollowsTheSavedTextsThroughUndo) {
    EXPECT_EQ(document.Title("Calc", document.Modified() ? "*" : ""), "Calc");
    document.Typed("Edit1", "3");
    EXPECT_TRUE(document.MustAskBeforeDiscarding());
    ASSERT_FALSE(document.SaveTo(folder.Path("u.testset")));
    EXPECT_EQ(document.Title("Calc", document.Modified() ? "*" : ""), "u.testset - Calc");
    document.EndTyping();
    document.Typed("Edit1", "4");
    EXPECT_EQ(document.Title("Calc", document.Modified() ? "*" : ""), "u.testset* - Calc");
    document.Undo();
    EXPECT_FALSE(document.Modified());
    document.Undo();
    EXPECT_TRUE(document.Modified());  // before the save: the saved file still holds 3
    EXPECT_EQ(document.Path(), folder.Path("u.testset"));
}

// A file never pairs inputs with a result computed from others: a result the
// inputs no longer give is saved empty, while the window keeps showing it.
TEST_F(DocumentTest, SaveLeavesAStaleResultEmpty) {
    document.Typed("Edit1", "6");
    document.Typed("Edit2", "2");
    ASSERT_FALSE(form.Click("Button1"));
    ASSERT_FALSE(document.SaveTo(folder.Path("current.testset")));
    document.Typed("Edit1", "8");  // the 3 shown belongs to 6 now
    ASSERT_FALSE(document.SaveTo(folder.Path("stale.testset")));
    EXPECT_EQ(form.Field("output").Text(), "3");
    for (const auto& [name, output] : {std::pair{"current.testset", "3"}, std::pair{"stale.testset", ""}}) {
        testkit::TestForm read;
        LoadInputSetFile(read, testkit::kTestProgramInfo.executable, folder.Path(name));
        EXPECT_EQ(read.Field("output").Text(), output) << name;
    }
}

// Keystrokes in one field merge until the typing ends; typed and taken back leaves no step.
TEST_F(DocumentTest, TypingIsOneStepPerVisitToAField) {
    document.Typed("Edit1", "1");
    document.Typed("Edit1", "12");
    EXPECT_EQ(document.History().Count(), 1u);
    document.Typed("Edit2", "5");
    document.EndTyping();
    document.Typed("Edit2", "56");
    EXPECT_EQ(document.History().Count(), 3u);
    EXPECT_EQ(document.History().UndoLabel(), "Typing in weapon.reload");
    document.Undo();
    EXPECT_EQ(form.Field("weapon.reload").Text(), "5");
    document.Undo();
    document.Undo();
    EXPECT_EQ(Damage(), "0");
    EXPECT_FALSE(document.History().CanUndo());

    document.Redo();
    document.Typed("Edit3", "19");  // a new step ends the redo steps
    EXPECT_FALSE(document.History().CanRedo());
    document.Typed("Edit3", "1");
    EXPECT_EQ(document.History().Count(), 1u);
}

// Results a press wrote after a step are part of it: undo and redo keep them.
TEST_F(DocumentTest, ApplyIsOneStepAndRedoBringsBackTheResultsSinceIt) {
    document.Apply({{"weapon.damage", "6"}, {"Edit2", "2"}}, "Goal seek");
    ASSERT_FALSE(form.Click("Button1"));
    const std::string output = form.Field("output").Text();
    document.Undo();
    EXPECT_EQ(Damage(), "0");
    document.Redo();
    EXPECT_EQ(Damage(), "6");
    EXPECT_EQ(form.Field("output").Text(), output);
}

}  // namespace
}  // namespace calc
