// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/win32/cell_editor.h"

#include <commctrl.h>

#include <utility>

#include "frame/win32/list_cell.h"

namespace calc {

// Runs one in-place edit at a time over a list cell. Begin creates the edit control and subclasses
// it with this object's pointer, Subclass turns keys and focus loss into End, and End takes the
// control down before handing the text to the callback. Destroying the editor in mid-edit drops
// the text and calls nothing.
CellEditor::~CellEditor() {
    if (edit_ != nullptr) {
        RemoveWindowSubclass(edit_, &CellEditor::Subclass, 0);
        DestroyWindow(edit_);
    }
}

void CellEditor::Begin(HWND list, int item, int column, const std::wstring& text, bool select, HFONT font, Done done) {
    // An edit still open reports to its own callback before edit_ and done_ are overwritten.
    End(CellEditEnd::Commit);
    SendMessageW(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(item), FALSE);
    const RECT cell = ScrollCellIntoView(list, item, column);
    edit_ = CreateWindowExW(0, L"Edit", text.c_str(), WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, cell.left,
                            cell.top, cell.right - cell.left, cell.bottom - cell.top, list, nullptr,
                            GetModuleHandleW(nullptr), nullptr);
    done_ = std::move(done);
    SendMessageW(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    SetWindowSubclass(edit_, &CellEditor::Subclass, 0, reinterpret_cast<DWORD_PTR>(this));
    const auto length = static_cast<LPARAM>(text.size());
    // For "12.5", select marks 0 to 4; otherwise 4 to 4 puts the caret at the end.
    SendMessageW(edit_, EM_SETSEL, select ? 0 : static_cast<WPARAM>(length), length);
    SetFocus(edit_);
}

void CellEditor::End(CellEditEnd how) {
    if (edit_ == nullptr) {
        return;
    }
    // Cleared first: destroying the control moves the focus, which ends it again.
    HWND edit = std::exchange(edit_, nullptr);
    // Moved out so that the callback can call Begin, which stores a new done_.
    Done done = std::move(done_);
    // The extra character holds the terminating null: "abc" needs 4, and the copied count 3 trims
    // it off.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(edit)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(edit, text.data(), static_cast<int>(text.size()))));
    HWND list = GetParent(edit);
    const bool hadFocus = GetFocus() == edit;
    RemoveWindowSubclass(edit, &CellEditor::Subclass, 0);
    DestroyWindow(edit);
    // When the focus has already gone elsewhere, the list must not pull it back.
    if (hadFocus) {
        SetFocus(list);
    }
    if (done) {
        // Cancel is reported too, with the typed text; the callback has to tell by how.
        done(how, text);
    }
}

LRESULT CALLBACK CellEditor::Subclass(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self) {
    auto* editor = reinterpret_cast<CellEditor*>(self);
    switch (message) {
        // Keeps a dialog's keyboard handling from taking Tab, Enter and Esc first.
        case WM_GETDLGCODE: return DLGC_WANTALLKEYS | DefSubclassProc(edit, message, wParam, lParam);
        case WM_KEYDOWN:
            if (wParam == VK_RETURN || wParam == VK_ESCAPE || wParam == VK_TAB) {
                editor->End(wParam == VK_RETURN ? CellEditEnd::Commit
                            : wParam == VK_ESCAPE ? CellEditEnd::Cancel
                                                  : CellEditEnd::CommitAndNext);
                return 0;
            }
            break;
        case WM_CHAR:
            if (wParam == L'\r' || wParam == L'\x1b' || wParam == L'\t') {
                return 0;  // no beep for the keys handled above
            }
            break;
        case WM_KILLFOCUS:
            if (editor->edit_ == edit) {
                // Leaving the cell commits it.
                LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
                // Runs after the default handling, since End destroys the control.
                editor->End(CellEditEnd::Commit);
                return result;
            }
            break;
        default: break;
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

}  // namespace calc
