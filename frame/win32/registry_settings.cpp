// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/win32/registry_settings.h"

#include "frame/win32/wide_text.h"

namespace calc {

// Stores a window's place and recent files as values under one per-program registry key, whose
// path is built once here and used by every read and write. A failed read counts as nothing
// stored, giving no place or an empty list. Writes ignore the result, so saving settings never
// interrupts the program.
RegistrySettings::RegistrySettings(std::string_view executable)
    : key_(L"Software\\Unit Balance Calculators\\" + Wide(executable)) {}

std::optional<POINT> RegistrySettings::Place() const {
    // size is both input and output: a successful first read leaves it at 4, which the second read
    // needs.
    DWORD left = 0, top = 0, size = sizeof(DWORD);
    if (RegGetValueW(HKEY_CURRENT_USER, key_.c_str(), L"Left", RRF_RT_REG_DWORD, nullptr, &left, &size) != ERROR_SUCCESS ||
        RegGetValueW(HKEY_CURRENT_USER, key_.c_str(), L"Top", RRF_RT_REG_DWORD, nullptr, &top, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    // Negative coordinates survive the trip: -8 is stored as 0xFFFFFFF8 and cast back to -8.
    return POINT{static_cast<LONG>(left), static_cast<LONG>(top)};
}

void RegistrySettings::SetPlace(POINT place) {
    const DWORD left = static_cast<DWORD>(place.x), top = static_cast<DWORD>(place.y);
    RegSetKeyValueW(HKEY_CURRENT_USER, key_.c_str(), L"Left", REG_DWORD, &left, sizeof left);
    RegSetKeyValueW(HKEY_CURRENT_USER, key_.c_str(), L"Top", REG_DWORD, &top, sizeof top);
}

std::vector<std::string> RegistrySettings::RecentFileList() const {
    DWORD size = 0;
    if (RegGetValueW(HKEY_CURRENT_USER, key_.c_str(), L"RecentFiles", RRF_RT_REG_MULTI_SZ, nullptr, nullptr, &size) !=
        ERROR_SUCCESS) {
        return {};
    }
    // size counts bytes, not characters, and the spare zero character still ends the walk below.
    std::wstring list(size / sizeof(wchar_t) + 1, L'\0');
    if (RegGetValueW(HKEY_CURRENT_USER, key_.c_str(), L"RecentFiles", RRF_RT_REG_MULTI_SZ, nullptr, list.data(),
                     &size) != ERROR_SUCCESS) {
        return {};
    }
    std::vector<std::string> files;
    // Entries lie end to end, each with its own zero: "a\0b\0\0" gives a, then b, then stops at
    // the empty entry.
    for (const wchar_t* entry = list.c_str(); *entry != L'\0'; entry += wcslen(entry) + 1) {
        files.push_back(Utf8(entry));
    }
    return files;
}

void RegistrySettings::SetRecentFileList(const std::vector<std::string>& files) {
    std::wstring list;
    for (const std::string& file : files) {
        list += Wide(file) + L'\0';
    }
    // The extra zero ends the whole list; an empty list is stored as this zero alone.
    list += L'\0';
    RegSetKeyValueW(HKEY_CURRENT_USER, key_.c_str(), L"RecentFiles", REG_MULTI_SZ, list.data(),
                    static_cast<DWORD>(list.size() * sizeof(wchar_t)));
}

}  // namespace calc
