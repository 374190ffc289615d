// SPDX-License-Identifier: GPL-3.0-or-later
// Which field a failed click is the user's to correct, so a window can focus it.
#pragma once

#include <string>

#include "frame/form/form.h"

namespace calc {

// The field the handler read last, when the error text says reading it failed:
// a text that is no number, or a number beyond the single range (the narrowest
// a handler rounds a field's value to) that overflowed. Null otherwise.
const TEdit* FaultedField(const TForm& form, const std::string& error);

}  // namespace calc
