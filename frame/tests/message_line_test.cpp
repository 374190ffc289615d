// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sstream>

#include "frame/files/escapes.h"
#include "frame/command_line/message_line.h"

namespace calc {
namespace {

TEST(MessageLine, ALongMessageKeepsItsEndsAndWholeCharacters) {
    const std::string euro = "\xE2\x82\xAC";  // three bytes
    const std::string ellipsis = "\xE2\x80\xA6";
    const struct {
        const char* what;
        std::string message;
        std::string shortened;
    } cases[] = {
        {"at the limit, whole", std::string(kMessageBytes, 'a'), std::string(kMessageBytes, 'a')},
        {"one byte over, cut", std::string(kMessageBytes + 1, 'a'),
         std::string(kMessageHead, 'a') + ellipsis + std::string(kMessageTail, 'a')},
        // The head's last euro would be cut after its first byte, the tail's first after its second.
        {"cuts move to a character's start", std::string(kMessageHead - 1, 'h') + euro + std::string(200, 'm') + euro +
                                                 std::string(kMessageTail - 1, 't'),
         std::string(kMessageHead - 1, 'h') + ellipsis + euro + std::string(kMessageTail - 1, 't')},
        // Each escapes to four bytes ("\\x01"): the budgets hold a quarter as many.
        {"control characters count as escaped", std::string(1000, '\x01'),
         std::string(kMessageHead / 4, '\x01') + ellipsis + std::string(kMessageTail / 4, '\x01')},
    };
    for (const auto& row : cases) {
        const std::string shortened = ShortenedMessage(row.message);
        EXPECT_EQ(shortened, row.shortened) << row.what;
        EXPECT_TRUE(IsValidUtf8(shortened)) << row.what;
        // A character the tail's cut falls in stays whole: up to three bytes more.
        EXPECT_LE(EscapeFieldText(shortened).size(), kMessageHead + ellipsis.size() + kMessageTail + 3) << row.what;
    }
}

TEST(MessageLine, TheMessageIsEscapedOntoOneLine) {
    std::ostringstream line;
    WriteMessageLine(line, "prog", "bad '1\nEdit2=9\x1b[2J'");
    EXPECT_EQ(line.str(), "prog: bad '1\\nEdit2=9\\x1B[2J'\n");
}

}  // namespace
}  // namespace calc
