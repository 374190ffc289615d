// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include "frame/window/field_edit.h"
#include "frame/window/qtwindow.h"

namespace calc {
namespace {

// A text far beyond what the field lays out: the field keeps it whole.
class LongFieldTest : public ::testing::Test {
protected:
    // The checks in the constructor are EXPECT because gtest's ASSERT returns from the function,
    // which a constructor does not allow. The field is shown and focused before a test sends it
    // keys.
    LongFieldTest() : longText(1'000'000, QChar('1')) {
        field.SetFullText(longText);
        field.show();
        field.setFocus();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&field));
    }
    QString longText;
    FieldEdit field{QString()};
};

// text() gives just the head that the line edit lays out, and FullText() the whole million
// characters. The tooltip is set while the field is cut.
TEST_F(LongFieldTest, ShowsTheHeadAndKeepsTheWholeText) {
    EXPECT_TRUE(field.IsElided());
    EXPECT_EQ(field.text().size(), FieldEdit::kShownLength);
    EXPECT_EQ(field.FullText(), longText);
    EXPECT_FALSE(field.toolTip().isEmpty());
}

// An edit in the head is joined to the part that is not shown: one key makes 1,000,001 characters,
// not the shown length plus one.
TEST_F(LongFieldTest, TypingInsideTheHeadKeepsTheRest) {
    field.setCursorPosition(0);
    QTest::keyClicks(&field, "-");
    EXPECT_EQ(field.FullLength(), longText.size() + 1);
    EXPECT_TRUE(field.FullText().startsWith("-111"));
}

// Selecting the whole shown head stands for the whole text, so no hidden tail may remain behind
// the 5. The field is then no longer cut and its tooltip goes.
TEST_F(LongFieldTest, TypingOverTheWholeSelectionReplacesTheWholeText) {
    field.selectAll();
    QTest::keyClicks(&field, "5");
    EXPECT_FALSE(field.IsElided());
    EXPECT_EQ(field.FullText(), "5");
    EXPECT_TRUE(field.toolTip().isEmpty());
}

TEST_F(LongFieldTest, CopyOfTheWholeSelectionCopiesTheWholeText) {
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().size(), longText.size());
}

// The cursor stands between the 1 and the 2, so the result is 1, then 50,000 sevens, then 2:
// 50,002 characters that start with 177 and end with 772.
TEST(FieldEdit, PastingALongTextKeepsItWholeAndShort) {
    FieldEdit field("12");
    field.show();
    field.setFocus();
    field.setCursorPosition(1);
    QApplication::clipboard()->setText(QString(50'000, QChar('7')));
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field.FullLength(), 50'002);
    EXPECT_TRUE(field.FullText().startsWith("177"));
    EXPECT_TRUE(field.FullText().endsWith("772"));
    EXPECT_EQ(field.text().size(), FieldEdit::kShownLength);
    QApplication::clipboard()->setText("3");
    // The field is cut at this point, so this paste also has to replace the part that is not
    // shown.
    field.selectAll();
    QTest::keyClick(&field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field.FullText(), "3");
}

// The quoted text is shortened in its middle with an ellipsis (U+2026). Both quotes, some digits
// at either end and the whole sentence after them stay readable.
TEST(ErrorBoxText, ALongQuotedFieldTextIsCutInTheBoxOnly) {
    const QString whole = "'" + QString(10'000'000, QChar('1')) + "' ist kein gültiger Gleitkommawert.";
    const QString shown = ErrorBoxDisplayText(whole);
    EXPECT_LT(shown.size(), 120);
    EXPECT_TRUE(shown.startsWith("'1111"));
    EXPECT_TRUE(shown.endsWith("1111' ist kein gültiger Gleitkommawert."));
    EXPECT_TRUE(shown.contains(QChar(0x2026)));
    // Texts that are short enough come back unchanged, among them one with 57 characters between
    // the quotes and one that quotes nothing.
    for (const QString& kept : {QString("'12a' ist kein gültiger Gleitkommawert."), QString("Gleitkommaüberlauf."),
                                QString("'") + QString(57, 'x') + "' ist kein gültiger Gleitkommawert."}) {
        EXPECT_EQ(ErrorBoxDisplayText(kept), kept);
    }
}

}  // namespace
}  // namespace calc
