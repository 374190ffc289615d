// SPDX-License-Identifier: GPL-3.0-or-later
// Windows has no poll() over pipes: bytes are written as they come, in pieces
// the C library's write takes, and a stop is seen between rows.
#include "frame/files/stoppable_write.h"

#include <io.h>

#include <cerrno>

namespace calc {

int WriteAll(int fd, std::string_view bytes, int /*stopFd*/) {
    while (!bytes.empty()) {
        const unsigned chunk = bytes.size() > (1u << 30) ? (1u << 30) : static_cast<unsigned>(bytes.size());
        const int written = _write(fd, bytes.data(), chunk);
        if (written < 0) {
            return errno;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return 0;
}

}  // namespace calc
