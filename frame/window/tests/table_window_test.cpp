// SPDX-License-Identifier: GPL-3.0-or-later
// The units table window over battlecalc: the file in and out, edits refused in
// the status line and never in a box, units to and from the calculator window,
// the matrix's click and exports, and the menu entries that open it.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTableView>
#include <QTest>

#include <memory>

#include "battle/unit1.h"
#include "frame/testing/temp_folder.h"
#include "frame/window/main_window.h"
#include "frame/window/matchup_matrix_model.h"
#include "frame/window/table_window.h"
#include "frame/window/units_table_model.h"

namespace calc {
namespace {

// Runs a real calculator window and its table window on a three-unit file in a temporary folder.
// The fixture replaces each dialog by a lambda that records the question or returns a member, so a
// test sets the answer first and then acts. Actions go through the model, the view or the menus,
// and their effect is read back from the form, the core table or the file on disk. The three hulls
// differ, so a hull value tells which unit landed where.
const std::string kRoster =
    "name,weapon1.damage,weapon1.reload,weapon1.hit_chance,hull,shields\n"
    "Gunboat,100,10,1,150,50\nFrigate,50,5,1,200,100\nCorvette,30,2,0.8,120,0\n";

// The order of setup matters: the program and the form first, then the window, its prompts, and
// last the table opened on the written file.
class TableWindowTest : public ::testing::Test {
protected:
    TableWindowTest() {
        program.executable = "battlecalc";
        program.applicationTitle = "Battle Calculator";
        program.createForm = [] { return std::make_unique<battle::TForm1>(); };
        window = std::make_unique<CalculatorMainWindow>(
            program, form, [this](QWidget*, const QString&, const QString& text) { errors << text; });
        WindowPrompts prompts;
        // Reads chosenPath when the prompt is raised, not now, so a test may set it later.
        prompts.openPath = [this](QWidget*, const QString&) { return chosenPath; };
        prompts.savePath = [this](QWidget*, const QString&, const QString&, const QString&) { return chosenPath; };
        prompts.replaceFile = [](QWidget*, const QString&) { return true; };
        // Discard lets every close go on, while the recorded name shows that the question was
        // asked.
        prompts.saveChanges = [this](QWidget*, const QString& document) {
            questions << document;
            return QMessageBox::Discard;
        };
        window->SetPrompts(prompts);
        window->show();
        table = &ShowUnitsTable(*window, QString::fromStdString(folder.Write("fleet.csv", kRoster)));
        // Like the paths, slot is read at the time of the call: a test changes it just before it
        // sends or adds a unit.
        table->askSlot = [this](QWidget*, const QString&) { return slot; };
    }

    // The row is a view row, so after a sort or a filter it no longer matches the order of the
    // file.
    QString Cell(int row, int column) const { return table->Model().index(row, column).data().toString(); }
    // Looks one level deep, and the text must match exactly, with its "&" and its dots. Null when
    // no entry matches.
    QAction* Menu(const QString& text) const {
        for (QAction* menu : window->menuBar()->actions()) {
            for (QAction* action : menu->menu()->actions()) {
                if (action->text() == text) {
                    return action;
                }
            }
        }
        return nullptr;
    }

    battle::TForm1 form;
    Program program;
    testkit::TempFolder folder;
    QStringList errors;
    QStringList questions;
    QString chosenPath;
    int slot = 1;
    // Declared after the form, the folder and the lists, so it is destroyed before them; its
    // callbacks use the lists.
    std::unique_ptr<CalculatorMainWindow> window;
    // A plain pointer to the window that ShowUnitsTable returned; the fixture does not delete it.
    TableWindow* table = nullptr;
};

constexpr int kHull = 37;  // after the name and 36 weapon inputs

TEST_F(TableWindowTest, OpensTheFileTitledWithItsNameAndEditsInPlace) {
    // "[*]" is Qt's placeholder for the mark of a modified window; windowTitle() returns it as it
    // stands.
    EXPECT_EQ(table->windowTitle(), "fleet.csv[*] \u2013 battlecalc units table");
    ASSERT_EQ(table->Model().rowCount(), 3);
    EXPECT_EQ(Cell(2, 0), "Corvette");
    EXPECT_TRUE(table->Model().setData(table->Model().index(2, kHull), "400", Qt::EditRole));
    EXPECT_TRUE(table->isWindowModified());
    // A refused edit and a failed row speak in the window, never in a box.
    EXPECT_FALSE(table->Model().setData(table->Model().index(2, 0), "Gunboat", Qt::EditRole));
    // Names have to be unique, and Gunboat is already the first row.
    EXPECT_TRUE(table->statusBar()->currentMessage().contains("taken"));
    // Unlike a duplicate name, a text that is no number is accepted; the row then fails, and its
    // last column says why.
    EXPECT_TRUE(table->Model().setData(table->Model().index(1, 3), "x", Qt::EditRole));
    const int error = table->Model().columnCount() - 1;
    EXPECT_TRUE(Cell(1, error).contains("'x'"));
    EXPECT_TRUE(errors.isEmpty());

    for (QAction* action : table->findChildren<QAction*>()) {
        if (action->text() == "&Save") {
            action->trigger();
        }
    }
    EXPECT_TRUE(testkit::TempFolder::Read(folder.Path("fleet.csv")).find("Corvette,30,2,0.8") != std::string::npos);
    // The edited hull of 400 followed by the Corvette's shields of 0.
    EXPECT_TRUE(testkit::TempFolder::Read(folder.Path("fleet.csv")).find(",400,0") != std::string::npos);
    EXPECT_FALSE(table->isWindowModified());
}

TEST_F(TableWindowTest, SortFilterAndUndoFollowTheUnits) {
    // By hull the order becomes Frigate 200, Gunboat 150, Corvette 120.
    table->Model().sort(kHull, Qt::DescendingOrder);
    EXPECT_EQ(Cell(0, 0), "Frigate");
    table->findChild<QLineEdit*>("Filter")->setText("gun");
    ASSERT_EQ(table->Model().rowCount(), 1);
    table->findChild<QLineEdit*>("Filter")->clear();
    // View row 0 is the Frigate because the sort still holds, though the file has it second.
    table->UnitsView().setCurrentIndex(table->Model().index(0, 0));
    table->findChild<QAction*>("DeleteAction")->trigger();
    EXPECT_EQ(table->Model().rowCount(), 2);
    table->findChild<QAction*>("UndoAction")->trigger();
    EXPECT_EQ(table->Model().rowCount(), 3);
    // The restored unit is first again: undo brings back the row and leaves the sort in force.
    EXPECT_EQ(Cell(0, 0), "Frigate");
}

TEST_F(TableWindowTest, UnitsGoToTheAskedSlotAndComeBack) {
    slot = 2;
    table->UnitsView().setCurrentIndex(table->Model().index(1, 0));  // the Frigate
    table->SendToWindow();
    EXPECT_EQ(form.Field("unit2.hull").Text(), "200");
    EXPECT_EQ(form.Field("unit1.hull").Text(), "0");
    window->Undo();
    EXPECT_EQ(form.Field("unit2.hull").Text(), "0");  // one step of the window's history

    form.Field("unit2.hull").SetText("77");
    // The hull was set on the form directly, so the widgets are brought up to date before the menu
    // entry runs.
    window->Calculator().ShowFormTexts();
    Menu("Add to &table")->trigger();
    ASSERT_EQ(table->Table().RowCount(), 4U);
    // The unit's texts leave out the name, so each index is one less than the column: 37 - 1 = 36.
    // The new unit was appended as storage row 3.
    EXPECT_EQ(table->Table().Unit(3).texts[kHull - 1], "77");
}

TEST_F(TableWindowTest, AMatrixClickOpensThatBattleAndTheMatrixExports) {
    ASSERT_NE(table->MatrixView(), nullptr);
    QTableView& matrix = *table->MatrixView();
    // The row's unit fights the column's: here the Corvette (row 2) against the Gunboat (column
    // 0). The click below puts them into unit1 and unit2 in that order.
    EXPECT_EQ(matrix.model()->index(2, 0).data().toString(), "wins 18 s");
    EXPECT_TRUE(matrix.model()->index(2, 0).data(Qt::ToolTipRole).toString().contains("ratio 0.9"));
    matrix.parentWidget()->show();
    const QModelIndex cell = matrix.model()->index(2, 0);
    // An item view gets its mouse events through its viewport, and visualRect is in viewport
    // coordinates; the key press further down goes to the view itself.
    QTest::mouseClick(matrix.viewport(), Qt::LeftButton, {}, matrix.visualRect(cell).center());
    EXPECT_EQ(form.Field("unit1.hull").Text(), "120");
    EXPECT_EQ(form.Field("unit2.hull").Text(), "150");
    EXPECT_EQ(form.Field("unit2.destroyed").Text(), "18");  // calculated
    matrix.setCurrentIndex(matrix.model()->index(0, 1));
    matrix.setFocus();
    QTest::keyClick(&matrix, Qt::Key_Return);
    EXPECT_EQ(form.Field("unit1.hull").Text(), "150");  // Enter opens the current cell's

    const std::string csv = folder.Path("m.csv");
    // An empty string means success. The file's ending picks the format.
    EXPECT_EQ(table->ExportMatrix(csv), "");
    EXPECT_EQ(testkit::TempFolder::Read(csv), table->Table().MatrixCsv());
    const std::string png = folder.Path("m.png");
    EXPECT_EQ(table->ExportMatrix(png), "");
    // Skips the first byte of the PNG signature, which comes before the three letters.
    EXPECT_EQ(testkit::TempFolder::Read(png).substr(1, 3), "PNG");
}

TEST_F(TableWindowTest, TheFileMenuOpensItAndClosingAsksAboutChanges) {
    ASSERT_NE(Menu("&Units table..."), nullptr);
    EXPECT_EQ(Menu("&Units table...")->shortcut(), QKeySequence("Ctrl+T"));
    table->close();
    Menu("&Units table...")->trigger();
    EXPECT_TRUE(table->isVisible());  // the same window again
    table->Table().Add();
    table->close();
    // Only one question so far, so the first close, with nothing changed, asked none.
    EXPECT_EQ(questions, QStringList{"fleet.csv"});
    EXPECT_EQ(table->Table().RowCount(), 3U);  // the added unit was discarded
    table->Table().Add();
    // Closing the calculator asks about the table's changes too.
    Menu("&Units table...")->trigger();
    window->close();
    EXPECT_EQ(questions, QStringList({"fleet.csv", "fleet.csv"}));
}

TEST_F(TableWindowTest, AFileTheRunsRefuseIsShownOnceAndTheTableStays) {
    // The misspelt column "hul" makes the whole file refused, not just its one row.
    EXPECT_FALSE(table->OpenFile(QString::fromStdString(folder.Write("bad.csv", "name,hul\nA,1\n"))));
    // An ASSERT, because the next line indexes the list.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("did you mean 'hull'"));
    EXPECT_EQ(table->Model().rowCount(), 3);
}

}  // namespace
}  // namespace calc
