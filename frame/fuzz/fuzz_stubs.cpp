// SPDX-License-Identifier: GPL-3.0-or-later
// The headless fuzz target reaches batch runs and goal seek only through their
// entry points: batch runs read and write files named on the command line, and a
// solve spends up to a second; each has its own tests. These stand-ins keep the
// target on the argument list: the batch run checks the request the options made
// and answers on every path the command reports, quoting the command line.
#include <stdexcept>

#include "batch_run.h"
#include "goal_seek.h"
#include "output_lines.h"

namespace calc {

BatchSummary RunBatch(const ProgramInfo& program, const BatchRequest& request, std::ostream&, const BatchControl&) {
    using fuzz::Require;
    Require(request.input.empty() != request.sweeps.empty());
    Require(request.decimalSeparator == "." || request.decimalSeparator == ",");
    Require(request.delimiter == 0 || request.delimiter == ',' || request.delimiter == ';' || request.delimiter == '\t');
    Require(request.load.empty() && request.output != "-");
    const auto form = program.createForm();
    for (const auto& [name, text] : request.sets) {
        Require(form->FindField(name) != nullptr);
    }
    for (const std::string& button : request.presses) {
        Require(form->HasHandler(button));
    }
    for (const std::string& name : request.prints) {
        Require(form->FindField(name) != nullptr);
    }
    if (!request.input.empty()) {
        throw BatchUsageError("cannot read '" + request.input + "': fuzzed");
    }
    if (!request.output.empty()) {
        throw std::runtime_error("cannot write '" + request.output + "': fuzzed");
    }
    BatchSummary summary;
    summary.rows = 1;
    summary.failed = 1;
    summary.firstFailures.push_back({1, request.sets.empty() ? request.sweeps.back() : request.sets.back().second});
    return summary;
}

SeekOutcome GoalSeek(TForm&, const SeekRequest&) {
    SeekOutcome outcome;
    outcome.reason = "not searched in the fuzz target.";
    return outcome;
}

void ApplySeekOutcome(TForm&, const SeekRequest&, const SeekOutcome&) {}

}  // namespace calc
