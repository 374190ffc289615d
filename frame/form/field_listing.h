// SPDX-License-Identifier: GPL-3.0-or-later
// A window's fields in their designer numbering, and the key table scripts and
// the README show.
#pragma once

#include <string>
#include <vector>

#include "frame/form/form.h"

namespace calc {

// Edit1, Edit2, ... Edit80, whatever order the layout creates them in.
std::vector<TEdit*> EditsInNumberOrder(const TForm& form);

// "| key | field | kind | name |" and a row per field, in number order, then a
// row per result that no field shows.
std::string FieldTableMarkdown(const TForm& form);

}  // namespace calc
