// SPDX-License-Identifier: GPL-3.0-or-later
// A typing step keeps only the changed middle of a text and rebuilds either side from the other.
#include <gtest/gtest.h>

#include <string>

#include "frame/session/text_change.h"

namespace calc {
namespace {

TEST(TextChange, KeepsTheChangedMiddleAndRebuildsBothTexts) {
    const struct {
        const char* before;
        const char* after;
        const char* removed;
        const char* inserted;
    } kCases[] = {
        {"0", "07", "", "7"},
        {"12,5", "12.5", ",", "."},
        {"", "x", "", "x"},
        {"x", "", "x", ""},
        {"aaa", "aa", "a", ""},         // head and tail would overlap: each byte counted once
        {"abab", "ab", "ab", ""},
        {"1e5", "1e5", "", ""},
        {"\xC3\xA4", "\xC3\xB6", "\xA4", "\xB6"},  // bytes, not characters: rebuilt exactly all the same
    };
    for (const auto& c : kCases) {
        const TextChange change = TextChange::Between(c.before, c.after);
        EXPECT_EQ(change.removed, c.removed) << c.before << " -> " << c.after;
        EXPECT_EQ(change.inserted, c.inserted) << c.before << " -> " << c.after;
        EXPECT_EQ(change.After(c.before), c.after) << c.before << " -> " << c.after;
        EXPECT_EQ(change.Before(c.after), c.before) << c.before << " -> " << c.after;
    }
}

// Keystrokes merged into one step: two changes in a row as one.
TEST(TextChange, TwoChangesInARowMergeIntoOne) {
    const struct {
        const char* before;
        const char* between;
        const char* after;
        bool none;  // the second takes the first back
    } kCases[] = {
        {"0", "07", "0", true},
        {"abc", "abXc", "aYbXc", false},   // the second change ahead of the first
        {"12345", "1245", "12x45", false}, // in the first one's place
        {"", "a", "ab", false},
        {"abc", "", "xyz", false},
        {"aaaa", "aaa", "aaaaa", false},   // runs of one byte: heads and tails overlap
        {"ab", "aXb", "ab", true},
        {"q1.5", "1.5", "1,5", false},
    };
    for (const auto& c : kCases) {
        const TextChange merged =
            TextChange::Between(c.before, c.between).FollowedBy(TextChange::Between(c.between, c.after), c.after);
        EXPECT_EQ(merged.After(c.before), c.after) << c.before << " -> " << c.between << " -> " << c.after;
        EXPECT_EQ(merged.Before(c.after), c.before) << c.before << " -> " << c.between << " -> " << c.after;
        EXPECT_EQ(merged.removed == merged.inserted, c.none) << c.before << " -> " << c.between << " -> " << c.after;
    }
}

TEST(TextChange, AKeystrokeInALongTextKeepsOneCharacter) {
    const std::string before(1'000'000, '1');
    const std::string after = before.substr(0, 500'000) + "-" + before.substr(500'000);
    const TextChange change = TextChange::Between(before, after);
    EXPECT_EQ(change.removed.size() + change.inserted.size(), 1u);
    EXPECT_EQ(change.Before(after), before);
}

}  // namespace
}  // namespace calc
