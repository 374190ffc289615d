// SPDX-License-Identifier: GPL-3.0-or-later
// The units table of a calculator as a window of its own beside it: the units
// page (the list, a filter, add, duplicate, delete, undo, open and save, send a
// unit to the calculator window or add the window's unit), and for a program
// with two unit slots a Matchups page with the matrix, its exports, and a click
// that opens a battle in the calculator window.
#pragma once

#include <windows.h>

#include <map>
#include <memory>
#include <string>

#include "frame/table/table_commands.h"
#include "frame/table/units_table.h"
#include "frame/win32/matchup_list.h"
#include "frame/win32/units_list.h"

namespace calc {

class DocumentWindow;

class TableWindow {
public:
    explicit TableWindow(DocumentWindow& document);
    ~TableWindow();
    TableWindow(const TableWindow&) = delete;
    TableWindow& operator=(const TableWindow&) = delete;

    HWND Handle() const { return window_; }
    UnitsTable& Table() { return table_; }
    UnitsList& Units() { return *units_; }
    MatchupList* Matchups() { return matchups_.get(); }

    void Show();
    // Closed by the user: hidden, its table given up.
    bool Closed() const { return closed_; }
    // Opens a units file in place of the table, asking first about unsaved changes.
    bool Open(const std::string& path);
    bool Save();
    bool SaveAs();
    bool SaveTo(const std::string& path);
    // Asks about unsaved changes; false when the user cancels.
    bool MayClose();
    // 0: the units, 1: the matchups (a program with two unit slots).
    void ShowPage(int page);
    // The message loop's keys for this window; true when used.
    bool TranslateKeys(MSG& message);
    // After any change of the table: lists, matrix, title.
    void TableChanged();
    // The calculator window's unit as a new row (battlecalc asks which slot).
    void AddFromWindow();

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnCommand(int id, int notification);
    void RunCommand(TableCommand command);
    void CreateControls();
    void MeasureButtons();
    void Layout();
    void UpdateTitle();
    void UpdateMenu(HMENU menu);
    void SetStatus(const std::string& text);
    void ShowError(const std::string& text);
    // battlecalc's slot for a unit (1 or 2), asked; 0 when cancelled. 1 for other programs.
    int AskSlot(const std::wstring& question);
    void SendToWindow();
    void OpenBattle(std::size_t rowUnit, std::size_t columnUnit);
    void ExportMatrix(bool png);
    int Scale(int pixels) const;

    DocumentWindow& document_;
    UnitsTable table_;
    HWND window_ = nullptr;
    HFONT font_ = nullptr;
    HACCEL accelerators_ = nullptr;
    HWND tabs_ = nullptr;
    HWND filter_ = nullptr;
    HWND status_ = nullptr;
    std::unique_ptr<UnitsList> units_;
    std::unique_ptr<MatchupList> matchups_;
    std::map<int, int> buttonWidths_;  // by command number, in pixels at the window's DPI
    int page_ = 0;
    bool closed_ = false;
};

}  // namespace calc
