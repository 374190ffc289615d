// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows_console.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

namespace calc {

void UseUtf8ByteStreams() {
    SetConsoleOutputCP(CP_UTF8);
    for (std::FILE* stream : {stdin, stdout, stderr}) {
        _setmode(_fileno(stream), _O_BINARY);
    }
}

std::string WindowsDecimalSeparator() {
    wchar_t symbol[8] = {};
    // The returned count includes the terminating null, so 0 means failure and 1 an empty symbol;
    // both fall back to ".".
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol, 8) < 2) {
        return ".";
    }
    // A character beyond U+FFFF takes two UTF-16 units; converting the first alone would not give
    // that character.
    const int length = IS_HIGH_SURROGATE(symbol[0]) ? 2 : 1;
    char utf8[8] = {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, symbol, length, utf8, sizeof utf8, nullptr, nullptr);
    return size > 0 ? std::string(utf8, static_cast<std::size_t>(size)) : std::string(".");
}

}  // namespace calc
