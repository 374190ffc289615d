// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/win32/matchup_list.h"

#include <commctrl.h>

#include <algorithm>
#include <cwchar>

#include "frame/win32/message_font.h"
#include "frame/win32/wide_text.h"

namespace calc {

MatchupList::MatchupList(HWND parent, int id, const UnitsTable& table, HFONT font) : table_(table), font_(font) {
    list_ = CreateWindowExW(WS_EX_CLIENTEDGE, WC_LISTVIEWW, L"",
                            WS_CHILD | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL, 0, 0, 0, 0, parent,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
    SendMessageW(list_, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SendMessageW(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER);
    Refresh();
}

std::wstring MatchupList::CellText(int row, int column) const {
    const std::size_t units = table_.RowCount();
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
    names_.clear();
    Refresh();
}

void MatchupList::Refresh() {
    std::vector<std::string> shown;
    for (std::size_t row = 0; row < table_.RowCount(); ++row) {
        shown.push_back(table_.Unit(row).name);
    }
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
        SendMessageW(list_, LVM_INSERTCOLUMNW, static_cast<WPARAM>(columns_++), reinterpret_cast<LPARAM>(&column));
    };
    insert(L"Unit 1 \\ unit 2", std::min(names + padding, 220));
    for (std::size_t column = 0; column < units; ++column) {
        insert(Wide(table_.Unit(column).name), std::min(cells + padding, 160));
    }
    SendMessageW(list_, LVM_SETITEMCOUNT, units, 0);
    InvalidateRect(list_, nullptr, FALSE);
}

bool MatchupList::OnNotify(const NMHDR& header, LRESULT& result) {
    switch (header.code) {
        case LVN_GETDISPINFOW: {
            LVITEMW& item = reinterpret_cast<NMLVDISPINFOW&>(const_cast<NMHDR&>(header)).item;
            if ((item.mask & LVIF_TEXT) != 0 && item.cchTextMax > 0) {
                const std::wstring text = CellText(item.iItem, item.iSubItem);
                wcsncpy(item.pszText, text.c_str(), static_cast<std::size_t>(item.cchTextMax) - 1);
                item.pszText[item.cchTextMax - 1] = L'\0';
            }
            result = 0;
            return true;
        }
        case NM_CLICK: {
            const auto& click = reinterpret_cast<const NMITEMACTIVATE&>(header);
            if (click.iItem >= 0 && click.iSubItem > 0 && click.iItem + 1 != click.iSubItem && onOpenBattle) {
                onOpenBattle(static_cast<std::size_t>(click.iItem), static_cast<std::size_t>(click.iSubItem - 1));
            }
            result = 0;
            return true;
        }
        case NM_CUSTOMDRAW: {
            auto& draw = reinterpret_cast<NMLVCUSTOMDRAW&>(const_cast<NMHDR&>(header));
            switch (draw.nmcd.dwDrawStage) {
                case CDDS_PREPAINT: result = CDRF_NOTIFYITEMDRAW; return true;
                case CDDS_ITEMPREPAINT: result = CDRF_NOTIFYSUBITEMDRAW; return true;
                case CDDS_ITEMPREPAINT | CDDS_SUBITEM: {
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
                    result = CDRF_NEWFONT;
                    return true;
                }
                default: result = CDRF_DODEFAULT; return true;
            }
        }
        default: return false;
    }
}

}  // namespace calc
