// SPDX-License-Identifier: GPL-3.0-or-later
// A headless end-to-end test run once under a dot locale and once under a comma
// locale. Expected texts write '#' where the locale's separator goes.
#pragma once

#include <string>
#include <vector>

#include "frame/testing/locale_loop.h"
#include "frame/testing/run_program.h"

namespace calc::testkit {

class ProgramInLocale : public InLocale {
protected:
    explicit ProgramInLocale(std::string program) : program_(std::move(program)) {}

    ProgramRun Run(const std::vector<std::string>& args) const {
        return RunProgram(program_, args, {std::string("LC_ALL=") + GetParam().lcAll});
    }

private:
    std::string program_;
};

}  // namespace calc::testkit
