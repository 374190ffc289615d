// SPDX-License-Identifier: GPL-3.0-or-later
// Writing where a write may wait for ever (a pipe or FIFO whose reader stopped
// reading, a FIFO no reader has opened yet) so that a stop request still gets
// through: each wait is a poll() beside the stop descriptor, and no write is
// larger than the room poll() reported.
#pragma once

#include <string_view>

namespace calc {

// Writes every byte to fd. With stopFd not -1 and fd no regular file, waits for
// room in poll() beside stopFd and writes at most PIPE_BUF bytes at a time, which
// a pipe reporting room takes without waiting. Returns 0 or the errno of the
// failed write; throws Stopped once stopFd becomes readable.
int WriteAll(int fd, std::string_view bytes, int stopFd = -1);

// open(path, O_WRONLY | flags) for a target that may be a FIFO: with stopFd not
// -1 the open never waits for a reader inside the kernel, it looks again every
// few milliseconds until one comes or stopFd becomes readable (throws Stopped).
// Returns the descriptor (blocking again), or -1 with errno set.
int OpenForWriting(const char* path, int flags, int stopFd);

}  // namespace calc
