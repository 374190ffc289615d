// SPDX-License-Identifier: GPL-3.0-or-later
// Writing a file so that a reader, a crash or a full disk never leaves half of
// it: the bytes go to a temporary file in the same folder, are flushed to the
// disk, and the temporary file is renamed over the target. Paths are bytes and
// are opened exactly as given. A target that is no regular file (/dev/stdout, a
// pipe, a device) is written directly, since renaming over it would replace it.
// As a careful editor saves: a symbolic link is written where it points (a
// dangling one creates the file it names); a read-only file is refused; a file
// with other hard links gets a new file under this name, the other names keep
// the old contents (writing in place would lose the all-or-nothing write).
// "-", /dev/stdout and /dev/stderr (and /dev/fd/N) are the program's own
// streams, written as they stand: appended to, never truncated or replaced.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace calc {

// what(): "PATH: cannot write: REASON". The old file, if any, is as it was.
class FileWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class AtomicFile {
public:
    // Creates the temporary file; throws FileWriteError. stopFd, when not -1,
    // ends a wait for a FIFO's reader or for room in a pipe once it becomes
    // readable (throws Stopped, nothing left behind).
    explicit AtomicFile(std::string path, int stopFd = -1);
    // Without Commit the temporary file is removed and the target left alone.
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    void Write(std::string_view bytes);  // throws FileWriteError
    // Flushes to the disk and renames over the target; throws FileWriteError.
    void Commit();

private:
    [[noreturn]] void Fail(int error);
    void Discard() noexcept;

    std::string path_;       // as given, for messages
    std::string target_;     // the file replaced: path_, or where a symbolic link points
    std::string temporary_;  // empty when writing directly
    int fd_ = -1;
    int stopFd_ = -1;
};

void WriteFileAtomically(const std::string& path, std::string_view contents);

// The reader's text of an errno value ("No space left on device").
std::string SystemErrorText(int error);

}  // namespace calc
