// SPDX-License-Identifier: GPL-3.0-or-later
// Windows has no poll() over pipes: bytes are written in pieces the C library's
// write takes. A write blocked on a full pipe is cancelled by a stop (the
// console handler cancels the run thread's I/O), and then reports the stop.
#include "frame/files/stoppable_write.h"

#include "frame/files/stopped.h"

#include <windows.h>

#include <io.h>

#include <cerrno>

namespace calc {

bool StopAsked(int stopFd) {
    if (stopFd < 0) {
        return false;
    }
    DWORD waiting = 0;
    const HANDLE readEnd = reinterpret_cast<HANDLE>(_get_osfhandle(stopFd));
    return PeekNamedPipe(readEnd, nullptr, 0, nullptr, &waiting, nullptr) && waiting > 0;
}

int WriteAll(int fd, std::string_view bytes, int stopFd) {
    while (!bytes.empty()) {
        const unsigned chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<unsigned>(bytes.size());
        const int written = _write(fd, bytes.data(), chunk);
        if (written < 0) {
            if (StopAsked(stopFd)) {
                throw Stopped();
            }
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

}  // namespace calc
