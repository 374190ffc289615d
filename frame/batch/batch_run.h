// SPDX-License-Identifier: GPL-3.0-or-later
// A batch run: many rows through one form, from a CSV file or from sweeps, out
// to a CSV file (atomically) or a stream, one row at a time in constant memory.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "frame/form/field_snapshot.h"
#include "frame/files/input_file.h"
#include "frame/form/program_info.h"

namespace calc {

struct BatchRequest {
    std::string input;                 // a CSV file, "-" for standard input; empty with sweeps
    std::vector<std::string> sweeps;   // NAME=FROM:TO:STEP, the first varying slowest
    std::string output;                // empty: the stream RunBatch is given
    std::string load;                  // an input set file every row starts from
    FieldSnapshot sets;                // applied after load
    std::vector<std::string> presses;  // none: Button1
    std::vector<std::string> prints;   // none: every field a pressed button writes
    char delimiter = 0;                // 0: the input's (detected), for sweeps ',' or ';' after a comma decimal
    std::string decimalSeparator;      // empty: what the program's new form holds
};

struct BatchFailure {
    std::uint64_t row;  // 1 is the first row after the header
    std::string error;
};

struct BatchSummary {
    std::uint64_t rows = 0;
    std::uint64_t failed = 0;
    std::vector<BatchFailure> firstFailures;  // at most kFirstFailures
    bool cancelled = false;                   // stopped early; no output file was written
    // Not empty when every row failed only because its numbers are written with
    // this decimal separator, not the run's: then nothing was written, and the
    // fix is to run again with it (--decimal, the dialog's Decimal separator).
    std::string decimalSeparatorFix;

    static constexpr std::size_t kFirstFailures = 5;
};

struct BatchControl {
    std::function<bool()> cancelled;  // asked between rows
    // After each row; total is 0 while unknown.
    std::function<void(std::uint64_t done, std::uint64_t total)> progress;
    bool countRows = false;  // count an input file's rows first so progress knows the total
    // Readable once the run should stop: ends a read that waits for input (an
    // idle pipe), where asking `cancelled` between rows would never come.
    int stopFd = -1;
    // The descriptor behind the standard output stream, written directly so that
    // stopFd also ends a write that waits (a pipe whose reader stopped reading);
    // -1: the stream is written through.
    int outputFd = -1;
};

// A bad request, found before anything is written.
class BatchUsageError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Opens a run's input ("-": standard input); throws BatchUsageError when it cannot be read.
std::unique_ptr<InputFile> OpenBatchInput(const std::string& path, int stopFd);

// Throws BatchUsageError when the output would overwrite the input file.
void CheckOutputIsNotInput(const BatchRequest& request);

// Throws BatchUsageError for a bad request, std::runtime_error when the input or
// output fails midway (an output file is then left as it was).
BatchSummary RunBatch(const ProgramInfo& program, const BatchRequest& request, std::ostream& standardOutput,
                      const BatchControl& control = {});

}  // namespace calc
