// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh temporary folder for a test's files, removed with its contents.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "frame/testing/unique_folder.h"

namespace calc::testkit {

// Owns one uniquely named folder for the lifetime of the object and offers whole-file writing,
// reading and listing in it. Copying is deleted because two owners would both remove the same
// folder.
class TempFolder {
public:
    TempFolder() : path_(MakeUniqueFolder("calc-batch-")) {}
    ~TempFolder() { std::filesystem::remove_all(path_); }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Path(const std::string& name) const { return (path_ / name).string(); }

    std::string Write(const std::string& name, const std::string& bytes) const {
        // The unnamed stream closes at the end of this statement, so the bytes are flushed before
        // the path is returned.
        std::ofstream(Path(name), std::ios::binary) << bytes;
        return Path(name);
    }

    // Takes a full path, such as Write returns, not a bare name.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            names.push_back(entry.path().filename().string());
        }
        // Directory iteration has no specified order; sorting lets tests compare the list
        // directly.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
};

}  // namespace calc::testkit
