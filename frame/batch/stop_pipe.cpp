// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/batch/stop_pipe.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace calc {

StopPipe::StopPipe() {
    // Non-blocking: a full pipe already says "stop", and a handler must never wait.
    if (pipe2(fds_, O_CLOEXEC | O_NONBLOCK) != 0) {
        throw std::system_error(errno, std::system_category(), "cannot create a pipe");
    }
}

StopPipe::~StopPipe() {
    close(fds_[0]);
    close(fds_[1]);
}

void StopPipe::Raise() const noexcept {
    const int saved = errno;  // a signal handler must leave errno as it found it
    [[maybe_unused]] const ssize_t ignored = write(fds_[1], "x", 1);
    errno = saved;
}

}  // namespace calc
