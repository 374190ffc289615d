// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/command_line/message_line.h"

#include <algorithm>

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

// Moves a cut forward to the start of the next character.
std::size_t NextCharacterStart(std::string_view text, std::size_t at) {
    for (std::size_t ahead = 0; ahead < 3 && at < text.size() && IsContinuationByte(text[at]); ++ahead) {
        ++at;
    }
    return at;
}

// The budgets count the escaped bytes, as the line shows them: a control
// character takes four ("\x01"), so a text of them is cut sooner.
std::size_t EscapedSize(std::string_view text) { return EscapeFieldText(text).size(); }

// Raw bytes removed per escaped byte too many: no byte escapes to more than four.
std::size_t Surplus(std::size_t escaped, std::size_t budget) { return std::max<std::size_t>(1, (escaped - budget) / 4); }

std::size_t HeadEnd(std::string_view text, std::size_t budget) {
    std::size_t end = CharacterStart(text, std::min(budget, text.size()));
    for (std::size_t size = 0; end > 0 && (size = EscapedSize(text.substr(0, end))) > budget;) {
        end = CharacterStart(text, end - std::min(end, Surplus(size, budget)));
    }
    return end;
}

std::size_t TailStart(std::string_view text, std::size_t budget) {
    const std::size_t cut = text.size() - std::min(budget, text.size());
    std::size_t start = CharacterStart(text, cut);
    budget += cut - start;  // the character the cut fell in stays whole
    for (std::size_t size = 0; start < text.size() && (size = EscapedSize(text.substr(start))) > budget;) {
        start = NextCharacterStart(text, start + Surplus(size, budget));
    }
    return start;
}

}  // namespace

std::string ShortenedMessage(std::string_view message) {
    if (message.size() <= kMessageBytes && EscapedSize(message) <= kMessageBytes) {
        return std::string(message);
    }
    const std::size_t headEnd = HeadEnd(message, kMessageHead);
    const std::size_t tailStart = std::max(headEnd, TailStart(message, kMessageTail));
    constexpr std::string_view kEllipsis = "\xE2\x80\xA6";  // U+2026
    return std::string(message.substr(0, headEnd)).append(kEllipsis).append(message.substr(tailStart));
}

void WriteMessageLine(std::ostream& stream, std::string_view prefix, std::string_view message) {
    stream << prefix << ": " << EscapeFieldText(ShortenedMessage(message)) << '\n';
}

}  // namespace calc
