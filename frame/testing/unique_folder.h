// SPDX-License-Identifier: GPL-3.0-or-later
// A new, empty folder for one test's files, on any system (mkdtemp is POSIX).
#pragma once

#include <filesystem>
#include <random>
#include <string>

namespace calc::testkit {

// Under the system's temporary folder, named prefix and a random suffix; made
// exclusively, so a folder that exists already is never shared.
inline std::filesystem::path MakeUniqueFolder(const std::string& prefix) {
    std::random_device random;
    const std::filesystem::path base = std::filesystem::temp_directory_path();
    for (;;) {
        std::filesystem::path folder = base / (prefix + std::to_string(random()));
        if (std::filesystem::create_directory(folder)) {
            return folder;
        }
    }
}

}  // namespace calc::testkit
