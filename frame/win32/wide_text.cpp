// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/win32/wide_text.h"

#include <windows.h>

#include "frame/platform/wide_path.h"

namespace calc {

// Converts between the UTF-8 of the program's texts and the UTF-16 of Windows controls, one
// function for each direction.
std::wstring Wide(std::string_view utf8) { return WidePath(std::string(utf8)); }

std::string Utf8(std::wstring_view wide) {
    if (wide.empty()) {
        return {};
    }
    // The first call only measures; with an explicit length no terminator is counted or written.
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size, nullptr, nullptr);
    return utf8;
}

}  // namespace calc
