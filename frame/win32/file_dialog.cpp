// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/win32/file_dialog.h"

#include <commdlg.h>

#include "frame/win32/wide_text.h"

namespace calc {

// Builds the filter and path buffer for the system's file dialog, runs it and returns the choice
// as UTF-8.
std::string AskForFile(HWND owner, bool save, const FileKind& kind, std::string_view start) {
    // A literal "\0" would append nothing, so the separators come from a one-character string.
    const std::wstring nul(1, L'\0');
    const std::wstring filter = kind.description + L" (*." + kind.extension + L")" + nul + L"*." + kind.extension +
                                nul + L"All files (*)" + nul + L"*.*" + nul + nul;
    std::wstring path = Wide(start);
    // The dialog writes its answer into this buffer.
    path.resize(32768, L'\0');
    OPENFILENAMEW dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    dialog.lpstrDefExt = kind.extension.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_NOCHANGEDIR | (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    const BOOL chosen = save ? GetSaveFileNameW(&dialog) : GetOpenFileNameW(&dialog);
    // c_str() drops the padding after the first NUL.
    return chosen ? Utf8(path.c_str()) : std::string();
}

}  // namespace calc
