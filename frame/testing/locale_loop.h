// SPDX-License-Identifier: GPL-3.0-or-later
// Tests run once per decimal separator: a dot locale and a comma locale. Texts
// in tables write '#' where the separator goes.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace calc::testkit {

struct Locale {
    const char* lcAll;
    char separator;
};

inline void PrintTo(const Locale& locale, std::ostream* out) { *out << "LC_ALL=" << locale.lcAll; }

inline std::string SeparatorName(const ::testing::TestParamInfo<Locale>& locale) {
    return locale.param.separator == ',' ? "Comma" : "Dot";
}

inline auto BothSeparators() { return ::testing::Values(Locale{"C", '.'}, Locale{"de_DE.UTF-8", ','}); }

// '#' replaced by the separator.
inline std::string Localized(std::string text, char separator) {
    for (char& c : text) {
        if (c == '#') {
            c = separator;
        }
    }
    return text;
}

class InLocale : public ::testing::TestWithParam<Locale> {
protected:
    std::string Local(std::string text) const { return Localized(std::move(text), GetParam().separator); }
    // The separator as a form's number settings hold it.
    std::string Separator() const { return std::string(1, GetParam().separator); }
};

}  // namespace calc::testkit
