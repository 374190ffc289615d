// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a file, pipe or device so that a stop request always gets through:
// opening never waits for a pipe's writer, and each read waits in poll() for
// data or for a stop descriptor to become readable, then returns whatever bytes
// have arrived. A run reading an idle pipe thus ends promptly on Ctrl+C, and
// rows from a pipe are handled as they come rather than 64 KiB at a time.
#pragma once

#include <cstddef>
#include <string>

#include "frame/files/stopped.h"

namespace calc {

class InputFile {
public:
    // Opens path ("-": standard input, left open afterwards). stopFd, when not -1,
    // ends a waiting read once it becomes readable. Throws std::system_error.
    explicit InputFile(const std::string& path, int stopFd = -1);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool IsRegularFile() const { return regular_; }
    // True when a read would return at once (data, the end, or a stop).
    bool Ready() const;
    // Up to size bytes, as soon as any arrive; 0 at the end. Throws Stopped
    // or std::system_error.
    std::size_t Read(char* buffer, std::size_t size);

private:
    int fd_ = -1;
    int stopFd_ = -1;
    bool owned_ = true;
    bool regular_ = false;
};

}  // namespace calc
