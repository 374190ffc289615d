// SPDX-License-Identifier: GPL-3.0-or-later
// How goal seek reads a result after a press. Every result is read through here,
// so results that no window field shows (time to kill) join by name in one place.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/form/form.h"

namespace calc {

// Whether `name` is a field (key or EditN) or a result no field shows.
bool IsResultName(const TForm& form, std::string_view name);

// The text result `name` shows now; nothing for a name that is no result. A
// result no field shows is computed now and throws what its handler throws.
std::optional<std::string> ReadResultText(const TForm& form, std::string_view name);

// How sentences name the result: a field's key.
std::string ResultKey(const TForm& form, std::string_view name);

}  // namespace calc
