// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/win32/list_cell.h"

#include <commctrl.h>

#include <algorithm>

namespace calc {

// Finds, scrolls to and frames one cell of a report list view by sending messages to the list.
// Nothing is stored here: the focused row is the list's own, and the column comes from the caller.
// Scrolling and framing both build on CellRect.
int FocusedItem(HWND list) {
    return static_cast<int>(SendMessageW(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_FOCUSED));
}

RECT CellRect(HWND list, int item, int column) {
    RECT cell = {};
    // The message reads its input from the rectangle it fills: the column in top, the part wanted
    // in left.
    cell.top = column;
    cell.left = column == 0 ? LVIR_LABEL : LVIR_BOUNDS;
    SendMessageW(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&cell));
    return cell;
}

RECT ScrollCellIntoView(HWND list, int item, int column) {
    RECT cell = CellRect(list, item, column);
    RECT client;
    GetClientRect(list, &client);
    if (cell.right > client.right || cell.left < 0) {
        // A cell wider than the list shows from its left edge.
        const int dx = cell.left < 0 ? cell.left : std::min(cell.left, cell.right - client.right);
        // In a client 300 wide, a cell from 250 to 340 scrolls by 40, and one from 50 to 400 by
        // 50, not 100.
        SendMessageW(list, LVM_SCROLL, static_cast<WPARAM>(dx), 0);
        cell = CellRect(list, item, column);
    }
    return cell;
}

void FrameCurrentCell(HWND list, HDC dc, int item, int column) {
    if (item != FocusedItem(list) || GetFocus() != list) {
        return;
    }
    RECT cell = CellRect(list, item, column);
    HBRUSH outer = CreateSolidBrush(GetSysColor(COLOR_HIGHLIGHTTEXT));
    FrameRect(dc, &cell, outer);
    DeleteObject(outer);
    InflateRect(&cell, -1, -1);
    FrameRect(dc, &cell, GetSysColorBrush(COLOR_WINDOWTEXT));
}

bool AsksForEnter(LPARAM dialogCodeMessage) {
    const auto* key = reinterpret_cast<const MSG*>(dialogCodeMessage);
    return key != nullptr && key->message == WM_KEYDOWN && key->wParam == VK_RETURN;
}

}  // namespace calc
