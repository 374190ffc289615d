// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/win32/units_list.h"

#include <commctrl.h>

#include <algorithm>
#include <cwchar>

#include "frame/table/row_swatch.h"
#include "frame/win32/list_cell.h"
#include "frame/win32/message_font.h"
#include "frame/win32/wide_text.h"

namespace calc {
namespace {

// Shows a units table in a virtual list view, with sorting, filtering, colour swatches and editing
// in place. The control holds no text: rows_ maps each list position to a table row, and
// LVN_GETDISPINFOW fetches cells through it. A change of sort or filter goes into order_, and
// Refresh then rebuilds rows_ and puts the selection back. Keys reach Subclass and notifications
// reach OnNotify, which the parent must call; both lead to BeginEdit, whose result returns through
// FinishEdit to the table. List columns and table columns differ when swatches are shown, so
// ListColumn and TableColumn translate between them.
constexpr COLORREF kErrorText = RGB(176, 0, 0);

}  // namespace

UnitsList::UnitsList(HWND parent, int id, UnitsTable& table, HFONT font) : table_(table), font_(font) {
    // LVS_OWNERDATA makes the list keep only a row count and ask for text as it draws. The size is
    // zero until the owner lays it out.
    list_ = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
                            WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SHOWSELALWAYS, 0, 0, 0,
                            0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
                            nullptr);
    SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SendMessageW(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER);
    // The subclass keeps a raw pointer to this object, so the object must stay at its address
    // until the destructor removes the subclass.
    SetWindowSubclass(list_, &UnitsList::Subclass, 0, reinterpret_cast<DWORD_PTR>(this));
    RebuildColumns();
}

// The list may outlive this object by a moment while its window closes.
UnitsList::~UnitsList() { RemoveWindowSubclass(list_, &UnitsList::Subclass, 0); }

// The swatch column sits at list position 1, so with swatches table columns 0, 1, 2 appear at 0,
// 2, 3. Without them the numbers are equal.
int UnitsList::ListColumn(std::size_t column) const {
    return static_cast<int>(column) + (swatches_ && column > 0 ? 1 : 0);
}

// The inverse of ListColumn: with swatches, list column 3 gives table column 2, while list column
// 1 gives nothing because no table column stands behind it. A negative index, as from a click
// outside the cells, also gives nothing.
std::optional<std::size_t> UnitsList::TableColumn(int listColumn) const {
    if (listColumn < 0 || (swatches_ && listColumn == 1)) {
        return std::nullopt;
    }
    const auto column = static_cast<std::size_t>(listColumn - (swatches_ && listColumn > 1 ? 1 : 0));
    return column < table_.ColumnCount() ? std::optional(column) : std::nullopt;
}

void UnitsList::SetFont(HFONT font) {
    font_ = font;
    SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    // RebuildColumns drops the sort, but a new font leaves the table's columns as they were, so
    // the order is kept aside and put back. The arrows and rows are then redone, since the rebuild
    // made them for the unsorted state.
    const RowOrderRequest order = order_;
    RebuildColumns();
    order_ = order;
    ShowSortArrows();
    Refresh();
}

void UnitsList::RebuildColumns() {
    // An open editor belongs to a cell whose column is about to be deleted, so it goes first,
    // without storing its text.
    editor_.End(CellEditEnd::Cancel);
    HWND header = reinterpret_cast<HWND>(SendMessageW(list_, LVM_GETHEADER, 0, 0));
    // Deleting column 0 shifts the rest down, so repeating it as many times as there are columns
    // empties the list.
    for (int count = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)); count > 0; --count) {
        SendMessageW(list_, LVM_DELETECOLUMN, 0, 0);
    }
    // Set before any column is inserted, because both the inserting below and ListColumn depend on
    // it.
    swatches_ = HasSwatches(table_);
    order_ = {.column = std::nullopt, .descending = false, .filter = order_.filter};  // the filter box still says it
    column_ = 0;
    // Each column as wide as its header or its widest cell, within limits.
    HDC dc = GetDC(list_);
    // Text must be measured in the font the list draws with; the old font goes back before the DC
    // is released.
    HGDIOBJ old = SelectObject(dc, font_);
    const int padding = TextAdvance(dc, L"MMM");
    int inserted = 0;
    const auto insert = [&](const std::wstring& title, int width, bool right) {
        LVCOLUMNW column = {};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        column.fmt = right ? LVCFMT_RIGHT : LVCFMT_LEFT;
        column.cx = width;
        column.pszText = const_cast<wchar_t*>(title.c_str());
        SendMessageW(list_, LVM_INSERTCOLUMNW, static_cast<WPARAM>(inserted++), reinterpret_cast<LPARAM>(&column));
    };
    for (std::size_t c = 0; c < table_.ColumnCount(); ++c) {
        const std::wstring title = Wide(table_.ColumnName(c));
        int width = TextAdvance(dc, title) + padding;  // a header has wider margins than a cell
        // Only the first 500 rows are measured, which bounds the work on a long table; wider text
        // further down doesn't widen the column.
        for (std::size_t row = 0; row < std::min<std::size_t>(table_.RowCount(), 500); ++row) {
            width = std::max(width, TextAdvance(dc, Wide(table_.Cell(row, c))));
        }
        const int widest = table_.KindOf(c) == ColumnKind::Error ? 400 : 220;
        // The header has the padding twice and a cell once. With padding 30, a title of 60 and a
        // widest cell of 100, the width is max(90, 100) + 30 = 130, inside the limits of 50 and
        // 220.
        insert(title, std::clamp(width + padding, 50, widest), table_.AlignsRight(c));
        if (c == 0 && swatches_) {
            insert(L"Colour", TextAdvance(dc, L"Colour") + padding, false);
        }
    }
    SelectObject(dc, old);
    ReleaseDC(list_, dc);
    ShowSortArrows();
    Refresh();
}

void UnitsList::Refresh() {
    // Read before rows_ is replaced, since the focused list position only has its meaning through
    // the old rows_.
    const std::optional<std::size_t> current = CurrentUnit();
    rows_ = OrderRows(table_, order_);
    SendMessageW(list_, LVM_SETITEMCOUNT, rows_.size(), LVSICF_NOSCROLL);
    if (current) {
        // If the filter now hides this unit, SelectUnit clears the selection and finds nothing to
        // select, so no row is current.
        SelectUnit(*current);
    } else if (!rows_.empty()) {
        SelectUnit(rows_.front());  // a current row from the start, for F2 and the keys
    }
    InvalidateRect(list_, nullptr, FALSE);
}

void UnitsList::SetFilter(const std::string& filter) {
    order_.filter = filter;
    Refresh();
}

// Sorting by the same column again flips the direction; another column starts ascending. Calls
// with 2, 2, 1 give 2 ascending, 2 descending, 1 ascending.
void UnitsList::SortBy(std::size_t column) {
    if (order_.column == column) {
        order_.descending = !order_.descending;
    } else {
        order_.column = column;
        order_.descending = false;
    }
    ShowSortArrows();
    Refresh();
}

void UnitsList::ShowSortArrows() {
    HWND header = reinterpret_cast<HWND>(SendMessageW(list_, LVM_GETHEADER, 0, 0));
    const int count = static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        HDITEMW item = {};
        item.mask = HDI_FORMAT;
        // The format is read first so that alignment and other flags survive when only the arrow
        // bits change.
        SendMessageW(header, HDM_GETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
        if (order_.column && ListColumn(*order_.column) == i) {
            item.fmt |= order_.descending ? HDF_SORTDOWN : HDF_SORTUP;
        }
        SendMessageW(header, HDM_SETITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    }
}

// Returns a table row, not a list position, so the value stays meaningful when sorting or
// filtering moves the row.
std::optional<std::size_t> UnitsList::CurrentUnit() const {
    const int item = FocusedItem(list_);
    if (item < 0 || static_cast<std::size_t>(item) >= rows_.size()) {
        return std::nullopt;
    }
    return rows_[static_cast<std::size_t>(item)];
}

std::vector<std::size_t> UnitsList::SelectedUnits() const {
    std::vector<std::size_t> units;
    // Each search starts after the item passed in, so -1 begins at the top and the units come in
    // displayed order. With rows_ of {4, 0, 2} and items 0 and 2 selected, the result is {4, 2}.
    for (int item = -1; (item = static_cast<int>(SendMessageW(list_, LVM_GETNEXTITEM, static_cast<WPARAM>(item),
                                                               LVNI_SELECTED))) >= 0;) {
        if (static_cast<std::size_t>(item) < rows_.size()) {
            units.push_back(rows_[static_cast<std::size_t>(item)]);
        }
    }
    return units;
}

void UnitsList::SelectUnit(std::size_t unit) {
    const auto found = std::ranges::find(rows_, unit);
    LVITEMW state = {};
    state.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    // Item -1 addresses all items, and state is still zero, so this clears every selection and the
    // focus before one row is chosen.
    SendMessageW(list_, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&state));
    if (found == rows_.end()) {
        return;
    }
    const auto item = static_cast<WPARAM>(found - rows_.begin());
    state.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageW(list_, LVM_SETITEMSTATE, item, reinterpret_cast<LPARAM>(&state));
    // The selection mark is the anchor for Shift selections; without this they would extend from
    // an earlier row.
    SendMessageW(list_, LVM_SETSELECTIONMARK, 0, static_cast<LPARAM>(item));
    SendMessageW(list_, LVM_ENSUREVISIBLE, item, FALSE);
}

std::wstring UnitsList::CellText(int item, std::size_t column) const {
    if (item < 0 || static_cast<std::size_t>(item) >= rows_.size() || column >= table_.ColumnCount()) {
        return {};
    }
    return Wide(table_.Cell(rows_[static_cast<std::size_t>(item)], column));
}

void UnitsList::MoveColumn(int step) {
    // Signed arithmetic lets a step of -1 from column 0 reach -1 and be clamped to 0 rather than
    // wrap around.
    auto next = static_cast<long long>(column_) + step;
    next = std::clamp<long long>(next, 0, static_cast<long long>(table_.ColumnCount()) - 1);
    column_ = static_cast<std::size_t>(next);
    if (const int item = FocusedItem(list_); item >= 0) {
        ScrollCellIntoView(list_, item, ListColumn(column_));
    }
    InvalidateRect(list_, nullptr, FALSE);
}

void UnitsList::BeginEdit(std::optional<wchar_t> typed) {
    const int item = FocusedItem(list_);
    const std::optional<std::size_t> unit = CurrentUnit();
    if (!unit || !table_.IsEditable(column_)) {
        return;
    }
    const std::size_t column = column_;
    // A typed character replaces the cell's text; without one, editing starts from the present
    // text.
    const std::wstring text = typed ? std::wstring(1, *typed) : CellText(item, column);
    // Unit and column are captured by value, because column_ and rows_ may change before the
    // editor ends, and the text must still go to the cell where editing began.
    editor_.Begin(list_, item, ListColumn(column), text, !typed, font_,
                  [this, unit = *unit, column](CellEditEnd how, const std::wstring& edited) {
                      FinishEdit(unit, column, how, edited);
                  });
}

void UnitsList::FinishEdit(std::size_t unit, std::size_t column, CellEditEnd how, const std::wstring& text) {
    // The table may have lost rows while the editor was open, so the captured unit is checked
    // again.
    if (how == CellEditEnd::Cancel || unit >= table_.RowCount()) {
        return;
    }
    // SetCell returns the reason for a refusal, and an empty string means the value was stored.
    if (const std::string refused = table_.SetCell(unit, column, Utf8(text)); !refused.empty()) {
        if (onRefused) {
            onRefused(refused);
        }
        return;
    }
    if (onChanged) {
        onChanged();
    }
    // Done after onChanged, which may have reordered the rows, and before BeginEdit below, which
    // takes its row from the focus.
    SelectUnit(unit);
    if (how == CellEditEnd::CommitAndNext) {
        // Moves right past columns that can't be edited. If column 1 was edited and 2 is
        // read-only, 3 opens next; past the last column editing stops, without going to another
        // row.
        std::size_t next = column + 1;
        while (next < table_.ColumnCount() && !table_.IsEditable(next)) {
            ++next;
        }
        if (next < table_.ColumnCount()) {
            column_ = next;
            BeginEdit();
        }
    }
}

// True means the notification was handled and result holds the value to return; on false, result
// is untouched.
bool UnitsList::OnNotify(const NMHDR& header, LRESULT& result) {
    switch (header.code) {
        case LVN_GETDISPINFOW: {
            LVITEMW& item = reinterpret_cast<NMLVDISPINFOW&>(const_cast<NMHDR&>(header)).item;
            if ((item.mask & LVIF_TEXT) != 0 && item.cchTextMax > 0) {
                const std::optional<std::size_t> column = TableColumn(item.iSubItem);
                const std::wstring text = column ? CellText(item.iItem, *column) : std::wstring();
                // cchTextMax counts the terminator, and wcsncpy adds none when it cuts the text,
                // so the last place is set by hand. With room for 4, "metre" becomes "met".
                wcsncpy(item.pszText, text.c_str(), static_cast<std::size_t>(item.cchTextMax) - 1);
                item.pszText[item.cchTextMax - 1] = L'\0';
            }
            result = 0;
            return true;
        }
        case LVN_COLUMNCLICK: {
            const auto& click = reinterpret_cast<const NMLISTVIEW&>(header);
            if (const std::optional<std::size_t> column = TableColumn(click.iSubItem)) {
                // The pending text is stored before sorting moves rows under the editor.
                editor_.End(CellEditEnd::Commit);
                SortBy(*column);
            }
            result = 0;
            return true;
        }
        case NM_CLICK:
        case NM_DBLCLK: {
            const auto& click = reinterpret_cast<const NMITEMACTIVATE&>(header);
            if (const std::optional<std::size_t> column = TableColumn(click.iSubItem);
                column && click.iItem >= 0 && static_cast<std::size_t>(click.iItem) < rows_.size()) {
                column_ = *column;
                // When the clicked row already has the focus, the selection is left as the control
                // made it, so a selection of several rows isn't reduced to one.
                if (FocusedItem(list_) != click.iItem) {
                    SelectUnit(rows_[static_cast<std::size_t>(click.iItem)]);
                }
                InvalidateRect(list_, nullptr, FALSE);
                if (header.code == NM_DBLCLK) {
                    BeginEdit();
                }
            }
            result = 0;
            return true;
        }
        case NM_CUSTOMDRAW:
            result = CustomDraw(reinterpret_cast<NMLVCUSTOMDRAW&>(const_cast<NMHDR&>(header)));
            return true;
        default: return false;
    }
}

LRESULT UnitsList::CustomDraw(NMLVCUSTOMDRAW& draw) {
    switch (draw.nmcd.dwDrawStage) {
        case CDDS_PREPAINT: return CDRF_NOTIFYITEMDRAW;
        // Asks for a call per cell, to set its colour, and one after the row is painted, to draw
        // over it.
        case CDDS_ITEMPREPAINT: return CDRF_NOTIFYSUBITEMDRAW | CDRF_NOTIFYPOSTPAINT;
        case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
            const std::optional<std::size_t> column = TableColumn(draw.iSubItem);
            const bool error = column && table_.KindOf(*column) == ColumnKind::Error;
            // Set for each cell, ordinary ones too, because a colour set for one cell would
            // otherwise carry over to the next.
            draw.clrText = error ? kErrorText : GetSysColor(COLOR_WINDOWTEXT);
            return CDRF_NEWFONT;
        }
        case CDDS_ITEMPOSTPAINT: {
            const auto item = static_cast<int>(draw.nmcd.dwItemSpec);
            if (item < 0 || static_cast<std::size_t>(item) >= rows_.size()) {
                return CDRF_DODEFAULT;
            }
            if (swatches_) {
                RECT swatch = CellRect(list_, item, 1);
                InflateRect(&swatch, -3, -2);
                // A row without a colour keeps its swatch cell blank.
                if (const std::optional<Rgb> colour = RowSwatch(table_, rows_[static_cast<std::size_t>(item)])) {
                    HBRUSH brush = CreateSolidBrush(RGB(colour->red, colour->green, colour->blue));
                    FillRect(draw.nmcd.hdc, &swatch, brush);
                    DeleteObject(brush);
                    FrameRect(draw.nmcd.hdc, &swatch, GetSysColorBrush(COLOR_WINDOWTEXT));
                }
            }
            // The current cell, where F2 or typing edits.
            FrameCurrentCell(list_, draw.nmcd.hdc, item, ListColumn(column_));
            return CDRF_DODEFAULT;
        }
        default: return CDRF_DODEFAULT;
    }
}

LRESULT CALLBACK UnitsList::Subclass(HWND list, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    auto* units = reinterpret_cast<UnitsList*>(self);
    switch (message) {
        case WM_GETDLGCODE:
            if (AsksForEnter(lParam)) {
                // Claims the key from the dialog's own handling, so that Enter arrives as
                // WM_KEYDOWN and starts an edit.
                return DLGC_WANTMESSAGE;
            }
            break;
        case WM_KEYDOWN:
            switch (wParam) {
                case VK_F2:
                case VK_RETURN: units->BeginEdit(); return 0;
                case VK_LEFT: units->MoveColumn(-1); return 0;
                case VK_RIGHT: units->MoveColumn(1); return 0;
                case VK_DELETE:
                    if (units->onDeleteKey) {
                        units->onDeleteKey();
                    }
                    return 0;
                default: break;
            }
            break;
        case WM_CHAR:
            // Typing over a cell starts editing it with that character.
            if (wParam >= L' ' && (GetKeyState(VK_CONTROL) & 0x8000) == 0) {
                // Control characters such as Tab and Escape fall through to the list. Returning 0
                // keeps a typed character from also starting the list's own search by typing.
                units->BeginEdit(static_cast<wchar_t>(wParam));
                return 0;
            }
            break;
        case WM_SETFOCUS:
        case WM_KILLFOCUS: InvalidateRect(list, nullptr, FALSE); break;
        default: break;
    }
    return DefSubclassProc(list, message, wParam, lParam);
}

}  // namespace calc
