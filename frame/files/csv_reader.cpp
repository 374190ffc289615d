// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/files/csv_reader.h"

#include <csv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace calc {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kChunk = 1 << 16;
constexpr std::size_t kCellBlock = 1 << 16;

// Cells keep their spaces: " 12 " is a text the number reader judges, and a
// pass-through cell must come out as it went in.
int NoSpace(unsigned char) { return 0; }
int LineEnd(unsigned char c) { return c == CSV_CR || c == CSV_LF; }

std::string ReadError() { return std::string("cannot read the input: ") + std::strerror(errno); }

const std::string kNoClosingQuote = "a quoted cell starts here and its closing quote never comes";
const std::string kQuoteTooLong = "a quoted cell starts here and runs past 1 MiB without its closing quote";
const std::string kOverlong = "a record longer than 1 MiB";

}  // namespace

void CsvReader::LineCount::See(char c) {
    // CR, LF and CRLF each end one line, as they end a record.
    line += c == '\r' || (c == '\n' && !afterCr) ? 1 : 0;
    afterCr = c == '\r';
}

char DetectDelimiter(std::string_view headerLine) {
    std::array<std::size_t, 3> counts{};
    constexpr std::array<char, 3> kCandidates{',', ';', '\t'};
    bool quoted = false;
    for (const char c : headerLine) {
        if (c == '"') {
            quoted = !quoted;
        }
        for (std::size_t k = 0; k < kCandidates.size(); ++k) {
            counts[k] += !quoted && c == kCandidates[k] ? 1 : 0;
        }
    }
    std::size_t best = 0;
    for (std::size_t k = 1; k < kCandidates.size(); ++k) {
        if (counts[k] > counts[best]) {
            best = k;
        }
    }
    return kCandidates[best];
}

CsvReader::CsvReader(std::FILE* file)
    : source_([file](char* buffer, std::size_t size) {
          const std::size_t got = std::fread(buffer, 1, size, file);
          if (got == 0 && std::ferror(file)) {
              throw std::runtime_error(ReadError());
          }
          return got;
      }) {}

std::size_t CsvReader::Fill(std::string& chunk) { return source_(chunk.data(), chunk.size()); }

bool CsvReader::Open(char delimiter) {
    std::string chunk(kChunk, '\0');
    // The byte order mark is no text of the header, however the reads cut it.
    for (std::size_t got = 1; start_.size() < kByteOrderMark.size() && got > 0;) {
        got = Fill(chunk);
        start_.append(chunk, 0, got);
    }
    std::size_t lineEnd = std::string::npos;
    std::size_t scanned = start_.starts_with(kByteOrderMark) ? kByteOrderMark.size() : 0;
    bool quoted = false;
    bool text = false;  // blank lines before the header are skipped
    LineCount lines;
    std::uint64_t quoteLine = 0;
    // Each byte is looked at once, so a header without a line end costs linear
    // time up to the cap, not a rescan per chunk.
    for (;;) {
        for (; scanned < start_.size() && lineEnd == std::string::npos; ++scanned) {
            const char c = start_[scanned];
            if (c == '"') {
                quoted = !quoted;
                quoteLine = lines.line;
            } else if (c == '\n' || c == '\r') {
                lineEnd = !quoted && text ? scanned : lineEnd;
            } else {
                text = true;
            }
            lines.See(c);
        }
        if (lineEnd != std::string::npos) {
            break;
        }
        if (start_.size() > kLongestRecord + kByteOrderMark.size()) {
            throw CsvFormatError(quoted ? "line " + std::to_string(quoteLine) + ": " + kQuoteTooLong
                                        : "line " + std::to_string(lines.line) + ": " + kOverlong);
        }
        const std::size_t got = Fill(chunk);
        if (got == 0) {
            break;
        }
        start_.append(chunk, 0, got);
    }
    if (start_.starts_with(kByteOrderMark)) {
        bom_ = true;
        start_.erase(0, kByteOrderMark.size());
        lineEnd = lineEnd == std::string::npos ? lineEnd : lineEnd - kByteOrderMark.size();
    }
    if (lineEnd != std::string::npos && start_[lineEnd] == '\r') {
        // A CR at the chunk's end may still be followed by LF; one more byte settles it.
        if (lineEnd + 1 == start_.size()) {
            std::string next(1, '\0');
            if (Fill(next) == 1) {
                start_ += next;
            }
        }
        crlf_ = lineEnd + 1 < start_.size() && start_[lineEnd + 1] == '\n';
    }
    // Blank lines before the header are skipped, as the parser skips them.
    const std::size_t from = std::min(start_.find_first_not_of("\r\n"), start_.size());
    const std::string_view header =
        std::string_view(start_).substr(from, lineEnd == std::string::npos ? lineEnd : lineEnd - from);
    delimiter_ = delimiter != 0 ? delimiter : DetectDelimiter(header);
    return header.find_first_not_of("\r\n") != std::string_view::npos;
}

void CsvReader::OnCell(void* cell, std::size_t size, void* self) {
    auto& reader = *static_cast<CsvReader*>(self);
    if (reader.cellCount_ == reader.cells_.size()) {
        reader.cells_.emplace_back();
    }
    reader.cells_[reader.cellCount_++].assign(static_cast<const char*>(cell), size);
    reader.recordBytes_ += size + 1;
    ++reader.cellsSeen_;
}

void CsvReader::OnRecordEnd(int, void* self) {
    auto& reader = *static_cast<CsvReader*>(self);
    const std::size_t count = reader.cellCount_;
    reader.recordCells_ = count;
    reader.cellCount_ = 0;
    reader.recordBytes_ = 0;
    if (reader.stopped_) {
        return;
    }
    // libcsv is C: nothing may unwind through it.
    try {
        reader.stopped_ = !(*reader.handler_)(std::span<const std::string>(reader.cells_.data(), count));
    } catch (...) {
        reader.failure_ = std::current_exception();
        reader.stopped_ = true;
    }
}

std::uint64_t CsvReader::RecordLine() const {
    // The parser stands on the record's last line; its cells hold the line ends before it.
    std::uint64_t inside = 0;
    for (std::size_t i = 0; i < recordCells_; ++i) {
        LineCount count{0, false};
        for (const char c : cells_[i]) {
            count.See(c);
        }
        inside += count.line;
    }
    return lines_.line - inside;
}

// One line's bytes (or the part of it a chunk holds), so that the line where a
// quoted cell opened is known and a record's length is checked as it grows.
void CsvReader::ParseLine(csv_parser& parser, std::string_view piece) {
    const bool wasQuoted = parser.quoted != 0;
    const std::uint64_t cellsBefore = cellsSeen_;
    if (csv_parse(&parser, piece.data(), piece.size(), OnCell, OnRecordEnd, this) != piece.size()) {
        throw std::runtime_error(std::string("cannot parse the input: ") + csv_strerror(csv_error(&parser)));
    }
    if (failure_) {
        std::rethrow_exception(failure_);
    }
    if (parser.quoted != 0 && (!wasQuoted || cellsSeen_ != cellsBefore)) {
        quoteLine_ = lines_.line;
    }
    if (recordBytes_ + parser.entry_pos > kLongestRecord) {
        throw CsvFormatError(parser.quoted != 0 ? "line " + std::to_string(quoteLine_) + ": " + kQuoteTooLong
                                                : "line " + std::to_string(lines_.line) + ": " + kOverlong);
    }
}

void CsvReader::Feed(csv_parser& parser, std::string_view bytes) {
    while (!bytes.empty() && !stopped_) {
        const std::size_t end = static_cast<std::size_t>(
            std::ranges::find_if(bytes, [](char c) { return c == '\n' || c == '\r'; }) - bytes.begin());
        const std::size_t length = std::min(end + 1, bytes.size());
        ParseLine(parser, bytes.substr(0, length));
        if (length > 1) {
            lines_.See(bytes[0]);  // text between a CR and the next line end: that CR ended its own line
        }
        lines_.See(bytes[length - 1]);
        bytes.remove_prefix(length);
    }
}

void CsvReader::Read(const RecordHandler& handler) {
    csv_parser parser{};
    if (csv_init(&parser, 0) != 0) {
        throw std::runtime_error("cannot start the CSV reader");
    }
    const auto parserCleanup = std::unique_ptr<csv_parser, void (*)(csv_parser*)>(&parser, csv_free);
    csv_set_delim(&parser, static_cast<unsigned char>(delimiter_));
    // The cell buffer grows by this much at a time: by the default 128 bytes, a
    // long cell meant thousands of copies of itself wherever realloc cannot grow
    // in place (a megabyte cell took over a minute under the address sanitizer).
    csv_set_blk_size(&parser, kCellBlock);
    csv_set_space_func(&parser, NoSpace);
    csv_set_term_func(&parser, LineEnd);
    handler_ = &handler;
    stopped_ = false;
    failure_ = nullptr;

    Feed(parser, start_);
    start_.clear();
    start_.shrink_to_fit();
    std::string chunk(kChunk, '\0');
    while (!stopped_) {
        const std::size_t got = Fill(chunk);
        if (got == 0) {
            break;
        }
        Feed(parser, std::string_view(chunk.data(), got));
    }
    if (stopped_) {
        return;
    }
    if (parser.quoted != 0) {
        // A line end closes a record whose last cell's quote was closed; in a cell
        // still open it is only more of the cell.
        Feed(parser, "\n");
        if (parser.quoted != 0) {
            throw CsvFormatError("line " + std::to_string(quoteLine_) + ": " + kNoClosingQuote);
        }
    }
    csv_fini(&parser, OnCell, OnRecordEnd, this);
    if (failure_) {
        std::rethrow_exception(failure_);
    }
}

std::uint64_t CountCsvDataRecords(std::FILE* file) {
    std::uint64_t records = 0;
    bool quoted = false;
    bool lineHasText = false;
    std::string chunk(kChunk, '\0');
    std::size_t got = 0;
    while ((got = std::fread(chunk.data(), 1, chunk.size(), file)) > 0) {
        for (std::size_t i = 0; i < got; ++i) {
            const char c = chunk[i];
            if (c == '"') {
                quoted = !quoted;
            } else if (!quoted && (c == '\n' || c == '\r')) {
                records += lineHasText ? 1 : 0;
                lineHasText = false;
                continue;
            }
            lineHasText = true;
        }
    }
    records += lineHasText ? 1 : 0;
    return records > 0 ? records - 1 : 0;
}

}  // namespace calc
