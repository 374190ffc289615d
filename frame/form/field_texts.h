// SPDX-License-Identifier: GPL-3.0-or-later
// All of a form's field texts at once: what undo restores, and what tells an
// unsaved change from the texts last saved.
#pragma once

#include <string>
#include <vector>

namespace calc {

class TForm;

using FieldTexts = std::vector<std::string>;  // every edit field, in declaration order

FieldTexts TextsOf(const TForm& form);
void SetTexts(TForm& form, const FieldTexts& texts);
// Whether the form holds exactly these texts; compares without copying them.
bool HasTexts(const TForm& form, const FieldTexts& texts);

}  // namespace calc
