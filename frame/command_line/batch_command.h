// SPDX-License-Identifier: GPL-3.0-or-later
// A batch run from the command line (PROGRAM --batch IN.csv ... or --sweep ...),
// its request already read from the options (headless_batch_request.h): the
// progress bar on a terminal, Ctrl+C, and the lines that report the outcome.
#pragma once

#include <functional>
#include <ostream>
#include <string_view>

#include "frame/form/program_info.h"
#include "frame/batch/batch_run.h"

namespace calc {

// Returns the exit status: 0 every row succeeded, 1 a row failed or the input
// or output failed, 2 a file that cannot be used (nothing written), 128+N
// stopped by signal N with no output file written.
// outputFd: the descriptor behind out, written directly (-1: out is written through).
int RunBatchCommand(const ProgramInfo& program, const BatchRequest& request, std::ostream& out, std::ostream& err,
                    int outputFd = -1);

// The same around another run of rows (every matchup of a roster): `run` gets the
// progress and stop control. `noRows`, when not empty, is said on err after a
// run that made no row; outputFd as above.
using RowsRun = std::function<BatchSummary(const BatchControl& control)>;
int RunRowsCommand(const ProgramInfo& program, const BatchRequest& request, std::ostream& out, std::ostream& err,
                   const RowsRun& run, std::string_view noRows = {}, int outputFd = -1);

}  // namespace calc
