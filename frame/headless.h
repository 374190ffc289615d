// Scripting a calculator without a window:
//   PROGRAM [--set NAME=TEXT | --press BUTTON | --print NAME]... [--screenshot FILE.png]
// Options apply in command-line order; a failing press reports "TITLE: MESSAGE" on
// the error stream and the run goes on, as a user goes on after closing the box.
#pragma once

#include <functional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

#include "form.h"

namespace calc {

enum HeadlessExit { kHeadlessOk = 0, kHeadlessPressFailed = 1, kHeadlessUsage = 2 };

// Renders the form to a PNG; returns an error text, empty on success.
using ScreenshotWriter = std::function<std::string(TForm& form, const std::string& path)>;

// args excludes the program name. Every option is checked before any runs, so a
// usage error changes nothing.
int RunHeadless(TForm& form, std::string_view executable, std::span<const std::string> args,
                std::ostream& out, std::ostream& err, const ScreenshotWriter& screenshot);

std::string HeadlessUsage(std::string_view executable);

}  // namespace calc
