// SPDX-License-Identifier: GPL-3.0-or-later
// What a calculator window remembers between runs, per program, under
// HKEY_CURRENT_USER\Software\Unit Balance Calculators\PROGRAM: its place on the
// screen and the recently opened input sets.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calc {

class RegistrySettings {
public:
    static constexpr std::size_t kRecentFiles = 8;

    explicit RegistrySettings(std::string_view executable);

    // The outer frame's top-left corner, if stored.
    std::optional<POINT> Place() const;
    void SetPlace(POINT place);

    // Most recent first, at most kRecentFiles, no duplicates.
    std::vector<std::string> RecentFiles() const;
    void AddRecentFile(const std::string& path);
    void ClearRecentFiles();

private:
    void StoreRecentFiles(const std::vector<std::string>& files);

    std::wstring key_;
};

}  // namespace calc
