// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/command_line/message_line.h"

#include "frame/files/escapes.h"

namespace calc {
namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Moves a cut back to the start of the character it falls in; a run of stray
// continuation bytes is cut anywhere (escaping shows them as \xHH anyway).
std::size_t CharacterStart(std::string_view text, std::size_t at) {
    for (std::size_t back = 0; back < 3 && at > 0 && at < text.size() && IsContinuationByte(text[at]); ++back) {
        --at;
    }
    return at;
}

}  // namespace

std::string ShortenedMessage(std::string_view message) {
    if (message.size() <= kMessageBytes) {
        return std::string(message);
    }
    const std::size_t headEnd = CharacterStart(message, kMessageHead);
    const std::size_t tailStart = CharacterStart(message, message.size() - kMessageTail);
    constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // U+2026
    return std::string(message.substr(0, headEnd)).append(kEllipsis).append(message.substr(tailStart));
}

void WriteMessageLine(std::ostream& stream, std::string_view prefix, std::string_view message) {
    stream << prefix << ": " << EscapeFieldText(ShortenedMessage(message)) << '\n';
}

}  // namespace calc
