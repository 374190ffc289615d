// Field texts on one line. A text may hold any character, a line break included,
// so wherever it is written as NAME=TEXT (printed output, error lines, input set
// files) backslash and control characters are escaped, and read back the same way:
//   "\\" backslash   "\r" CR   "\n" LF   "\t" TAB
//   "\xHH" any other control character (below 0x20, and 0x7F) and any byte that
//          is not part of valid UTF-8, so the line is always valid UTF-8.
// Examples: "1\n2" -> "1\\n2"   "a\\b" -> "a\\\\b"   "\x1b[31m" -> "\\x1B[31m"
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace calc {

std::string EscapeFieldText(std::string_view text);

// nullopt for a backslash that starts no escape above ("\q", "\x4", a trailing "\").
std::optional<std::string> UnescapeFieldText(std::string_view line);

}  // namespace calc
