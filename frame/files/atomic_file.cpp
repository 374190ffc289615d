// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/files/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <system_error>

#include "frame/files/temporary_cleanup.h"

namespace calc {
namespace {

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// Saving through a symbolic link replaces the file it points to, not the link;
// a link to a file not there yet creates that file, as editors do.
std::string ResolveLink(const std::string& path) {
    constexpr int kMostLinks = 40;  // the kernel's own limit, against loops
    std::string target = path;
    for (int hop = 0; hop < kMostLinks; ++hop) {
        struct stat status {};
        if (lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return target;
        }
        std::string link(static_cast<std::size_t>(status.st_size) + 1, '\0');
        const ssize_t length = readlink(target.c_str(), link.data(), link.size());
        if (length < 0 || static_cast<std::size_t>(length) >= link.size()) {
            return target;
        }
        link.resize(static_cast<std::size_t>(length));
        target = link.starts_with('/') ? link : FolderOf(target) + "/" + link;
    }
    throw FileWriteError(path + ": cannot write: " + SystemErrorText(ELOOP));
}

// Past the file size limit a write fails with EFBIG like any other error, instead
// of SIGXFSZ ending the program with the temporary file left behind.
void IgnoreFileSizeSignal() {
    static const bool ignored = [] {
        struct sigaction current {};
        if (sigaction(SIGXFSZ, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
            signal(SIGXFSZ, SIG_IGN);
        }
        return true;
    }();
    (void)ignored;
}

// A name beside the target that no other writer picks: the process and a counter,
// created exclusively so that an existing file is never taken over.
int CreateTemporary(const std::string& target, std::string& temporary) {
    static std::atomic<unsigned> counter{0};
    const std::string folder = FolderOf(target);
    std::string base = target.substr(target.rfind('/') == std::string::npos ? 0 : target.rfind('/') + 1);
    base = base.substr(0, 180);  // room for the suffix within the longest file name
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = (folder == "/" ? "" : folder) + "/." + base + "." + std::to_string(getpid()) + "." +
                    std::to_string(counter++) + ".tmp";
        const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

}  // namespace

std::string SystemErrorText(int error) { return std::system_category().message(error); }

AtomicFile::AtomicFile(std::string path) : path_(std::move(path)), target_(ResolveLink(path_)) {
    IgnoreFileSizeSignal();
    struct stat status {};
    const bool exists = stat(target_.c_str(), &status) == 0;
    // A file marked read-only stays as it is, as editors leave it, also for root.
    if (exists && S_ISREG(status.st_mode) && ((status.st_mode & 0222) == 0 || access(target_.c_str(), W_OK) != 0)) {
        throw FileWriteError(path_ + ": cannot write: the file is read-only");
    }
    if (exists && !S_ISREG(status.st_mode)) {
        fd_ = open(target_.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        if (fd_ < 0) {
            Fail(errno);
        }
        return;
    }
    fd_ = CreateTemporary(target_, temporary_);
    if (fd_ < 0) {
        const int error = errno;
        temporary_.clear();
        Fail(error);
    }
    RemoveOnFatalSignal(temporary_.c_str());
    if (exists) {
        fchmod(fd_, status.st_mode & 07777);  // a saved file keeps its permissions
    }
}

void AtomicFile::Discard() noexcept {
    if (fd_ >= 0) {
        close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        Forget(temporary_.c_str());
        unlink(temporary_.c_str());
        temporary_.clear();
    }
}

void AtomicFile::Write(std::string_view bytes) {
    if (fd_ < 0) {
        throw FileWriteError(path_ + ": cannot write: already closed");
    }
    while (!bytes.empty()) {
        const ssize_t written = write(fd_, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            Fail(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

void AtomicFile::Commit() {
    if (fd_ < 0) {
        throw FileWriteError(path_ + ": cannot write: already closed");
    }
    // Devices and pipes cannot be synced (EINVAL); a regular file must reach the disk.
    if (fsync(fd_) != 0 && (!temporary_.empty() || (errno != EINVAL && errno != EROFS))) {
        Fail(errno);
    }
    const int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0) {
        Fail(errno);
    }
    if (temporary_.empty()) {
        return;
    }
    if (rename(temporary_.c_str(), target_.c_str()) != 0) {
        Fail(errno);
    }
    Forget(temporary_.c_str());
    temporary_.clear();
    // The rename itself reaches the disk with the folder.
    const int folder = open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        fsync(folder);
        close(folder);
    }
}

}  // namespace calc
