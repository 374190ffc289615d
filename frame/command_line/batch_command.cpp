// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/command_line/batch_command.h"

#include <iostream>
#include <optional>
#include <string>

#include "frame/batch/batch_run.h"
#include "frame/command_line/progress_bar.h"
#include "frame/command_line/message_line.h"
#include "frame/command_line/stop_signals.h"
#include "frame/platform/console_escapes.h"

namespace calc {

int RunBatchCommand(const ProgramInfo& program, const BatchRequest& request, std::ostream& out, std::ostream& err,
                    int outputFd) {
    return RunRowsCommand(
        program, request, out, err, [&](const BatchControl& control) { return RunBatch(program, request, out, control); },
        {}, outputFd);
}

int RunRowsCommand(const ProgramInfo& program, const BatchRequest& request, std::ostream& out, std::ostream& err,
                   const RowsRun& run, std::string_view noRows, int outputFd) {
    // The progress line redraws with escape codes: only on a terminal that takes them.
    const bool terminal = &err == &std::cerr && StandardErrorTakesEscapes();
    std::optional<ProgressBar> bar;
    if (terminal) {
        bar.emplace(err);
    }
    StopSignals stop;
    BatchControl control;
    control.cancelled = [&stop] { return stop.Signal() != 0; };
    control.stopFd = stop.WakeFd();
    control.countRows = terminal;
    if (outputFd >= 0 && request.output.empty()) {
        out.flush();  // what the stream holds goes first
        control.outputFd = outputFd;
    }
    if (bar) {
        control.progress = [&bar](std::uint64_t done, std::uint64_t total) { bar->Update(done, total); };
    }
    const auto report = [&](const std::string& message) {
        if (bar) {
            bar->Clear();  // the message starts on a clean line
        }
        WriteMessageLine(err, program.executable, message);
    };
    BatchSummary summary;
    try {
        summary = run(control);
    } catch (const BatchUsageError& usage) {
        // The options were checked before; what is left is a file that cannot be used.
        report(usage.what());
        return 2;
    } catch (const std::exception& failure) {
        report(failure.what());
        return 1;
    }
    if (bar) {
        bar->Clear();
    }
    if (summary.cancelled) {
        report("interrupted after " + std::to_string(summary.rows) + " rows" +
               (request.output.empty() ? "" : "; '" + request.output + "' was not written"));
        return 128 + stop.Signal();  // what a shell reports for a run ended by the signal: 130 for Ctrl+C
    }
    if (!summary.decimalSeparatorFix.empty()) {
        report("every row failed because its numbers are written with '" + summary.decimalSeparatorFix +
               "' as decimal separator, so nothing was written; run again with --decimal " + summary.decimalSeparatorFix);
        return 1;
    }
    if (summary.rows == 0 && !noRows.empty()) {
        report(std::string(noRows));
    }
    if (summary.failed > 0) {
        const BatchFailure& first = summary.firstFailures.front();
        report(std::to_string(summary.failed) + " of " + std::to_string(summary.rows) + " rows failed; the first, row " +
               std::to_string(first.row) + ": " + first.error);
        return 1;
    }
    return 0;
}

}  // namespace calc
