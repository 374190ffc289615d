// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/form/about_text.h"

namespace calc {

// Builds the About box's title and paragraphs as plain strings, taking the title from the form's
// layout and the executable name and summary from ProgramInfo.
std::string AboutTitle(const TForm& form) { return "About " + std::string(form.Layout().applicationTitle); }

std::vector<std::string> AboutParagraphs(const TForm& form, const ProgramInfo& program, std::string_view manual) {
    std::string answers = std::string(form.Layout().applicationTitle) + " (" + std::string(program.executable) + ")";
    if (!program.summary.empty()) {
        answers += ": " + std::string(program.summary) + ", exact to the last digit the window shows.";
    }
    // CALC_VERSION has to expand to a string literal, since it is joined to "Version " by literal
    // concatenation at compile time.
    return {
        answers,
        "Version " CALC_VERSION,
        "Free software under the GNU General Public License, version 3 or later (GPL-3.0-or-later).",
        "Manual: " + std::string(manual) +
            "; the README has examples and every field's key (also under Help > Field names).",
    };
}

}  // namespace calc
