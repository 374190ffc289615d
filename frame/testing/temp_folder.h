// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh temporary folder for a test's files, removed with its contents. A test
// holds one, or derives its fixture from TempFolderTest to call the helpers directly.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "frame/testing/unique_folder.h"

namespace calc::testkit {

class TempFolder {
public:
    TempFolder() : folder_(MakeUniqueFolder("calc-test-")) {}
    ~TempFolder() {
        std::error_code ignored;  // a test that failed halfway may leave less behind
        std::filesystem::remove_all(folder_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string Root() const { return folder_.string(); }
    // Joined as text: a name's UTF-8 bytes stay as they are, where a path object
    // on Windows would read them in another code page.
    std::string Path(const std::string& name) const { return Root() + "/" + name; }

    // Writes the bytes to a file of the folder; returns its path.
    std::string Write(const std::string& name, const std::string& bytes) const {
        std::ofstream(Path(name), std::ios::binary) << bytes;
        return Path(name);
    }

    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    // The folder's entries, hidden ones included, sorted.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path folder_;
};

class TempFolderTest : public ::testing::Test, protected TempFolder {};

}  // namespace calc::testkit
