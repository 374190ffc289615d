// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/files/escapes.h"

namespace calc {
namespace {

// Upper case is what EscapeFieldText writes; HexValue takes lower case too, so one byte can be
// read from several spellings.
constexpr char kHex[] = "0123456789ABCDEF";

// Length of the valid UTF-8 sequence starting at text[i], 0 if none starts there.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t i) {
    // Without the cast, a platform with signed char would see bytes from 0x80 up as negative, and
    // the range tests below would fail.
    const auto byte = [&text](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    // These bounds apply to the second byte only; the leads E0, ED, F0 and F4 narrow them, while
    // later bytes may span 80 to BF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong forms
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    } else {
        return 0;
    }
    // The length test must come first: it keeps byte(i + 1) from reading past the end when a
    // sequence is cut off.
    if (i + length > text.size() || byte(i + 1) < low || byte(i + 1) > high) {
        return 0;
    }
    for (std::size_t k = 2; k < length; ++k) {
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) {
            return 0;
        }
    }
    return length;
}

// U+0080 to U+009F: C2 80 to C2 9F.
bool IsC1Control(std::string_view text, std::size_t i) {
    // Needs a sequence Utf8SequenceLength has accepted: then text[i + 1] exists and is at least
    // 0x80, so only the upper bound is tested.
    return static_cast<unsigned char>(text[i]) == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

// UnescapeFieldText turns the result back into the same bytes: backslashes are doubled, so a
// backslash in the output always starts an escape.
std::string EscapeFieldText(std::string_view text) {
    std::string line;
    line.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\\') {
            line += "\\\\";
        } else if (byte == '\r') {
            line += "\\r";
        } else if (byte == '\n') {
            line += "\\n";
        } else if (byte == '\t') {
            line += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            line += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
        } else if (byte >= 0x80) {
            const std::size_t length = Utf8SequenceLength(text, i);
            if (length == 0) {
                // Only this byte is escaped and the scan resumes at the next one, so E2 followed
                // by "A" becomes \xE2A; the reader takes exactly two digits, which leaves the A as
                // text.
                line += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
            } else if (IsC1Control(text, i)) {
                // A terminal takes U+009B as ESC [: escaped like the C0 controls.
                const auto second = static_cast<unsigned char>(text[i + 1]);
                line += {'\\', 'x', 'C', '2', '\\', 'x', kHex[second >> 4], kHex[second & 0xF]};
                i += 2;
                continue;
            } else {
                line.append(text.substr(i, length));
                i += length;
                continue;
            }
        } else {
            line += static_cast<char>(byte);
        }
        ++i;
    }
    return line;
}

// On failure badAt, unless null, receives the offset of the backslash that starts the faulty
// escape; on success it is not written. The decoded bytes need not be UTF-8: \xFF yields a lone
// FF.
std::optional<std::string> UnescapeFieldText(std::string_view line, std::size_t* badAt) {
    std::string text;
    text.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != '\\') {
            text += line[i];
            continue;
        }
        const std::size_t backslash = i;
        const auto bad = [badAt, backslash] {
            if (badAt != nullptr) {
                *badAt = backslash;
            }
            return std::nullopt;
        };
        if (++i >= line.size()) {
            return bad();
        }
        switch (line[i]) {
            case '\\': text += '\\'; break;
            case 'r': text += '\r'; break;
            case 'n': text += '\n'; break;
            case 't': text += '\t'; break;
            case 'x': {
                // A missing digit counts as a bad one, so \x4 at the end of the line is refused.
                const int high = i + 1 < line.size() ? HexValue(line[i + 1]) : -1;
                const int low = i + 2 < line.size() ? HexValue(line[i + 2]) : -1;
                if (high < 0 || low < 0) {
                    return bad();
                }
                text += static_cast<char>(high * 16 + low);
                // Moves i from the x to the second digit; the loop's own step then passes it.
                i += 2;
                break;
            }
            default: return bad();
        }
    }
    return text;
}

// Empty text is valid, and so are control characters, NUL included.
bool IsValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        if (static_cast<unsigned char>(text[i]) < 0x80) {
            ++i;
        } else if (const std::size_t length = Utf8SequenceLength(text, i); length != 0) {
            i += length;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace calc
