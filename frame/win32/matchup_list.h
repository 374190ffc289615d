// SPDX-License-Identifier: GPL-3.0-or-later
// The matrix of every unit against every other as a report list view: the row
// unit in slot 1, the column unit in slot 2, each cell saying who wins and when
// on its heat colour. A click on a cell, or Enter on the current cell (moved
// with the arrow keys), asks the owner to open that battle.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "frame/table/units_table.h"

namespace calc {

class MatchupList {
public:
    MatchupList(HWND parent, int id, const UnitsTable& table, HFONT font);
    ~MatchupList();
    MatchupList(const MatchupList&) = delete;
    MatchupList& operator=(const MatchupList&) = delete;
    HWND Handle() const { return list_; }

    // The units' columns and rows again, after units were added, deleted or renamed.
    void Refresh();
    // A font for another DPI: the columns measured again in it.
    void SetFont(HFONT font);
    // The shown text of a cell; column 0 is the row unit's name, column c is unit c - 1.
    std::wstring CellText(int row, int column) const;

    bool OnNotify(const NMHDR& header, LRESULT& result);
    // The matrix column of the current cell (1 for the first unit); the row is the focused one.
    int CurrentColumn() const { return column_; }

    std::function<void(std::size_t rowUnit, std::size_t columnUnit)> onOpenBattle;

private:
    static LRESULT CALLBACK Subclass(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self);
    void MoveColumn(int step);
    void OpenBattle(int item, int column);
    LRESULT CustomDraw(NMLVCUSTOMDRAW& draw);

    const UnitsTable& table_;
    HWND list_;
    HFONT font_;
    int columns_ = 0;
    int column_ = 1;
    std::vector<std::string> names_;  // the units the columns were made for
};

}  // namespace calc
