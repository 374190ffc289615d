// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/command_line/run_calculator.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "frame/chart_model/chart_file.h"
#include "frame/chart_model/program_chart.h"
#include "frame/command_line/headless.h"
#include "frame/command_line/view.h"
#include "frame/files/escapes.h"
#include "frame/numbers/fpu.h"
#include "frame/platform/decimal_separator.h"
#include "frame/platform/standard_streams.h"

namespace calc {
namespace {

// Every write fails: standard output was closed before the program started.
class ClosedOutput : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
};

// The view is loaded on the first screenshot or chart, so that a run which asks
// for neither never loads a window system. A view that failed to load is not
// tried again; every file that needed it reports why.
class ViewOnDemand {
public:
    explicit ViewOnDemand(const ProgramInfo& program) : program_(program) {}

    // Writes a file through the view, or returns why it cannot.
    std::string Write(std::string (View::*write)(TForm&, const std::string&), TForm& form, const std::string& path) {
        if (!view_ && problem_.empty()) {
            view_ = LoadView(program_, problem_);
        }
        return view_ ? (view_.get()->*write)(form, path) : path + ": " + problem_;
    }

private:
    const ProgramInfo& program_;
    std::unique_ptr<View> view_;
    std::string problem_;
};

}  // namespace

int RunCalculator(int argc, char** argv, const ProgramInfo& program) {
    UseExtendedPrecision();
    // --table FILE.csv opens the units table beside the window.
    const bool table = argc >= 2 && std::string_view(argv[1]) == "--table";
    if (table && argc != 3) {
        std::cerr << program.executable << ": --table takes one units file (PROGRAM --table FILE.csv)\n";
        return 2;
    }
    if (argc <= 1 || (argc == 2 && argv[1][0] != '-') || table) {
        // An argument that is no option is a file to open.
        if (const char* why = WhyNoWindow()) {
            std::cerr << program.executable << ": " << (table ? "--table needs the window: " : "") << why
                      << "; see --help for what it can do\n";
            return 2;
        }
        std::string problem;
        std::unique_ptr<View> view = LoadView(program, problem);
        if (!view) {
            std::cerr << program.executable << ": " << EscapeFieldText(problem) << '\n';
            return 1;
        }
        return view->RunWindow(argc, argv);
    }
    ClosedOutput closedOutput;
    std::streambuf* const openOutput = PrepareStandardStreams() ? nullptr : std::cout.rdbuf(&closedOutput);
    ViewOnDemand view(program);
    HeadlessEnvironment environment;
    environment.decimalSeparator = SystemDecimalSeparator();
    environment.outputFd = openOutput == nullptr ? fileno(stdout) : -1;
    if (const char* why = WhyNoWindow()) {
        environment.withoutWindow = why;
    } else {
        environment.screenshot = [&view](TForm& form, const std::string& path) {
            return view.Write(&View::WriteScreenshot, form, path);
        };
    }
    // An SVG or CSV chart comes from the core in every build; a PNG needs the view to paint it.
    if (const ChartDefinition* chart = ProgramChartDefinition(); program.hasChart && chart != nullptr) {
        environment.chart = [&view, chart](TForm& form, const std::string& path) {
            if (ChartFileTypeOf(path) != ChartFileType::Png) {
                return WriteChartFile(*chart, form, path);
            }
            return view.Write(&View::WriteChart, form, path);
        };
    }
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int status = RunHeadless(program, args, std::cout, std::cerr, environment);
    // std::cout is flushed once more at exit, after this function's objects are gone.
    if (openOutput != nullptr) {
        std::cout.rdbuf(openOutput);
    }
    return status;
}

}  // namespace calc
