// SPDX-License-Identifier: GPL-3.0-or-later
// Reading input on Windows, where an anonymous pipe or the console cannot be
// waited on together with the stop pipe: a read from either looks for data
// and for the stop in short steps, then reads what is there with _read. Files
// and devices such as NUL read at once.
#include "frame/files/input_file.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "frame/platform/wide_path.h"

namespace calc {
namespace {

constexpr DWORD kStepMilliseconds = 10;

HANDLE HandleOf(int fd) { return reinterpret_cast<HANDLE>(_get_osfhandle(fd)); }

[[noreturn]] void ThrowErrno(int error) { throw std::system_error(error, std::generic_category()); }

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return GetConsoleMode(handle, &mode) != 0;
}

// True when a read of the handle would return at once: data, or the pipe's end
// (the writer gone) which the read reports.
bool InputWaiting(HANDLE handle, bool pipe, bool console) {
    if (pipe) {
        DWORD waiting = 0;
        return !PeekNamedPipe(handle, nullptr, 0, nullptr, &waiting, nullptr) || waiting > 0;
    }
    if (console) {
        return WaitForSingleObject(handle, 0) == WAIT_OBJECT_0;
    }
    return true;
}

}  // namespace

InputFile::InputFile(const std::string& path, int stopFd) : stopFd_(stopFd) {
    if (path == "-") {
        fd_ = 0;
        owned_ = false;
        _setmode(fd_, _O_BINARY);  // rows keep their bytes, CR included
    } else {
        fd_ = _wopen(WidePath(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
        if (fd_ < 0 && StopAsked(stopFd)) {
            throw Stopped();  // the console handler cancelled an open that waited for a writer
        }
        if (fd_ < 0) {
            const int error = errno;
            std::error_code ignored;
            // Windows refuses to open a folder as "access denied"; say what it is.
            ThrowErrno(error == EACCES && std::filesystem::is_directory(WidePath(path), ignored) ? EISDIR : error);
        }
    }
    const HANDLE handle = HandleOf(fd_);
    if (handle == INVALID_HANDLE_VALUE) {
        ThrowErrno(EBADF);
    }
    const DWORD type = GetFileType(handle);
    regular_ = type == FILE_TYPE_DISK;
}

InputFile::~InputFile() {
    if (owned_) {
        _close(fd_);
    }
}

bool InputFile::Ready() const {
    if (StopAsked(stopFd_) || regular_) {
        return true;
    }
    const HANDLE handle = HandleOf(fd_);
    return InputWaiting(handle, GetFileType(handle) == FILE_TYPE_PIPE, IsConsole(handle));
}

std::size_t InputFile::Read(char* buffer, std::size_t size) {
    const HANDLE handle = HandleOf(fd_);
    const bool pipe = !regular_ && GetFileType(handle) == FILE_TYPE_PIPE;
    const bool console = !regular_ && IsConsole(handle);
    for (;;) {
        if (StopAsked(stopFd_)) {
            throw Stopped();
        }
        if (InputWaiting(handle, pipe, console)) {
            break;
        }
        Sleep(kStepMilliseconds);
    }
    const unsigned chunk = size > 0x40000000u ? 0x40000000u : static_cast<unsigned>(size);
    const int got = _read(fd_, buffer, chunk);
    if (got < 0 && StopAsked(stopFd_)) {
        throw Stopped();  // the console handler cancelled the read
    }
    if (got < 0) {
        // A pipe whose writer has gone ends the input, as on other systems.
        if (errno == EPIPE || GetLastError() == ERROR_BROKEN_PIPE) {
            return 0;
        }
        ThrowErrno(errno);
    }
    return static_cast<std::size_t>(got);
}

}  // namespace calc
