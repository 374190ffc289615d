// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/platform/standard_streams.h"

#include "frame/platform/file_size_signal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace calc {

bool PrepareStandardStreams() {
    IgnoreFileSizeSignal();  // output past ulimit -f is reported, not a silent death
    bool outputOpen = true;
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) == -1 && errno == EBADF) {
            outputOpen = outputOpen && fd != 1;
            open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);  // takes the lowest free number: fd
        }
    }
    return outputOpen;
}

}  // namespace calc
