// SPDX-License-Identifier: GPL-3.0-or-later
// A batch run on its own thread, for a window that must stay responsive: the
// caller polls the progress and asks for a cancel; the destructor cancels and waits.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

#include "frame/batch/batch_run.h"
#include "frame/batch/stop_pipe.h"

namespace calc {

class BatchWorker {
public:
    // Starts at once. program must outlive the worker; the run makes its own form.
    BatchWorker(const ProgramInfo& program, BatchRequest request);
    ~BatchWorker();
    BatchWorker(const BatchWorker&) = delete;
    BatchWorker& operator=(const BatchWorker&) = delete;

    // Also ends a read that waits for input (a pipe), so the worker stops promptly.
    void Cancel() {
        cancel_ = true;
        stop_.Raise();
    }
    bool Finished() const { return finished_; }
    std::uint64_t RowsDone() const { return done_; }
    std::uint64_t RowsTotal() const { return total_; }  // 0 while unknown
    // The rows done in thousandths of the total, so that any row count fits a
    // progress bar's int; 0 while the total is unknown.
    int Thousandths() const {
        const std::uint64_t total = total_;
        return total > 0 ? static_cast<int>(std::min<std::uint64_t>(1000, done_ * 1000 / total)) : 0;
    }

    // Once Finished(): the summary, or why the run could not be done.
    const BatchSummary& Summary() const { return summary_; }
    const std::string& Error() const { return error_; }

private:
    void Run(const ProgramInfo& program, const BatchRequest& request);

    std::atomic<bool> cancel_{false};
    StopPipe stop_;
    std::atomic<bool> finished_{false};
    std::atomic<std::uint64_t> done_{0};
    std::atomic<std::uint64_t> total_{0};
    BatchSummary summary_;
    std::string error_;
    std::thread thread_;
};

}  // namespace calc
