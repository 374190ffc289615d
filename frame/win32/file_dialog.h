// SPDX-License-Identifier: GPL-3.0-or-later
// The system's Open and Save As dialogs for one kind of file.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace calc {

struct FileKind {
    std::wstring description;  // "Battle Calculator input sets"
    std::wstring extension;    // without the dot: "battleset", "csv"
};

// The chosen path, empty when the user cancelled. Save asks before replacing
// a file; Open takes only a file that exists. `start` is the path shown first.
std::string AskForFile(HWND owner, bool save, const FileKind& kind, std::string_view start = {});

}  // namespace calc
