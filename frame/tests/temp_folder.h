// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh folder per test, removed afterwards, with small file helpers.
#pragma once

#include <gtest/gtest.h>

#include <dirent.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace calc::testkit {

class TempFolder : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = ::testing::TempDir() + "calc-test-XXXXXX";
        ASSERT_NE(mkdtemp(folder_.data()), nullptr);
    }
    void TearDown() override {
        std::error_code ignored;  // a test that failed halfway may leave less behind
        std::filesystem::remove_all(folder_, ignored);
    }

    std::string Path(const std::string& name) const { return folder_ + "/" + name; }

    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    static void Write(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // The folder's entries, hidden ones included, sorted.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        DIR* dir = opendir(folder_.c_str());
        while (const dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name != "." && name != "..") {
                names.push_back(name);
            }
        }
        closedir(dir);
        std::sort(names.begin(), names.end());
        return names;
    }

    std::string folder_;
};

}  // namespace calc::testkit
