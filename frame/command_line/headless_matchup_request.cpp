// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/command_line/headless_matchup_request.h"

#include <algorithm>

#include "frame/command_line/batch_command.h"
#include "frame/batch/matchup_run.h"
#include "frame/form/unit_slots.h"
#include "frame/command_line/headless_batch_request.h"

namespace calc {

// Recasts a matchup command line as a batch command line, so that the batch code does the parsing,
// and then runs the rows through the same runner as a batch. MakeMatchupRequest must come first,
// because RunMatchupsCommand works from the request it returns. options.error is neither read nor
// carried over, so a caller has to deal with it before this call.
BatchRequest MakeMatchupRequest(std::string_view program, TForm& form, const OptionList& options) {
    if (UnitKeys(form).empty()) {
        throw UsageError(std::string(program) + " has no two units to match up");
    }
    // The batch request reads the file, output, delimiter and separator; the
    // roster stands for the batch input, so messages name --matchups.
    OptionList asBatch;
    for (const Option& option : options.options) {
        switch (option.id) {
            // Only the id changes: {Matchups, "--matchups", "units.csv"} becomes {Batch,
            // "--matchups", "units.csv"}.
            case OptionId::Matchups: asBatch.options.push_back({OptionId::Batch, option.spelling, option.value}); break;
            case OptionId::Output:
            case OptionId::Delimiter:
            case OptionId::Decimal: asBatch.options.push_back(option); break;
            default: throw UsageError(option.spelling + " cannot be used with --matchups");
        }
    }
    return MakeBatchRequest(program, form, asBatch);
}

int RunMatchupsCommand(const ProgramInfo& program, const BatchRequest& request, std::ostream& out, std::ostream& err,
                       int outputFd) {
    // The lambda holds program, request and out by reference, so it must not be kept beyond this
    // call.
    return RunRowsCommand(
        program, request, out, err, [&](const BatchControl& control) { return RunMatchups(program, request, out, control); },
        "'" + request.input + "' holds fewer than two units, so there is no matchup: the table has its header only",
        outputFd);
}

}  // namespace calc
