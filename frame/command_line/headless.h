// SPDX-License-Identifier: GPL-3.0-or-later
// Scripting a calculator without a window:
//   PROGRAM [--set NAME=TEXT | --load FILE | --press BUTTON | --solve ...]... [--print NAME]...
//           [--screenshot FILE.png] [--chart FILE.png|FILE.svg] [--save FILE]
//   PROGRAM --batch IN.csv ... | --sweep NAME=FROM:TO:STEP ...   (headless_batch_request.h)
//   PROGRAM --list-fields | --help | --version
// Options apply in command-line order; a failing press reports "TITLE: MESSAGE" on
// the error stream and the run goes on, as a user goes on after closing the box.
// Printed texts and error lines are escaped (escapes.h), one line each.
#pragma once

#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "frame/form/form.h"
#include "frame/form/program_info.h"

namespace calc {

enum HeadlessExit {
    kHeadlessOk = 0,
    kHeadlessFailed = 1,  // a press failed, a solve found no crossing, or a file or the output could not be written
    kHeadlessUsage = 2,   // a bad option, name or input set file: nothing ran
};

// Writes a file of the form's current texts (a window screenshot, a chart);
// returns an error text, empty on success.
using FormFileWriter = std::function<std::string(TForm& form, const std::string& path)>;

// What the window layer lends a headless run.
struct HeadlessEnvironment {
    std::string decimalSeparator = ".";
    FormFileWriter screenshot;  // empty: screenshots are not available
    FormFileWriter chart;       // empty: the program has no chart
    std::string withoutWindow;  // why screenshots and charts cannot be made in this build, if so
    // The descriptor behind out, which a batch run writes directly so that a stop
    // ends a write that waits; -1: out is written through.
    int outputFd = -1;
};

// args excludes the program name. Every option is checked, and every --load file
// read, before any runs, so a usage error changes nothing. A failed write to out
// is reported on err at the end (exit 1).
int RunHeadless(const ProgramInfo& program, std::span<const std::string> args, std::ostream& out,
                std::ostream& err, const HeadlessEnvironment& environment);

// The --help text; the form, when given, supplies the field names of the examples.
std::string HeadlessUsage(std::string_view executable, bool hasChart, const TForm* form = nullptr);

}  // namespace calc
