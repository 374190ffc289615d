// SPDX-License-Identifier: GPL-3.0-or-later
// The texts a batch run started from a window begins every row with.
#pragma once

#include <string>

#include "frame/form/field_snapshot.h"

namespace calc {

// Every field's text (by EditN) under the run's decimal separator: a number typed
// with the form's separator reads the same under the run's; other texts stay.
FieldSnapshot BaseTextsUnder(const TForm& form, const std::string& separator);

}  // namespace calc
