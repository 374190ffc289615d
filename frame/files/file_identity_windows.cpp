// SPDX-License-Identifier: GPL-3.0-or-later
// The C library's st_ino is always 0 here: a file's identity is its volume's
// serial number and its file index.
#include "frame/files/file_identity.h"

#include <windows.h>

#include <optional>
#include <tuple>

#include "frame/platform/wide_path.h"

namespace calc {
namespace {

using Identity = std::tuple<DWORD, DWORD, DWORD>;

std::optional<Identity> IdentityOf(const std::string& path) {
    // No access asked, so a file another program holds open is still seen.
    const HANDLE file = CreateFileW(WidePath(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return std::nullopt;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = GetFileInformationByHandle(file, &info) != 0;
    CloseHandle(file);
    if (!known) {
        return std::nullopt;
    }
    return Identity{info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow};
}

}  // namespace

bool SameFile(const std::string& first, const std::string& second) {
    const std::optional<Identity> a = IdentityOf(first);
    return a && a == IdentityOf(second);
}

}  // namespace calc
