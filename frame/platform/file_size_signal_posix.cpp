// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/platform/file_size_signal.h"

#include <csignal>

namespace calc {

// Ignores SIGXFSZ only where its default action still stands; the static initializer does this
// once per process, however often it is called.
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

}  // namespace calc
