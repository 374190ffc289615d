// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/table_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

#include "frame/batch/batch_run.h"
#include "frame/files/atomic_file.h"
#include "frame/window/export_path.h"
#include "frame/window/main_window.h"
#include "frame/window/matchup_matrix_model.h"
#include "frame/window/matrix_picture.h"
#include "frame/window/qtwindow.h"
#include "frame/window/shortcut_keys.h"
#include "frame/window/units_table_model.h"
#include "frame/window/window_placement.h"

namespace calc {
namespace {

// Runs the window in which a table of units is edited, saved and, where the table has a matrix,
// its matchups are shown and exported. Menu entries and tool bar buttons share one set of actions,
// which lead through one command switch to the table; the models are then reset so that the views
// read it again. The units view may be sorted and filtered, so its row numbers are translated to
// the table's storage rows before the table is asked anything. Units travel to and from the
// calculator window as field texts. File errors go to the owner's error display, smaller notes to
// the status bar.
std::string Bytes(const QString& path) { return QFile::encodeName(path).toStdString(); }

// Gives 1 or 2 for the button clicked, and 0 for Cancel or a closed box, which the callers take as
// "do nothing". Enter picks unit 1, the default button.
int AskSlotWithBox(QWidget* parent, const QString& question) {
    QMessageBox box(QMessageBox::Question, QObject::tr("Unit slot"), question, QMessageBox::Cancel, parent);
    QPushButton* first = box.addButton(QObject::tr("Unit &1"), QMessageBox::AcceptRole);
    QPushButton* second = box.addButton(QObject::tr("Unit &2"), QMessageBox::AcceptRole);
    box.setDefaultButton(first);
    box.exec();
    return box.clickedButton() == first ? 1 : box.clickedButton() == second ? 2 : 0;
}

// The open and save dialogs share this filter; ";;" separates its entries.
const QString kUnitsFilter = QStringLiteral("CSV (*.csv);;All files (*)");

}  // namespace

// The order of construction matters: the pages look up their actions and need model_, so both are
// made before the tabs, and AfterChange comes last because it uses the undo actions and the matrix
// view.
TableWindow::TableWindow(CalculatorMainWindow& owner)
    : QMainWindow(&owner, Qt::Window), askSlot(AskSlotWithBox), owner_(owner),
      table_(std::make_unique<UnitsTable>(owner.GetProgram(), owner.Form().Settings().decimalSeparator)) {
    setObjectName(QStringLiteral("UnitsTable"));
    // Closing just hides the window. ShowUnitsTable finds the same object again later, with its
    // table still in it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    model_ = new UnitsTableModel(*table_, this);
    connect(model_, &UnitsTableModel::Refused, this, &TableWindow::ShowStatus);
    connect(model_, &UnitsTableModel::TableChanged, this, &TableWindow::AfterChange);
    BuildActions();
    tabs_ = new QTabWidget(this);
    tabs_->addTab(BuildUnitsTab(), tr("U&nits"));  // Alt+U is the Unit menu
    // Without a matrix there is no second page, and AfterChange checks matrixModel_ before it
    // touches the matrix view.
    if (table_->Matrix() != nullptr) {
        tabs_->addTab(BuildMatchupsTab(), tr("&Matchups"));
        // A page turned to takes the keys at once, so its arrows and Enter work without a click.
        connect(tabs_, &QTabWidget::currentChanged, this,
                [this](int page) { (page == 0 ? units_ : matrix_)->setFocus(Qt::TabFocusReason); });
    }
    setCentralWidget(tabs_);
    statusBar();  // refused edits and what a command did are said here, never in a box
    PlaceBeside(*this, owner, QSize(900, 480), 440);  // about five columns: narrower is hard to read
    AfterChange();
}

// The views and models read the table until they go: they go first.
TableWindow::~TableWindow() {
    // Left to Qt, these children would go in the base class destructor, after the member table_ is
    // already destroyed. The views go before the models they show; deleting a null matrixModel_
    // does nothing.
    delete tabs_;
    delete matrixModel_;
    delete model_;
}

// The menus from the table every view draws; the pages' tool bars show the same actions.
void TableWindow::BuildActions() {
    for (const TableCommandMenu& table : TableCommandMenus(table_->Matrix() != nullptr)) {
        QMenu* menu = menuBar()->addMenu(Q(table.title));
        for (const TableCommandEntry& entry : table.entries) {
            if (entry.separatorBefore) {
                menu->addSeparator();
            }
            QAction* action = menu->addAction(Q(entry.text));
            action->setShortcuts(KeySequencesOf(entry.shortcuts));
            if (entry.listKeys) {
                // Bound on the units view (below): the filter box keeps its Delete and F2.
                action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            }
            // The command is copied into the handler, since the entry is a loop variable that is
            // gone when the action fires.
            connect(action, &QAction::triggered, this, [this, command = entry.command] { RunCommand(command); });
            actions_[entry.command] = action;
        }
    }
    // at() throws when the menu tables lack one of these commands, so Delete, Undo and Redo must
    // stay in them with or without a matrix.
    actions_.at(TableCommand::Delete)->setObjectName(QStringLiteral("DeleteAction"));
    undo_ = actions_.at(TableCommand::Undo);
    redo_ = actions_.at(TableCommand::Redo);
    undo_->setObjectName(QStringLiteral("UndoAction"));
    redo_->setObjectName(QStringLiteral("RedoAction"));
}

QToolBar* TableWindow::ButtonBar(TablePage page, QWidget* parent) {
    auto* bar = new QToolBar(parent);
    for (const TableButton& button : TableButtons(page)) {
        QAction* action = actions_.at(button.command);
        // The icon text is what a tool button shows, here without the mnemonic mark. The menu
        // keeps its own text, and a later setText, as AfterChange does for Undo and Redo, leaves
        // the button's text alone.
        action->setIconText(Q(button.text).remove(QLatin1Char('&')));
        bar->addAction(action);
    }
    return bar;
}

void TableWindow::RunCommand(TableCommand command) {
    switch (command) {
        case TableCommand::Open: Open(); return;
        case TableCommand::Save: Save(); return;
        case TableCommand::SaveAs: SaveAs(); return;
        case TableCommand::ExportCsv: ExportWithDialog(tr("CSV data (*.csv)")); return;
        case TableCommand::ExportPng: ExportWithDialog(tr("PNG image (*.png)")); return;
        case TableCommand::Close: close(); return;
        case TableCommand::Undo:
        case TableCommand::Redo:
            // Both steps report whether they changed the table; the views are reset just in that
            // case.
            if (command == TableCommand::Undo ? table_->Undo() : table_->Redo()) {
                model_->Reset();
            }
            return;
        case TableCommand::EditCell:
            if (units_->currentIndex().isValid()) {
                units_->edit(units_->currentIndex());
            }
            return;
        // Add returns the new unit's storage row, which is then looked up in the view and made
        // current.
        case TableCommand::Add: SelectStorageRow(table_->Add()); return;
        case TableCommand::Duplicate:
            // Of several selected units the first in storage order is duplicated, as SelectedRows
            // sorts its result.
            if (const std::vector<std::size_t> rows = SelectedRows(); !rows.empty()) {
                SelectStorageRow(table_->Duplicate(rows.front()));
            }
            return;
        case TableCommand::Delete:
            table_->Delete(SelectedRows());
            model_->Reset();
            return;
        case TableCommand::Filter:
            // The filter box is on the first page. Turning to that page moves the focus to the
            // units view, so the box must take the focus afterwards.
            tabs_->setCurrentIndex(0);
            filter_->setFocus();
            filter_->selectAll();
            return;
        case TableCommand::SendToWindow: SendToWindow(); return;
        case TableCommand::AddFromWindow: AddFromWindow(); return;
    }
}

QWidget* TableWindow::BuildUnitsTab() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    filter_ = new QLineEdit(page);
    filter_->setObjectName(QStringLiteral("Filter"));
    filter_->setPlaceholderText(tr("Filter: units with a cell holding this text"));
    filter_->setClearButtonEnabled(true);
    connect(filter_, &QLineEdit::textChanged, model_, &UnitsTableModel::SetFilter);
    units_ = new QTableView(page);
    units_->setObjectName(QStringLiteral("UnitsView"));
    units_->setModel(model_);
    // Set before sorting is enabled, because setSortingEnabled sorts at once by the current
    // indicator; column -1 stands for no sorting.
    units_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);  // the file's order until a header is clicked
    units_->setSortingEnabled(true);
    units_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    // Single cells can be selected, so one unit may appear several times in the selection;
    // SelectedRows merges them.
    units_->setSelectionBehavior(QAbstractItemView::SelectItems);
    units_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // A shortcut with the widget context works just where its action is added, so these two are
    // added to the view for their keys to work there.
    units_->addAction(actions_.at(TableCommand::Delete));
    units_->addAction(actions_.at(TableCommand::EditCell));
    units_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    connect(model_, &QAbstractItemModel::modelReset, this, &TableWindow::ArrangeColumns);
    // The view got its model before the connection above was made, so the first arrangement has to
    // be called by hand.
    ArrangeColumns();
    layout->addWidget(ButtonBar(TablePage::Units, page));
    layout->addWidget(filter_);
    layout->addWidget(units_, 1);
    return page;
}

QWidget* TableWindow::BuildMatchupsTab() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    QToolBar* bar = ButtonBar(TablePage::Matchups, page);
    auto* legend = new QLabel(QString::fromStdString(MatchupsHint()), page);
    legend->setWordWrap(true);
    matrixModel_ = new MatchupMatrixModel(*table_, this);
    matrix_ = new QTableView(page);
    matrix_->setObjectName(QStringLiteral("MatrixView"));
    matrix_->setModel(matrixModel_);
    matrix_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    matrix_->setSelectionMode(QAbstractItemView::SingleSelection);
    matrix_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
    // This view's row and column serve directly as table rows, with no translation as in the units
    // view. The diagonal, a unit against itself, opens nothing.
    connect(matrix_, &QTableView::clicked, this, [this](const QModelIndex& index) {
        if (index.row() != index.column()) {
            OpenMatchup(static_cast<std::size_t>(index.row()), static_cast<std::size_t>(index.column()));
        }
    });
    matrix_->installEventFilter(this);  // Enter opens the current cell's battle too
    layout->addWidget(bar);
    layout->addWidget(legend);
    layout->addWidget(matrix_, 1);
    return page;
}

// The results and the error stand right after the name, where they are seen
// beside the unit without scrolling past dozens of inputs; the file keeps its order.
void TableWindow::ArrangeColumns() {
    // Place 0 stays with the name. With columns Name, A, B, Result, Error, the result moves from 3
    // to 1 and the error from 4 to 2, giving Name, Result, Error, A, B. The visual index is read
    // afresh for each column because every move shifts others; a second run changes nothing.
    QHeaderView* header = units_->horizontalHeader();
    int place = 1;
    for (std::size_t column = 0; column < table_->ColumnCount(); ++column) {
        const ColumnKind kind = table_->KindOf(column);
        if (kind == ColumnKind::Result || kind == ColumnKind::Error) {
            header->moveSection(header->visualIndex(static_cast<int>(column)), place++);
        }
    }
    units_->resizeColumnsToContents();
}

void TableWindow::AfterChange() {
    if (matrixModel_ != nullptr) {
        matrixModel_->Reset();
        matrix_->resizeColumnsToContents();
    }
    undo_->setEnabled(table_->CanUndo());
    redo_->setEnabled(table_->CanRedo());
    // The labels name the step, as the calculator's Edit menu does.
    const auto label = [](const QString& verb, bool can, const std::string& step) {
        // With a step called "Delete" the text becomes "&Undo Delete"; with nothing to undo, or a
        // step without a name, it is the bare verb.
        return can && !step.empty() ? verb + QLatin1Char(' ') + Q(step) : verb;
    };
    undo_->setText(label(tr("&Undo"), table_->CanUndo(), table_->UndoLabel()));
    redo_->setText(label(tr("&Redo"), table_->CanRedo(), table_->RedoLabel()));
    UpdateTitle();
}

void TableWindow::UpdateTitle() {
    const QString name = DocumentName();
    // Qt puts its modified mark where "[*]" stands, as setWindowModified below decides. Both
    // arguments are filled in by one call, so a "%2" inside a file name is not replaced.
    setWindowTitle(tr("%1[*] \u2013 %2 units table").arg(name, Q(owner_.GetProgram().executable)));
    setWindowModified(table_->IsModified());
}

// The table keeps its path as bytes in the file system's encoding; this is the way back from
// Bytes.
QString TableWindow::FilePath() const { return QFile::decodeName(table_->Path().c_str()); }

QString TableWindow::DocumentName() const {
    return table_->Path().empty() ? tr("Untitled units") : QFileInfo(FilePath()).fileName();
}

// The message disappears after 8000 milliseconds.
void TableWindow::ShowStatus(const QString& text) { statusBar()->showMessage(text, 8000); }

// Storage rows of the selection, ascending and without repeats: cells in storage rows 7, 2 and 2
// give 2, 7. With nothing selected the current cell's row is taken; without one the result is
// empty.
std::vector<std::size_t> TableWindow::SelectedRows() const {
    std::set<std::size_t> rows;
    for (const QModelIndex& index : units_->selectionModel()->selectedIndexes()) {
        rows.insert(model_->StorageRow(index.row()));
    }
    if (rows.empty() && units_->currentIndex().isValid()) {
        rows.insert(model_->StorageRow(units_->currentIndex().row()));
    }
    return {rows.begin(), rows.end()};
}

// The reset comes first so that the model knows a row just added. A negative view row means the
// unit is not shown, and then no cell is made current.
void TableWindow::SelectStorageRow(std::size_t row) {
    model_->Reset();
    if (const int shown = model_->ViewRow(row); shown >= 0) {
        units_->setCurrentIndex(model_->index(shown, 0));
        units_->scrollTo(model_->index(shown, 0));
    }
}

// A table without two slots always means slot 1 and asks nothing; otherwise 0 means the user
// cancelled.
int TableWindow::Slot(const QString& question) {
    return table_->Columns().twoSlots ? askSlot(this, question) : 1;
}

// Sends one unit, the first selected in storage order, even when several are selected.
void TableWindow::SendToWindow() {
    const std::vector<std::size_t> rows = SelectedRows();
    if (rows.empty()) {
        ShowStatus(tr("Choose a unit to send to the window"));
        return;
    }
    const QString name = Q(table_->Unit(rows.front()).name);
    const int slot = Slot(tr("Which unit of the window becomes %1?").arg(name));
    if (slot == 0) {
        return;
    }
    owner_.ApplyFieldTexts(table_->WindowTexts(rows.front(), slot), tr("Send %1 to the window").arg(name));
    owner_.raise();
    owner_.activateWindow();
}

void TableWindow::AddFromWindow() {
    const int slot = Slot(tr("Which unit of the window goes into the table?"));
    if (slot == 0) {
        return;
    }
    // The form holds the field texts as of the last exchange with the window, so what was typed
    // since must be taken over before the table reads the form.
    owner_.Calculator().TakeFieldTexts();
    const std::size_t row = table_->AddFromWindow(owner_.Form(), slot);
    SelectStorageRow(row);
    ShowStatus(tr("Added %1 from the window").arg(Q(table_->Unit(row).name)));
}

void TableWindow::OpenMatchup(std::size_t row, std::size_t column) {
    owner_.ApplyFieldTexts(table_->BattleTexts(row, column),
                           tr("Open %1 against %2").arg(Q(table_->Unit(row).name), Q(table_->Unit(column).name)));
    owner_.raise();
    owner_.activateWindow();
    // Pressed last: the press reads the window's fields, so the battle's texts must be in them,
    // and an error box would block here until it is closed.
    owner_.Calculator().Press(QStringLiteral("Button1"));
}

// Returns an empty string on success, else the error text. A name ending in .png, in upper or
// lower case, gets the picture; any other name gets CSV.
std::string TableWindow::ExportMatrix(const std::string& path) const {
    if (QString::fromStdString(path).endsWith(QStringLiteral(".png"), Qt::CaseInsensitive)) {
        return WriteMatrixPng(*table_, font(), devicePixelRatioF(), path);
    }
    try {
        WriteFileAtomically(path, table_->MatrixCsv());
        return {};
    } catch (const FileWriteError& error) {
        return error.what();
    }
}

void TableWindow::ExportWithDialog(const QString& filter) {
    const QString suffix = filter.section("*", 1).chopped(1);  // ".png" of "PNG image (*.png)"
    const QFileInfo file(FilePath());
    // The suggestion lies beside the table's file: /data/units.csv exported as PNG suggests
    // /data/units-matchups.png. An unsaved table suggests units-matchups.png without a folder.
    const QString stem =
        table_->Path().empty() ? QStringLiteral("units") : file.absolutePath() + '/' + file.completeBaseName();
    const QString path =
        AskExportPath(owner_.Prompts(), this, tr("Export matchups"), filter, stem + "-matchups" + suffix);
    if (path.isEmpty()) {
        return;
    }
    if (const std::string error = ExportMatrix(Bytes(path)); !error.empty()) {
        owner_.ShowError(Q(error));
        return;
    }
    ShowStatus(tr("Exported %1").arg(QFileInfo(path).fileName()));
}

void TableWindow::Open() {
    const QString path = owner_.Prompts().openPath(this, kUnitsFilter);
    if (!path.isEmpty()) {
        OpenFile(path);
    }
}

// False means that the user kept the current table or that the file could not be opened.
bool TableWindow::OpenFile(const QString& path) {
    if (!MayDiscardChanges()) {
        return false;
    }
    try {
        // Every matchup of a large roster takes a moment.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        table_->Open(Bytes(path));
        QApplication::restoreOverrideCursor();
    } catch (const BatchUsageError& error) {
        // Restored before the error is shown, so the user does not answer it under a wait cursor.
        QApplication::restoreOverrideCursor();
        owner_.ShowError(Q(error.what()));
        return false;
    }
    model_->Reset();
    units_->resizeColumnsToContents();
    ShowStatus(Q(table_->OpenedSummary()));
    return true;
}

bool TableWindow::SaveFile(const QString& path) {
    try {
        table_->Save(Bytes(path));
    } catch (const FileWriteError& error) {
        owner_.ShowError(Q(error.what()));
        return false;
    }
    // Saving can change both the path and the modified state, and the title shows both.
    UpdateTitle();
    ShowStatus(tr("Saved %1").arg(QFileInfo(path).fileName()));
    return true;
}

// A table that has no file yet goes through the dialog; cancelling it counts as not saved.
bool TableWindow::Save() {
    return table_->Path().empty() ? SaveAs() : SaveFile(FilePath());
}

bool TableWindow::SaveAs() {
    const QString suggested = table_->Path().empty() ? QStringLiteral("units.csv") : FilePath();
    QString path = owner_.Prompts().savePath(this, tr("Save units"), kUnitsFilter, suggested);
    return !path.isEmpty() && SaveFile(path);
}

// Asks before changes are lost. True lets the caller go on: nothing was modified, the save
// succeeded or the user discarded. A failed or cancelled save gives false, so the changes stay in
// the table.
bool TableWindow::MayDiscardChanges() {
    if (!table_->IsModified()) {
        return true;
    }
    const QString name = DocumentName();
    switch (owner_.Prompts().saveChanges(this, name)) {
        case QMessageBox::Save: return Save();
        case QMessageBox::Discard: return true;
        default: return false;
    }
}

bool TableWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == matrix_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const QModelIndex index = matrix_->currentIndex();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && index.isValid() && index.row() != index.column()) {
            OpenMatchup(static_cast<std::size_t>(index.row()), static_cast<std::size_t>(index.column()));
            // The key is used up here; on the diagonal, or without a current cell, it goes on to
            // the normal handling.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TableWindow::closeEvent(QCloseEvent* event) {
    if (!MayDiscardChanges()) {
        event->ignore();
        return;
    }
    if (table_->IsModified()) {  // discarded: the window opens again with the file as saved
        try {
            // A table with a file is read from it again, one without a file is emptied. If the
            // file can no longer be read, the table is emptied as well.
            table_->Path().empty() ? table_->Clear() : table_->Open(table_->Path());
        } catch (const BatchUsageError&) {
            table_->Clear();
        }
        model_->Reset();
    }
    event->accept();
}

// Each owner has one table window, made on first use as its child and so deleted with it. An empty
// path shows the table as it stands.
TableWindow& ShowUnitsTable(CalculatorMainWindow& owner, const QString& path) {
    auto* window = owner.findChild<TableWindow*>();
    if (window == nullptr) {
        window = new TableWindow(owner);
    }
    window->show();
    window->raise();
    window->activateWindow();
    if (!path.isEmpty()) {
        window->OpenFile(path);
    }
    return *window;
}

// The window is shown first, so a question about the slot appears over a visible table.
void AddWindowToTable(CalculatorMainWindow& owner) { ShowUnitsTable(owner).AddFromWindow(); }

}  // namespace calc
