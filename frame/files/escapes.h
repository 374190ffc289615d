// SPDX-License-Identifier: GPL-3.0-or-later
// Field texts on one line. A text may hold any character, a line break included,
// so wherever it is written as NAME=TEXT (printed output, error lines, input set
// files) backslash and control characters are escaped, and read back the same way:
//   "\\" backslash   "\r" CR   "\n" LF   "\t" TAB
//   "\xHH" any other control character (C0, DEL and the C1 controls U+0080 to
//          U+009F, byte by byte) and any byte that is not part of valid UTF-8,
//          so the line is always valid UTF-8 that a terminal shows as it is.
// Examples: "1\n2" -> "1\\n2"   "a\\b" -> "a\\\\b"   "\x1b[31m" -> "\\x1B[31m"
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace calc {

std::string EscapeFieldText(std::string_view text);

// nullopt for a backslash that starts no escape above ("\q", "\x4", a trailing
// "\"); badAt, when given, then receives the offset of that backslash.
std::optional<std::string> UnescapeFieldText(std::string_view line, std::size_t* badAt = nullptr);

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or
// values above U+10FFFF).
bool IsValidUtf8(std::string_view text);

}  // namespace calc
