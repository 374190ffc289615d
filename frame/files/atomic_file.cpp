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
#include <string_view>
#include <system_error>

#include "frame/files/stoppable_write.h"
#include "frame/files/stopped.h"
#include "frame/files/temporary_cleanup.h"
#include "frame/platform/file_size_signal.h"

namespace calc {
namespace {

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The descriptor of a name for one of the program's own streams, else -1.
int StreamNamed(const std::string& path) {
    if (path == "-" || path == "/dev/stdout") {
        return STDOUT_FILENO;
    }
    if (path == "/dev/stderr") {
        return STDERR_FILENO;
    }
    for (const std::string_view folder : {"/dev/fd/", "/proc/self/fd/"}) {
        if (path.starts_with(folder) && path.size() > folder.size() && path.size() <= folder.size() + 4 &&
            path.find_first_not_of("0123456789", folder.size()) == std::string::npos) {
            return std::stoi(path.substr(folder.size()));
        }
    }
    return -1;
}

// Saving through a symbolic link replaces the file it points to, not the link;
// a link to a file not there yet creates that file, as editors do. A link to a
// pipe, a device or a stream (/proc's links read "pipe:[N]") is opened as named.
std::string ResolveLink(const std::string& path) {
    constexpr int kMostLinks = 40;  // the kernel's own limit, against loops
    struct stat pointed {};
    if (stat(path.c_str(), &pointed) == 0 && !S_ISREG(pointed.st_mode)) {
        return path;
    }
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

AtomicFile::AtomicFile(std::string path, int stopFd) : path_(std::move(path)), stopFd_(stopFd) {
    IgnoreFileSizeSignal();
    if (const int stream = StreamNamed(path_); stream >= 0) {
        target_ = path_;
        fd_ = fcntl(stream, F_DUPFD_CLOEXEC, 3);
        if (fd_ < 0) {
            Fail(errno);
        }
        return;
    }
    target_ = ResolveLink(path_);
    struct stat status {};
    const bool exists = stat(target_.c_str(), &status) == 0;
    // A file marked read-only stays as it is, as editors leave it, also for root.
    if (exists && S_ISREG(status.st_mode) && ((status.st_mode & 0222) == 0 || access(target_.c_str(), W_OK) != 0)) {
        throw FileWriteError(path_ + ": cannot write: the file is read-only");
    }
    if (exists && !S_ISREG(status.st_mode)) {
        fd_ = OpenForWriting(target_.c_str(), O_TRUNC, stopFd_);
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
        // A saved file keeps its permissions and, where the system lets it (as
        // root), its owner: saving another user's file must not take it over.
        if (status.st_uid != geteuid() || status.st_gid != getegid()) {
            [[maybe_unused]] const int kept = fchown(fd_, status.st_uid, status.st_gid);
        }
        fchmod(fd_, status.st_mode & 07777);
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
    const int error = [&] {
        try {
            return WriteAll(fd_, bytes, temporary_.empty() ? stopFd_ : -1);
        } catch (const Stopped&) {
            Discard();
            throw;
        }
    }();
    if (error != 0) {
        Fail(error);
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
