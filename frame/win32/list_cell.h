// SPDX-License-Identifier: GPL-3.0-or-later
// A cell of a report list view: where it is, scrolling it into view, and the
// frame that marks it as the current cell, for lists whose keys work on a cell
// and not only on a row.
#pragma once

#include <windows.h>

namespace calc {

// The focused row, or -1.
int FocusedItem(HWND list);
// A cell's rectangle in the list's client area; column 0 is its label only.
RECT CellRect(HWND list, int item, int column);
// Scrolls the list sideways until the cell shows, and returns where it is then.
RECT ScrollCellIntoView(HWND list, int item, int column);
// Marks the current cell, on the focused row, with a two-colour frame that
// shows on any background, while the list has the focus.
void FrameCurrentCell(HWND list, HDC dc, int item, int column);
// For a list's WM_GETDLGCODE: true when the key asked about is Enter, which
// belongs to the current cell and not to the window's default button.
bool AsksForEnter(LPARAM dialogCodeMessage);

}  // namespace calc
