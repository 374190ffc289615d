// SPDX-License-Identifier: GPL-3.0-or-later
// Results that still belong to the inputs beside them. A window's result fields
// keep their texts while the user changes the inputs, opens a file or undoes;
// a saved input set must not pair them with inputs they were not computed from.
// Handlers keep no state, so pressing a result's button on a copy of the form
// tells exactly whether its text is what the inputs give now.
#pragma once

#include <memory>

#include "frame/form/program_info.h"

namespace calc {

// A copy of the form (texts and separator) in which every result field whose
// button, pressed on the copy's inputs, fails or gives another text is empty.
std::unique_ptr<TForm> CopyWithCurrentResults(const ProgramInfo& program, const TForm& form);

}  // namespace calc
