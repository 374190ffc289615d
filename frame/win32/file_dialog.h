// SPDX-License-Identifier: GPL-3.0-or-later
// The system's Open and Save dialogs for one kind of file.
#pragma once

#include <windows.h>

#include <string>

namespace calc {

struct FileKind {
    std::wstring description;  // "Units tables"
    std::wstring extension;    // "csv", without the dot
};

// The chosen path (UTF-8), empty when the user cancelled. suggested: the path a
// Save dialog starts with.
std::string AskOpenPath(HWND owner, const FileKind& kind);
std::string AskSavePath(HWND owner, const FileKind& kind, const std::string& suggested);

}  // namespace calc
