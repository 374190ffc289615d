// SPDX-License-Identifier: GPL-3.0-or-later
// Battles of two units from a table, the first in slot 1 and the second in
// slot 2, run on every core with a form per thread: a whole matrix when a table
// opens, one unit's row and column after an edit.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "frame/table/table_columns.h"
#include "frame/table/table_runner.h"

namespace calc {

class PairComputer {
public:
    // threads 0: one per core.
    PairComputer(const ProgramInfo& program, const TableColumns& columns, const std::string& separator,
                 unsigned threads = 0);
    ~PairComputer();
    PairComputer(const PairComputer&) = delete;
    PairComputer& operator=(const PairComputer&) = delete;

    const std::vector<std::string>& ResultKeys() const;

    // Receives pair i's results and error, on any of the threads; each i once.
    using Store = std::function<void(std::size_t i, std::vector<std::string>& results, std::string& error)>;

    // Runs every pair of units (indexes into texts, each unit's input texts in the
    // columns' order) and returns once all are stored.
    void Run(std::span<const std::pair<std::size_t, std::size_t>> pairs,
             std::span<const std::vector<std::string>* const> texts, const Store& store);

private:
    void Serve(std::size_t helper);

    std::vector<std::string> header_;
    std::vector<std::unique_ptr<TableRunner>> runners_;

    // The helper threads live as long as the computer and wait between runs: an
    // edit costs no thread starts, and each thread's form is built once. Helper
    // h works with runners_[h]; the calling thread with runners_[0].
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    const std::function<void(TableRunner&)>* job_ = nullptr;
    std::uint64_t round_ = 0;   // one more for every run that wakes helpers
    std::size_t called_ = 0;    // helpers 1..called_ take part in this round
    std::size_t working_ = 0;   // of those, the ones not yet done
    bool closing_ = false;
    std::vector<std::thread> helpers_;
};

}  // namespace calc
