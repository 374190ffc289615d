// SPDX-License-Identifier: GPL-3.0-or-later
// The button a goal seek presses when none is named: the one that writes the result.
#pragma once

#include <string>
#include <string_view>

#include "frame/form/form.h"

namespace calc {

// The button the field table says writes `result` (a key or an EditN), else Button1.
std::string DefaultSeekButton(const TForm& form, std::string_view result);

}  // namespace calc
