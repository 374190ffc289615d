// SPDX-License-Identifier: GPL-3.0-or-later
// The seam between the command line and a window layer. The command line never
// knows a toolkit: it asks for a view only when a window, a screenshot or a chart
// is wanted, and a build without a window answers why not.
#pragma once

#include <memory>
#include <string>

#include "frame/command_line/headless.h"
#include "frame/form/program_info.h"

namespace calc {

struct View {
    virtual ~View() = default;
    // Opens the window (argv[1], when given, is an input set to open) and runs
    // until it is closed; returns the exit status.
    virtual int RunWindow(int argc, char** argv) = 0;
    // Renders the form's window, or its chart, to a file; an error text, empty on success.
    virtual std::string WriteScreenshot(TForm& form, const std::string& path) = 0;
    virtual std::string WriteChart(TForm& form, const std::string& path) = 0;
};

// Why this build has no window (a sentence), or null when it has one.
const char* WhyNoWindow();

// The program's view, or null and why it could not be had (one line naming the
// file that failed, or WhyNoWindow()).
std::unique_ptr<View> LoadView(const ProgramInfo& program, std::string& problem);

}  // namespace calc

// The window layer is a module beside the program, loaded at run time; this is
// the one function it exports. The caller owns the view.
extern "C" calc::View* calc_create_view(const calc::ProgramInfo* program);
