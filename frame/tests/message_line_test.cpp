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
    };
    for (const auto& row : cases) {
        const std::string shortened = ShortenedMessage(row.message);
        EXPECT_EQ(shortened, row.shortened) << row.what;
        EXPECT_TRUE(IsValidUtf8(shortened)) << row.what;
    }
}

TEST(MessageLine, TheMessageIsEscapedOntoOneLine) {
    std::ostringstream line;
    WriteMessageLine(line, "prog", "bad '1\nEdit2=9\x1b[2J'");
    EXPECT_EQ(line.str(), "prog: bad '1\\nEdit2=9\\x1B[2J'\n");
}

}  // namespace
}  // namespace calc
