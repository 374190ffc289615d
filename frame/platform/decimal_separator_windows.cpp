// SPDX-License-Identifier: GPL-3.0-or-later
// Windows keeps the decimal symbol in the user's regional settings, whatever
// the environment says (Wine fills them from LC_ALL, LC_NUMERIC or LANG).
#include "frame/platform/decimal_separator.h"

#include <windows.h>

namespace calc {

std::string SystemDecimalSeparator() {
    wchar_t symbol[8] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, symbol, 8) < 2) {
        return ".";
    }
    const int length = IS_HIGH_SURROGATE(symbol[0]) ? 2 : 1;
    char utf8[8] = {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, symbol, length, utf8, sizeof utf8, nullptr, nullptr);
    return size > 0 ? std::string(utf8, static_cast<std::size_t>(size)) : std::string(".");
}

}  // namespace calc
