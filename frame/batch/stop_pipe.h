// SPDX-License-Identifier: GPL-3.0-or-later
// A pipe whose read end becomes readable once a stop is asked for: a read that
// waits for input (InputFile) watches it beside the file, so no loop has to
// wake up to look at a flag.
#pragma once

namespace calc {

class StopPipe {
public:
    StopPipe();  // throws std::system_error
    ~StopPipe();
    StopPipe(const StopPipe&) = delete;
    StopPipe& operator=(const StopPipe&) = delete;

    // Safe in a signal handler and from any thread; asking twice is harmless.
    void Raise() const noexcept;
    int ReadFd() const { return fds_[0]; }

private:
    int fds_[2] = {-1, -1};
};

}  // namespace calc
