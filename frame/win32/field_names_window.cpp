// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/win32/field_names_window.h"

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "frame/win32/document_window.h"
#include "frame/win32/modal_dialog.h"
#include "frame/win32/wide_text.h"

namespace calc {
namespace {

class FieldNamesDialog : public ModalDialog {
public:
    explicit FieldNamesDialog(DocumentWindow& window)
        : ModalDialog(window.Handle(), L"Field names - " + Wide(window.Calculator().Form().Layout().applicationTitle),
                      560, 420) {
        const TForm& form = window.Calculator().Form();
        HWND list = Add(WC_LISTVIEWW, L"", LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP, 10,
                        10, 540, 364);
        SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT);
        const struct {
            const wchar_t* title;
            int width;
        } columns[] = {{L"key", 170}, {L"field", 60}, {L"kind", 55}, {L"name", 230}};
        const int dpi = static_cast<int>(GetDpiForWindow(Handle()));
        for (int i = 0; i < 4; ++i) {
            LVCOLUMNW column = {};
            column.mask = LVCF_TEXT | LVCF_WIDTH;
            column.pszText = const_cast<wchar_t*>(columns[i].title);
            column.cx = MulDiv(columns[i].width, dpi, 96);
            SendMessageW(list, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
        }
        int row = 0;
        for (const FieldEntry& entry : form.Fields()) {
            const TEdit* edit = form.FindEdit(entry.edit);
            const std::wstring cells[] = {Wide(entry.key), Wide(entry.edit),
                                          entry.role == FieldRole::Input ? L"input" : L"result",
                                          edit != nullptr ? Wide(form.AccessibleName(*edit)) : std::wstring()};
            LVITEMW item = {};
            item.mask = LVIF_TEXT;
            item.iItem = row;
            item.pszText = const_cast<wchar_t*>(cells[0].c_str());
            SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
            for (int column = 1; column < 4; ++column) {
                item.iSubItem = column;
                item.pszText = const_cast<wchar_t*>(cells[column].c_str());
                SendMessageW(list, LVM_SETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
            }
            ++row;
        }
        // Each column as wide as its longest text, so no name ends in "..."; the
        // list scrolls sideways where the dialog is narrower.
        for (int column = 0; column < 4; ++column) {
            SendMessageW(list, LVM_SETCOLUMNWIDTH, column, LVSCW_AUTOSIZE_USEHEADER);
        }
        Add(L"BUTTON", L"Close", BS_DEFPUSHBUTTON | WS_TABSTOP, 470, 384, 80, 26, IDCANCEL);
    }

protected:
    void OnCommand(int, int) override {}
};

}  // namespace

void RunFieldNamesDialog(DocumentWindow& window) {
    FieldNamesDialog dialog(window);
    dialog.Run();
}

}  // namespace calc
