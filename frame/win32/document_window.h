// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator as a desktop program on Windows: the calculator window under a
// menu bar, the open input set file, the title that names it, the question
// before unsaved changes are lost, and files dropped on the window.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/form/program_info.h"
#include "frame/win32/calculator_window.h"
#include "frame/win32/field_tooltips.h"
#include "frame/win32/registry_settings.h"
#include "frame/win32/status_line.h"
#include "frame/win32/table_window.h"
#include "frame/session/document.h"
#include "frame/session/goal_seek_model.h"
#include "frame/session/recent_files.h"
#include "frame/session/result_freshness.h"

namespace calc {

class ChartWindow;

class DocumentWindow {
public:
    DocumentWindow(const ProgramInfo& program, TForm& form);
    ~DocumentWindow();

    CalculatorWindow& Calculator() { return *calculator_; }
    const ProgramInfo& Program() const { return program_; }
    HWND Handle() const { return calculator_->Handle(); }
    HACCEL Accelerators() const { return accelerators_; }

    // Sets field texts (by key or EditN) as one undoable step.
    void ApplyFieldTexts(const FieldSnapshot& texts);

    // Opens an input set, asking first about unsaved changes; false when it did not.
    bool OpenFile(const std::string& path);
    // The input set named on the command line: its texts start the history.
    bool OpenAtStart(const std::string& path);
    bool SaveFile(const std::string& path);
    const Document& GetDocument() const { return document_; }
    // The units table window, opened (or brought up) on the table it holds.
    TableWindow& ShowUnitsTable();
    // The Goal seek dialog's question and answer, kept while the window lives.
    GoalSeekModel& GoalSeek() { return goalSeek_; }
    const FieldTooltips& Tooltips() const { return *tooltips_; }

private:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    void OnCommand(int command);
    bool Save();
    bool SaveAs();
    bool MayDiscardChanges();
    void AddRecentFile(const std::string& path);
    // Open Recent's list as stored, changed by the session's rules.
    void ChangeRecentFiles(const std::function<void(RecentFiles&)>& change);
    void AfterTextsChanged();
    void FillRecentMenu();
    void UndoOrRedo(bool undo);
    void EndTypingStep();
    void CopyFields();
    void PasteRow();
    void PlaceWindow();
    void UpdateTitle();
    void ShowError(const std::string& text);
    void AfterPress();
    std::string AskForPath(bool save);

    const ProgramInfo& program_;
    TForm& form_;
    std::unique_ptr<CalculatorWindow> calculator_;
    std::unique_ptr<ChartWindow> chart_;  // View > Chart, once opened
    HACCEL accelerators_ = nullptr;
    HMENU recentMenu_ = nullptr;
    RegistrySettings settings_;
    std::vector<std::string> recentShown_;  // the Open Recent entries, by command
    Document document_;
    ResultFreshness freshness_;
    std::unique_ptr<FieldTooltips> tooltips_;
    GoalSeekModel goalSeek_;
    std::unique_ptr<StatusLine> status_;
    FieldSnapshot typingFrom_;  // the texts when the focused field was entered
    std::vector<std::string_view> buttons_;  // of the Calculate menu's entries
    std::unique_ptr<TableWindow> table_;
};

}  // namespace calc
