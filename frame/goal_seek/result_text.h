// SPDX-License-Identifier: GPL-3.0-or-later
// How goal seek reads a result after a press. Every result is read through here,
// so results that are no window field can join by name in one place.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/form/form.h"

namespace calc {

// The text result `name` (a field's key or EditN) shows now; nothing for a name
// that is no result.
std::optional<std::string> ReadResultText(const TForm& form, std::string_view name);

// How sentences name the result: a field's key.
std::string ResultKey(const TForm& form, std::string_view name);

}  // namespace calc
