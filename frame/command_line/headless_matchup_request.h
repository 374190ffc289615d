// SPDX-License-Identifier: GPL-3.0-or-later
// PROGRAM --matchups UNITS.csv [--output M.csv] [--delimiter D] [--decimal SEP]:
// every matchup of a roster (frame/batch/matchup_run.h), read from the options
// with the batch run's own checks.
#pragma once

#include <ostream>
#include <string_view>

#include "frame/batch/batch_run.h"
#include "frame/command_line/headless_options.h"
#include "frame/form/form.h"

namespace calc {

// Throws UsageError for an option matchups do not take, or a program without two
// unit slots.
BatchRequest MakeMatchupRequest(std::string_view program, TForm& form, const OptionList& options);

// The exit status as a batch run's (batch_command.h).
int RunMatchupsCommand(const ProgramInfo& program, const BatchRequest& request, std::ostream& out, std::ostream& err,
                       int outputFd = -1);

}  // namespace calc
