// SPDX-License-Identifier: GPL-3.0-or-later
// Streaming CSV reading (RFC 4180) on libcsv: quoted cells with delimiters,
// quotes and line breaks inside, CRLF or LF, a UTF-8 byte order mark. Cells
// keep every byte, spaces included; only blank lines are skipped. Memory stays
// within one record: a record longer than kLongestRecord, or a quoted cell whose
// closing quote never comes, is an error naming the line where it started.
#pragma once

#include <cstdint>
#include <cstdio>
#include <exception>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

struct csv_parser;

namespace calc {

// The delimiter a header line uses: the most frequent of ',', ';' and TAB outside
// quotes; ',' when none appears (a one-column file).
char DetectDelimiter(std::string_view headerLine);

// Input that is no CSV this reader accepts; what() starts "line N: ".
class CsvFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Records of a file or stream, with the delimiter given or detected from its
// header line. The handler returns false to stop reading; an exception it throws
// ends the read and reaches the caller of Read.
class CsvReader {
public:
    using RecordHandler = std::function<bool(std::span<const std::string> cells)>;
    // Fills the buffer with what has arrived, at least one byte; 0 at the end.
    using ByteSource = std::function<std::size_t(char* buffer, std::size_t size)>;

    static constexpr std::size_t kLongestRecord = std::size_t{1} << 20;

    explicit CsvReader(ByteSource source) : source_(std::move(source)) {}
    explicit CsvReader(std::FILE* file);

    // Reads the start of the input up to the end of its header line and settles the
    // delimiter (0: detect). Returns false for an empty input.
    bool Open(char delimiter);
    char Delimiter() const { return delimiter_; }
    bool HadByteOrderMark() const { return bom_; }
    bool HeaderEndsInCrLf() const { return crlf_; }

    // Calls the handler for each record, the header first. Throws CsvFormatError,
    // and what the byte source throws when the input cannot be read.
    void Read(const RecordHandler& handler);

    // Inside the handler: the line its record starts on, for messages.
    std::uint64_t RecordLine() const;

private:
    struct LineCount {
        std::uint64_t line = 1;
        bool afterCr = false;
        void See(char c);
    };

    static void OnCell(void* cell, std::size_t size, void* self);
    static void OnRecordEnd(int terminator, void* self);
    void Feed(csv_parser& parser, std::string_view bytes);
    void ParseLine(csv_parser& parser, std::string_view piece);
    std::size_t Fill(std::string& chunk);

    ByteSource source_;
    std::string start_;  // the bytes read by Open, not yet parsed
    char delimiter_ = ',';
    bool bom_ = false;
    bool crlf_ = false;
    const RecordHandler* handler_ = nullptr;
    std::vector<std::string> cells_;
    std::size_t cellCount_ = 0;    // cells_ keeps its strings' capacity between records
    std::size_t recordCells_ = 0;  // of the record the handler holds
    std::size_t recordBytes_ = 0;  // of the record being read, in delivered cells
    std::uint64_t cellsSeen_ = 0;
    LineCount lines_;              // where the parser stands
    std::uint64_t quoteLine_ = 0;  // where the open quoted cell started
    bool stopped_ = false;
    std::exception_ptr failure_;
};

// The number of records after the header, counted cheaply for a progress
// estimate (line ends outside quotes, blank lines left out).
std::uint64_t CountCsvDataRecords(std::FILE* file);

}  // namespace calc
