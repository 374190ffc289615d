// SPDX-License-Identifier: GPL-3.0-or-later
// The units table window beside a calculator (File > Units table, or
// PROGRAM --table FILE.csv): one unit per row, inputs and results computed live,
// sort by a header, a filter, add / duplicate / delete with undo, open and save
// the CSV, and units sent to or taken from the calculator window. battlecalc's
// has a Matchups tab: the heat-map matrix, a click opens that battle in the
// window, export as CSV (the --matchups rows) and PNG.
#pragma once

#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>

#include "frame/table/table_commands.h"
#include "frame/table/units_table.h"

class QLabel;
class QToolBar;
class QLineEdit;
class QTableView;
class QTabWidget;

namespace calc {

class CalculatorMainWindow;
class MatchupMatrixModel;
class UnitsTableModel;

class TableWindow : public QMainWindow {
    Q_OBJECT

public:
    explicit TableWindow(CalculatorMainWindow& owner);
    ~TableWindow() override;

    UnitsTable& Table() { return *table_; }
    UnitsTableModel& Model() { return *model_; }
    QTableView& UnitsView() { return *units_; }
    QTableView* MatrixView() { return matrix_; }  // null without unit slots

    // Opens a units file into the table (asking first about unsaved changes);
    // false, after the error box, when it could not.
    bool OpenFile(const QString& path);
    bool SaveFile(const QString& path);

    // Which unit slot of the window a unit goes to or comes from (1 or 2), 0 when
    // the user cancels; asked only for a program with two unit slots. Tests replace it.
    std::function<int(QWidget* parent, const QString& question)> askSlot;

    // The current row into the calculator window; a calculator's inputs as a new unit.
    void SendToWindow();
    void AddFromWindow();
    // The battle of a matrix cell into the calculator window, calculated.
    void OpenMatchup(std::size_t row, std::size_t column);
    // The matrix as the --matchups rows, or as a picture; an error text, empty on success.
    std::string ExportMatrix(const std::string& path) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildActions();
    QToolBar* ButtonBar(TablePage page, QWidget* parent);
    void RunCommand(TableCommand command);
    QWidget* BuildUnitsTab();
    QWidget* BuildMatchupsTab();
    void ArrangeColumns();
    void AfterChange();
    void UpdateTitle();
    QString FilePath() const;      // the table's file, empty for a new table
    QString DocumentName() const;  // its name, or "Untitled units"
    void ShowStatus(const QString& text);
    std::vector<std::size_t> SelectedRows() const;
    void SelectStorageRow(std::size_t row);
    bool Save();
    bool SaveAs();
    void Open();
    bool MayDiscardChanges();
    void ExportWithDialog(const QString& filter);
    int Slot(const QString& question);

    CalculatorMainWindow& owner_;
    std::unique_ptr<UnitsTable> table_;
    UnitsTableModel* model_ = nullptr;
    MatchupMatrixModel* matrixModel_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QTableView* units_ = nullptr;
    QTableView* matrix_ = nullptr;
    QLineEdit* filter_ = nullptr;
    std::map<TableCommand, QAction*> actions_;
    QAction* undo_ = nullptr;
    QAction* redo_ = nullptr;
};

// Opens (or raises) the calculator's units table; with a path, opens that file in it.
TableWindow& ShowUnitsTable(CalculatorMainWindow& owner, const QString& path = {});

// Edit > Add to table: the calculator's inputs as a new unit of its table.
void AddWindowToTable(CalculatorMainWindow& owner);

}  // namespace calc
