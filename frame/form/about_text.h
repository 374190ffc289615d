// SPDX-License-Identifier: GPL-3.0-or-later
// What Help > About says, in plain paragraphs that every view shows in its own
// box: what the program answers, its version, its licence and where its manual
// is. A view adds its markup and its toolkit's name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/form/form.h"
#include "frame/form/program_info.h"

namespace calc {

// The box's title: "About Battle Calculator".
std::string AboutTitle(const TForm& form);

// manual names where to read more on this platform, e.g. "man battlecalc or
// battlecalc --help". The paragraphs: "Battle Calculator (battlecalc): when each
// of two units' ..., exact to the last digit the window shows.", "Version 0.1.0",
// the licence, "Manual: ...".
std::vector<std::string> AboutParagraphs(const TForm& form, const ProgramInfo& program, std::string_view manual);

}  // namespace calc
