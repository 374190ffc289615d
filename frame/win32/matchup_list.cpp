// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/win32/matchup_list.h"

#include <commctrl.h>

#include <algorithm>
#include <cwchar>

#include "frame/win32/list_cell.h"
#include "frame/win32/message_font.h"
#include "frame/win32/wide_text.h"

namespace calc {

// Shows the unit matrix in a virtual list view that holds no cell text: the list asks for text
// through LVN_GETDISPINFOW and for colours through custom draw, and both are read from the table
// at that moment. The owner has to pass the list's notifications to OnNotify, while keys arrive
// through the window subclass. The current cell is the list's focused row together with column_,
// which is kept here; clicks and Enter meet in OpenBattle, which calls onOpenBattle. Refresh must
// run after the units change, since it sets the columns and the row count.
MatchupList::MatchupList(HWND parent, int id, const UnitsTable& table, HFONT font) : table_(table), font_(font) {
    list_ = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
                            WS_CHILD | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL, 0, 0, 0, 0, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SendMessageW(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER);
    // The list keeps a raw pointer to this object, so the object must stay at its address until
    // the destructor removes the subclass.
    SetWindowSubclass(list_, &MatchupList::Subclass, 0, reinterpret_cast<DWORD_PTR>(this));
    Refresh();
}

// The list may outlive this object by a moment while its window closes.
MatchupList::~MatchupList() { RemoveWindowSubclass(list_, &MatchupList::Subclass, 0); }

std::wstring MatchupList::CellText(int row, int column) const {
    const std::size_t units = table_.RowCount();
    // The column may equal the unit count because column 0 holds the names: with 3 units, column 3
    // is the last unit and column 4 gives empty text.
    if (row < 0 || column < 0 || static_cast<std::size_t>(row) >= units || static_cast<std::size_t>(column) > units) {
        return {};
    }
    if (column == 0) {
        return Wide(table_.Unit(static_cast<std::size_t>(row)).name);
    }
    const MatchupMatrix* matrix = table_.Matrix();
    const MatchupCell* cell = matrix ? matrix->Cell(static_cast<std::size_t>(row), static_cast<std::size_t>(column - 1)) : nullptr;
    return cell ? Wide(MatchupMatrix::CellText(*cell)) : L"\u2014";
}

void MatchupList::SetFont(HFONT font) {
    font_ = font;
    SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // With units in the table, emptying names_ makes the comparison in Refresh fail, so the
    // columns are built again in the new font.
    names_.clear();
    Refresh();
}

void MatchupList::Refresh() {
    std::vector<std::string> shown;
    for (std::size_t row = 0; row < table_.RowCount(); ++row) {
        shown.push_back(table_.Unit(row).name);
    }
    // The test on columns_ lets the first call build the name column even when the table is empty
    // and both name lists match. On this short path the column widths stay as they were, even if
    // the cell texts have changed.
    if (shown == names_ && columns_ > 0) {
        InvalidateRect(list_, nullptr, FALSE);  // the same units: only their cells changed
        return;
    }
    names_ = std::move(shown);
    for (; columns_ > 0; --columns_) {
        SendMessageW(list_, LVM_DELETECOLUMN, 0, 0);
    }
    HDC dc = GetDC(list_);
    HGDIOBJ old = SelectObject(dc, font_);
    const int padding = TextAdvance(dc, L"MM");
    const std::size_t units = table_.RowCount();
    // Every matrix column as wide as the widest of them, so the grid stays square.
    int names = TextAdvance(dc, L"Unit 1 \\ unit 2");
    int cells = TextAdvance(dc, L"loses 000 s");
    for (std::size_t row = 0; row < units; ++row) {
        names = std::max(names, TextAdvance(dc, Wide(table_.Unit(row).name)));
        cells = std::max(cells, TextAdvance(dc, Wide(table_.Unit(row).name)));
        // Measuring each cell grows with the square of the units: 60 units take 3600 measurements.
        // From 61 units on, the width comes from the names and the sample text alone.
        for (std::size_t column = 0; column < units && units <= 60; ++column) {
            cells = std::max(cells, TextAdvance(dc, CellText(static_cast<int>(row), static_cast<int>(column + 1))));
        }
    }
    SelectObject(dc, old);
    ReleaseDC(list_, dc);
    const auto insert = [this](const std::wstring& title, int width) {
        LVCOLUMNW column = {};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.cx = width;
        column.pszText = const_cast<wchar_t*>(title.c_str());
        // columns_ is both the index of the new column and the running count that the deletion
        // loop above relies on.
        SendMessageW(list_, LVM_INSERTCOLUMNW, static_cast<WPARAM>(columns_++), reinterpret_cast<LPARAM>(&column));
    };
    insert(L"Unit 1 \\ unit 2", std::min(names + padding, 220));
    for (std::size_t column = 0; column < units; ++column) {
        insert(Wide(table_.Unit(column).name), std::min(cells + padding, 160));
    }
    SendMessageW(list_, LVM_SETITEMCOUNT, units, 0);
    // The inner max keeps the upper bound at 1 or more with no units, as std::clamp needs a range
    // that isn't reversed. If column_ was 5 and 3 units remain, it becomes 3.
    column_ = std::clamp(column_, 1, std::max(1, static_cast<int>(units)));
    if (units > 0 && FocusedItem(list_) < 0) {
        LVITEMW state = {};
        state.stateMask = state.state = LVIS_FOCUSED;
        SendMessageW(list_, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&state));  // a current cell from the start
    }
    InvalidateRect(list_, nullptr, FALSE);
}

// A step may overshoot, because the result is clamped to the unit columns; the name column is
// never current.
void MatchupList::MoveColumn(int step) {
    column_ = std::clamp(column_ + step, 1, std::max(1, static_cast<int>(table_.RowCount())));
    if (const int item = FocusedItem(list_); item >= 0) {
        ScrollCellIntoView(list_, item, column_);
    }
    InvalidateRect(list_, nullptr, FALSE);
}

// Rows count from 0 and columns from 1, so item 2 with column 3 is the same unit twice and is
// refused. A click outside the rows (item -1) or on a name (column 0) also ends here without a
// call.
void MatchupList::OpenBattle(int item, int column) {
    // A unit against itself has no battle.
    if (item >= 0 && column > 0 && static_cast<std::size_t>(item) < table_.RowCount() &&
        static_cast<std::size_t>(column) <= table_.RowCount() && item + 1 != column && onOpenBattle) {
        onOpenBattle(static_cast<std::size_t>(item), static_cast<std::size_t>(column - 1));
    }
}

// result is set just when the return is true; otherwise the notification is left to the caller.
bool MatchupList::OnNotify(const NMHDR& header, LRESULT& result) {
    switch (header.code) {
        case LVN_GETDISPINFOW: {
            LVITEMW& item = reinterpret_cast<NMLVDISPINFOW&>(const_cast<NMHDR&>(header)).item;
            if ((item.mask & LVIF_TEXT) != 0 && item.cchTextMax > 0) {
                const std::wstring text = CellText(item.iItem, item.iSubItem);
                wcsncpy(item.pszText, text.c_str(), static_cast<std::size_t>(item.cchTextMax) - 1);
                // wcsncpy adds no terminator when the text fills its limit. With room for 5
                // characters it copies at most 4, and this line ends the string.
                item.pszText[item.cchTextMax - 1] = L'\0';
            }
            result = 0;
            return true;
        }
        case NM_CLICK: {
            const auto& click = reinterpret_cast<const NMITEMACTIVATE&>(header);
            // A click on a unit's name moves the row but leaves the current column where it was.
            if (click.iSubItem > 0) {
                column_ = click.iSubItem;
                InvalidateRect(list_, nullptr, FALSE);
            }
            OpenBattle(click.iItem, click.iSubItem);
            result = 0;
            return true;
        }
        case NM_CUSTOMDRAW:
            result = CustomDraw(reinterpret_cast<NMLVCUSTOMDRAW&>(const_cast<NMHDR&>(header)));
            return true;
        default: return false;
    }
}

// Each stage's return value asks the list for the next one: first the rows, then their cells and a
// call after each row. Without those flags the later cases would not be reached.
LRESULT MatchupList::CustomDraw(NMLVCUSTOMDRAW& draw) {
    switch (draw.nmcd.dwDrawStage) {
        case CDDS_PREPAINT: return CDRF_NOTIFYITEMDRAW;
        case CDDS_ITEMPREPAINT: return CDRF_NOTIFYSUBITEMDRAW | CDRF_NOTIFYPOSTPAINT;
        case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
            if (draw.iSubItem > 0) {
                // The current row's cells keep their heat colours; its name and the cell's frame mark it.
                draw.nmcd.uItemState &= ~static_cast<UINT>(CDIS_SELECTED | CDIS_FOCUS);
            }
            const MatchupMatrix* matrix = table_.Matrix();
            const auto row = static_cast<std::size_t>(draw.nmcd.dwItemSpec);
            const MatchupCell* cell = matrix && draw.iSubItem > 0 && row < matrix->Size()
                                          ? matrix->Cell(row, static_cast<std::size_t>(draw.iSubItem - 1))
                                          : nullptr;
            if (cell != nullptr) {
                const Rgb heat = MatchupMatrix::CellColor(*cell);
                const Rgb text = TextColorOn(heat);
                draw.clrTextBk = RGB(heat.red, heat.green, heat.blue);
                draw.clrText = RGB(text.red, text.green, text.blue);
            } else {
                draw.clrTextBk = GetSysColor(draw.iSubItem == 0 ? COLOR_BTNFACE : COLOR_WINDOW);
                draw.clrText = GetSysColor(draw.iSubItem == 0 ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
            }
            // This value tells the list that the colours set above are to be used for the cell.
            return CDRF_NEWFONT;
        }
        case CDDS_ITEMPOSTPAINT: {
            // The current cell, where Enter opens the battle.
            const auto item = static_cast<int>(draw.nmcd.dwItemSpec);
            // The frame is drawn after the whole row, so the cell backgrounds can't cover it.
            FrameCurrentCell(list_, draw.nmcd.hdc, item, column_);
            return CDRF_DODEFAULT;
        }
        default: return CDRF_DODEFAULT;
    }
}

// Keys that move or open the current cell return 0 and don't reach the list's own handling; the
// rest falls through to DefSubclassProc, so Up and Down still change the focused row.
LRESULT CALLBACK MatchupList::Subclass(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    auto* matchups = reinterpret_cast<MatchupList*>(self);
    switch (message) {
        case WM_GETDLGCODE:
            if (AsksForEnter(lParam)) {
                // Claiming the message makes the dialog manager deliver Enter as the WM_KEYDOWN
                // handled below.
                return DLGC_WANTMESSAGE;
            }
            break;
        case WM_KEYDOWN:
            switch (wParam) {
                case VK_RETURN: matchups->OpenBattle(FocusedItem(list), matchups->column_); return 0;
                case VK_LEFT: matchups->MoveColumn(-1); return 0;
                case VK_RIGHT: matchups->MoveColumn(1); return 0;
                case VK_HOME:
                case VK_END:
                    if ((GetKeyState(VK_CONTROL) & 0x8000) != 0) {
                        break;  // Ctrl+Home and Ctrl+End go to the first and last row, as in any list
                    }
                    // Both steps lean on the clamp in MoveColumn: Home from column 4 gives 0,
                    // which becomes 1, and End from column 3 of 8 gives 11, which becomes 8.
                    matchups->MoveColumn(wParam == VK_HOME ? -matchups->column_ : static_cast<int>(matchups->table_.RowCount()));
                    return 0;
                default: break;
            }
            break;
        case WM_SETFOCUS:
        // The frame depends on the focus, so a change either way needs a repaint.
        case WM_KILLFOCUS: InvalidateRect(list, nullptr, FALSE); break;
        default: break;
    }
    return DefSubclassProc(list, message, wParam, lParam);
}

}  // namespace calc
