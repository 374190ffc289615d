// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/files/temporary_cleanup.h"

#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <mutex>

namespace calc {
namespace {

constexpr std::array<int, 3> kFatalSignals{SIGHUP, SIGINT, SIGTERM};

// Few files are written at once: the window's save and a batch run at most.
std::array<std::atomic<const char*>, 16> gListed{};

extern "C" void RemoveListedAndEnd(int signal) {
    for (std::atomic<const char*>& slot : gListed) {
        if (const char* path = slot.load()) {
            unlink(path);
        }
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Only signals nobody else handles: a handler of the program's own stays in charge.
void InstallOnce() {
    static std::once_flag installed;
    std::call_once(installed, [] {
        for (const int signal : kFatalSignals) {
            struct sigaction current {};
            if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_DFL) {
                struct sigaction action {};
                action.sa_handler = RemoveListedAndEnd;
                sigemptyset(&action.sa_mask);
                sigaction(signal, &action, nullptr);
            }
        }
    });
}

}  // namespace

bool RemoveOnFatalSignal(const char* path) noexcept {
    InstallOnce();
    for (std::atomic<const char*>& slot : gListed) {
        const char* empty = nullptr;
        if (slot.compare_exchange_strong(empty, path)) {
            return true;
        }
    }
    return false;
}

void Forget(const char* path) noexcept {
    for (std::atomic<const char*>& slot : gListed) {
        const char* listed = path;
        slot.compare_exchange_strong(listed, nullptr);
    }
}

}  // namespace calc
