// SPDX-License-Identifier: GPL-3.0-or-later
// The units of a table as a report list view: a row per unit in the order and
// filter asked for, a column per name, input, note and result, and the row's
// error in its last column. A cell is edited in place; a refused edit is
// reported to the owner, never in a box. colorcalc's rows show their colour.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame/table/row_order.h"
#include "frame/table/units_table.h"
#include "frame/win32/cell_editor.h"

namespace calc {

class UnitsList {
public:
    UnitsList(HWND parent, int id, UnitsTable& table, HFONT font);
    ~UnitsList();
    UnitsList(const UnitsList&) = delete;
    UnitsList& operator=(const UnitsList&) = delete;
    HWND Handle() const { return list_; }

    // The table's columns again (after a file was opened).
    void RebuildColumns();
    // A font for another DPI: the columns measured again in it.
    void SetFont(HFONT font);
    // The rows again in the asked order; the current unit stays current.
    void Refresh();
    void SetFilter(const std::string& filter);
    // Sorts by a table column; the same column again reverses the order.
    void SortBy(std::size_t column);
    const RowOrderRequest& Order() const { return order_; }

    // The unit of the focused row, and of every selected row (storage rows).
    std::optional<std::size_t> CurrentUnit() const;
    std::vector<std::size_t> SelectedUnits() const;
    void SelectUnit(std::size_t unit);
    std::size_t CurrentColumn() const { return column_; }
    // The shown text of a cell, by shown row and table column.
    std::wstring CellText(int item, std::size_t column) const;
    int ShownRowCount() const { return static_cast<int>(rows_.size()); }

    // Opens the editor over the current cell; typed: what a keystroke began it with.
    void BeginEdit(std::optional<wchar_t> typed = std::nullopt);
    bool Editing() const { return editor_.Active(); }
    void CancelEdit() { editor_.End(CellEditEnd::Cancel); }

    // WM_NOTIFY from the list; true when handled, with its result.
    bool OnNotify(const NMHDR& header, LRESULT& result);

    std::function<void()> onChanged;                    // the table changed through an edit
    std::function<void(const std::string&)> onRefused;  // why an edit was refused
    std::function<void()> onDeleteKey;

private:
    static LRESULT CALLBACK Subclass(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self);
    // The list's column of a table column and back; the swatch has no table column.
    int ListColumn(std::size_t column) const;
    std::optional<std::size_t> TableColumn(int listColumn) const;
    void MoveColumn(int step);
    void FinishEdit(std::size_t unit, std::size_t column, CellEditEnd how, const std::wstring& text);
    void ShowSortArrows();
    LRESULT CustomDraw(NMLVCUSTOMDRAW& draw);

    UnitsTable& table_;
    HWND list_;
    HFONT font_;
    bool swatches_ = false;
    RowOrderRequest order_;
    std::vector<std::size_t> rows_;  // storage row of each shown row
    std::size_t column_ = 0;         // the current cell's table column
    CellEditor editor_;
};

}  // namespace calc
