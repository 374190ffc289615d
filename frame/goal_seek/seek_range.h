// SPDX-License-Identifier: GPL-3.0-or-later
// The inputs a goal seek searches: the field's domain from the field table, with
// the ends the user typed in its place.
#pragma once

#include <string_view>

#include "frame/form/form.h"

namespace calc {

// The domain of input `name` (a key or EditN); any number for a field the table
// gives none.
FieldDomain InputDomain(const TForm& form, std::string_view name);

// Input `name`'s domain with `from` and `to` (texts read with the form's
// separator; empty keeps the domain's end) over its ends. Throws
// std::invalid_argument for an end that is no finite number or an empty range.
FieldDomain SearchRange(const TForm& form, std::string_view name, std::string_view from, std::string_view to);

}  // namespace calc
