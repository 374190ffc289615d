// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/files/stoppable_write.h"

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "frame/files/stopped.h"

namespace calc {
namespace {

constexpr int kReaderPollMs = 50;  // how often an open looks for a FIFO's reader

// Waits for fd to take bytes, or for the stop; throws Stopped. timeout -1: no limit.
void WaitForRoom(int fd, short events, int stopFd, int timeout) {
    std::array<pollfd, 2> watched{{{stopFd, POLLIN, 0}, {fd, events, 0}}};  // poll skips a negative fd
    while (poll(watched.data(), watched.size(), timeout) < 0 && errno == EINTR) {
    }
    if (watched[0].revents != 0) {
        throw Stopped();
    }
}

bool MayWait(int fd) {
    struct stat status {};
    return fstat(fd, &status) == 0 && !S_ISREG(status.st_mode);
}

}  // namespace

bool StopAsked(int stopFd) {
    pollfd watched{stopFd, POLLIN, 0};
    return stopFd >= 0 && poll(&watched, 1, 0) > 0;
}

int WriteAll(int fd, std::string_view bytes, int stopFd) {
    const bool waits = stopFd >= 0 && MayWait(fd);
    while (!bytes.empty()) {
        std::size_t size = bytes.size();
        if (waits) {
            WaitForRoom(fd, POLLOUT, stopFd, -1);
            size = size < PIPE_BUF ? size : PIPE_BUF;
        }
        const ssize_t written = write(fd, bytes.data(), size);
        if (written < 0) {
            if (errno == EINTR || errno == EAGAIN) {
                continue;
            }
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

int OpenForWriting(const char* path, int flags, int stopFd) {
    if (stopFd < 0) {
        return open(path, O_WRONLY | O_CLOEXEC | flags);
    }
    for (;;) {
        // Without a reader a FIFO refuses a non-blocking open with ENXIO.
        const int fd = open(path, O_WRONLY | O_CLOEXEC | O_NONBLOCK | flags);
        if (fd >= 0) {
            fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
            return fd;
        }
        struct stat status {};
        if (errno != ENXIO || stat(path, &status) != 0 || !S_ISFIFO(status.st_mode)) {
            errno = errno == 0 ? ENXIO : errno;
            return -1;
        }
        WaitForRoom(-1, 0, stopFd, kReaderPollMs);
    }
}

}  // namespace calc
