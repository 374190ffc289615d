// SPDX-License-Identifier: GPL-3.0-or-later
// The headless fuzz target reaches batch runs and goal seek only through their
// entry points: batch runs read and write files named on the command line, and a
// solve spends up to a second; each has its own tests. These stand-ins keep the
// target on the argument list.
#include "frame/batch/batch_command.h"
#include "frame/goal_seek/goal_seek.h"

namespace calc {

int RunBatchCommand(const ProgramInfo&, std::span<const std::string>, std::ostream&, std::ostream&, std::string_view) {
    return 2;
}

SeekOutcome GoalSeek(TForm&, const SeekRequest&) {
    SeekOutcome outcome;
    outcome.reason = "not searched in the fuzz target.";
    return outcome;
}

void ApplySeekOutcome(TForm&, const SeekRequest&, const SeekOutcome&) {}

}  // namespace calc
