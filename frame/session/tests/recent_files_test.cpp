// SPDX-License-Identifier: GPL-3.0-or-later
// Open Recent's list: most recent first, each file once, a cap, a stored list
// cleaned on loading, a file that no longer opens dropped, Clear list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/session/recent_files.h"

namespace calc {
namespace {

using Paths = std::vector<std::string>;

Paths Numbered(int from, int to) {
    Paths paths;
    for (int i = from; i <= to; ++i) {
        paths.push_back("/u/" + std::to_string(i));
    }
    return paths;
}

TEST(RecentFiles, AddsToTheFrontOnceAndKeepsTheNewest) {
    RecentFiles recent;
    for (const char* path : {"/u/a", "/u/b", "/u/a", "", "/u/c"}) {
        recent.Add(path);
    }
    EXPECT_EQ(recent.Paths(), (Paths{"/u/c", "/u/a", "/u/b"}));

    RecentFiles full(Numbered(1, RecentFiles::kMost));
    full.Add("/u/new");
    ASSERT_EQ(full.Paths().size(), RecentFiles::kMost);
    EXPECT_EQ(full.Paths().front(), "/u/new");
    EXPECT_EQ(full.Paths().back(), "/u/" + std::to_string(RecentFiles::kMost - 1));  // the oldest left
    full.Add("/u/" + std::to_string(RecentFiles::kMost - 1));  // back to the front; none lost
    EXPECT_EQ(full.Paths()[1], "/u/new");
    EXPECT_EQ(full.Paths().size(), RecentFiles::kMost);
}

TEST(RecentFiles, AStoredListIsCleanedOnLoading) {
    Paths stored = {"/u/a", "", "/u/a", "/u/b"};
    const Paths many = Numbered(1, 20);
    stored.insert(stored.end(), many.begin(), many.end());
    const RecentFiles recent(stored);
    ASSERT_EQ(recent.Paths().size(), RecentFiles::kMost);
    EXPECT_EQ(recent.Paths()[0], "/u/a");
    EXPECT_EQ(recent.Paths()[1], "/u/b");
    EXPECT_EQ(recent.Paths()[2], "/u/1");
}

TEST(RecentFiles, AFileThatNoLongerOpensLeavesAndClearEmpties) {
    RecentFiles recent({"/u/a", "/u/gone", "/u/b"});
    recent.Remove("/u/gone");
    recent.Remove("/u/never-listed");
    EXPECT_EQ(recent.Paths(), (Paths{"/u/a", "/u/b"}));
    recent.Clear();
    EXPECT_TRUE(recent.Empty());
}

}  // namespace
}  // namespace calc
