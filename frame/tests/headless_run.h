// SPDX-License-Identifier: GPL-3.0-or-later
// A headless run of the multiplier test program in process: exit status, the
// two streams, and the files its screenshot and chart writers were asked for.
#pragma once

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "frame/command_line/headless.h"
#include "frame/testing/multiplier.h"

namespace calc::testkit {

struct HeadlessRun {
    int status;
    std::string out;
    std::string err;
    std::vector<std::string> files;  // "screenshot:PATH:PRODUCT" or "chart:..."
};

struct HeadlessOptions {
    const char* separator = ".";
    bool chart = false;
    std::string writeError;  // what a file writer reports
    std::ostream* out = nullptr;
};

inline HeadlessRun Headless(const std::vector<std::string>& args, const HeadlessOptions& options = {}) {
    std::ostringstream out;
    std::ostringstream err;
    HeadlessRun run{};
    const auto writer = [&run, &options](const char* kind) {
        return [&run, &options, kind](TForm& form, const std::string& path) {
            run.files.push_back(std::string(kind) + ":" + path + ":" + form.Field("product").Text());
            return options.writeError;
        };
    };
    HeadlessEnvironment environment;
    environment.decimalSeparator = options.separator;
    environment.screenshot = writer("screenshot");
    if (options.chart) {
        environment.chart = writer("chart");
    }
    run.status = RunHeadless(MultiplierProgram(), args, options.out ? *options.out : out, err,
                             environment);
    run.out = out.str();
    run.err = err.str();
    return run;
}

}  // namespace calc::testkit
