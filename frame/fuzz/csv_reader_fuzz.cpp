// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes are CSV records or an error naming a line: never a crash, a hang or
// a record past the cap, and the same answer however the reads cut the input
// (a pipe delivers it in pieces of any size).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/files/csv_reader.h"
#include "frame/fuzz/output_lines.h"

namespace {

using calc::CsvReader;
using calc::fuzz::Require;

struct Outcome {
    std::vector<std::vector<std::string>> records;
    std::string error;

    bool operator==(const Outcome&) const = default;
};

Outcome ReadInPieces(std::string_view text, char delimiter, std::size_t piece) {
    std::size_t at = 0;
    CsvReader reader([&](char* buffer, std::size_t size) {
        const std::size_t got = std::min({size, piece, text.size() - at});
        std::copy_n(text.data() + at, got, buffer);
        at += got;
        return got;
    });
    Outcome outcome;
    try {
        if (reader.Open(delimiter)) {
            reader.Read([&outcome](std::span<const std::string> cells) {
                std::size_t bytes = 0;
                for (const std::string& cell : cells) {
                    bytes += cell.size() + 1;
                }
                Require(bytes <= CsvReader::kLongestRecord + (std::size_t{1} << 16));
                outcome.records.emplace_back(cells.begin(), cells.end());
                return true;
            });
        }
    } catch (const calc::CsvFormatError& error) {
        outcome.error = error.what();
        Require(outcome.error.starts_with("line "));
    }
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte picks the delimiter (0: detected) and a read size.
    constexpr char kDelimiters[] = {0, ',', ';', '\t'};
    const char delimiter = kDelimiters[data[0] % 4];
    const std::size_t piece = data[0] / 4 % 13 + 1;
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    Require(ReadInPieces(text, delimiter, piece) == ReadInPieces(text, delimiter, text.size() + 1));
    return 0;
}
