// A headless end-to-end test run once under a dot locale and once under a comma
// locale. Expected texts write '#' where the locale's separator goes.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "run_program.h"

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

class ProgramInLocale : public ::testing::TestWithParam<Locale> {
protected:
    explicit ProgramInLocale(std::string program) : program_(std::move(program)) {}

    std::string Local(std::string text) const {
        for (char& c : text) {
            if (c == '#') {
                c = GetParam().separator;
            }
        }
        return text;
    }

    ProgramRun Run(const std::vector<std::string>& args) const {
        return RunProgram(program_, args, {std::string("LC_ALL=") + GetParam().lcAll});
    }

private:
    std::string program_;
};

}  // namespace calc::testkit
