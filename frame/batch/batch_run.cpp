// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/batch/batch_run.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <optional>
#include <system_error>

#include "frame/files/atomic_file.h"
#include "frame/batch/batch_row.h"
#include "frame/files/csv_reader.h"
#include "frame/files/csv_writer.h"
#include "frame/batch/decimal_sweep.h"
#include "frame/batch/rows_output.h"
#include "frame/files/file_identity.h"
#include "frame/files/input_set.h"
#include "frame/files/input_file.h"
#include "frame/files/stoppable_write.h"
#include "frame/numbers/fpu.h"

namespace calc {
namespace {

constexpr std::size_t kFlushSize = 1 << 16;
// Rows held back from standard output while every one has failed on the decimal
// separator, so that such a run writes nothing; past this the rows go out.
constexpr std::size_t kHoldSize = 8 << 20;

using FilePtr = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

BatchSummary StoppedBeforeAnyRow() {
    BatchSummary stopped;
    stopped.cancelled = true;
    return stopped;
}


// The form every row starts from, and the row runner over it.
struct PreparedForm {
    std::unique_ptr<TForm> form;
    std::optional<BatchRow> row;
};

PreparedForm Prepare(const ProgramInfo& program, const BatchRequest& request, int stopFd) {
    PreparedForm prepared{program.createForm(), std::nullopt};
    TForm& form = *prepared.form;
    if (!request.decimalSeparator.empty()) {
        form.Settings().decimalSeparator = request.decimalSeparator;
    }
    for (const std::string& button : request.presses) {
        if (!form.HasHandler(button)) {
            throw BatchUsageError("no button named '" + button + "'");
        }
    }
    try {
        if (!request.load.empty()) {
            LoadInputSetFile(form, program.executable, request.load, InputSetReading{.streams = true, .stopFd = stopFd});
        }
        ApplyFieldSnapshot(form, request.sets);
        prepared.row.emplace(form, request.presses, request.prints);
    } catch (const InputSetError& error) {
        throw BatchUsageError(error.what());
    } catch (const std::out_of_range& error) {
        throw BatchUsageError(error.what());
    }
    return prepared;
}

// Where the rows go: a file renamed into place at the end, or the stream.
class RowSink {
public:
    RowSink(const BatchRequest& request, std::ostream& stream, const BatchControl& control)
        : path_(request.output), stream_(stream), control_(control) {}

    void Open() {
        if (!path_.empty()) {
            file_.emplace(path_, control_.stopFd);
        }
    }
    std::string& Buffer() { return buffer_; }
    // hold: keep rows back from the stream while the run may still end writing nothing.
    // Returns false when the rows could be held no longer and went out.
    bool MaybeFlush(bool hold) {
        if (hold && !file_ && buffer_.size() < kHoldSize) {
            return true;
        }
        if (buffer_.size() >= kFlushSize) {
            Flush();
        }
        return !hold || file_.has_value();
    }
    // Before waiting for more input: the rows so far reach the reader now.
    void FlushNow(bool hold) {
        if (!hold) {
            Flush();
            if (control_.outputFd < 0) {
                stream_.flush();
            }
        }
    }
    void Finish() {
        Flush();
        if (file_) {
            file_->Commit();
        }
    }

private:
    void Flush() { WriteRows(buffer_, file_, control_.outputFd, control_.stopFd, stream_); }

    std::string path_;
    std::ostream& stream_;
    const BatchControl& control_;
    std::optional<AtomicFile> file_;
    std::string buffer_;
};

class Runner {
public:
    Runner(BatchRow& row, RowSink& sink, const BatchControl& control, CsvStyle style)
        : row_(row), sink_(sink), control_(control), style_(style) {}

    // A stop while the output waits (for a FIFO's reader, for room in a pipe)
    // ends the run as a stop between rows does.
    void Header(std::span<const std::string> header) {
        try {
            sink_.Open();
            AppendCsvRecord(sink_.Buffer(), row_.OutputHeader(header), style_);
        } catch (const Stopped&) {
            Stop();
        }
    }

    // False once the run is cancelled.
    bool Row(std::span<const std::string> cells) {
        if (summary_.cancelled || (control_.cancelled && control_.cancelled())) {
            summary_.cancelled = true;
            return false;
        }
        ++summary_.rows;
        if (row_.Run(cells, out_)) {
            separatorOnly_ = false;
        } else {
            ++summary_.failed;
            if (summary_.firstFailures.size() < BatchSummary::kFirstFailures) {
                summary_.firstFailures.push_back({summary_.rows, out_.back()});
            }
            const std::string fix = row_.SeparatorOfFailure();
            separatorOnly_ = separatorOnly_ && !fix.empty() && (separatorFix_.empty() || fix == separatorFix_);
            separatorFix_ = fix;
        }
        AppendCsvRecord(sink_.Buffer(), out_, style_);
        try {
            separatorOnly_ = sink_.MaybeFlush(separatorOnly_) && separatorOnly_;
        } catch (const Stopped&) {
            Stop();
            return false;
        }
        if (control_.progress) {
            control_.progress(summary_.rows, total_);
        }
        return true;
    }

    void Idle() {
        try {
            sink_.FlushNow(separatorOnly_);
        } catch (const Stopped&) {
            Stop();
        }
    }
    void Stop() { summary_.cancelled = true; }

    BatchSummary Finish() {
        // A stop asked while the last read waited (where a system could not wake
        // it) still stops the run: no output file, not a success.
        if (control_.cancelled && control_.cancelled()) {
            summary_.cancelled = true;
        }
        if (summary_.rows > 0 && separatorOnly_ && !summary_.cancelled) {
            summary_.decimalSeparatorFix = separatorFix_;
        } else if (!summary_.cancelled) {
            try {
                sink_.Finish();
            } catch (const Stopped&) {
                Stop();
            }
        }
        return summary_;
    }

    void SetTotal(std::uint64_t total) { total_ = total; }

private:
    BatchRow& row_;
    RowSink& sink_;
    const BatchControl& control_;
    CsvStyle style_;
    BatchSummary summary_;
    std::vector<std::string> out_;
    std::uint64_t total_ = 0;
    bool separatorOnly_ = true;  // every row so far failed on the decimal separator
    std::string separatorFix_;    // the separator their numbers use
};

std::uint64_t CountRows(const std::string& path) {
    struct stat info {};
    if (path == "-" || stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        return 0;
    }
    const FilePtr file(std::fopen(path.c_str(), "rb"), std::fclose);
    return file ? CountCsvDataRecords(file.get()) : 0;
}

BatchSummary RunFromFile(BatchRow& row, const BatchRequest& request, RowSink& sink, const BatchControl& control) {
    const std::unique_ptr<InputFile> input = OpenBatchInput(request.input, control.stopFd);
    std::optional<Runner> runner;
    CsvReader reader([&](char* buffer, std::size_t size) {
        // Rows that came from a pipe reach the reader before the run waits for more.
        if (runner && !input->IsRegularFile() && !input->Ready()) {
            runner->Idle();
        }
        try {
            return input->Read(buffer, size);
        } catch (const std::system_error& error) {
            throw std::runtime_error("cannot read '" + request.input + "': " + SystemErrorText(error.code().value()));
        }
    });
    bool header = true;
    try {
        if (!reader.Open(request.delimiter)) {
            throw BatchUsageError("'" + request.input + "' is empty: its first row must name the fields");
        }
        const std::string lineEnd = reader.HeaderEndsInCrLf() ? "\r\n" : "\n";
        runner.emplace(row, sink, control, CsvStyle{reader.Delimiter(), lineEnd});
        if (control.countRows) {
            runner->SetTotal(CountRows(request.input));
        }
        if (reader.HadByteOrderMark()) {
            sink.Buffer() += "\xEF\xBB\xBF";
        }
        reader.Read([&](std::span<const std::string> cells) {
            if (header) {
                header = false;
                try {
                    row.BindColumns(cells);
                } catch (const std::invalid_argument& error) {
                    throw BatchUsageError(error.what());
                }
                runner->Header(cells);
                return true;
            }
            return runner->Row(cells);
        });
    } catch (const Stopped&) {
        if (!runner) {
            return StoppedBeforeAnyRow();
        }
        runner->Stop();
    } catch (const std::runtime_error& error) {
        const std::string message = dynamic_cast<const CsvFormatError*>(&error) != nullptr
                                        ? "'" + request.input + "' " + error.what()  // "line N: ..."
                                        : error.what();
        // Before the header is read nothing has been written: the input is unusable.
        if (header) {
            throw BatchUsageError(message);
        }
        throw std::runtime_error(message);
    }
    return runner->Finish();
}

BatchSummary RunSweeps(BatchRow& row, const TForm& form, const BatchRequest& request, RowSink& sink,
                       const BatchControl& control) {
    std::vector<SweepAxis> axes;
    std::vector<std::string> header;
    std::uint64_t total = 0;
    try {
        for (const std::string& sweep : request.sweeps) {
            axes.emplace_back(sweep, form.Settings().decimalSeparator);
            header.push_back(axes.back().Field());
            if (form.FindField(header.back()) == nullptr) {
                throw std::invalid_argument("sweep: " + UnknownFieldMessage(form.Fields(), header.back()));
            }
        }
        row.BindColumns(header);
        total = SweepRowCount(axes);
    } catch (const std::invalid_argument& error) {
        throw BatchUsageError(error.what());
    }
    const char delimiter =
        request.delimiter != 0 ? request.delimiter : (form.Settings().decimalSeparator == "," ? ';' : ',');
    Runner runner(row, sink, control, CsvStyle{delimiter, "\n"});
    runner.SetTotal(total);
    runner.Header(header);
    std::vector<std::uint64_t> index(axes.size(), 0);
    std::vector<std::string> cells(axes.size());
    for (std::size_t k = 0; k < axes.size(); ++k) {
        cells[k] = axes[k].Value(0);
    }
    for (std::uint64_t done = 0; done < total; ++done) {
        if (!runner.Row(cells)) {
            break;
        }
        // An odometer: the last sweep turns fastest.
        for (std::size_t k = axes.size(); k-- > 0;) {
            index[k] = index[k] + 1 == axes[k].Count() ? 0 : index[k] + 1;
            cells[k] = axes[k].Value(index[k]);
            if (index[k] != 0) {
                break;
            }
        }
    }
    return runner.Finish();
}

}  // namespace

std::unique_ptr<InputFile> OpenBatchInput(const std::string& path, int stopFd) {
    try {
        return std::make_unique<InputFile>(path, stopFd);
    } catch (const std::system_error& error) {
        const int code = error.code().value();
        throw BatchUsageError("cannot read '" + path + "': " + (code == EISDIR ? "it is a folder" : SystemErrorText(code)));
    }
}

void CheckOutputIsNotInput(const BatchRequest& request) {
    if (request.input.empty() || request.input == "-" || request.output.empty()) {
        return;
    }
    if (SameFile(request.input, request.output)) {
        throw BatchUsageError("the output '" + request.output + "' is the input file; choose another output");
    }
}

BatchSummary RunBatch(const ProgramInfo& program, const BatchRequest& request, std::ostream& standardOutput,
                      const BatchControl& control) {
    UseExtendedPrecision();  // a worker thread may start at a lower precision
    if (request.input.empty() == request.sweeps.empty()) {
        throw BatchUsageError("give either an input file or one or more sweeps, not both or neither");
    }
    CheckOutputIsNotInput(request);
    std::optional<PreparedForm> prepared;
    try {
        prepared.emplace(Prepare(program, request, control.stopFd));
    } catch (const Stopped&) {  // while --load waited on a pipe
        return StoppedBeforeAnyRow();
    }
    RowSink sink(request, standardOutput, control);
    try {
        return request.sweeps.empty() ? RunFromFile(*prepared->row, request, sink, control)
                                      : RunSweeps(*prepared->row, *prepared->form, request, sink, control);
    } catch (const Stopped&) {  // while opening an input that waited for its writer
        return StoppedBeforeAnyRow();
    }
}

}  // namespace calc
