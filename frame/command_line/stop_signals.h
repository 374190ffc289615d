// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+C, a polite kill or a closed terminal (SIGINT, SIGTERM, SIGHUP) ask a
// batch run to stop: between rows, and at once while a read waits for input.
// The run then removes its temporary file, and the program exits with 128 + the
// signal's number as a shell would report it.
#pragma once

#include "frame/batch/stop_pipe.h"

namespace calc {

class StopSignals {
public:
    StopSignals();   // installs the handlers; one instance at a time
    ~StopSignals();  // puts the previous handlers back
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    int Signal() const;  // the signal that asked to stop, 0 while none did
    int WakeFd() const { return pipe_.ReadFd(); }

private:
    StopPipe pipe_;
};

}  // namespace calc
