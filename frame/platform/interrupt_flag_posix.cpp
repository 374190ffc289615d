// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/platform/interrupt_flag.h"

#include <csignal>

namespace calc {
namespace {

// Notes SIGINT or SIGTERM in a flag while an InterruptFlag lives: the constructor clears it and
// installs the handler, the destructor restores the saved actions.
volatile std::sig_atomic_t gInterrupted = 0;
struct sigaction gPreviousInterrupt {};
struct sigaction gPreviousTerminate {};

extern "C" void OnInterrupt(int signal) { gInterrupted = signal; }

}  // namespace

InterruptFlag::InterruptFlag() {
    gInterrupted = 0;
    struct sigaction action {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    // SA_RESTART lets many interrupted system calls resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &gPreviousInterrupt);
    sigaction(SIGTERM, &action, &gPreviousTerminate);
}

InterruptFlag::~InterruptFlag() {
    sigaction(SIGINT, &gPreviousInterrupt, nullptr);
    sigaction(SIGTERM, &gPreviousTerminate, nullptr);
}

int InterruptFlag::Signal() { return gInterrupted; }

}  // namespace calc
