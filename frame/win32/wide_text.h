// SPDX-License-Identifier: GPL-3.0-or-later
// The form's texts are UTF-8; the controls' are UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace calc {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

}  // namespace calc
