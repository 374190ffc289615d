// SPDX-License-Identifier: GPL-3.0-or-later
#include "batch_command.h"

#include <unistd.h>

#include <iostream>
#include <optional>

#include "batch_run.h"
#include "progress_bar.h"
#include "stop_signals.h"

namespace calc {
namespace {

// Runs a calculator over many rows from the command line and turns the outcome into messages and
// an exit status. RunBatchCommand() answers a help request first, sets up the progress bar and
// stop signals, then has ParseBatchArguments() build the request and passes it to RunBatch().
// ParseBatchArguments() tries each option name in turn through OptionValue(), which moves the
// index when the value is a separate argument. Wrong usage travels as BatchUsageError and ends in
// status 2; other failures end in 1.
std::string BatchUsage(std::string_view executable) {
    const std::string name(executable);
    return "Usage: " + name + " --batch IN.csv [options]\n" +
           "       " + name + " --sweep NAME=FROM:TO:STEP [--sweep ...] [options]\n"
           "Runs every row of IN.csv (or every combination of the sweeps) through the\n"
           "calculator and writes a CSV table: the input's columns, the printed fields\n"
           "and an 'error' column. The header names fields by key or EditN; other\n"
           "columns pass through. An empty cell leaves its field at the base text.\n"
           "  --output OUT.csv    write here (atomically) instead of standard output\n"
           "  --load BASE         every row starts from this input set file\n"
           "  --set NAME=TEXT     and with this field text (after --load)\n"
           "  --press BUTTON      run this button, in order (default: Button1)\n"
           "  --print NAME        print this field (default: every field the presses write)\n"
           "  --delimiter D       ',', ';' or 'tab' (default: detected from the header)\n"
           "  --decimal S         '.' or ',' for reading and writing numbers\n"
           "                      (default: the locale's)\n"
           "Exit status: 0 every row succeeded, 1 a row failed, 2 usage error, 130 interrupted.\n";
}

// The value of "--name VALUE" or "--name=VALUE" at args[i], advancing i past it.
std::optional<std::string> OptionValue(std::span<const std::string> args, std::size_t& i, std::string_view name) {
    const std::string_view arg = args[i];
    if (!arg.starts_with(name)) {
        return std::nullopt;
    }
    if (arg.size() == name.size()) {
        // The index moves only when the name matches exactly, so a failed match leaves args[i] for
        // the next option to try. The following argument is taken as the value even if it starts
        // with "--".
        if (++i == args.size()) {
            throw BatchUsageError(std::string(name) + " needs a value");
        }
        return args[i];
    }
    if (arg[name.size()] == '=') {
        // Cuts at the '=' right after the name, so "--set=a=5" yields "a=5", and "--output="
        // yields an empty text.
        return std::string(arg.substr(name.size() + 1));
    }
    // A longer word that merely starts with the name, such as "--printer" for "--print", is no
    // match and ends up as an unknown option.
    return std::nullopt;
}

char DelimiterNamed(const std::string& name) {
    if (name == "," || name == ";") {
        return name[0];
    }
    if (name == "tab" || name == "\t") {
        return '\t';
    }
    throw BatchUsageError("--delimiter takes ',', ';' or 'tab', not '" + name + "'");
}

BatchRequest ParseBatchArguments(std::span<const std::string> args) {
    BatchRequest request;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (auto input = OptionValue(args, i, "--batch")) {
            // An empty name counts as not given, here and in the checks after the loop.
            if (!request.input.empty()) {
                throw BatchUsageError("give --batch once");
            }
            request.input = *input;
        } else if (auto sweep = OptionValue(args, i, "--sweep")) {
            request.sweeps.push_back(*sweep);
        } else if (auto output = OptionValue(args, i, "--output")) {
            // For options that hold one value, such as this one, the last one given wins; sweeps,
            // sets, presses and prints add up in the order given.
            request.output = *output;
        } else if (auto load = OptionValue(args, i, "--load")) {
            request.load = *load;
        } else if (auto set = OptionValue(args, i, "--set")) {
            const std::size_t equals = set->find('=');
            if (equals == std::string::npos) {
                throw BatchUsageError("--set needs NAME=TEXT, got '" + *set + "'");
            }
            // Splits at the first '=', so the text may contain more of them: "a=b=c" sets a to
            // "b=c".
            request.sets.emplace_back(set->substr(0, equals), set->substr(equals + 1));
        } else if (auto press = OptionValue(args, i, "--press")) {
            request.presses.push_back(*press);
        } else if (auto print = OptionValue(args, i, "--print")) {
            request.prints.push_back(*print);
        } else if (auto delimiter = OptionValue(args, i, "--delimiter")) {
            request.delimiter = DelimiterNamed(*delimiter);
        } else if (auto decimal = OptionValue(args, i, "--decimal")) {
            if (*decimal != "." && *decimal != ",") {
                throw BatchUsageError("--decimal takes '.' or ',', not '" + *decimal + "'");
            }
            request.decimalSeparator = *decimal;
        } else {
            throw BatchUsageError("unknown batch option '" + args[i] + "'");
        }
    }
    // Exactly one source of rows is allowed, and this can be judged only once all arguments are
    // read.
    if (!request.input.empty() && !request.sweeps.empty()) {
        throw BatchUsageError("give either --batch or --sweep, not both");
    }
    if (request.input.empty() && request.sweeps.empty()) {
        throw BatchUsageError("give --batch IN.csv or --sweep NAME=FROM:TO:STEP");
    }
    return request;
}

}  // namespace

int RunBatchCommand(const ProgramInfo& program, std::span<const std::string> args, std::ostream& out,
                    std::ostream& err, std::string_view decimalSeparator) {
    // Help is looked for before parsing, so it is shown even when other arguments are wrong.
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            out << BatchUsage(program.executable);
            return 0;
        }
    }
    // The bar is drawn only if the messages really go to standard error and that is a terminal; a
    // caller passing another stream gets none.
    const bool terminal = &err == &std::cerr && isatty(STDERR_FILENO) == 1;
    std::optional<ProgressBar> bar;
    if (terminal) {
        bar.emplace(err);
    }
    StopSignals stop;
    BatchControl control;
    // The callbacks refer to the local stop and bar objects, so those must outlive the RunBatch()
    // call.
    control.cancelled = [&stop] { return stop.Signal() != 0; };
    control.stopFd = stop.WakeFd();
    control.countRows = terminal;
    if (bar) {
        control.progress = [&bar](std::uint64_t done, std::uint64_t total) { bar->Update(done, total); };
    }
    // Declared outside the try block because the messages after it still need the output path and
    // the counts.
    BatchRequest request;
    BatchSummary summary;
    try {
        request = ParseBatchArguments(args);
        // The caller's separator fills in only when --decimal was not given.
        if (request.decimalSeparator.empty()) {
            request.decimalSeparator = decimalSeparator;
        }
        // Shares the try block with the parsing, so a usage error found only during the run also
        // returns 2.
        summary = RunBatch(program, request, out, control);
    } catch (const BatchUsageError& usage) {
        err << program.executable << ": " << usage.what() << " (try --help)\n";
        return 2;
    } catch (const std::exception& failure) {
        if (bar) {
            // The bar is removed first, as it shares the stream with the message that follows.
            bar->Clear();
        }
        err << program.executable << ": " << failure.what() << '\n';
        return 1;
    }
    if (bar) {
        bar->Clear();
    }
    // Tested before the failures, so an interrupted run reports the signal's status even if some
    // rows had failed.
    if (summary.cancelled) {
        err << program.executable << ": interrupted after " << summary.rows << " rows"
            << (request.output.empty() ? "\n" : "; '" + request.output + "' was not written\n");
        return 128 + stop.Signal();  // what a shell reports for a run ended by the signal: 130 for Ctrl+C
    }
    // Comes ahead of the general failure count, so the user reads the one remedy and not just the
    // first row's error.
    if (!summary.decimalSeparatorFix.empty()) {
        err << program.executable << ": every row failed because its numbers are written with '"
            << summary.decimalSeparatorFix << "' as decimal separator, so nothing was written; run again with --decimal "
            << summary.decimalSeparatorFix << '\n';
        return 1;
    }
    if (summary.failed > 0) {
        err << program.executable << ": " << summary.failed << " of " << summary.rows << " rows failed";
        // Relies on RunBatch() having recorded at least one failure whenever the failed count is
        // above zero.
        const BatchFailure& first = summary.firstFailures.front();
        err << "; the first, row " << first.row << ": " << first.error << '\n';
        return 1;
    }
    return 0;
}

}  // namespace calc
