// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/win32/field_names_window.h"

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "frame/session/field_names_model.h"
#include "frame/win32/clipboard_text.h"
#include "frame/win32/document_window.h"
#include "frame/win32/modal_dialog.h"
#include "frame/win32/wide_text.h"

namespace calc {
namespace {

// Lists a form's fields in a modal dialog, narrows the list while the user types and copies what
// is left to the clipboard. The rows are taken from the form once, when the dialog is built. Fill
// filters them into a second vector and rebuilds the list from it, and Copy all reads that same
// vector, so the copied text matches the rows on show.
enum : int { kFilter = 10, kCopyAll };

// The field table, narrowed as the user types, copied as tab-separated rows; the
// same model as on Linux.
class FieldNamesDialog : public ModalDialog {
public:
    explicit FieldNamesDialog(DocumentWindow& window)
        : ModalDialog(window.Handle(), L"Field names - " + Wide(window.Calculator().Form().Layout().applicationTitle),
                      560, 420),
          rows_(FieldNameRows(window.Calculator().Form())) {
        filter_ = Add(L"EDIT", L"", ES_AUTOHSCROLL | WS_TABSTOP, 10, 10, 540, 22, kFilter);
        SendMessageW(filter_, EM_SETCUEBANNER, TRUE,
                     reinterpret_cast<LPARAM>(L"Filter by key or name, e.g. unit2 or reload"));
        list_ = Add(WC_LISTVIEWW, L"", LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 10, 40, 540, 334);
        SendMessageW(list_, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT);
        for (int i = 0; i < 4; ++i) {
            const std::wstring title = Wide(kFieldNameColumns[static_cast<std::size_t>(i)]);
            LVCOLUMNW column = {};
            column.mask = LVCF_TEXT | LVCF_WIDTH;
            // The structure wants a non-const pointer, but an insert only reads the text and the
            // control keeps its own copy, so title may end with this turn of the loop.
            column.pszText = const_cast<wchar_t*>(title.c_str());
            column.cx = 100;
            SendMessageW(list_, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
        }
        // Comes after the filter box, the list and its four columns exist, since it uses all of
        // them.
        Fill();
        Add(L"BUTTON", L"&Copy all", BS_PUSHBUTTON | WS_TABSTOP, 385, 384, 80, 26, kCopyAll);
        Add(L"BUTTON", L"Close", BS_DEFPUSHBUTTON | WS_TABSTOP, 470, 384, 80, 26, IDCANCEL);
    }

protected:
    void OnCommand(int id, int notification) override {
        if (id == kFilter && notification == EN_CHANGE) {
            Fill();
        } else if (id == kCopyAll) {
            // Takes shown_, not rows_: a filter that leaves three rows copies three.
            PutClipboardText(Handle(), FieldNamesText(shown_));
        }
    }

private:
    void Fill() {
        shown_ = FilterFieldNames(rows_, Utf8(ControlText(filter_)));
        SendMessageW(list_, LVM_DELETEALLITEMS, 0, 0);
        for (std::size_t row = 0; row < shown_.size(); ++row) {
            for (int column = 0; column < 4; ++column) {
                const std::wstring cell = Wide(shown_[row][static_cast<std::size_t>(column)]);
                LVITEMW item = {};
                item.mask = LVIF_TEXT;
                item.iItem = static_cast<int>(row);
                item.iSubItem = column;
                item.pszText = const_cast<wchar_t*>(cell.c_str());
                // Column 0 creates the item and columns 1 to 3 set texts on it, so column 0 must
                // come first. An insert takes the row from iItem and needs a zero wParam;
                // LVM_SETITEMTEXTW takes the row from wParam.
                SendMessageW(list_, column == 0 ? LVM_INSERTITEMW : LVM_SETITEMTEXTW, column == 0 ? 0 : row,
                             reinterpret_cast<LPARAM>(&item));
            }
        }
        // Each column as wide as its longest text, so no name ends in "..."; the
        // list scrolls sideways where the dialog is narrower.
        for (int column = 0; column < 4; ++column) {
            // This mode counts the header's text too, so titles stay readable when the filter
            // leaves no rows.
            SendMessageW(list_, LVM_SETCOLUMNWIDTH, column, LVSCW_AUTOSIZE_USEHEADER);
        }
    }

    std::vector<FieldNameRow> rows_;
    std::vector<FieldNameRow> shown_;
    HWND filter_ = nullptr;
    HWND list_ = nullptr;
};

}  // namespace

void RunFieldNamesDialog(DocumentWindow& window) {
    FieldNamesDialog dialog(window);
    dialog.Run();
}

}  // namespace calc
