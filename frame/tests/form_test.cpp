// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "frame/form/form.h"
#include "frame/testing/box_texts.h"

namespace calc {
namespace {

// Checks how a form carries texts between its edit fields and a button's handler, how a fault in
// the handler becomes the text of an error box, and how controls get accessible names. Tests set
// field texts, call Click, which returns the error text or nullopt, and then look at which fields
// changed. A second layout, further down, places labels around fields so that their positions
// decide the names.
constexpr ControlLayout kControls[] = {
    {ControlKind::Label, "Label1", 8, 8, 40, 13, -1, "value"},
    {ControlKind::Edit, "Edit1", 8, 24, 65, 21, 0, "0"},
    {ControlKind::Edit, "Edit2", 8, 48, 65, 21, 1, "0"},
    {ControlKind::Edit, "Edit3", 8, 72, 65, 21, 2, "0"},
    {ControlKind::Button, "Button1", 80, 24, 75, 25, 3, "Go"},
};
constexpr WindowLayout kWindow{"Test Calculator", "Test Window", 0, 0, 200, 150, kControls};

// Reads Edit1, writes it doubled into Edit2, then reads Edit3 and writes it into
// Edit3: a failure in the second read must keep Edit2's new text.
class TestForm : public TForm {
public:
    TestForm() : TForm(kWindow) {
        OnClick("Button1", [this] {
            const double first = ToDouble(ReadNumberField(Edit("Edit1")));
            WriteNumberField(Edit("Edit2"), first * 2);
            const double third = ToDouble(ReadNumberField(Edit("Edit3")));
            WriteNumberField(Edit("Edit3"), third);
        });
    }
};

// The last byte decides: '.' is 0x2E, so ',' (0x2C) and '-' (0x2D) get no period while '/' (0x2F)
// does. The last byte of "ü" is 0xBC, which counts as above only when compared as unsigned. An
// empty message stays empty.
TEST(ErrorDisplayText, AppendsAPeriodOnlyAfterCharactersAboveIt) {
    const struct {
        std::string message;
        std::string shown;
    } cases[] = {
        {testkit::MessageOf(testkit::kOverflowText), testkit::kOverflowText},
        {testkit::MessageOf(testkit::ConvertErrorText("")), testkit::ConvertErrorText("")},
        {"", ""},
        {"done.", "done."},
        {"stop!", "stop!"},
        {"a,", "a,"},
        {"a-", "a-"},
        {"(a)", "(a)"},
        {"a ", "a "},
        {"a/", "a/."},   // '/' is above '.'
        {"a1", "a1."},
        {"größe ü", "größe ü."},  // a multi-byte last character counts as above '.'
    };
    for (const auto& row : cases) {
        EXPECT_EQ(ErrorDisplayText(row.message), row.shown) << row.message;
    }
}

TEST(Form, ControlsKeepTheirTableOrderAndInitialTexts) {
    TestForm form;
    ASSERT_EQ(form.Controls().size(), 5u);
    EXPECT_EQ(form.Controls()[1]->Name(), "Edit1");
    EXPECT_EQ(form.Edit("Edit3").Text(), "0");
    // FindEdit answers null both for a control of another kind and for an unknown name, while Edit
    // throws.
    EXPECT_EQ(form.FindEdit("Label1"), nullptr);
    EXPECT_EQ(form.FindEdit("Edit9"), nullptr);
    EXPECT_THROW(form.Edit("Button1"), std::out_of_range);
    EXPECT_TRUE(form.HasHandler("Button1"));
    EXPECT_FALSE(form.HasHandler("Edit1"));
}

TEST(Form, AFailingReadKeepsEarlierWritesAndLaterFieldsUntouched) {
    TestForm form;
    form.Edit("Edit1").SetText("2,5");
    form.Settings().decimalSeparator = ",";
    form.Edit("Edit3").SetText(" x ");
    // The separator is set after the text but before the click, which is when the text is read:
    // "2,5" becomes 2.5 and Edit2 gets "5". The second read then fails, and its message quotes the
    // blanks around x too.
    EXPECT_EQ(form.Click("Button1"), testkit::ConvertErrorText(" x "));
    EXPECT_EQ(form.Edit("Edit2").Text(), "5");
    EXPECT_EQ(form.Edit("Edit3").Text(), " x ");
}

TEST(Form, AValueBeyondDoubleFaultsWhenHeldAsDouble) {
    TestForm form;
    form.Edit("Edit1").SetText("1e500");
    // "old" is no number, so a write to Edit2 could not go unnoticed.
    form.Edit("Edit2").SetText("old");
    EXPECT_EQ(form.Click("Button1"), testkit::kOverflowText);
    EXPECT_EQ(form.Edit("Edit2").Text(), "old");
}

TEST(Form, TheNextClickComputesAfresh) {
    TestForm form;
    form.Edit("Edit1").SetText("");
    EXPECT_EQ(form.Click("Button1"), testkit::ConvertErrorText(""));
    form.Edit("Edit1").SetText("1.25");
    EXPECT_EQ(form.Click("Button1"), std::nullopt);
    EXPECT_EQ(form.Edit("Edit2").Text(), "2.5");
}

TEST(Form, IntegerFieldsAreWrittenInPlainDecimal) {
    TestForm form;
    // The lowest value is written as a subtraction because 2147483648, to which a minus sign would
    // be applied, does not fit a 32-bit int.
    const struct {
        std::int32_t value;
        const char* text;
    } cases[] = {{0, "0"}, {-7, "-7"}, {2147483647, "2147483647"}, {-2147483647 - 1, "-2147483648"}};
    for (const auto& row : cases) {
        WriteIntegerField(form.Edit("Edit1"), row.value);
        EXPECT_EQ(form.Edit("Edit1").Text(), row.text);
    }
}

TEST(Form, ADuplicateControlNameIsRejected) {
    static constexpr ControlLayout twice[] = {
        {ControlKind::Edit, "Edit1", 0, 0, 10, 10, 0, "0"},
        {ControlKind::Edit, "Edit1", 0, 0, 10, 10, 1, "0"},
    };
    // Both tables are static because a constexpr layout can refer only to objects with static
    // storage.
    static constexpr WindowLayout window{"t", "t", 0, 0, 10, 10, twice};
    // The braces matter: with round brackets the statement would declare a variable named window
    // instead of building a form from it.
    EXPECT_THROW(TForm{window}, std::logic_error);
}

}  // namespace
}  // namespace calc

namespace calc {
namespace {

// Row labels on either side (the nearer wins), a column heading above, a box
// caption around, and a label that a later box hides.
constexpr ControlLayout kDescribed[] = {
    {ControlKind::Label, "Heading", 100, 8, 60, 13, -1, "damage"},
    {ControlKind::Label, "Row", 8, 28, 50, 13, -1, "Weapon 1"},
    {ControlKind::Label, "RightOfSecond", 260, 28, 50, 13, -1, "reloadRate"},
    {ControlKind::Label, "Hidden", 332, 110, 60, 13, -1, "covered"},
    {ControlKind::Edit, "Near", 100, 24, 65, 21, 0, "0"},
    {ControlKind::Edit, "Far", 180, 24, 65, 21, 1, "0"},
    {ControlKind::GroupBox, "Box", 320, 90, 200, 60, 2, "Shields up"},
    {ControlKind::Label, "InBox", 80, 16, 60, 13, -1, "per shot", "Box"},
    {ControlKind::Edit, "Result", 328, 104, 60, 21, 3, "0"},
    {ControlKind::Edit, "Alone", 600, 400, 60, 21, 4, "0"},
    {ControlKind::Button, "Button1", 300, 300, 60, 21, 5, "===>"},
};
constexpr WindowLayout kDescribedWindow{"t", "t", 0, 0, 700, 500, kDescribed};

class DescribedForm : public TForm {
public:
    DescribedForm() : TForm(kDescribedWindow) { Describe("Button1", "Convert"); }
};

// Near has "Weapon 1" 42 to its left and "damage" just above. Far starts at 180, right of the
// heading's end at 160, and its right-hand label is 15 away. InBox is placed relative to Box, so
// it stands at 400, 106, which is 12 right of Result.
TEST(Form, AccessibleNamesComeFromWhatStandsBesideAField) {
    const DescribedForm form;
    const struct {
        const char* control;
        const char* name;
    } cases[] = {
        {"Near", "Weapon 1, damage"},
        {"Far", "reloadRate"},                 // the right-hand label is nearer
        {"Result", "Shields up: per shot"},    // not the hidden label at the same place
        {"Alone", "Alone"},                    // nothing beside it: its own name
        {"Button1", "Convert"},                // described by the window
    };
    for (const auto& row : cases) {
        EXPECT_EQ(form.AccessibleName(*form.Find(row.control)), row.name) << row.control;
    }
}

}  // namespace
}  // namespace calc
