// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/table/pair_computer.h"

#include <algorithm>
#include <atomic>
#include <exception>

#include "frame/numbers/fpu.h"

namespace calc {
namespace {

// Pairs go to the threads a few at a time: small enough to share one unit's
// row and column evenly, large enough that the counter costs nothing.
constexpr std::size_t kChunk = 8;
// Below this many pairs a second thread costs more than it saves.
constexpr std::size_t kPairsPerThread = 16;

}  // namespace

// The header lists the input keys for slot 1, then those for slot 2; Run fills its cells in the
// same order.
PairComputer::PairComputer(const ProgramInfo& program, const TableColumns& columns, const std::string& separator,
                           unsigned threads) {
    for (const int slot : {1, 2}) {
        for (const std::string& key : columns.inputKeys) {
            header_.push_back(SlotKey(key, slot));
        }
    }
    // hardware_concurrency may return 0; one runner is then left for the calling thread, with no
    // helpers.
    const unsigned count = std::max(1U, threads != 0 ? threads : std::thread::hardware_concurrency());
    for (unsigned t = 0; t < count; ++t) {
        runners_.push_back(std::make_unique<TableRunner>(program, header_, separator));
    }
    // Started after the last runner is added, so the vector no longer changes while helpers index
    // it.
    for (std::size_t helper = 1; helper < count; ++helper) {
        helpers_.emplace_back([this, helper] { Serve(helper); });
    }
}

PairComputer::~PairComputer() {
    {
        // Set under the mutex so that a helper about to wait cannot miss it. The joins must finish
        // before the members the helpers use are destroyed.
        const std::lock_guard lock(mutex_);
        closing_ = true;
    }
    wake_.notify_all();
    for (std::thread& helper : helpers_) {
        helper.join();
    }
}

const std::vector<std::string>& PairComputer::ResultKeys() const { return runners_.front()->ResultKeys(); }

void PairComputer::Serve(std::size_t helper) {
    std::uint64_t seen = 0;
    std::unique_lock lock(mutex_);
    for (;;) {
        // Comparing round numbers ignores spurious wake-ups and takes a round once. A helper that
        // first gets here after a run has begun still sees round 1 against 0 and joins.
        wake_.wait(lock, [&] { return closing_ || round_ != seen; });
        if (closing_) {
            return;
        }
        seen = round_;
        if (helper > called_) {
            continue;
        }
        const std::function<void(TableRunner&)>& job = *job_;
        // Unlocked so that helpers work side by side; the job outlives this, as Run waits for
        // working_ to reach 0.
        lock.unlock();
        job(*runners_[helper]);  // catches all it throws
        lock.lock();
        if (--working_ == 0) {
            finished_.notify_one();
        }
    }
}

void PairComputer::Run(std::span<const std::pair<std::size_t, std::size_t>> pairs,
                       std::span<const std::vector<std::string>* const> texts, const Store& store) {
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failureMutex;
    const std::function<void(TableRunner&)> work = [&](TableRunner& runner) {
        try {
            UseExtendedPrecision();  // a thread's precision is its own
            std::vector<std::string> cells(header_.size());
            std::vector<std::string> results;
            std::string error;
            // Each thread claims the next 8 pairs. With 20 pairs the claims start at 0, 8 and 16,
            // the last cut at 20; a claim of 24 ends the loop.
            for (std::size_t from = next.fetch_add(kChunk); from < pairs.size(); from = next.fetch_add(kChunk)) {
                for (std::size_t i = from; i < std::min(pairs.size(), from + kChunk); ++i) {
                    const std::vector<std::string>& first = *texts[pairs[i].first];
                    const std::vector<std::string>& second = *texts[pairs[i].second];
                    // Both units' texts must together fill the header's length: more would write
                    // past `cells`, fewer would leave texts of the previous pair.
                    std::ranges::copy(first, cells.begin());
                    std::ranges::copy(second, cells.begin() + static_cast<std::ptrdiff_t>(first.size()));
                    runner.Run(cells, results, error);
                    store(i, results, error);
                }
            }
        } catch (...) {
            const std::lock_guard lock(failureMutex);
            // Keeps the first exception. The thread that threw stops, the others go on, so some
            // pairs may stay unstored.
            failure = failure ? failure : std::current_exception();
        }
    };
    // 100 pairs call at most 5 helpers, 31 call none. The inner max keeps fewer than 16 pairs from
    // wrapping below zero.
    const std::size_t called =
        std::min<std::size_t>(helpers_.size(), std::max<std::size_t>(1, pairs.size() / kPairsPerThread) - 1);
    if (called > 0) {
        const std::lock_guard lock(mutex_);
        job_ = &work;
        called_ = called;
        working_ = called;
        // Raised under the same lock as the fields above, so a woken helper sees the whole round.
        ++round_;
        wake_.notify_all();
    }
    // The caller uses the first runner, so only one Run may be active at a time.
    work(*runners_.front());
    if (called > 0) {
        std::unique_lock lock(mutex_);
        // `work` and what it captures live on this stack, so Run must not leave before the helpers
        // are done.
        finished_.wait(lock, [&] { return working_ == 0; });
        job_ = nullptr;
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace calc
