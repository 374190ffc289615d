// SPDX-License-Identifier: GPL-3.0-or-later
// File > Open Recent: the input sets opened or saved last, most recent first,
// each once, at most kMost. A view stores and loads the list as strings in its
// own settings; what goes in, in what order, and what leaves is decided here.
#pragma once

#include <string>
#include <vector>

namespace calc {

class RecentFiles {
public:
    static constexpr std::size_t kMost = 8;

    RecentFiles() = default;
    // A stored list, as another program version or a hand may have left it:
    // empty entries and repeats dropped, cut to kMost.
    explicit RecentFiles(const std::vector<std::string>& stored);

    const std::vector<std::string>& Paths() const { return paths_; }
    bool Empty() const { return paths_.empty(); }

    // A file just opened or saved (a full path): to the front, once.
    void Add(const std::string& path);
    // A file of the list that no longer opens leaves it.
    void Remove(const std::string& path);
    // Open Recent > Clear list.
    void Clear() { paths_.clear(); }

private:
    std::vector<std::string> paths_;
};

}  // namespace calc
