// SPDX-License-Identifier: GPL-3.0-or-later
// An edit control laid over one cell of a report list view, as a spreadsheet
// edits in place: Enter or leaving it commits, Esc cancels, Tab commits and
// asks for the next cell.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace calc {

enum class CellEditEnd { Commit, Cancel, CommitAndNext };

class CellEditor {
public:
    // Called once per edit, after the control is gone.
    using Done = std::function<void(CellEditEnd, const std::wstring& text)>;

    ~CellEditor();
    // Opens the editor over (item, column) of the list, holding text with the
    // caret at its end (select: the whole text selected instead).
    void Begin(HWND list, int item, int column, const std::wstring& text, bool select, HFONT font, Done done);
    void End(CellEditEnd how);
    bool Active() const { return edit_ != nullptr; }
    HWND Handle() const { return edit_; }

private:
    static LRESULT CALLBACK Subclass(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self);

    HWND edit_ = nullptr;
    Done done_;
};

}  // namespace calc
