// SPDX-License-Identifier: GPL-3.0-or-later
// Results that still belong to the inputs beside them. A window's result fields
// keep their texts while the user changes the inputs, opens a file or undoes;
// a saved input set must not pair them with inputs they were not computed from.
// Handlers keep no state, so pressing a result's button on a copy of the form
// tells exactly whether its text is what the inputs give now.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "frame/form/program_info.h"

namespace calc {

// A result field whose text its button, pressed on the form's inputs now,
// would not give (the press fails or writes another text).
struct StaleResult {
    std::string_view key;
    std::string_view edit;    // EditN
    std::string_view button;  // the press that brings it up to date
};
// The stale results among those that show a text, in the field table's order.
std::vector<StaleResult> StaleResults(const ProgramInfo& program, const TForm& form);

// A copy of the form (texts and separator) in which every result field whose
// button, pressed on the copy's inputs, fails or gives another text is empty.
std::unique_ptr<TForm> CopyWithCurrentResults(const ProgramInfo& program, const TForm& form);

}  // namespace calc
