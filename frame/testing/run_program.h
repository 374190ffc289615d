// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a built calculator as a separate process for end-to-end tests of the
// headless interface. Programs are found in the build tree, or in $CALC_BIN_DIR.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace calc::testkit {

struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// env entries are "NAME=VALUE" added to (or replacing in) the test's environment.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::vector<std::string>& env = {});

}  // namespace calc::testkit
