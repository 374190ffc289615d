// SPDX-License-Identifier: GPL-3.0-or-later
// Batch runs from the command line: PROGRAM --batch IN.csv ... or --sweep ...
#pragma once

#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "frame/form/program_info.h"

namespace calc {

// args excludes the program name and holds --batch or --sweep. Numbers are read
// and written with decimalSeparator (the locale's) unless --decimal says otherwise.
// Returns the exit status: 0 every row succeeded, 1 a row failed or the output
// could not be written, 2 usage, 130 interrupted (Ctrl+C) with no output file written.
int RunBatchCommand(const ProgramInfo& program, std::span<const std::string> args, std::ostream& out,
                    std::ostream& err, std::string_view decimalSeparator = ".");

}  // namespace calc
