// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of a batch run (--batch or --sweep and the options that go
// with them) turned into a batch request, from the same option list as a single
// run: every name, button, sweep and --load file is checked before a row runs.
#pragma once

#include <string_view>

#include "frame/batch/batch_run.h"
#include "frame/form/form.h"
#include "frame/command_line/headless_options.h"

namespace calc {

// form is a new form of the program, with the locale's decimal separator;
// --decimal changes it. --load and --set build the base in command-line order.
// "--output -" is standard output. Throws UsageError, naming the conflict for an
// option a batch run does not take ("--solve cannot be used with --batch").
BatchRequest MakeBatchRequest(std::string_view program, TForm& form, const OptionList& options);

}  // namespace calc
