// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QStatusBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QHelpEvent>
#include <QUrl>

#include <memory>

#include "frame/window/chart_provider.h"
#include "frame/window/field_edit.h"
#include "frame/window/tests/isolated_settings.h"
#include "frame/testing/temp_folder.h"
#include "frame/window/main_window.h"
#include "frame/window/tests/window_test_form.h"
#include "frame/window/help_dialogs.h"

// gtest finds PrintTo through the namespace of the argument's type, so the two functions must
// stand where QString and QStringList do. The macros open that namespace when Qt was built with
// one and expand to nothing otherwise.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& texts, std::ostream* out) { *out << '[' << texts.join("|").toStdString() << ']'; }
QT_END_NAMESPACE

namespace calc {
namespace {

using testkit::TestForm;

// Stands in for a program's chart and counts how often it is asked to show. The counter is mutable
// because Show is const.
class FakeChart : public ChartProvider {
public:
    void Show(CalculatorMainWindow&) const override { ++shown; }
    std::string Render(const TForm&, const std::string&) const override { return {}; }
    mutable int shown = 0;
};

// The real main window runs over a test form, with its prompts replaced by lambdas. They note
// questions, filters and errors, and answer from chosenPath and answer. The window is declared
// last and so destroyed first, while the form, the program and the lists its callbacks write to
// still exist. The chart goes into the program before the window is made, since the window's menus
// depend on it.
class MainWindowTest : public ::testing::Test {
protected:
    explicit MainWindowTest(std::shared_ptr<const ChartProvider> chart = nullptr) {
        program.chart = std::move(chart);
        window = std::make_unique<CalculatorMainWindow>(
            program, form, [this](QWidget*, const QString&, const QString& text) {
                errors << text;
                // The hook runs while the window is still reporting the error, so a test can look
                // at the window's state at the moment the box would be open.
                if (onError) {
                    onError();
                }
            });
        WindowPrompts prompts;
        prompts.openPath = [this](QWidget*, const QString& filter) {
            filters << filter;
            return chosenPath;
        };
        prompts.savePath = [this](QWidget*, const QString&, const QString& filter, const QString&) {
            filters << filter;
            return chosenPath;
        };
        // The answer is Cancel unless a test changes it, so a test that opens a file over changed
        // fields has to set Discard first.
        prompts.saveChanges = [this](QWidget*, const QString& document) {
            questions << document;
            return answer;
        };
        window->SetPrompts(prompts);
        window->show();
        window->activateWindow();
        // Keyboard focus and shortcuts need an active window, so no test starts before the window
        // has become active.
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    FieldEdit* Field(const char* name) const { return window->Calculator().Field(name); }
    // Replaces the field's whole text through key events, so the change reaches the window as
    // typing does. Moving the focus here from another field also starts a new entry in the undo
    // history.
    void Type(const char* field, const QString& text) {
        Field(field)->setFocus(Qt::TabFocusReason);
        Field(field)->selectAll();
        QTest::keyClicks(Field(field), text);
    }
    // Looks through the direct entries of the top-level menus and compares the text exactly,
    // access-key '&' included. Entries inside a submenu are not searched, and an unknown text
    // gives null.
    QAction* Action(const QString& text) const {
        for (QAction* menu : window->menuBar()->actions()) {
            for (QAction* action : menu->menu()->actions()) {
                if (action->text() == text) {
                    return action;
                }
            }
        }
        return nullptr;
    }
    QStringList MenuTitles() const {
        QStringList titles;
        for (QAction* menu : window->menuBar()->actions()) {
            titles << menu->text();
        }
        return titles;
    }
    QString Path(const QString& name) const { return QString::fromStdString(folder.Path(name.toStdString())); }

    testkit::TestForm form;
    Program program = testkit::TestProgram();
    testkit::TempFolder folder;
    QStringList errors;
    std::function<void()> onError;
    QStringList questions;
    QStringList filters;
    QString chosenPath;
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
    std::unique_ptr<CalculatorMainWindow> window;
};

TEST_F(MainWindowTest, MenusWithoutAChartHaveNoViewMenu) {
    EXPECT_EQ(MenuTitles(), QStringList({"&File", "&Edit", "&Calculate", "&Help"}));
    // windowTitle() returns the title with Qt's [*] placeholder still in it; on screen the
    // placeholder becomes the mark for unsaved changes or disappears.
    EXPECT_EQ(window->windowTitle(), "Window Test Caption[*]");
}

TEST_F(MainWindowTest, EveryMenuCommandHasItsShortcut) {
    const struct {
        const char* text;
        QKeySequence keys;
    } kCases[] = {
        {"&Open...", QKeySequence("Ctrl+O")},
        {"&Save", QKeySequence("Ctrl+S")},
        {"Save &As...", QKeySequence("Ctrl+Shift+S")},
        {"&Quit", QKeySequence("Ctrl+Q")},
        {"&Goal seek...", QKeySequence("Ctrl+K")},
        // Buttons by caption, in declaration order; a caption's '&' stays a character.
        {"Output", QKeySequence("F5")},
        {"&&Fail", QKeySequence("F6")},
        {"Single", QKeySequence("F7")},
        {"&Paste row", QKeySequence("Ctrl+Shift+V")},
    };
    for (const auto& c : kCases) {
        QAction* action = Action(c.text);
        // The action is used on the next line, so a missing one has to end the test here.
        ASSERT_NE(action, nullptr) << c.text;
        EXPECT_EQ(action->shortcut(), c.keys) << c.text;
    }
    // These entries are checked for their presence alone, not for a shortcut.
    for (const char* text : {"Open &Recent", "&Batch run...", "Re&set fields", "&Copy inputs and results",
                             "&Field names", "&About"}) {
        EXPECT_NE(Action(text), nullptr) << text;
    }
}

// The keys go to the window and not to a button, so they have to work while the focus is in a
// field. F5 divides 8 by 2 and shows 4; F6 presses the button whose handler fails with a division
// by zero.
TEST_F(MainWindowTest, FunctionKeysPressTheButtonsAndTheButtonsStayNeitherDefaultNorCancel) {
    Type("Edit1", "8");
    Type("Edit2", "2");
    QTest::keyClick(window.get(), Qt::Key_F5);
    EXPECT_EQ(Field("Edit4")->text(), "4");
    QTest::keyClick(window.get(), Qt::Key_F6);
    EXPECT_EQ(errors, QStringList{"Gleitkommadivision durch Null."});
    for (const char* name : {"Button1", "Button2", "Button3"}) {
        auto* button = qobject_cast<QPushButton*>(window->Calculator().Control(name));
        EXPECT_FALSE(button->isDefault() || button->autoDefault()) << name;
    }
}

TEST_F(MainWindowTest, TheMenuBarSitsAboveTheUnmovedCanvas) {
    // QRect::bottom() is the last row inside the rectangle, so one more is the first row below the
    // menu bar: the canvas follows without a gap or an overlap.
    EXPECT_EQ(window->Calculator().geometry().top(), window->menuBar()->geometry().bottom() + 1);
    EXPECT_EQ(window->Calculator().Control("Edit1")->geometry(), QRect(8, 24, 65, 21));
    // The canvas measures 292 by 153 pixels, which is 300 by 180 less 8 and 27. The menu bar's
    // height does not come out of it.
    EXPECT_EQ(window->Calculator().size(), QSize(300 - 8, 180 - 27));
}

// A reset brings back the form's own starting texts, which are not the same for all fields: Edit1
// starts with 0 and Edit3 with 1. It is one step, so a single Undo returns both typed texts.
TEST_F(MainWindowTest, ResetBringsBackTheInitialTextsAndUndoTheTypedOnes) {
    Type("Edit1", "12");
    Type("Edit3", "0.5");
    window->ResetFields();
    EXPECT_EQ(Field("Edit1")->text(), "0");
    EXPECT_EQ(Field("Edit3")->text(), "1");
    window->Undo();
    EXPECT_EQ(Field("Edit1")->text(), "12");
    EXPECT_EQ(Field("Edit3")->text(), "0.5");
    window->Redo();
    EXPECT_EQ(Field("Edit1")->text(), "0");
}

// The reset set the field's text without typing, so the key press in the field has to reach the
// window's history, whose last step is the reset.
TEST_F(MainWindowTest, CtrlZUndoesTheResetWhenTheFieldHasNothingOfItsOwnToUndo) {
    Type("Edit1", "12");
    window->ResetFields();
    Field("Edit1")->setFocus();
    QTest::keyClick(Field("Edit1"), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Field("Edit1")->text(), "12");
}

// Typing is in the window's history, one step per field entry, so Undo never
// jumps over it to the step before.
TEST_F(MainWindowTest, UndoAndRedoStepThroughTypingFieldByFieldAfterAnOpen) {
    // The saved set holds 3 and 4, and the reset then leaves zeros that differ from it. The open
    // that follows therefore finds unsaved changes and needs Discard as the answer.
    Type("Edit1", "3");
    Type("Edit5", "4");
    ASSERT_TRUE(window->SaveFile(Path("u.testset")));
    window->ResetFields();
    answer = QMessageBox::Discard;
    ASSERT_TRUE(window->OpenFile(Path("u.testset")));

    Type("Edit1", "77");
    Type("Edit2", "5");
    // The label names the field by its key, weapon.reload, and not by its control name, Edit2.
    EXPECT_EQ(window->History().UndoLabel(), "Typing in weapon.reload");
    // The keys go to Edit2 whichever field the step belongs to, so the first press takes back
    // Edit2's own typing and the later ones change fields without the focus.
    const auto keys = [&](Qt::KeyboardModifiers modifiers) { QTest::keyClick(Field("Edit2"), Qt::Key_Z, modifiers); };
    const auto texts = [&] { return QStringList{Field("Edit1")->text(), Field("Edit2")->text(), Field("Edit5")->text()}; };
    keys(Qt::ControlModifier);
    EXPECT_EQ(texts(), QStringList({"77", "0", "4"}));
    keys(Qt::ControlModifier);
    EXPECT_EQ(texts(), QStringList({"3", "0", "4"}));  // as opened: the typing went first, not the Open
    EXPECT_FALSE(window->isWindowModified());
    keys(Qt::ControlModifier);
    EXPECT_EQ(texts(), QStringList({"0", "0", "0"}));  // now the Open: back to the reset texts before it
    EXPECT_TRUE(window->isWindowModified());            // which differ from the file as saved
    // Three redos bring back the open, then the typing in Edit1, then the typing in Edit2, the
    // reverse of the order in which they were undone.
    for (int i = 0; i < 3; ++i) {
        keys(Qt::ControlModifier | Qt::ShiftModifier);
    }
    EXPECT_EQ(texts(), QStringList({"77", "5", "4"}));
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_FALSE(window->History().CanRedo());
    // The form holds what the window shows: a press reads the redone texts.
    window->Calculator().Press("Button1");
    // The press computes 77 / 5 = 15.4, which it could not if the redo had changed the texts on
    // screen alone.
    EXPECT_EQ(Field("Edit4")->text(), "15.4");
}

// One visit to a field is one step however many keys it takes: 123 and the later 4 make one step
// together. Edit2 adds the second and the return to Edit1 the third, so one Undo takes back the 9
// alone and leaves 1234.
TEST_F(MainWindowTest, KeystrokesMergeIntoOneStepPerVisitToAField) {
    const std::size_t before = window->History().Count();
    Type("Edit1", "123");
    EXPECT_EQ(window->History().Count(), before + 1);
    QTest::keyClick(Field("Edit1"), Qt::Key_4);
    EXPECT_EQ(window->History().Count(), before + 1);
    Type("Edit2", "2");
    Type("Edit1", "9");  // back in the first field: a new entry
    EXPECT_EQ(window->History().Count(), before + 3);
    window->Undo();
    EXPECT_EQ(Field("Edit1")->text(), "1234");
    // Typed and taken back within one visit leaves no step behind.
    Field("Edit3")->setFocus();
    Field("Edit3")->end(false);
    QTest::keyClick(Field("Edit3"), Qt::Key_5);
    QTest::keyClick(Field("Edit3"), Qt::Key_Backspace);
    // The undone entry has gone from the count, and Edit3 went from 1 to 15 and back to 1, which
    // leaves no step. Two steps remain, with the typing in Edit2 as the newest.
    EXPECT_EQ(window->History().Count(), before + 2);
    EXPECT_EQ(window->History().UndoLabel(), "Typing in weapon.reload");
}

// The field's context menu offers the window's Undo and Redo, not its own.
TEST_F(MainWindowTest, AFieldsContextMenuUndoesInTheWindowsHistory) {
    Type("Edit1", "8");
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), Field("Edit1")->mapToGlobal(QPoint(5, 5)));
    // The event is sent straight to the field, which opens its menu as a child of itself; that is
    // how the test finds the menu on the next line.
    QApplication::sendEvent(Field("Edit1"), &event);
    auto* menu = Field("Edit1")->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    QAction* undo = nullptr;
    for (QAction* action : menu->actions()) {
        // The entry's text goes on with the label of the step to be undone, so just its start is
        // compared.
        if (action->text().startsWith("&Undo")) {
            undo = action;
        }
    }
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->text(), "&Undo Typing in weapon.damage");
    menu->close();
    undo->trigger();
    EXPECT_EQ(Field("Edit1")->text(), "0");
}

// A field may be named by its key (weapon.damage) or by its control name (Edit5). Both changes
// form one step under the given label, so one Undo restores both.
TEST_F(MainWindowTest, ApplyFieldTextsIsOneUndoableStep) {
    window->ApplyFieldTexts({{"weapon.damage", "5"}, {"Edit5", "300"}}, "Goal seek");
    EXPECT_EQ(Field("Edit1")->text(), "5");
    EXPECT_EQ(Field("Edit5")->text(), "300");
    EXPECT_EQ(window->History().UndoLabel(), "Goal seek");
    window->Undo();
    EXPECT_EQ(Field("Edit1")->text(), "0");
    EXPECT_EQ(Field("Edit5")->text(), "0");
}

// The clipboard carries what a spreadsheet puts there: MIME text, tab-separated.
TEST_F(MainWindowTest, PasteRowFillsTheInputsFromTheFocusedFieldOnwardInTabOrder) {
    // The clipboard takes ownership of the data object, so the test must not delete it. The row
    // has five cells for four inputs: the last one, extra, finds no field and is dropped, and the
    // line end does not become part of a cell.
    auto* data = new QMimeData;
    data->setText("7\t1.5\t0.7\t200\textra\r\n");
    QApplication::clipboard()->setMimeData(data);
    Field("Edit1")->setFocus();
    // The shortcut is sent to the window, while the focus in Edit1 decides where the row starts.
    QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    // Edit4 is a result: the fourth cell goes to the next input in tab order.
    EXPECT_EQ(Field("Edit1")->text(), "7");
    EXPECT_EQ(Field("Edit2")->text(), "1.5");
    EXPECT_EQ(Field("Edit3")->text(), "0.7");
    EXPECT_EQ(Field("Edit5")->text(), "200");
    EXPECT_EQ(Field("Edit4")->text(), "0");

    window->PasteRow("9\t2");
    EXPECT_EQ(Field("Edit1")->text(), "9");  // still focused: from there on
    Field("Edit3")->setFocus();
    window->PasteRow("0.25\t150\n");
    EXPECT_EQ(Field("Edit3")->text(), "0.25");
    EXPECT_EQ(Field("Edit5")->text(), "150");
    // The last paste set Edit3 and Edit5 in one step. Undoing it brings back the 0.7 that the
    // first paste left in Edit3.
    window->Undo();
    EXPECT_EQ(Field("Edit3")->text(), "0.7");
}

TEST_F(MainWindowTest, CopiedRowsPasteBackByKey) {
    Type("Edit1", "3");
    // The tab inside this text has to be escaped in the copy, or it would read as the border
    // between two cells. The paste turns it back into a tab.
    Field("Edit5")->SetFullText("a\tb");
    QTest::keyClick(window.get(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    const QString copied = QApplication::clipboard()->text();
    // Inputs in the table's order, then the results, whatever order the layout creates them in;
    // the output's 0 is no press's answer for a reload of 0, so it goes empty, as a save writes it.
    EXPECT_EQ(copied, "weapon.damage\tweapon.reload\tweapon.hit_chance\thull\toutput\n3\t0\t1\ta\\tb\t\n");
    window->ResetFields();
    // The focus is in Edit3 on purpose. The copy starts with a line of keys, so the values go to
    // the fields they name and not to the fields from Edit3 onward.
    Field("Edit3")->setFocus();
    window->PasteRow(copied);
    EXPECT_EQ(Field("Edit1")->text(), "3");
    EXPECT_EQ(Field("Edit5")->text(), "a\tb");
}

// The window follows the session's freshness: a result left from other inputs is
// greyed and its tooltip names the press; pressing brings it back.
TEST_F(MainWindowTest, AStaleResultIsGreyedUntilItsButtonIsPressed) {
    Type("Edit1", "6");
    Type("Edit2", "2");
    window->Calculator().Press("Button1");
    EXPECT_FALSE(Field("Edit4")->IsStale());
    Type("Edit1", "7");
    EXPECT_TRUE(Field("Edit4")->IsStale());
    EXPECT_EQ(Field("Edit4")->text(), "3");
    // A stale result is drawn in the palette's disabled text colour, so it follows the desktop's
    // theme.
    EXPECT_EQ(Field("Edit4")->palette().color(QPalette::Text), Field("Edit4")->palette().color(QPalette::Disabled, QPalette::Text));
    EXPECT_EQ(window->Freshness().Note("Edit4"), "Out of date: press Output to update");
    window->Calculator().Press("Button1");
    EXPECT_FALSE(Field("Edit4")->IsStale());
}

// The window shows what the session's paste model decided in its status line.
TEST_F(MainWindowTest, APasteByKeySaysWhatItSetAndSkipped) {
    const int height = window->height();
    window->PasteRow("weapon.damage\tnope\toutput\n5\t6\t7\n");
    EXPECT_EQ(Field("Edit1")->text(), "5");
    EXPECT_EQ(Field("Edit4")->text(), "0");
    EXPECT_EQ(window->statusBar()->currentMessage(), "Pasted 1 field by key; skipped: nope, output");
    // The status line adds its height to the window while it has a message and gives it back when
    // the message goes, so the canvas is not squeezed.
    EXPECT_GT(window->height(), height);  // the canvas keeps its room
    window->statusBar()->clearMessage();
    EXPECT_EQ(window->height(), height);
}

// A program's sentence after a press (battlecalc's times to kill) shows in the
// status line; a failed press takes it away, since it spoke of other inputs.
TEST(MainWindowStatus, APressSaysTheProgramsSentenceAndAFailedOneClearsIt) {
    // The last entry of this layout is the function that makes the sentence. It captures nothing,
    // so the layout can still be constexpr.
    static constexpr WindowLayout kSaying{"Window Test", "Window Test Caption", 100, 60, 300, 180,
                                          testkit::kControls, testkit::kFields, {}, {}, {},
                                          [](const TForm& form) { return "output is " + form.Edit("Edit4").Text(); }};
    testkit::TestForm form(kSaying);
    Program program = testkit::TestProgram();
    CalculatorMainWindow window(program, form, [](QWidget*, const QString&, const QString&) {});
    window.show();
    form.Edit("Edit1").SetText("3");
    form.Edit("Edit2").SetText("2");
    // The texts were set on the form behind the window's back, so the fields have to be filled
    // from it before the press. The press then computes 3 / 2 = 1.5.
    window.Calculator().ShowFormTexts();
    window.Calculator().Press("Button1");
    EXPECT_EQ(window.statusBar()->currentMessage(), "output is 1.5");
    window.Calculator().Press("Button2");
    EXPECT_EQ(window.statusBar()->currentMessage(), "");
}

// A tooltip names the field's key, and shows a text the field cuts in whole.
TEST_F(MainWindowTest, FieldTooltipsShowTheKeyAndACutTextInWhole) {
    // Sets the text through the form, then sends the field the event a resting mouse would cause
    // and returns the tooltip that is up afterwards.
    const auto tooltip = [this](const char* field, const QString& text) {
        form.Edit(field).SetText(text.toStdString());
        window->Calculator().ShowFormTexts();
        QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), Field(field)->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(Field(field), &help);
        return QToolTip::text();
    };
    EXPECT_EQ(tooltip("Edit1", "4"), "weapon.damage");
    EXPECT_EQ(tooltip("Edit4", "80.6666641235352"), "output\n80.6666641235352");  // wider than the 65-pixel field
    // Never megabytes in a tooltip: a text the field holds in part keeps its length hint.
    const QString tip = tooltip("Edit5", QString(FieldEdit::kShownLength + 1, QLatin1Char('1')));
    EXPECT_EQ(tip, "hull\n" + Field("Edit5")->toolTip());
    EXPECT_LT(tip.size(), 100);
}

// A save clears the modified mark and puts the file's name in the title; the reset sets the mark
// again. The drop then has unsaved changes to ask about, and Discard lets the file bring back the
// 42.
TEST_F(MainWindowTest, SavedFileNamesTheTitleAndADroppedFileOpens) {
    Type("Edit1", "42");
    EXPECT_TRUE(window->isWindowModified());
    ASSERT_TRUE(window->SaveFile(Path("u.testset"))) << errors.join("|").toStdString();
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_EQ(window->windowTitle(), "u.testset[*] - Window Test Caption");
    window->ResetFields();
    EXPECT_TRUE(window->isWindowModified());
    answer = QMessageBox::Discard;

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(Path("u.testset"))});
    // Onto a field: the file opens rather than its name going into the field.
    QDragEnterEvent enter(QPoint(20, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Field("Edit1"), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(20, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Field("Edit1"), &drop);
    EXPECT_EQ(questions, QStringList{"u.testset"});
    EXPECT_EQ(Field("Edit1")->text(), "42");
    EXPECT_FALSE(window->isWindowModified());
    EXPECT_TRUE(errors.isEmpty()) << errors.join("|").toStdString();
}

// A saved set keeps a result only while its button gives it for the inputs
// saved beside it; the window itself keeps showing what it showed.
TEST_F(MainWindowTest, ASavedSetPairsResultsOnlyWithTheInputsTheyCameFrom) {
    // Saves the set and reads the result's line back from the file. A file without that line gives
    // an empty text, so a match with "output=" shows that the key is written with no value.
    const auto savedOutput = [&] {
        EXPECT_TRUE(window->SaveFile(Path("u.testset")));
        QFile file(Path("u.testset"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        for (const QByteArray& line : file.readAll().split('\n')) {
            if (line.startsWith("output=")) {
                return QString::fromUtf8(line);
            }
        }
        return QString();
    };
    Type("Edit1", "8");
    Type("Edit2", "2");
    QTest::keyClick(window.get(), Qt::Key_F5);
    EXPECT_EQ(savedOutput(), "output=4");
    Type("Edit1", "9");
    // The 4 came from 8 / 2, and with 9 in Edit1 no press has confirmed it. The file leaves the
    // result empty while the window still shows 4.
    EXPECT_EQ(savedOutput(), "output=");
    EXPECT_EQ(Field("Edit4")->text(), "4");
    window->Undo();  // back to the inputs the result came from
    EXPECT_EQ(savedOutput(), "output=4");
    // The text x is no number, so the press fails and the old 4 now stands beside inputs it does
    // not belong to. Opening the file saved in that state clears the result on screen too.
    Type("Edit2", "x");
    QTest::keyClick(window.get(), Qt::Key_F5);  // fails, the old result stays on screen
    EXPECT_EQ(savedOutput(), "output=");
    answer = QMessageBox::Discard;
    ASSERT_TRUE(window->OpenFile(Path("u.testset")));
    EXPECT_EQ(Field("Edit4")->text(), "");
}

// The document has no file yet, so Ctrl+S asks for a path. The filter is built from the window's
// title and the program's extension.
TEST_F(MainWindowTest, FileDialogsFilterByTheProgramsExtension) {
    chosenPath = Path("v.testset");
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(filters.size(), 1);
    EXPECT_EQ(filters.first(), "Window Test input sets (*.testset);;All files (*)");
    EXPECT_TRUE(QFile::exists(chosenPath));
}

// The failed open must leave the 5 in place, and the failed save must leave the window modified;
// otherwise a later close would lose the text without asking.
TEST_F(MainWindowTest, AFailedOpenOrSaveKeepsTheTextsAndShowsTheReason) {
    Type("Edit1", "5");
    answer = QMessageBox::Discard;
    EXPECT_FALSE(window->OpenFile(Path("missing.testset")));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains("missing.testset")) << errors.first().toStdString();
    EXPECT_FALSE(window->SaveFile(Path("no/such/folder/u.testset")));
    EXPECT_EQ(errors.size(), 2);
    EXPECT_EQ(Field("Edit1")->text(), "5");
    EXPECT_TRUE(window->isWindowModified());
}

// Saving puts a file on the list. Nine saves push out the oldest, f1, so the list runs from f9
// down to f2, numbered 1 to 8.
TEST_F(MainWindowTest, OpenRecentListsTheLastEightMostRecentFirst) {
    for (int i = 1; i <= 9; ++i) {
        ASSERT_TRUE(window->SaveFile(Path(QStringLiteral("f%1.testset").arg(i))));
    }
    QMenu* recent = window->findChild<QMenu*>("RecentMenu");
    ASSERT_NE(recent, nullptr);
    // The menu is filled when it is about to open, so the test emits that signal instead of
    // opening a popup. It has to be repeated after each change of the list.
    emit recent->aboutToShow();
    QStringList names;
    for (QAction* action : recent->actions()) {
        names << action->text();
    }
    EXPECT_EQ(names.size(), 10);  // eight files, a separator and Clear list
    EXPECT_EQ(names.first(), "&1 f9.testset");
    EXPECT_EQ(names.at(7), "&8 f2.testset");
    // The entry is triggered next, so the test stops here if the last one is not the clearing
    // entry.
    ASSERT_EQ(names.last(), "&Clear list");
    recent->actions().last()->trigger();
    emit recent->aboutToShow();
    EXPECT_TRUE(recent->actions().isEmpty());
    EXPECT_FALSE(recent->isEnabled());
}

// A listed file that no longer opens says so and leaves the list.
TEST_F(MainWindowTest, OpenRecentDropsAFileThatNoLongerOpens) {
    // gone.testset is saved first and so stands second in the list, behind kept.testset. Choosing
    // it after its removal gives one error box, and the list built next holds the other file
    // alone.
    ASSERT_TRUE(window->SaveFile(Path("gone.testset")));
    ASSERT_TRUE(window->SaveFile(Path("kept.testset")));
    ASSERT_TRUE(QFile::remove(Path("gone.testset")));
    QMenu* recent = window->findChild<QMenu*>("RecentMenu");
    ASSERT_NE(recent, nullptr);
    emit recent->aboutToShow();
    ASSERT_EQ(recent->actions().at(1)->text(), "&2 gone.testset");
    recent->actions().at(1)->trigger();
    EXPECT_EQ(errors.size(), 1);
    emit recent->aboutToShow();
    EXPECT_EQ(recent->actions().first()->text(), "&1 kept.testset");
    EXPECT_EQ(recent->actions().size(), 3);  // the file, a separator and Clear list
}

// The real question box: it names the file and its buttons have access keys.
TEST_F(MainWindowTest, TheUnsavedChangesQuestionNamesTheFileWithAccessKeys) {
    QString text;
    QStringList buttons;
    // The box runs its own event loop and does not return until it is answered. The timer is set
    // beforehand and fires inside that loop, where it reads the box and then clicks Cancel so that
    // the call comes back.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        for (QAbstractButton* button : box->buttons()) {
            buttons << button->text();
        }
        box->button(QMessageBox::Cancel)->click();
    });
    EXPECT_EQ(StandardPrompts().saveChanges(window.get(), "u.testset"), QMessageBox::Cancel);
    EXPECT_EQ(text, "Save the changes to “u.testset”?");
    // The order of a box's buttons depends on the platform, so the texts are sorted before they
    // are compared.
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({"&Cancel", "&Discard", "&Save"}));
}

// The question follows the modified state: an unchanged window closes at once. With Cancel,
// close() returns false and the window stays. With Save, the document has no file yet, so the path
// comes from the save prompt, and the window closes once the file is written.
TEST_F(MainWindowTest, ClosingWithUnsavedChangesAsksSaveDiscardOrCancel) {
    window->close();  // nothing changed: no question
    EXPECT_TRUE(questions.isEmpty());
    EXPECT_FALSE(window->isVisible());
    window->show();

    Type("Edit1", "9");
    answer = QMessageBox::Cancel;
    EXPECT_FALSE(window->close());
    EXPECT_EQ(questions, QStringList{"Untitled"});
    answer = QMessageBox::Save;
    chosenPath = Path("kept.testset");
    EXPECT_TRUE(window->close());
    EXPECT_TRUE(QFile::exists(chosenPath));
}

// The close arrives while the button's handler is still running, and the handler then fails. The
// window must stay until the error has been shown and go afterwards, so its visibility is noted at
// the box and checked again at the end.
TEST_F(MainWindowTest, ACloseDuringACalculationTakesEffectAfterItsBox) {
    bool visibleAtBox = false;
    form.onPress = [this] {
        window->close();  // as if the user pressed Alt+F4 while the handler runs
        throw EOverflow();
    };
    onError = [&] { visibleAtBox = window->isVisible(); };
    answer = QMessageBox::Discard;
    QTest::keyClick(window.get(), Qt::Key_F5);
    EXPECT_EQ(errors, QStringList{"Gleitkommaüberlauf."});
    EXPECT_TRUE(visibleAtBox);
    EXPECT_FALSE(window->isVisible());
}

// After a box that names a field's text, that field has the focus, its text selected.
TEST_F(MainWindowTest, AnErrorAboutAFieldsTextFocusesThatField) {
    const struct {
        const char* field;
        const char* text;
        const char* button;
        const char* focused;  // nullptr: the focus stays where it was
    } kCases[] = {
        {"Edit2", "1,5x", "Button1", "Edit2"},
        {"Edit3", "", "Button1", "Edit3"},
        {"Edit5", "1e39", "Button3", "Edit5"},  // too large for single
        {"Edit5", "1e39", "Button2", nullptr},  // a fault of the handler, not of the field
    };
    for (const auto& c : kCases) {
        window->ResetFields();
        Field(c.field)->SetFullText(c.text);
        // The focus starts in Edit1, which is at fault in none of the cases, so a focus found
        // elsewhere was moved by the press.
        Field("Edit1")->setFocus();
        Field("Edit1")->deselect();
        window->Calculator().Press(c.button);
        QWidget* expected = c.focused != nullptr ? Field(c.focused) : Field("Edit1");
        EXPECT_EQ(QApplication::focusWidget(), expected) << c.field << " " << c.text;
        if (c.focused != nullptr) {
            EXPECT_EQ(Field(c.focused)->selectedText(), c.text);
        }
    }
}

TEST_F(MainWindowTest, HelpShowsTheFieldTable) {
    QDialog* dialog = nullptr;
    // The search waits in a timer because the dialog does not exist until the action runs. The
    // qWait after the trigger gives the event loop time to fire it.
    QTimer::singleShot(0, [&] { dialog = window->findChild<QDialog*>("FieldNamesDialog"); });
    Action("&Field names")->trigger();
    QTest::qWait(20);
    ASSERT_NE(dialog, nullptr);
    auto* table = dialog->findChild<QTableView*>();
    ASSERT_NE(table, nullptr);
    const QAbstractItemModel* model = table->model();
    // The table has one row for each of the five fields. Row 3 is the result, output, with its
    // control name and its kind in the columns after the key.
    ASSERT_EQ(model->rowCount(), 5);
    EXPECT_EQ(model->index(3, 0).data().toString(), "output");
    EXPECT_EQ(model->index(3, 1).data().toString(), "Edit4");
    EXPECT_EQ(model->index(3, 2).data().toString(), "result");
    EXPECT_EQ(model->index(0, 2).data().toString(), "input");

    // The filter keeps the rows whose key or name holds the text; Copy all copies those.
    auto* filter = dialog->findChild<QLineEdit*>("FieldNamesFilter");
    ASSERT_NE(filter, nullptr);
    // Typed in capitals, the filter still finds the three weapon. keys, so case does not count.
    QTest::keyClicks(filter, "WEAPON.");
    EXPECT_EQ(model->rowCount(), 3);
    QPushButton* copyAll = nullptr;
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == "&Copy all") {
            copyAll = button;
        }
    }
    ASSERT_NE(copyAll, nullptr);
    copyAll->click();
    // The copy has a header and the three filtered rows, and every line ends in a line feed.
    // Splitting it therefore gives a fifth, empty piece.
    const QStringList lines = QApplication::clipboard()->text().split('\n');
    ASSERT_EQ(lines.size(), 5);  // header, three rows, and the last line's end
    EXPECT_EQ(lines.at(0), "key\tfield\tkind\tname");
    EXPECT_TRUE(lines.at(2).startsWith("weapon.reload\tEdit2\tinput\t")) << lines.at(2).toStdString();

    // Ctrl+A then Ctrl+C copies whole rows, not the current cell.
    filter->clear();
    table->setFocus();
    QTest::keyClick(table, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text().count('\n'), 6);
    EXPECT_TRUE(QApplication::clipboard()->text().contains("output\tEdit4\tresult\t"));
    dialog->close();
}

TEST_F(MainWindowTest, AboutSaysWhatTheProgramAnswersAndWhereTheManualIs) {
    // The summary is changed in a copy, so the fixture's program stays as the window knows it.
    ProgramInfo info = program;
    info.summary = "what a window test answers";
    const QString text = AboutText(form, info);
    for (const QString& part : {QString("Window Test"), QString("what a window test answers"), QString(CALC_VERSION),
                                QString("GPL-3.0-or-later"), QString("man testcalc"), QString("README")}) {
        EXPECT_TRUE(text.contains(part)) << part.toStdString() << " in " << text.toStdString();
    }
    QString title;
    int width = 0;
    // The About box blocks as well, so the timer has to read its title and width and close it from
    // inside the box's event loop.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        width = box->width();
        box->button(QMessageBox::Close)->click();
    });
    ShowAbout(window.get(), form, info);
    EXPECT_EQ(title, "About Window Test");
    EXPECT_GE(width, QFontMetrics(QApplication::font()).horizontalAdvance(title) + 100);  // the title is not cut
}

// The base class's constructor takes the chart before this class's own members exist, so the chart
// is static. It is therefore shared by the tests of this fixture, and its count carries over from
// one to the next.
class MainWindowWithChartTest : public MainWindowTest {
protected:
    MainWindowWithChartTest() : MainWindowTest(chart) {}
    static inline std::shared_ptr<FakeChart> chart = std::make_shared<FakeChart>();
};

// With a chart in the program the View menu appears between Calculate and Help, and Ctrl+G opens
// the chart. The count is compared with its value before the key, since the chart outlives a
// single test.
TEST_F(MainWindowWithChartTest, ViewChartOpensTheChart) {
    EXPECT_EQ(MenuTitles(), QStringList({"&File", "&Edit", "&Calculate", "&View", "&Help"}));
    const int before = chart->shown;
    QTest::keyClick(window.get(), Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(chart->shown, before + 1);
}

}  // namespace
}  // namespace calc
