// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/main_window.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>

#include "frame/window/batch_dialog.h"
#include "frame/window/chart_provider.h"
#include "frame/session/paste_row.h"
#include "frame/session/press_status.h"
#include "frame/session/recent_files.h"
#include "frame/window/field_edit.h"
#include "frame/window/goal_seek_dialog.h"
#include "frame/window/help_dialogs.h"
#include "frame/window/shortcut_keys.h"
#include "frame/window/table_window.h"
#include "frame/files/field_rows.h"
#include "frame/window/window_placement.h"
#include "frame/window/window_settings.h"
#include "frame/window/field_tooltips.h"

namespace calc {
namespace {

// Joins the calculator's canvas, its form and the document that keeps the file and undo history,
// and routes menus, drops and presses to them. A keystroke goes through RecordTyping to the
// document at once. Changes to many fields, such as undo, paste or reset, first take in the field
// texts, then change the document, then call AfterTextsChanged to refresh fields, title, stale
// marks and menu labels. Opening another file or closing the window must first pass
// MayDiscardChanges, where a refusal or a failed save stops the action. Settings hold the recent
// files and the window's placement.
QString FileFilter(const Program& program, const TForm& form) {
    return QObject::tr("%1 input sets (*%2);;All files (*)")
        .arg(Q(form.Layout().applicationTitle), Q(program.inputSetExtension));
}

// Paths leave Qt as bytes in the file system's encoding. FilePath and FillRecentMenu turn them
// back with decodeName, so both directions must keep to this pair.
std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// The one local file a drag carries, or nothing.
QString DraggedFile(const QMimeData* data) {
    // Two files at once, or a link to a remote one, count as no file; callers test for the empty
    // string.
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1 || !data->urls().first().isLocalFile()) {
        return {};
    }
    return data->urls().first().toLocalFile();
}

}  // namespace

// The prompts are replaceable functions, so the window's logic does not depend on real dialogs. An
// empty path from openPath or savePath means the user cancelled.
WindowPrompts StandardPrompts() {
    WindowPrompts prompts;
    prompts.openPath = [](QWidget* parent, const QString& filter) {
        return QFileDialog::getOpenFileName(parent, QObject::tr("Open input set"), {}, filter);
    };
    prompts.savePath = [](QWidget* parent, const QString& title, const QString& filter, const QString& suggested) {
        QFileDialog dialog(parent, title, suggested, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // The suffix is cut out of the filter text: "X input sets (*.abc);;All files (*)" leaves
        // "abc);;All files (*)" after the first section and "abc" after the second. The dialog
        // then completes a typed "unit" to "unit.abc". This relies on the form FileFilter writes
        // and on an extension that starts with a dot.
        const QString extension = filter.section(QLatin1String("(*."), 1, 1).section(QLatin1Char(')'), 0, 0);
        dialog.setDefaultSuffix(extension);
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                        : QString();
    };
    prompts.replaceFile = [](QWidget* parent, const QString& path) {
        return QMessageBox::question(parent, QObject::tr("Replace file"),
                                     QObject::tr("%1 already exists.\nDo you want to replace it?")
                                         .arg(QDir::toNativeSeparators(path)),
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
    };
    prompts.saveChanges = [](QWidget* parent, const QString& document) {
        QMessageBox box(QMessageBox::Warning, QObject::tr("Unsaved changes"),
                        QObject::tr("Save the changes to “%1”?").arg(document),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
        box.setTextFormat(Qt::PlainText);  // a file name is never markup
        box.setDefaultButton(QMessageBox::Save);
        // Access keys: the platform's captions for these buttons have none.
        box.button(QMessageBox::Save)->setText(QObject::tr("&Save"));
        box.button(QMessageBox::Discard)->setText(QObject::tr("&Discard"));
        box.button(QMessageBox::Cancel)->setText(QObject::tr("&Cancel"));
        return static_cast<QMessageBox::StandardButton>(box.exec());
    };
    return prompts;
}

CalculatorMainWindow::CalculatorMainWindow(const Program& program, TForm& form, ErrorDisplay errorDisplay)
    : program_(program),
      form_(form),
      errorDisplay_(errorDisplay),
      calculator_(new CalculatorWindow(form, std::move(errorDisplay))),
      document_(std::make_unique<Document>(program, form)),
      settings_(std::make_unique<WindowSettings>(program.executable)),
      prompts_(StandardPrompts()) {
    // The canvas geometry is read before setCentralWidget, because the window's layout takes over
    // the widget's position and size from then on.
    const QRect canvas(calculator_->pos(), calculator_->size());
    setCentralWidget(calculator_);
    connect(calculator_, &CalculatorWindow::Calculated, this, &CalculatorMainWindow::AfterPress);
    BuildMenus();
    statusBar()->hide();  // shown only while it has a message (ShowStatus)
    connect(statusBar(), &QStatusBar::messageChanged, this, [this](const QString& message) {
        // An empty message can also arrive while the bar is already hidden; without the visibility
        // test the window would shrink again for a bar that takes no room. The height is read
        // before hiding.
        if (message.isEmpty() && statusBar()->isVisible()) {
            const int barHeight = statusBar()->height();
            statusBar()->hide();
            resize(width(), height() - barHeight);
        }
    });
    UpdateTitle();

    setAcceptDrops(true);
    for (const QString& name : calculator_->FieldsInTabOrder()) {
        FieldEdit* field = calculator_->Field(name);
        field->installEventFilter(this);  // a file dropped on a field opens too; leaving it ends a typing step
        // textEdited reports the user's edits and not setText, so texts the program writes into a
        // field are not recorded as typing through this connection.
        connect(field, &QLineEdit::textEdited, this, [this, name] { RecordTyping(name); });
    }
    InstallFieldTooltips(*calculator_, form_, freshness_);

    // The menu bar sits above the canvas: the window grows by its height.
    const QRect wanted(canvas.topLeft(), canvas.size() + QSize(0, menuBar()->sizeHint().height()));
    PlaceOnScreen(*this, settings_->Placement().value_or(wanted));
}

CalculatorMainWindow::~CalculatorMainWindow() = default;

// The menus as the session's table lists them; each entry routes to Run.
void CalculatorMainWindow::BuildMenus() {
    for (const CommandMenu& table : CommandMenus(form_, {.chart = program_.chart != nullptr, .unitsTable = true})) {
        QMenu* menu = menuBar()->addMenu(Q(table.title));
        if (table.title == "&File") {
            menu->setObjectName(QStringLiteral("FileMenu"));
        }
        for (const CommandEntry& entry : table.entries) {
            if (entry.separatorBefore) {
                menu->addSeparator();
            }
            // This entry becomes a submenu of files instead of an action, so it skips the shortcut
            // and Run wiring below.
            if (entry.command == Command::OpenRecent) {
                QMenu* recent = menu->addMenu(Q(entry.text));
                recent->setObjectName(QStringLiteral("RecentMenu"));
                connect(recent, &QMenu::aboutToShow, this, [this, recent] { FillRecentMenu(recent); });
                FillRecentMenu(recent);
                continue;
            }
            QAction* action = menu->addAction(Q(entry.text));
            action->setShortcuts(KeySequencesOf(entry.shortcuts));
            // Command and button name are captured by value, since the entry belongs to the table
            // being looped over and is gone when the action fires.
            connect(action, &QAction::triggered, this, [this, command = entry.command, button = Q(entry.button)] {
                Run(command, button);
            });
            switch (entry.command) {
                case Command::Undo: undoAction_ = action; break;
                case Command::Redo: redoAction_ = action; break;
                // On macOS the role moves the entry into the application menu, whatever its
                // caption says.
                case Command::Quit: action->setMenuRole(QAction::QuitRole); break;
                case Command::About: action->setMenuRole(QAction::AboutRole); break;
                case Command::Press: action->setObjectName(Q(entry.button)); break;
                default: break;
            }
        }
    }
    // A field's Ctrl+Z and context menu act on the window's history.
    for (const QString& name : calculator_->FieldsInTabOrder()) {
        // This needs the loop above to have finished, since undoAction_ and redoAction_ are set
        // only when their entries come by.
        calculator_->Field(name)->SetHistoryActions(undoAction_, redoAction_);
    }
    UpdateHistoryActions();
}

// The button name matters only for Press. There is no default case, so a compiler that checks enum
// switches can point out a command added without a branch.
void CalculatorMainWindow::Run(Command command, const QString& button) {
    switch (command) {
        case Command::Open: {
            const QString path = prompts_.openPath(this, FileFilter(program_, form_));
            if (!path.isEmpty()) {
                OpenFile(path);
            }
            return;
        }
        case Command::Save: Save(); return;
        case Command::SaveAs: SaveAs(); return;
        case Command::BatchRun: OpenBatchDialog(*this); return;
        case Command::UnitsTable: ShowUnitsTable(*this); return;
        case Command::AddToTable: AddWindowToTable(*this); return;
        // Quit takes the same way as the window's close button, so closeEvent may still refuse it.
        case Command::Quit: close(); return;
        case Command::Undo: Undo(); return;
        case Command::Redo: Redo(); return;
        case Command::ResetFields: ResetFields(); return;
        case Command::CopyFields:
            calculator_->TakeFieldTexts();
            QApplication::clipboard()->setText(Q(CopiedCurrentRows(program_, form_)));
            return;
        case Command::PasteRow: PasteRow(QApplication::clipboard()->text()); return;
        case Command::Press: calculator_->Press(button); return;
        case Command::GoalSeek: OpenGoalSeekDialog(*this); return;
        // The chart pointer is used unchecked: BuildMenus tells the menu table whether a chart
        // exists, and a direct caller of Run must make sure of it too.
        case Command::Chart: program_.chart->Show(*this); return;
        case Command::FieldNames: ShowFieldNames(this, form_); return;
        case Command::About: ShowAbout(this, form_, program_); return;
        case Command::OpenRecent: return;
    }
}

void CalculatorMainWindow::FillRecentMenu(QMenu* menu) {
    menu->clear();
    const RecentFiles recent(settings_->RecentFileList());
    for (std::size_t i = 0; i < recent.Paths().size(); ++i) {
        const QString path = QFile::decodeName(QByteArray::fromStdString(recent.Paths()[i]));
        QString name = QFileInfo(path).fileName();
        // The number is the access key, and ampersands in the name are doubled to show as
        // themselves: the second file "a&b" becomes "&2 a&&b". The name is inserted last, so a
        // "%1" or "%2" inside it is left as it is.
        menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(name.replace(QLatin1Char('&'), QLatin1String("&&"))),
                        this, [this, path] { OpenRecent(path); })
            ->setToolTip(path);
    }
    if (!recent.Empty()) {
        menu->addSeparator();
        menu->addAction(tr("&Clear list"), this, [this, menu] {
            ChangeRecentFiles([](RecentFiles& files) { files.Clear(); });
            FillRecentMenu(menu);
        });
    }
    menu->setEnabled(!recent.Empty());
}

// The whole snapshot becomes one step under the given label. Field texts are taken in before the
// change and shown again after it; keep this order, or the step could start from texts other than
// those on screen.
void CalculatorMainWindow::ApplyFieldTexts(const FieldSnapshot& texts, const QString& undoText) {
    calculator_->TakeFieldTexts();
    document_->Apply(texts, undoText.toStdString());
    AfterTextsChanged();
}

void CalculatorMainWindow::Undo() {
    calculator_->TakeFieldTexts();
    // With nothing to undo the document returns false, and neither the fields are rewritten nor
    // FieldsChanged sent.
    if (document_->Undo()) {
        AfterTextsChanged();
    }
}

void CalculatorMainWindow::Redo() {
    calculator_->TakeFieldTexts();
    if (document_->Redo()) {
        AfterTextsChanged();
    }
}

// Here the form is the source and the fields follow it. The signal goes last, so listeners find
// title, stale marks and history labels already up to date.
void CalculatorMainWindow::AfterTextsChanged() {
    calculator_->ShowFormTexts();
    UpdateModified();
    UpdateHistoryActions();
    emit FieldsChanged();
}

// The labels name the step, as the field's context menu shows them.
void CalculatorMainWindow::UpdateHistoryActions() {
    if (undoAction_ == nullptr) {
        return;
    }
    const UndoHistory& history = document_->History();
    const auto label = [](const QString& verb, const std::string& step) {
        // A step called "Paste row" gives "&Undo Paste row"; without a step the bare verb remains.
        return step.empty() ? verb : verb + QLatin1Char(' ') + Q(step);
    };
    undoAction_->setText(label(tr("&Undo"), history.UndoLabel()));
    undoAction_->setEnabled(history.CanUndo());
    redoAction_->setText(label(tr("&Redo"), history.RedoLabel()));
    redoAction_->setEnabled(history.CanRedo());
}

// A result left from other inputs is greyed; its tooltip names the press that updates it.
void CalculatorMainWindow::MarkStaleResults() {
    // Freshness is worked out once for the whole form, then asked field by field; asking before
    // the update would mark fields by the previous state.
    freshness_.Update(program_, form_);
    for (const QString& name : calculator_->FieldsInTabOrder()) {
        calculator_->Field(name)->SetStale(freshness_.IsStale(name.toStdString()));
    }
}

void CalculatorMainWindow::ResetFields() {
    ApplyFieldTexts(InitialFieldSnapshot(form_), tr("Reset fields"));
}

// A row of keys goes by key, into the focused unit's fields; a plain row fills the
// inputs from the focused field onward in tab order. The status line says what a
// row by key set and skipped.
void CalculatorMainWindow::PasteRow(const QString& clipboard) {
    std::string focusedName;
    // Focus counts only inside this window. With the focus in another window the name stays empty,
    // and the paste gets no starting field.
    if (QWidget* focused = QApplication::focusWidget(); focused != nullptr && isAncestorOf(focused)) {
        focusedName = focused->objectName().toStdString();
    }
    // The qualifier is needed: inside the class the plain name finds this member and hides the
    // function of the same name in the namespace.
    const PastedRow pasted = calc::PasteRow(form_, clipboard.toStdString(), focusedName);
    // A paste that sets nothing adds no undo step, but its status may still be shown.
    if (!pasted.texts.empty()) {
        ApplyFieldTexts(pasted.texts, tr("Paste row"));
    }
    if (const std::string status = pasted.Status(); !status.empty()) {
        ShowStatus(Q(status));
    }
}

// The status line shows only while it has something to say, and the window grows
// by its height meanwhile, so the canvas never scrolls for it.
void CalculatorMainWindow::ShowStatus(const QString& text) {
    QStatusBar* bar = statusBar();
    // isHidden tells whether the bar itself was hidden; isVisible would also be false while the
    // window is not yet on screen, and the window could grow twice. At 500 high with a bar of 20
    // it becomes 520, and a second message leaves it there.
    if (bar->isHidden()) {
        bar->show();
        resize(width(), height() + bar->sizeHint().height());
    }
    // After ten seconds the message clears itself, and the messageChanged handler hides the bar
    // and takes its height back.
    bar->showMessage(text, 10000);
}

// False means either that the user kept the current document or that the file could not be opened.
bool CalculatorMainWindow::OpenFile(const QString& path) {
    if (!MayDiscardChanges()) {
        return false;
    }
    calculator_->TakeFieldTexts();
    return Opened(path, document_->Open(LocalPath(path)));
}

// A listed file that no longer opens leaves the list.
void CalculatorMainWindow::OpenRecent(const QString& path) {
    // The steps of OpenFile are repeated here because its false does not tell a cancelled question
    // from a failed open. Only the failure may remove the file from the list.
    if (!MayDiscardChanges()) {
        return;
    }
    calculator_->TakeFieldTexts();
    if (!Opened(path, document_->Open(LocalPath(path)))) {
        ChangeRecentFiles([&](RecentFiles& files) { files.Remove(LocalPath(path)); });
    }
}

// The list is read from the settings, changed and written back in one go; the window keeps no copy
// that could fall behind.
void CalculatorMainWindow::ChangeRecentFiles(const std::function<void(RecentFiles&)>& change) {
    RecentFiles files(settings_->RecentFileList());
    change(files);
    settings_->SetRecentFileList(files.Paths());
}

// Unlike OpenFile, this asks nothing about unsaved changes, so it suits only a window that has
// none worth keeping.
bool CalculatorMainWindow::OpenAtStart(const QString& path) {
    return Opened(path, document_->OpenFirst(LocalPath(path)));
}

// A value in error is the message to show, and nothing else changes then. On success the path is
// stored as absolute, so the recent entry still works from another working directory.
bool CalculatorMainWindow::Opened(const QString& path, const std::optional<std::string>& error) {
    if (error) {
        ShowError(Q(*error));
        return false;
    }
    ChangeRecentFiles([&](RecentFiles& files) { files.Add(LocalPath(QFileInfo(path).absoluteFilePath())); });
    AfterTextsChanged();
    return true;
}

QString CalculatorMainWindow::FilePath() const {
    return QFile::decodeName(QByteArray::fromStdString(document_->Path()));
}

// Results that the inputs no longer give are saved empty: a file never pairs
// inputs with results computed from others, and opening it shows no stale ones.
bool CalculatorMainWindow::SaveFile(const QString& path) {
    calculator_->TakeFieldTexts();
    if (const auto error = document_->SaveTo(LocalPath(path))) {
        ShowError(Q(*error));
        return false;
    }
    ChangeRecentFiles([&](RecentFiles& files) { files.Add(LocalPath(QFileInfo(path).absoluteFilePath())); });
    UpdateModified();
    return true;
}

// The result matters to MayDiscardChanges: a cancelled file dialog or a failed write gives false,
// and the document is not given up.
bool CalculatorMainWindow::Save() {
    return document_->Path().empty() ? SaveAs() : SaveFile(FilePath());
}

bool CalculatorMainWindow::SaveAs() {
    const QString suggested =
        document_->Path().empty() ? QStringLiteral("unit") + Q(program_.inputSetExtension) : FilePath();
    const QString path = prompts_.savePath(this, tr("Save input set"), FileFilter(program_, form_), suggested);
    return !path.isEmpty() && SaveFile(path);
}

// True means the caller may go on and replace or close the document. The fields are taken in
// first, so that the check for changes covers what is on screen.
bool CalculatorMainWindow::MayDiscardChanges() {
    calculator_->TakeFieldTexts();
    if (!document_->MustAskBeforeDiscarding()) {
        return true;
    }
    const QString document = document_->Path().empty() ? tr("Untitled") : Q(document_->FileName());
    switch (prompts_.saveChanges(this, document)) {
        case QMessageBox::Save: return Save();
        case QMessageBox::Discard: return true;
        default: return false;
    }
}

void CalculatorMainWindow::UpdateTitle() {
    // "[*]" is Qt's placeholder for the modified mark; setWindowModified shows or clears it, and
    // needs the placeholder in the title.
    setWindowTitle(Q(document_->Title(calculator_->windowTitle().toStdString(), "[*]")));
    setWindowModified(document_->Modified());
}

// Every edit reaches the form at once (RecordTyping), so the form's texts are the window's.
void CalculatorMainWindow::UpdateModified() {
    UpdateTitle();
    MarkStaleResults();
}

// The form keeps every keystroke, so that it always holds what the window shows
// and the typing step knows the text before it.
void CalculatorMainWindow::RecordTyping(const QString& field) {
    const std::string name = field.toStdString();
    std::string after = calculator_->Field(field)->FullUtf8();
    // The form still holds the text from before this edit. An equal text means nothing changed, so
    // no step is recorded and no signal sent.
    if (after == form_.Edit(name).Text()) {
        return;
    }
    document_->Typed(name, std::move(after));
    UpdateModified();
    UpdateHistoryActions();
    emit FieldsChanged();
}

void CalculatorMainWindow::ShowError(const QString& text) {
    errorDisplay_(this, Q(form_.Layout().applicationTitle), text);
}

void CalculatorMainWindow::AfterPress() {
    document_->EndTyping();  // typing after a calculation is a step of its own
    UpdateModified();
    // The program's sentence after a press; a failed press takes the last one
    // away, since it spoke of other inputs.
    if (form_.Layout().pressStatus != nullptr) {
        // A program without a press status leaves the line alone. Otherwise an empty sentence
        // clears the message, which also hides the bar through messageChanged.
        const std::string status = calculator_->LastPressFailed() ? std::string() : StatusAfterPress(form_);
        if (status.empty()) {
            statusBar()->clearMessage();
        } else {
            ShowStatus(Q(status));
        }
    }
    emit Calculated();
    if (closePending_) {
        // The flag is cleared before close, since closeEvent can still be refused; left set, it
        // would close the window after some later press.
        closePending_ = false;
        close();
    }
}

void CalculatorMainWindow::closeEvent(QCloseEvent* event) {
    if (calculator_->Busy()) {
        closePending_ = true;  // taken up once the press and its box are done
        event->ignore();
        return;
    }
    // The units table asks about its own unsaved units first.
    TableWindow* table = findChild<TableWindow*>();
    // The tests run left to right: if the user keeps the document, the table is not asked to
    // close. A visible table that refuses to close keeps this window open too.
    if (!MayDiscardChanges() || (table != nullptr && table->isVisible() && !table->close())) {
        event->ignore();
        return;
    }
    // A maximized or full-screen size is not stored, so the last normal placement stays in the
    // settings.
    if (!isMaximized() && !isFullScreen()) {
        settings_->SetPlacement(QRect(pos(), size()));
    }
    event->accept();
}

void CalculatorMainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // Leaving the event unaccepted makes Qt refuse the drag, so text or several files cannot be
    // dropped on the window.
    if (!DraggedFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void CalculatorMainWindow::dropEvent(QDropEvent* event) {
    const QString path = DraggedFile(event->mimeData());
    if (!path.isEmpty()) {
        event->acceptProposedAction();
        OpenFile(path);
    }
}

bool CalculatorMainWindow::eventFilter(QObject* watched, QEvent* event) {
    // The typing step ends here, but the event goes on to the field, which needs it for its own
    // focus handling.
    if (event->type() == QEvent::FocusOut) {
        document_->EndTyping();
    }
    // A field would take a dropped file's name as text; the window opens the file instead.
    if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove || event->type() == QEvent::Drop) {
        // The cast holds for all three types, since Qt's drag enter and drag move events derive
        // from QDropEvent.
        auto* drop = static_cast<QDropEvent*>(event);
        if (!DraggedFile(drop->mimeData()).isEmpty()) {
            if (event->type() == QEvent::Drop) {
                dropEvent(drop);
            } else {
                drop->acceptProposedAction();
            }
            // Returning true keeps the event from the field. A drag without a single local file,
            // such as selected text, falls through and the field handles it as usual.
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace calc
