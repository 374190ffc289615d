// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/files/input_file.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <system_error>

namespace calc {
namespace {

[[noreturn]] void ThrowErrno() { throw std::system_error(errno, std::system_category()); }

// Waits for the file or the stop descriptor; true when the stop came. A timeout
// of 0 only looks.
bool WaitForInput(int fd, int stopFd, int timeout, bool& ready) {
    std::array<pollfd, 2> watched{{{fd, POLLIN, 0}, {stopFd, POLLIN, 0}}};  // poll skips a negative fd
    int count = 0;
    while ((count = poll(watched.data(), watched.size(), timeout)) < 0) {
        if (errno != EINTR) {
            ThrowErrno();
        }
    }
    ready = count > 0;
    return watched[1].revents != 0;
}

}  // namespace

InputFile::InputFile(const std::string& path, int stopFd) : stopFd_(stopFd) {
    if (path == "-") {
        fd_ = STDIN_FILENO;
        owned_ = false;
    } else {
        // O_NONBLOCK only for the open: a pipe without a writer would block it.
        fd_ = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd_ < 0) {
            ThrowErrno();
        }
        fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL) & ~O_NONBLOCK);
    }
    struct stat status {};
    const int error = fstat(fd_, &status) != 0 ? errno : S_ISDIR(status.st_mode) ? EISDIR : 0;
    if (error != 0) {
        if (owned_) {
            close(fd_);
        }
        throw std::system_error(error, std::system_category());
    }
    regular_ = S_ISREG(status.st_mode);
}

InputFile::~InputFile() {
    if (owned_) {
        close(fd_);
    }
}

bool InputFile::Ready() const {
    bool ready = false;
    return WaitForInput(fd_, stopFd_, 0, ready) || ready;
}

std::size_t InputFile::Read(char* buffer, std::size_t size) {
    for (;;) {
        bool ready = false;
        if (WaitForInput(fd_, stopFd_, -1, ready)) {
            throw Stopped();
        }
        const ssize_t got = read(fd_, buffer, size);
        if (got >= 0) {
            return static_cast<std::size_t>(got);
        }
        if (errno != EINTR && errno != EAGAIN) {
            ThrowErrno();
        }
    }
}

}  // namespace calc
