// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/batch/matchup_run.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

#include "frame/batch/batch_row.h"
#include "frame/batch/roster.h"
#include "frame/batch/rows_output.h"
#include "frame/files/atomic_file.h"
#include "frame/files/csv_writer.h"
#include "frame/files/stopped.h"
#include "frame/numbers/fpu.h"

namespace calc {
namespace {

// Pairs go to the threads in blocks; a finished block waits until those before
// it are written, and no thread runs further ahead than kBlocksAhead blocks, so
// memory stays bounded however large the roster.
constexpr std::uint64_t kBlockPairs = 128;
constexpr std::uint64_t kBlocksAhead = 64;
constexpr std::size_t kFlushSize = 1 << 16;
constexpr auto kPoll = std::chrono::milliseconds(50);  // how often a stop request is looked at

struct Block {
    std::string text;
    std::uint64_t rows = 0;
    std::uint64_t failed = 0;
    std::vector<BatchFailure> failures;
};

// Ordered pair p of n units: the first unit p / (n - 1) against every other unit in turn.
std::pair<std::size_t, std::size_t> PairAt(std::uint64_t p, std::size_t n) {
    const auto first = static_cast<std::size_t>(p / (n - 1));
    const auto other = static_cast<std::size_t>(p % (n - 1));
    return {first, other < first ? other : other + 1};
}

// The batch header: every roster key in slot 1, then in slot 2.
std::vector<std::string> SlotColumns(const Roster& roster) {
    std::vector<std::string> columns;
    for (const char* slot : {"unit1.", "unit2."}) {
        for (const std::string& key : roster.keys) {
            columns.push_back(slot + key);
        }
    }
    return columns;
}

// A form of the program ready for the pairs' rows, one per thread.
struct PairRunner {
    PairRunner(const ProgramInfo& program, const BatchRequest& request, std::span<const std::string> columns)
        : form(program.createForm()) {
        if (!request.decimalSeparator.empty()) {
            form->Settings().decimalSeparator = request.decimalSeparator;
        }
        row.emplace(*form, std::vector<std::string>{}, std::vector<std::string>{});
        row->BindColumns(columns);
    }
    std::unique_ptr<TForm> form;
    std::optional<BatchRow> row;
};

class MatchupTable {
public:
    MatchupTable(const ProgramInfo& program, const BatchRequest& request, const Roster& roster)
        : program_(program), request_(request), roster_(roster), columns_(SlotColumns(roster)),
          style_{roster.delimiter, roster.lineEnd}, n_(roster.names.size()),
          pairs_(n_ < 2 ? 0 : static_cast<std::uint64_t>(n_) * (n_ - 1)),
          blocks_((pairs_ + kBlockPairs - 1) / kBlockPairs) {}

    std::uint64_t Pairs() const { return pairs_; }

    std::vector<std::string> Header() const {
        const PairRunner runner(program_, request_, columns_);
        std::vector<std::string> header{"unit1", "unit2"};
        const std::vector<std::string> results = runner.row->OutputHeader({});
        header.insert(header.end(), results.begin(), results.end());
        return header;
    }
    const CsvStyle& Style() const { return style_; }

    void Work() {
        try {
            UseExtendedPrecision();  // a new thread may start at a lower precision
            PairRunner runner(program_, request_, columns_);
            std::vector<std::string> cells(columns_.size());
            std::vector<std::string> out;
            std::vector<std::string> record;
            for (std::uint64_t b = next_++; b < blocks_; b = next_++) {
                {
                    std::unique_lock lock(mutex_);
                    changed_.wait(lock, [&] { return stop_ || b < written_ + kBlocksAhead; });
                    if (stop_) {
                        return;
                    }
                }
                Block block = RunBlock(*runner.row, b, cells, out, record);
                {
                    const std::lock_guard lock(mutex_);
                    done_.emplace(b, std::move(block));
                }
                changed_.notify_all();
            }
        } catch (...) {
            const std::lock_guard lock(mutex_);
            failure_ = failure_ ? failure_ : std::current_exception();
            stop_ = true;
            changed_.notify_all();
        }
    }

    // The next block in order, once a thread has finished it; nothing when the
    // wait ended for a poll. Rethrows a thread's failure.
    std::optional<Block> NextBlock() {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, kPoll, [&] { return failure_ || done_.contains(written_); });
        if (failure_) {
            std::rethrow_exception(failure_);
        }
        auto node = done_.extract(written_);
        if (node.empty()) {
            return std::nullopt;
        }
        ++written_;
        lock.unlock();
        changed_.notify_all();
        return std::move(node.mapped());
    }

    bool AllWritten() const { return written_ == blocks_; }

    void Stop() {
        {
            const std::lock_guard lock(mutex_);
            stop_ = true;
        }
        changed_.notify_all();
    }

private:
    Block RunBlock(BatchRow& row, std::uint64_t b, std::vector<std::string>& cells, std::vector<std::string>& out,
                   std::vector<std::string>& record) const {
        Block block;
        const std::size_t keys = roster_.keys.size();
        for (std::uint64_t p = b * kBlockPairs; p < std::min(pairs_, (b + 1) * kBlockPairs) && !stop_; ++p) {
            const auto [first, second] = PairAt(p, n_);
            std::copy(roster_.texts[first].begin(), roster_.texts[first].end(), cells.begin());
            std::copy(roster_.texts[second].begin(), roster_.texts[second].end(),
                      cells.begin() + static_cast<std::ptrdiff_t>(keys));
            const bool ok = row.Run(cells, out);
            record.assign({roster_.names[first], roster_.names[second]});
            record.insert(record.end(), out.begin() + static_cast<std::ptrdiff_t>(cells.size()), out.end());
            AppendCsvRecord(block.text, record, style_);
            ++block.rows;
            if (!ok) {
                ++block.failed;
                if (block.failures.size() < BatchSummary::kFirstFailures) {
                    block.failures.push_back({p + 1, roster_.names[first] + " against " + roster_.names[second] +
                                                         ": " + out.back()});
                }
            }
        }
        return block;
    }

    const ProgramInfo& program_;
    const BatchRequest& request_;
    const Roster& roster_;
    const std::vector<std::string> columns_;
    const CsvStyle style_;
    const std::size_t n_;
    const std::uint64_t pairs_;
    const std::uint64_t blocks_;

    std::atomic<std::uint64_t> next_{0};
    std::mutex mutex_;
    std::condition_variable changed_;
    std::map<std::uint64_t, Block> done_;
    std::uint64_t written_ = 0;  // blocks handed out in order
    std::atomic<bool> stop_{false};  // set under the mutex, so that waits see it
    std::exception_ptr failure_;
};

// The table's bytes: a file renamed into place at the end, or the stream.
// Where the table goes: a file renamed into place at the end, or the stream;
// every wait to write still hears a stop request.
class TableSink {
public:
    TableSink(const std::string& path, std::ostream& stream, const BatchControl& control)
        : stream_(stream), control_(control) {
        if (!path.empty()) {
            file_.emplace(path, control.stopFd);
        }
    }
    void Write(std::string_view bytes, bool flush = false) {
        buffer_ += bytes;
        if (flush || buffer_.size() >= kFlushSize) {
            WriteRows(buffer_, file_, control_.outputFd, control_.stopFd, stream_);
        }
    }
    void Commit() {
        Write({}, true);
        if (file_) {
            file_->Commit();
        }
    }

private:
    std::ostream& stream_;
    const BatchControl& control_;
    std::optional<AtomicFile> file_;
    std::string buffer_;
};

void Merge(BatchSummary& summary, Block& block) {
    summary.rows += block.rows;
    summary.failed += block.failed;
    for (BatchFailure& failure : block.failures) {
        if (summary.firstFailures.size() < BatchSummary::kFirstFailures) {
            summary.firstFailures.push_back(std::move(failure));
        }
    }
}

}  // namespace

BatchSummary RunMatchups(const ProgramInfo& program, const BatchRequest& request, std::ostream& standardOutput,
                         const BatchControl& control, unsigned threads) {
    UseExtendedPrecision();
    CheckOutputIsNotInput(request);
    BatchSummary summary;
    std::optional<Roster> roster;
    try {
        const std::unique_ptr<TForm> form = program.createForm();
        if (!request.decimalSeparator.empty()) {
            form->Settings().decimalSeparator = request.decimalSeparator;
        }
        roster.emplace(ReadRoster(*form, request.input, request.delimiter, control.stopFd));
    } catch (const Stopped&) {
        summary.cancelled = true;
        return summary;
    }
    MatchupTable table(program, request, *roster);
    std::optional<TableSink> sink;
    try {  // opening a FIFO and every write may wait on a reader, a stop ends the wait
        sink.emplace(request.output, standardOutput, control);
        std::string start = roster->byteOrderMark ? "\xEF\xBB\xBF" : "";
        AppendCsvRecord(start, table.Header(), table.Style());
        sink->Write(start);
    } catch (const Stopped&) {
        summary.cancelled = true;
        return summary;
    }

    const unsigned cores = std::max(1U, threads != 0 ? threads : std::thread::hardware_concurrency());
    const auto workers = static_cast<unsigned>(
        std::min<std::uint64_t>(cores, (table.Pairs() + kBlockPairs - 1) / kBlockPairs));
    std::vector<std::jthread> pool;
    for (unsigned t = 0; t < workers; ++t) {
        pool.emplace_back([&table] { table.Work(); });
    }
    try {
        while (!table.AllWritten()) {
            if (control.cancelled && control.cancelled()) {
                summary.cancelled = true;
                break;
            }
            if (std::optional<Block> block = table.NextBlock()) {
                sink->Write(block->text);
                Merge(summary, *block);
                if (control.progress) {
                    control.progress(summary.rows, table.Pairs());
                }
            }
        }
        if (!summary.cancelled) {
            sink->Commit();
        }
    } catch (const Stopped&) {
        summary.cancelled = true;
    } catch (...) {
        table.Stop();
        throw;  // the threads are joined as the pool goes
    }
    table.Stop();
    pool.clear();
    return summary;
}

}  // namespace calc
