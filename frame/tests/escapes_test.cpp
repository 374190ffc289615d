// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>

#include "frame/files/escapes.h"

namespace calc {
namespace {

// Checks that field text survives being escaped to a single line and read back. A table fixes the
// exact escapes in both directions, random bytes test the round trip and the form of the line, and
// malformed lines must be refused with the offset of the bad backslash.
struct EscapeCase {
    const char* what;
    std::string text;
    std::string line;
};

TEST(Escapes, ControlCharactersAndBrokenUtf8AreWrittenAsEscapes) {
    // Without escaping, the line break row would put "Edit4=999" on a line of its own. The NUL row
    // passes its length, 7, because a plain literal would end at the first NUL. The C1 literal is
    // split before "b", which would otherwise be read as another hex digit.
    const EscapeCase cases[] = {
        {"plain", "12,5 e", "12,5 e"},
        {"line break", "1\nEdit4=999", "1\\nEdit4=999"},
        {"backslash", "a\\n", "a\\\\n"},
        {"CR and TAB", "\r\t", "\\r\\t"},
        {"NUL, ESC and DEL", std::string("\0\x1b[31m\x7f", 7), "\\x00\\x1B[31m\\x7F"},
        {"C1 control U+009B", "a\xC2\x9B" "b", "a\\xC2\\x9Bb"},
        {"no-break space stays", "\xC2\xA0", "\xC2\xA0"},
        {"umlaut, euro, emoji stay", "\xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80", "\xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80"},
        {"stray byte", "a\xFF", "a\\xFF"},
        {"cut sequence", "\xE2\x82", "\\xE2\\x82"},
        {"overlong slash", "\xC0\xAF", "\\xC0\\xAF"},
        {"surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
    };
    for (const EscapeCase& row : cases) {
        EXPECT_EQ(EscapeFieldText(row.text), row.line) << row.what;
        EXPECT_EQ(UnescapeFieldText(row.line), row.text) << row.what;
    }
}

TEST(Escapes, AnyBytesComeBackAndTheLineIsOneLineOfValidUtf8) {
    // A fixed seed repeats the same texts on each run, so a failure can be reproduced.
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, 40);
    for (int round = 0; round < 5000; ++round) {
        std::string text;
        for (int n = length(random); n > 0; --n) {
            text += static_cast<char>(byte(random));
        }
        const std::string line = EscapeFieldText(text);
        ASSERT_EQ(UnescapeFieldText(line), text);
        ASSERT_TRUE(IsValidUtf8(line));
        for (const char c : line) {
            // The cast matters where char is signed: bytes from 0x80 up would be negative and
            // count as below 0x20.
            ASSERT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7F) << line;
        }
    }
}

TEST(Escapes, ABackslashThatStartsNoEscapeIsRefusedWithItsPlace) {
    // Offsets count bytes from 0 and point at the backslash: in the last row the first two
    // backslashes form a pair, so the third, at 2, is left alone.
    const std::pair<std::string, std::size_t> cases[] = {
        {"\\q", 0}, {"ab\\", 2}, {"1\\x4", 1}, {"\\xG0", 0}, {"\\n\\N", 2}, {"\\\\\\", 2},
    };
    for (const auto& [line, at] : cases) {
        // 99 is no expected offset, so a call that leaves badAt unset fails.
        std::size_t badAt = 99;
        EXPECT_EQ(UnescapeFieldText(line, &badAt), std::nullopt) << line;
        EXPECT_EQ(badAt, at) << line;
    }
    EXPECT_EQ(UnescapeFieldText("\\x1b\\x1B"), "\x1b\x1b");  // either case of hex digits
}

}  // namespace
}  // namespace calc
