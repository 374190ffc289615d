// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/session/recent_files.h"

#include <algorithm>

namespace calc {

// Maintains a short list of distinct, non-empty paths. Loading keeps the first of any repeats and
// so the stored order, while Add builds on Remove to bring a path to the front.
RecentFiles::RecentFiles(const std::vector<std::string>& stored) {
    for (const std::string& path : stored) {
        if (paths_.size() < kMost && !path.empty() && std::ranges::find(paths_, path) == paths_.end()) {
            paths_.push_back(path);
        }
    }
}

void RecentFiles::Add(const std::string& path) {
    if (path.empty()) {
        return;
    }
    // Removing first turns a repeated path into a move: adding c to a, b, c gives c, a, b. The
    // list can then exceed kMost by one at most.
    Remove(path);
    paths_.insert(paths_.begin(), path);
    if (paths_.size() > kMost) {
        paths_.resize(kMost);
    }
}

void RecentFiles::Remove(const std::string& path) { std::erase(paths_, path); }

}  // namespace calc
