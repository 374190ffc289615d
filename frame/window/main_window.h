// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator as a desktop program: the window's canvas under a menu bar, a
// small document editor around its fields (input set files, undo, clipboard rows).
// Dialogs and the chart window reach the fields only through this class.
#pragma once

#include <QMainWindow>
#include <QMessageBox>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame/form/field_snapshot.h"
#include "frame/session/command_table.h"
#include "frame/session/document.h"
#include "frame/session/goal_seek_model.h"
#include "frame/session/result_freshness.h"
#include "frame/window/program.h"
#include "frame/window/qtwindow.h"

namespace calc {

class RecentFiles;
class WindowSettings;

// The questions the window asks; tests replace them, as they do the error box.
struct WindowPrompts {
    // A file to open or to save to; empty when the user cancels.
    std::function<QString(QWidget* parent, const QString& filter)> openPath;
    // A file dialog that adds the filter's extension and asks before replacing a file.
    std::function<QString(QWidget* parent, const QString& title, const QString& filter, const QString& suggested)>
        savePath;
    // Whether to replace the existing file at `path`, for a path typed rather than chosen in savePath.
    std::function<bool(QWidget* parent, const QString& path)> replaceFile;
    // Save, Discard or Cancel for unsaved changes to `document`.
    std::function<QMessageBox::StandardButton(QWidget* parent, const QString& document)> saveChanges;
};
WindowPrompts StandardPrompts();

class CalculatorMainWindow : public QMainWindow {
    Q_OBJECT

public:
    CalculatorMainWindow(const Program& program, TForm& form, ErrorDisplay errorDisplay = ShowErrorBox);
    ~CalculatorMainWindow() override;

    const Program& GetProgram() const { return program_; }
    TForm& Form() const { return form_; }
    CalculatorWindow& Calculator() const { return *calculator_; }

    // Sets field texts (by key or EditN) in the form and the window as one undoable step.
    void ApplyFieldTexts(const FieldSnapshot& texts, const QString& undoText);

    void SetPrompts(WindowPrompts prompts) { prompts_ = std::move(prompts); }
    const WindowPrompts& Prompts() const { return prompts_; }
    // The window's error box, titled with the program; dialogs report through it too.
    void ShowError(const QString& text);
    // The document under the window: its file, undo history and saved texts.
    const Document& GetDocument() const { return *document_; }
    const UndoHistory& History() const { return document_->History(); }
    void Undo();
    void Redo();
    // The Goal seek dialog's question and answer, kept while the window lives.
    GoalSeekModel& GoalSeek() { return goalSeek_; }
    // Which results no longer belong to the inputs beside them.
    const ResultFreshness& Freshness() const { return freshness_; }

    // The open input set file, empty for a new document.
    QString FilePath() const;
    // Opens an input set (asking first about unsaved changes); false when it did not.
    bool OpenFile(const QString& path);
    // The input set named on the command line: its texts start the history.
    bool OpenAtStart(const QString& path);
    // Saves to path; false (after the error box) when it could not be written.
    bool SaveFile(const QString& path);

    // Edit menu: initial texts back; the clipboard's row into the inputs.
    void ResetFields();
    void PasteRow(const QString& clipboard);

signals:
    // After every button press, once its error box (if any) is closed.
    void Calculated();
    // Field texts changed by the user: typing, Open, Paste row, Reset, a dialog's
    // apply, Undo or Redo (not by a button's calculation).
    void FieldsChanged();

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void Run(Command command, const QString& button);
    void FillRecentMenu(QMenu* menu);
    void OpenRecent(const QString& path);
    // Open Recent's list as stored, changed by the session's rules.
    void ChangeRecentFiles(const std::function<void(RecentFiles&)>& change);
    bool Save();
    bool SaveAs();
    bool MayDiscardChanges();
    bool Opened(const QString& path, const std::optional<std::string>& error);
    void UpdateTitle();
    void AfterPress();
    // After the form's texts changed: the fields, title, Undo and Redo, stale marks.
    void AfterTextsChanged();
    void UpdateModified();
    void UpdateHistoryActions();
    void MarkStaleResults();
    void RecordTyping(const QString& field);
    void ShowStatus(const QString& text);

    const Program& program_;
    TForm& form_;
    ErrorDisplay errorDisplay_;
    CalculatorWindow* calculator_ = nullptr;
    std::unique_ptr<Document> document_;
    ResultFreshness freshness_;
    GoalSeekModel goalSeek_;
    QAction* undoAction_ = nullptr;
    QAction* redoAction_ = nullptr;
    std::unique_ptr<WindowSettings> settings_;
    WindowPrompts prompts_;
    bool closePending_ = false;
};

}  // namespace calc
