// Batch runs from the command line: PROGRAM --batch IN.csv ... or --sweep ...
#pragma once

#include <ostream>
#include <span>
#include <string>

#include "program_info.h"

namespace calc {

// args excludes the program name and holds --batch or --sweep. Returns the exit
// status: 0 every row succeeded, 1 a row failed or output could not be written, 2 usage.
int RunBatchCommand(const ProgramInfo& program, std::span<const std::string> args, std::ostream& out,
                    std::ostream& err);

}  // namespace calc
