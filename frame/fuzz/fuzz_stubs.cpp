// SPDX-License-Identifier: GPL-3.0-or-later
// The headless fuzz target reaches batch runs and goal seek only through their
// entry points: batch runs read and write files named on the command line, and a
// solve spends up to five seconds; each has its own tests. These stand-ins keep the
// target on the argument list: they check that the options let through only
// requests that can run, and the batch run answers on every path the command
// reports, quoting the command line.
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "frame/batch/batch_run.h"
#include "frame/batch/matchup_run.h"
#include "frame/batch/decimal_sweep.h"
#include "frame/goal_seek/goal_seek.h"
#include "frame/fuzz/output_lines.h"

namespace calc {
namespace {

const FieldEntry* EntryOf(const TForm& form, std::string_view name) {
    const TEdit* edit = form.FindField(name);
    fuzz::Require(edit != nullptr);
    return FindFieldEntry(form.Fields(), edit->Name());
}

// Each sweep reads, and names an input field no other sweep names.
void RequireSweepsOfDistinctInputs(const TForm& form, const BatchRequest& request) {
    std::vector<const TEdit*> swept;
    for (const std::string& text : request.sweeps) {
        const SweepAxis axis(text, request.decimalSeparator);
        const FieldEntry* entry = EntryOf(form, axis.Field());
        fuzz::Require(entry == nullptr || entry->role != FieldRole::Result);
        const TEdit* edit = form.FindField(axis.Field());
        fuzz::Require(std::ranges::find(swept, edit) == swept.end());
        swept.push_back(edit);
    }
}

}  // namespace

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
        Require(HasResultOrField(*form, name));
    }
    RequireSweepsOfDistinctInputs(*form, request);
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

// Matchups run only from a roster, with nothing of a batch run's base or rows.
BatchSummary RunMatchups(const ProgramInfo&, const BatchRequest& request, std::ostream&, const BatchControl&,
                         unsigned) {
    using fuzz::Require;
    Require(!request.input.empty() && request.sweeps.empty());
    Require(request.decimalSeparator == "." || request.decimalSeparator == ",");
    Require(request.sets.empty() && request.presses.empty() && request.prints.empty() && request.load.empty());
    throw BatchUsageError("cannot read '" + request.input + "': fuzzed");
}

// A solve runs only for an input field and a result some button writes.
SeekOutcome GoalSeek(TForm& form, const SeekRequest& request) {
    const FieldEntry* input = EntryOf(form, request.input);
    const FieldEntry* result = EntryOf(form, request.result);
    fuzz::Require(input == nullptr || input->role == FieldRole::Input);
    fuzz::Require(result == nullptr || result->role == FieldRole::Result || !result->writtenBy.empty());
    fuzz::Require(form.HasHandler(request.button));
    SeekOutcome outcome;
    outcome.reason = "not searched in the fuzz target.";
    return outcome;
}

void ApplySeekOutcome(TForm&, const SeekRequest&, const SeekOutcome&) {}

}  // namespace calc
