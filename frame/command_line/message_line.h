// SPDX-License-Identifier: GPL-3.0-or-later
// The lines the programs write on standard error: "PREFIX: MESSAGE", one line
// whatever the message quotes. The message is escaped as field texts are
// (escapes.h), and a long one keeps only its beginning and its end, so a
// 10 MB field text or CSV cell quoted in a message does not flood the terminal.
#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

namespace calc {

// Texts up to kMessageBytes stay whole; a longer one keeps its first kMessageHead
// and last kMessageTail bytes (whole UTF-8 characters) around an ellipsis. The
// bytes are counted escaped, as the line shows them.
inline constexpr std::size_t kMessageBytes = 400;
inline constexpr std::size_t kMessageHead = 300;
inline constexpr std::size_t kMessageTail = 100;

std::string ShortenedMessage(std::string_view message);

// Writes "prefix: message\n", the message shortened and escaped.
void WriteMessageLine(std::ostream& stream, std::string_view prefix, std::string_view message);

}  // namespace calc
