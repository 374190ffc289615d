// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/batch/batch_worker.h"

#include <sstream>

namespace calc {

BatchWorker::BatchWorker(const ProgramInfo& program, BatchRequest request)
    : thread_([this, &program, request = std::move(request)] { Run(program, request); }) {}

BatchWorker::~BatchWorker() {
    Cancel();
    thread_.join();
}

void BatchWorker::Run(const ProgramInfo& program, const BatchRequest& request) {
    BatchControl control;
    control.cancelled = [this] { return cancel_.load(); };
    control.progress = [this](std::uint64_t done, std::uint64_t total) {
        done_ = done;
        total_ = total;
    };
    control.countRows = true;
    control.stopFd = stop_.ReadFd();
    std::ostringstream discarded;  // the window always writes to a file
    try {
        summary_ = RunBatch(program, request, discarded, control);
    } catch (const std::exception& error) {
        error_ = error.what();
    }
    finished_ = true;  // publishes summary_ and error_ to the polling thread
}

}  // namespace calc
