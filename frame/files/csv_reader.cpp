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

// Cells keep their spaces: " 12 " is a text the number reader judges, and a
// pass-through cell must come out as it went in.
int NoSpace(unsigned char) { return 0; }
int LineEnd(unsigned char c) { return c == CSV_CR || c == CSV_LF; }

// The end of the first non-blank line outside quotes, npos if the text holds none.
std::size_t HeaderLineEnd(std::string_view text) {
    bool quoted = false;
    for (std::size_t i = std::min(text.find_first_not_of("\r\n"), text.size()); i < text.size(); ++i) {
        if (text[i] == '"') {
            quoted = !quoted;
        } else if (!quoted && (text[i] == '\n' || text[i] == '\r')) {
            return i;
        }
    }
    return std::string_view::npos;
}

std::string ReadError() { return std::string("cannot read the input: ") + std::strerror(errno); }

}  // namespace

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

bool CsvReader::Open(char delimiter) {
    std::string chunk(kChunk, '\0');
    std::size_t lineEnd = std::string::npos;
    while ((lineEnd = HeaderLineEnd(start_)) == std::string::npos) {
        const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), file_);
        if (got == 0) {
            if (std::ferror(file_)) {
                throw std::runtime_error(ReadError());
            }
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
            const int next = std::fgetc(file_);
            if (next != EOF) {
                start_ += static_cast<char>(next);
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
}

void CsvReader::OnRecordEnd(int, void* self) {
    auto& reader = *static_cast<CsvReader*>(self);
    const std::size_t count = reader.cellCount_;
    reader.cellCount_ = 0;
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

void CsvReader::Parse(csv_parser& parser, std::string_view chunk) {
    if (csv_parse(&parser, chunk.data(), chunk.size(), OnCell, OnRecordEnd, this) != chunk.size()) {
        throw std::runtime_error(std::string("cannot parse the input: ") + csv_strerror(csv_error(&parser)));
    }
    if (failure_) {
        std::rethrow_exception(failure_);
    }
}

void CsvReader::Read(const RecordHandler& handler) {
    csv_parser parser{};
    if (csv_init(&parser, 0) != 0) {
        throw std::runtime_error("cannot start the CSV reader");
    }
    const auto parserCleanup = std::unique_ptr<csv_parser, void (*)(csv_parser*)>(&parser, csv_free);
    csv_set_delim(&parser, static_cast<unsigned char>(delimiter_));
    csv_set_space_func(&parser, NoSpace);
    csv_set_term_func(&parser, LineEnd);
    handler_ = &handler;
    stopped_ = false;
    failure_ = nullptr;

    Parse(parser, start_);
    start_.clear();
    start_.shrink_to_fit();
    std::string chunk(kChunk, '\0');
    while (!stopped_) {
        const std::size_t got = std::fread(chunk.data(), 1, chunk.size(), file_);
        if (got == 0) {
            if (std::ferror(file_)) {
                throw std::runtime_error(ReadError());
            }
            break;
        }
        Parse(parser, std::string_view(chunk.data(), got));
    }
    if (!stopped_) {
        csv_fini(&parser, OnCell, OnRecordEnd, this);
        if (failure_) {
            std::rethrow_exception(failure_);
        }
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
