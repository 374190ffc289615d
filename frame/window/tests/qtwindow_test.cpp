// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <QScreen>

#include "frame/testing/box_texts.h"
#include "frame/window/qtwindow.h"

namespace calc {
namespace {

// A window with what the real ones have: labels, fields inside and outside a
// group box, a label the box covers, two buttons, tab orders out of creation order.
constexpr ControlLayout kControls[] = {
    {ControlKind::Label, "Label1", 8, 8, 60, 13, -1, "first"},
    {ControlKind::Label, "Hidden", 20, 110, 60, 13, -1, "covered"},
    {ControlKind::Edit, "Edit1", 8, 24, 65, 21, 1, "0"},
    {ControlKind::Edit, "Edit2", 80, 24, 65, 21, 0, "0"},
    {ControlKind::GroupBox, "GroupBox1", 8, 100, 200, 60, 3, "Box"},
    {ControlKind::Edit, "Edit3", 16, 20, 65, 21, 1, "0", "GroupBox1"},
    {ControlKind::Edit, "Edit4", 90, 20, 65, 21, 0, "0", "GroupBox1"},
    {ControlKind::Button, "Button1", 160, 24, 75, 25, 2, "Calculate"},
    {ControlKind::Button, "Button2", 240, 24, 75, 25, 4, "Fail"},
};
// The first text is the title that error messages get, the second the window's caption; the tests
// check them apart. The client area of 340 by 200 decides below which size the window has to
// scroll.
constexpr WindowLayout kWindow{"Frame Test", "Frame Test Window", 120, 80, 340, 200, kControls};

// The handlers are the least that tells the outcomes apart: Button1 reads, computes and writes,
// and fails if Edit1 holds no number; Button2 writes first and then always fails.
class TestForm : public TForm {
public:
    TestForm() : TForm(kWindow) {
        OnClick("Button1", [this] {
            // Counted before the field is read, so a click whose text does not convert counts as
            // well.
            ++clicks;
            // A quarter has a short exact decimal text for the inputs used here: 2 gives 0.5, 1
            // gives 0.25 and 1.5 gives 0.375.
            WriteNumberField(Edit("Edit2"), ToDouble(ReadNumberField(Edit("Edit1"))) / 4);
        });
        OnClick("Button2", [this] {
            // The write has to come before the throw: the error test looks for this 1.5 to show
            // that a failing handler keeps its earlier output.
            WriteNumberField(Edit("Edit3"), 1.5);
            throw EZeroDivide();
        });
    }
    int clicks = 0;
};

// Each test gets a fresh form in a shown, active window. Errors go into two lists instead of a
// message box, since a modal box would block the test at the click that caused it.
class WindowTest : public ::testing::Test {
protected:
    WindowTest() : window(form, [this](QWidget*, const QString& title, const QString& text) {
                       shownTitles << title;
                       shownTexts << text;
                   }) {
        ApplyCalculatorLook();
        window.show();
        // The tests read QApplication::focusWidget(), which is null while no window of the
        // application is active.
        window.activateWindow();
        // An EXPECT, because the ASSERT macros return from the function and so cannot stand in a
        // constructor.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    // The cast gives null for a control that is no line edit, and the callers use the result
    // unchecked: pass only names of Edit controls.
    QLineEdit* LineEdit(const char* name) { return qobject_cast<QLineEdit*>(window.Control(name)); }

    TestForm form;
    QStringList shownTitles;
    QStringList shownTexts;
    // Declared last, so it is destroyed first: it works on the form, and its error callback
    // appends to the two lists.
    CalculatorWindow window;
};

// The numbers are those of kControls and kWindow; a change there has to be repeated here.
TEST_F(WindowTest, CaptionGeometryAndStacking) {
    EXPECT_EQ(window.windowTitle(), "Frame Test Window");
    EXPECT_EQ(window.Control("Edit1")->geometry(), QRect(8, 24, 65, 21));
    EXPECT_EQ(window.Control("Button1")->geometry(), QRect(160, 24, 75, 25));
    // Inside the box, positions are relative to the box.
    EXPECT_EQ(window.Control("Edit3")->parentWidget(), window.Control("GroupBox1"));
    EXPECT_EQ(window.Control("Edit3")->pos(), QPoint(16, 20));
    // The box was created after the label, so it lies above and hides it.
    QWidget* canvas = window.Control("Hidden")->parentWidget();
    // The point lies in both the label (20..79, 110..122) and the box (8..207, 100..159). It also
    // lies above Edit3, which starts at y = 100 + 20 = 120; a lower point could hit that field
    // instead of the box.
    EXPECT_EQ(canvas->childAt(QPoint(25, 115)), window.Control("GroupBox1"));
    EXPECT_EQ(window.Control("GroupBox1")->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(window.Control("Label1")->focusPolicy(), Qt::NoFocus);
}

// Orders 0, 1 and 2 are Edit2, Edit1 and Button1. Order 3 is the box, which takes no focus itself
// but passes it through its own fields by their own orders, Edit4 (0) and then Edit3 (1). Button2
// (4) ends the round.
TEST_F(WindowTest, TabFollowsTabOrderIntoTheBoxAndWraps) {
    LineEdit("Edit2")->setFocus(Qt::OtherFocusReason);
    QStringList chain;
    // Six presses come back to Edit2; the seventh shows that the second round begins like the
    // first.
    for (int i = 0; i < 7; ++i) {
        // The key goes to whichever widget has the focus now, since each press moves it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        chain << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(chain, QStringList({"Edit1", "Button1", "Edit4", "Edit3", "Button2", "Edit2", "Edit1"}));
}

// Nothing here sets the focus, so it comes from showing the window. Edit2 has tab order 0 although
// Edit1 was created before it.
TEST_F(WindowTest, TheFirstFieldInTabOrderStartsFocusedWithItsTextSelected) {
    EXPECT_EQ(QApplication::focusWidget(), LineEdit("Edit2"));
    EXPECT_EQ(LineEdit("Edit2")->selectedText(), "0");
}

TEST_F(WindowTest, TabbingIntoAFieldSelectsItsWholeText) {
    // setText leaves nothing selected, so the selection checked below can only come from the Tab.
    LineEdit("Edit1")->setText("123.5");
    LineEdit("Edit2")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(LineEdit("Edit2"), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), LineEdit("Edit1"));
    EXPECT_EQ(LineEdit("Edit1")->selectedText(), "123.5");
}

// A QLineEdit cuts its text at 32767 characters unless its limit is raised; 100000 is well past
// that.
TEST_F(WindowTest, FieldsTakeLongTexts) {
    const QString longText(100000, QChar('7'));
    LineEdit("Edit1")->setText(longText);
    EXPECT_EQ(LineEdit("Edit1")->text().size(), longText.size());
}

// The keys that must do nothing come first, while the click count is still 0; Space then proves
// that the same button does react to a key.
TEST_F(WindowTest, EnterAndEscPressNothingSpaceClicksTheFocusedButton) {
    LineEdit("Edit1")->setText("2");
    LineEdit("Edit1")->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(LineEdit("Edit1"), Qt::Key_Return);
    QTest::keyClick(LineEdit("Edit1"), Qt::Key_Enter);
    QTest::keyClick(LineEdit("Edit1"), Qt::Key_Escape);
    auto* button = qobject_cast<QPushButton*>(window.Control("Button1"));
    button->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Escape);
    EXPECT_EQ(form.clicks, 0);
    // In a dialog, Enter presses a default or auto-default button, so both properties have to be
    // off.
    EXPECT_FALSE(button->isDefault());
    EXPECT_FALSE(button->autoDefault());
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(form.clicks, 1);
    // The 2 typed at the start, divided by 4.
    EXPECT_EQ(LineEdit("Edit2")->text(), "0.5");
}

// Three clicks in a row: a text that does not convert, a handler that throws after writing, and a
// good one, which shows that the form still works after errors.
TEST_F(WindowTest, AnErrorShowsTheTitleAndKeepsWhatWasWritten) {
    LineEdit("Edit1")->setText("oops");
    QTest::mouseClick(window.Control("Button1"), Qt::LeftButton);
    EXPECT_EQ(shownTitles, QStringList{"Frame Test"});
    EXPECT_EQ(shownTexts, QStringList{"'oops' ist kein gültiger Gleitkommawert."});
    QTest::mouseClick(window.Control("Button2"), Qt::LeftButton);
    EXPECT_EQ(shownTexts.last(), "Gleitkommadivision durch Null.");
    EXPECT_EQ(LineEdit("Edit3")->text(), "1.5");  // written before the fault
    LineEdit("Edit1")->setText("1");
    QTest::mouseClick(window.Control("Button1"), Qt::LeftButton);
    EXPECT_EQ(LineEdit("Edit2")->text(), "0.25");
    // Still the two messages from before: the good click added none.
    EXPECT_EQ(shownTexts.size(), 2);
}

TEST_F(WindowTest, ASmallerWindowScrolls) {
    window.resize(120, 60);
    // Lets pending events run, so that the scroll bars match the new size before they are checked.
    QTest::qWait(10);
    EXPECT_TRUE(window.horizontalScrollBar()->isVisible());
    EXPECT_TRUE(window.verticalScrollBar()->isVisible());
    window.resize(600, 400);
    QTest::qWait(10);
    EXPECT_FALSE(window.horizontalScrollBar()->isVisible());
}

// The separator is taken from the environment when the event arrives, so each change of LC_ALL is
// followed by an event sent by hand. The checks are EXPECTs, which do not return early, so a
// mismatch still reaches the last line that puts LC_ALL back.
TEST_F(WindowTest, ALocaleChangeRereadsTheSeparator) {
    const QByteArray saved = qgetenv("LC_ALL");
    qputenv("LC_ALL", "de_DE.UTF-8");
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(&window, &change);
    EXPECT_EQ(form.Settings().decimalSeparator, ",");
    LineEdit("Edit1")->setText("1,5");
    QTest::mouseClick(window.Control("Button1"), Qt::LeftButton);
    // 1.5 / 4 = 0.375: the comma is used for reading the input and for writing the result.
    EXPECT_EQ(LineEdit("Edit2")->text(), "0,375");
    qputenv("LC_ALL", "C");
    QApplication::sendEvent(&window, &change);
    EXPECT_EQ(form.Settings().decimalSeparator, ".");
    qputenv("LC_ALL", saved);
}

TEST_F(WindowTest, RenderShowsTheCurrentTexts) {
    // Set on the form, not on the widget: after Render the widget has to show it too.
    form.Edit("Edit4").SetText("42");
    const QImage image = window.Render();
    EXPECT_EQ(LineEdit("Edit4")->text(), "42");
    EXPECT_GE(image.width(), 300);
    EXPECT_GE(image.height(), 160);
}

// A 10 MB text that is no number: the message handed to the box (as the headless
// error line gets it) quotes it whole; the box shows it cut, and stays small.
TEST_F(WindowTest, AHugeFieldTextIsQuotedWholeAndShownCut) {
    // Ten million digits alone would still read as a number; the x appended below makes the
    // conversion fail.
    const std::string huge(10'000'000, '1');
    form.Edit("Edit1").SetText(huge + "x");
    window.Render();
    QTest::mouseClick(window.Control("Button1"), Qt::LeftButton);
    ASSERT_EQ(shownTexts.size(), 1);
    EXPECT_EQ(shownTexts.first().toStdString(), testkit::ConvertErrorText(huge + "x"));
    EXPECT_EQ(form.Edit("Edit1").Text().size(), huge.size() + 1);
    // The field that failed has the focus, its whole text selected.
    EXPECT_EQ(QApplication::focusWidget(), LineEdit("Edit1"));

    QString boxText;
    int boxWidth = 0;
    // Queued before the call that blocks, and run by the box's own event loop. The click on OK
    // ends that loop; without it ShowErrorBox would not return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        boxText = box->text();
        boxWidth = box->width();
        box->button(QMessageBox::Ok)->click();
    });
    ShowErrorBox(nullptr, "Frame Test", shownTexts.first());
    // The cut takes out digits but keeps the end of the quoted text and the words after it, which
    // the next check looks for.
    EXPECT_LT(boxText.size(), 120);
    EXPECT_TRUE(boxText.endsWith("1x' ist kein gültiger Gleitkommawert.")) << boxText.toStdString();
    EXPECT_LE(boxWidth, QApplication::primaryScreen()->availableGeometry().width());
}

// The real box: captured from a timer, since exec() blocks.
TEST(ErrorBox, IsModalWithTheStopIconOneOkButtonAndTheTitle) {
    QString title;
    QString text;
    // This and the other start values differ from the expected ones, so the test cannot pass if
    // the timer never reads the box.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = static_cast<int>(box->buttons().size());
        format = box->textFormat();
        box->button(QMessageBox::Ok)->click();
    });
    // Holds a tag and an entity, which rich text would turn into a bold 1 and a plain "<".
    ShowErrorBox(nullptr, "Frame Test", "'<b>1</b>&lt;' ist kein gültiger Gleitkommawert.");
    EXPECT_EQ(title, "Frame Test");
    EXPECT_EQ(text, "'<b>1</b>&lt;' ist kein gültiger Gleitkommawert.");
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(format, Qt::PlainText);  // shown as typed, not as markup
}

// A short message under a long title: the box is as wide as its title needs.
TEST(ErrorBox, IsWideEnoughForItsTitle) {
    int width = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        width = box->width();
        box->button(QMessageBox::Ok)->click();
    });
    ShowErrorBox(nullptr, "Color Calculator: a long title", "x.");
    // The message "x." is far too short to set the width, so only the title can account for it.
    EXPECT_GE(width, QFontMetrics(QApplication::font()).horizontalAdvance("Color Calculator: a long title") + 100);
}

}  // namespace
}  // namespace calc
