// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/command_line/stop_signals.h"

#include <array>
#include <csignal>

namespace calc {
namespace {

constexpr std::array<int, 3> kStopSignals{SIGINT, SIGTERM, SIGHUP};

volatile std::sig_atomic_t gSignal = 0;
const StopPipe* gPipe = nullptr;  // set while the handlers are installed
std::array<struct sigaction, kStopSignals.size()> gPrevious{};

extern "C" void OnStopSignal(int signal) {
    gSignal = signal;
    gPipe->Raise();
}

}  // namespace

StopSignals::StopSignals() {
    gSignal = 0;
    gPipe = &pipe_;
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    // Writes to standard output go on undisturbed; a waiting read wakes through the pipe.
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
        sigaction(kStopSignals[i], &action, &gPrevious[i]);
    }
}

StopSignals::~StopSignals() {
    for (std::size_t i = 0; i < kStopSignals.size(); ++i) {
        sigaction(kStopSignals[i], &gPrevious[i], nullptr);
    }
    gPipe = nullptr;
}

int StopSignals::Signal() const { return gSignal; }

}  // namespace calc
