// SPDX-License-Identifier: GPL-3.0-or-later
// The atomic writer on Windows: the temporary file beside the target is made
// with the wide-character API, flushed, and moved over the target with
// MoveFileExW, which (unlike the C library's rename) replaces an existing file.
// Folders end at '/' or '\', and "C:name" lies in drive C's current folder.
#include "frame/files/atomic_file.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <winioctl.h>

#include <atomic>
#include <cstddef>
#include <cstring>
#include <vector>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "frame/platform/wide_path.h"

namespace calc {
namespace {

// Where the file name begins: after the last separator, or after "C:".
std::size_t NameStart(const std::string& path) {
    const std::size_t separator = path.find_last_of("/\\");
    if (separator != std::string::npos) {
        return separator + 1;
    }
    return path.size() >= 2 && path[1] == ':' ? 2 : 0;
}

int FailWith(DWORD error) {
    errno = ErrnoOfWindowsError(error);
    return -1;
}

// A C library descriptor over a handle, so writing looks as it does elsewhere.
int DescriptorOf(HANDLE handle) {
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_WRONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
    }
    return fd;
}

HANDLE HandleOf(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

// A name beside the target that no other writer picks, created exclusively.
int CreateTemporary(const std::string& target, std::string& temporary) {
    static std::atomic<unsigned> counter{0};
    const std::size_t nameStart = NameStart(target);
    const std::string base = target.substr(nameStart, 180);  // room for the suffix within the longest file name
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target.substr(0, nameStart) + "." + base + "." + std::to_string(GetCurrentProcessId()) + "." +
                    std::to_string(counter++) + ".tmp";
        const HANDLE file = CreateFileW(WidePath(temporary).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            return DescriptorOf(file);
        }
        if (GetLastError() != ERROR_FILE_EXISTS) {
            return FailWith(GetLastError());
        }
    }
    return FailWith(ERROR_FILE_EXISTS);
}

// NUL, CON, a pipe: written directly, since moving a file over it would fail.
int OpenDevice(const std::string& path) {
    const HANDLE file = CreateFileW(WidePath(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return -1;
    }
    if (GetFileType(file) == FILE_TYPE_DISK) {
        CloseHandle(file);
        return -1;
    }
    return DescriptorOf(file);
}

// "aux.csv", "Nul.txt", "com1 .set": Windows takes a device name with any
// extension for the device, so such a file is never written. Bare "NUL" and
// "CON" stay: writing to them is the usual way to discard or show output.
bool IsReservedDeviceName(const std::string& path) {
    std::string name = path.substr(NameStart(path));
    name = name.substr(0, name.find('.'));
    while (!name.empty() && (name.back() == ' ' || name.back() == ':')) {
        name.pop_back();
    }
    for (char& c : name) {
        c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    const std::string whole = path.substr(NameStart(path));
    if (whole.size() == name.size() && (name == "NUL" || name == "CON")) {
        return false;
    }
    if (name == "CON" || name == "PRN" || name == "AUX" || name == "NUL" || name == "CONIN$" || name == "CONOUT$") {
        return true;
    }
    return name.size() == 4 && (name.starts_with("COM") || name.starts_with("LPT")) && name[3] >= '1' && name[3] <= '9';
}

std::string Utf8Of(const std::wstring& wide) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr,
                                         nullptr);
    std::string utf8(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), size, nullptr, nullptr);
    return utf8;
}

// The layout of a symbolic link's reparse data (REPARSE_DATA_BUFFER in the
// driver kit's headers, which MinGW's windows.h lacks).
struct SymbolicLinkData {
    ULONG tag;
    USHORT dataLength;
    USHORT reserved;
    USHORT substituteOffset;
    USHORT substituteLength;
    USHORT printOffset;
    USHORT printLength;
    ULONG flags;  // 1: relative to the link's folder
    WCHAR names[1];
};

// Where a symbolic link points, as stored in it; empty for anything else.
std::wstring LinkTarget(const std::wstring& link) {
    const HANDLE file = CreateFileW(link.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return {};
    }
    std::vector<unsigned char> buffer(MAXIMUM_REPARSE_DATA_BUFFER_SIZE);
    DWORD got = 0;
    const BOOL read = DeviceIoControl(file, FSCTL_GET_REPARSE_POINT, nullptr, 0, buffer.data(),
                                      static_cast<DWORD>(buffer.size()), &got, nullptr);
    CloseHandle(file);
    SymbolicLinkData data{};
    if (!read || got < offsetof(SymbolicLinkData, names)) {
        return {};
    }
    std::memcpy(&data, buffer.data(), offsetof(SymbolicLinkData, names));
    if (data.tag != IO_REPARSE_TAG_SYMLINK) {
        return {};
    }
    const auto name = [&](USHORT offset, USHORT length) {
        const std::size_t from = offsetof(SymbolicLinkData, names) + offset;
        if (from + length > got) {
            return std::wstring();
        }
        std::wstring text(length / sizeof(WCHAR), L'\0');
        std::memcpy(text.data(), buffer.data() + from, length);
        return text;
    };
    std::wstring target = name(data.printOffset, data.printLength);
    if (target.empty()) {
        target = name(data.substituteOffset, data.substituteLength);
        if (target.starts_with(L"\\??\\")) {
            target.erase(0, 4);
        }
    }
    if (!target.empty() && (data.flags & 1) != 0) {
        const std::size_t slash = link.find_last_of(L"/\\");
        target = (slash == std::wstring::npos ? std::wstring() : link.substr(0, slash + 1)) + target;
    }
    return target;
}

// Saving through a symbolic link replaces the file it points to, not the link,
// as on other systems; a dangling link creates the file it names.
std::string ResolveLink(const std::string& path) {
    constexpr int kMostLinks = 40;
    std::wstring target = WidePath(path);
    for (int hop = 0; hop < kMostLinks; ++hop) {
        std::wstring next = LinkTarget(target);
        if (next.empty()) {
            return hop == 0 ? path : Utf8Of(target);
        }
        target = std::move(next);
    }
    throw FileWriteError(path + ": cannot write: " + SystemErrorText(ELOOP));
}

}  // namespace

std::string SystemErrorText(int error) { return std::generic_category().message(error); }

AtomicFile::AtomicFile(std::string path, int stopFd) : path_(std::move(path)), target_(path_), stopFd_(stopFd) {
    if (IsReservedDeviceName(path_)) {
        throw FileWriteError(path_ + ": cannot write: the name is a device's on Windows (CON, PRN, AUX, NUL, COM1-9, "
                             "LPT1-9, with any extension); choose another");
    }
    if (path_ == "-") {
        fd_ = _dup(_fileno(stdout));
        if (fd_ < 0) {
            Fail(errno);
        }
        return;
    }
    target_ = ResolveLink(path_);
    const DWORD attributes = GetFileAttributesW(WidePath(target_).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        Fail(EISDIR);
    }
    // As on other systems: a file marked read-only stays as it is.
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        throw FileWriteError(path_ + ": cannot write: the file is read-only");
    }
    fd_ = OpenDevice(target_);
    if (fd_ >= 0) {
        return;
    }
    fd_ = CreateTemporary(target_, temporary_);
    if (fd_ < 0) {
        const int error = errno;
        temporary_.clear();
        Fail(error);
    }
}

void AtomicFile::Discard() noexcept {
    if (fd_ >= 0) {
        _close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        DeleteFileW(WidePath(temporary_).c_str());
        temporary_.clear();
    }
}

void AtomicFile::Write(std::string_view bytes) {
    if (fd_ < 0) {
        throw FileWriteError(path_ + ": cannot write: already closed");
    }
    while (!bytes.empty()) {
        const unsigned chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<unsigned>(bytes.size());
        const int written = _write(fd_, bytes.data(), chunk);
        if (written < 0) {
            Fail(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void AtomicFile::Commit() {
    if (fd_ < 0) {
        throw FileWriteError(path_ + ": cannot write: already closed");
    }
    // A regular file must reach the disk before it replaces the old one.
    if (!temporary_.empty() && FlushFileBuffers(HandleOf(fd_)) == 0) {
        Fail(ErrnoOfWindowsError(GetLastError()));
    }
    const int fd = fd_;
    fd_ = -1;
    if (_close(fd) != 0) {
        Fail(errno);
    }
    if (temporary_.empty()) {
        return;
    }
    if (MoveFileExW(WidePath(temporary_).c_str(), WidePath(target_).c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
        Fail(ErrnoOfWindowsError(GetLastError()));
    }
    temporary_.clear();
}

}  // namespace calc
