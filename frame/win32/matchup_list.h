// SPDX-License-Identifier: GPL-3.0-or-later
// The matrix of every unit against every other as a report list view: the row
// unit in slot 1, the column unit in slot 2, each cell saying who wins and when
// on its heat colour. A click on a cell asks the owner to open that battle.
#pragma once

#include <windows.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "frame/table/units_table.h"

namespace calc {

class MatchupList {
public:
    MatchupList(HWND parent, int id, const UnitsTable& table, HFONT font);
    HWND Handle() const { return list_; }

    // The units' columns and rows again, after units were added, deleted or renamed.
    void Refresh();
    // A font for another DPI: the columns measured again in it.
    void SetFont(HFONT font);
    // The shown text of a cell; column 0 is the row unit's name, column c is unit c - 1.
    std::wstring CellText(int row, int column) const;

    bool OnNotify(const NMHDR& header, LRESULT& result);

    std::function<void(std::size_t rowUnit, std::size_t columnUnit)> onOpenBattle;

private:
    const UnitsTable& table_;
    HWND list_;
    HFONT font_;
    int columns_ = 0;
    std::vector<std::string> names_;  // the units the columns were made for
};

}  // namespace calc
