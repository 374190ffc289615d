// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/platform/decimal_separator.h"

#include <langinfo.h>
#include <locale.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace calc {
namespace {

// Finds the decimal separator of a locale as one UTF-8 character. The locale name comes from the
// environment, loses its codeset and modifier, and is first tried as a generated UTF-8 locale of
// the C library. Only when that yields nothing is the locale's source text searched, with "copy"
// lines followed from file to file. An empty string means "not found" between the helpers, and "."
// takes its place at the end.
constexpr const char* kLocaleSources = "/usr/share/i18n/locales/";

// The bounds are where 7, 11 and 16 payload bits run out. For 0x66B the two-byte branch gives 0xC0
// | 0x19 = 0xD9, then 0x80 | 0x2B = 0xAB.
std::string Utf8Of(std::uint32_t code) {
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

std::string FirstUtf8Character(const std::string& text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // The lead byte alone tells the length: 0xD9 is below 0xE0, so two bytes are kept.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return text.substr(0, length);
}

// The first character of a quoted locale-source string: "," or "<U066B>".
std::string FirstCharacterOf(const std::string& quoted) {
    const std::size_t open = quoted.find('"');
    if (open == std::string::npos || open + 1 >= quoted.size() || quoted[open + 1] == '"') {
        return {};
    }
    const std::string text = quoted.substr(open + 1);
    if (text.rfind("<U", 0) == 0) {
        const std::size_t close = text.find('>');
        if (close == std::string::npos) {
            return {};
        }
        // For "<U066B>" the closing bracket is at index 6, so four digits from index 2, "066B",
        // are read as hexadecimal.
        return Utf8Of(static_cast<std::uint32_t>(std::strtoul(text.substr(2, close - 2).c_str(), nullptr, 16)));
    }
    return FirstUtf8Character(text);
}

// The decimal point of a locale's source file, following "copy" within
// LC_NUMERIC; empty when there is no such source.
std::string SourceDecimalPoint(const std::string& name, int depth = 0) {
    // The depth limit ends a circle of "copy" lines after nine files, and a slash would lead the
    // name out of the locale directory.
    if (depth > 8 || name.find('/') != std::string::npos) {
        return {};
    }
    std::ifstream source(kLocaleSources + name);
    bool numeric = false;
    // A file that cannot be opened gives no lines, so the result is empty.
    for (std::string line; std::getline(source, line);) {
        const std::size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos) {
            continue;
        }
        const std::string text = line.substr(start);
        if (text.rfind("LC_NUMERIC", 0) == 0) {
            numeric = true;
        } else if (text.rfind("END LC_NUMERIC", 0) == 0) {
            return {};
        } else if (numeric && text.rfind("decimal_point", 0) == 0) {
            return FirstCharacterOf(text);
        } else if (numeric && text.rfind("copy", 0) == 0) {
            const std::size_t open = text.find('"');
            const std::size_t close = text.find('"', open + 1);
            if (open == std::string::npos || close == std::string::npos) {
                return {};
            }
            // The copied locale decides alone: the rest of this file is not read, even if the
            // other has no answer.
            return SourceDecimalPoint(text.substr(open + 1, close - open - 1), depth + 1);
        }
    }
    return {};
}

}  // namespace

std::string NumericLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable set to an empty string counts as unset, so the next one is asked.
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

std::string DecimalSeparatorOf(std::string_view localeName) {
    const std::string full(localeName);
    // "de_DE.UTF-8@euro" -> "de_DE": the locale sources are named by language and territory.
    const std::string name = full.substr(0, full.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") {
        return ".";
    }
    // A generated UTF-8 locale answers directly; other codesets would not be UTF-8.
    if (locale_t locale = newlocale(LC_NUMERIC_MASK, (name + ".UTF-8").c_str(), static_cast<locale_t>(nullptr))) {
        // Copied into a string before freelocale, since the returned text may belong to the locale
        // object.
        const std::string point = nl_langinfo_l(RADIXCHAR, locale);
        freelocale(locale);
        if (!point.empty()) {
            return FirstUtf8Character(point);
        }
    }
    const std::string point = SourceDecimalPoint(name);
    return point.empty() ? "." : point;
}

std::string SystemDecimalSeparator() { return DecimalSeparatorOf(NumericLocaleName()); }

}  // namespace calc
