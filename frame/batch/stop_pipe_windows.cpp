// SPDX-License-Identifier: GPL-3.0-or-later
// The C library's pipe: Windows has no non-blocking one, so a stop writes its
// byte only while the pipe is empty, and repeated requests never fill it.
#include "frame/batch/stop_pipe.h"

#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cerrno>
#include <system_error>

namespace calc {

StopPipe::StopPipe() {
    if (_pipe(fds_, 64, _O_BINARY | _O_NOINHERIT) != 0) {
        throw std::system_error(errno, std::generic_category(), "cannot create a pipe");
    }
}

StopPipe::~StopPipe() {
    _close(fds_[0]);
    _close(fds_[1]);
}

void StopPipe::Raise() const noexcept {
    const int saved = errno;
    DWORD waiting = 0;
    const HANDLE readEnd = reinterpret_cast<HANDLE>(_get_osfhandle(fds_[0]));
    // Two racing requests may both write: still far below the pipe's 64 bytes.
    if (!PeekNamedPipe(readEnd, nullptr, 0, nullptr, &waiting, nullptr) || waiting == 0) {
        [[maybe_unused]] const int ignored = _write(fds_[1], "x", 1);
    }
    errno = saved;
}

}  // namespace calc
