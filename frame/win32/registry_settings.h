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
    explicit RegistrySettings(std::string_view executable);

    // The outer frame's top-left corner, if stored.
    std::optional<POINT> Place() const;
    void SetPlace(POINT place);

    // Open Recent's list as stored (frame/session/recent_files.h keeps it in order).
    std::vector<std::string> RecentFileList() const;
    void SetRecentFileList(const std::vector<std::string>& files);

private:
    std::wstring key_;
};

}  // namespace calc
