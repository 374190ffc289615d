// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/batch/roster.h"

#include <algorithm>
#include <cstdint>
#include <system_error>

#include "frame/batch/batch_run.h"
#include "frame/files/atomic_file.h"
#include "frame/files/csv_reader.h"

namespace calc {
namespace {

// Reads a roster CSV into the names, input texts and CSV style that the matchup run works from.
// ReadRoster opens the input and hands the first record to HeaderReader, which maps each column to
// a unit key or to the name; the records after it are checked and stored through that mapping.
// Problems with the header, a row or the reading are reported as BatchUsageError, so a bad roster
// stops the run before any pair is computed.
constexpr std::string_view kSlot1 = "unit1.";
constexpr std::string_view kSlot2 = "unit2.";
constexpr std::string_view kNameColumn = "name";

// What a header column names: a unit key's index, the name column, or a problem.
class HeaderReader {
public:
    // keys_ must not change after this, since entries_ points into its strings. form and path are
    // held by reference and must outlive the reader.
    HeaderReader(const TForm& form, const std::string& path) : form_(form), path_(path), keys_(UnitKeys(form)) {
        for (const std::string& key : keys_) {
            entries_.push_back(FieldEntry{key, key, FieldRole::Input});
        }
    }

    // The unit key index per column; the name column is kName.
    std::vector<std::size_t> Read(std::span<const std::string> header, Roster& roster) const {
        std::vector<std::size_t> columns;
        for (std::size_t i = 0; i < header.size(); ++i) {
            const std::string& cell = header[i];
            const auto key = std::ranges::find(keys_, cell);
            // Tested before the keys, so a "name" cell is the name column whatever keys the form
            // has.
            if (cell == kNameColumn) {
                columns.push_back(kName);
            } else if (key != keys_.end()) {
                columns.push_back(static_cast<std::size_t>(key - keys_.begin()));
            } else {
                throw BatchUsageError(Where(i) + Unknown(cell));
            }
            // Looks only at the columns before this one; the message counts from 1, so a repeat of
            // the first column is "named by column 1 too".
            const auto earlier = std::ranges::find(header.begin(), header.begin() + static_cast<std::ptrdiff_t>(i), cell);
            if (earlier != header.begin() + static_cast<std::ptrdiff_t>(i)) {
                throw BatchUsageError(Where(i) + "'" + cell + "' is named by column " +
                                      std::to_string(earlier - header.begin() + 1) + " too");
            }
        }
        // All of the form's unit keys in their own order, not just those in the header, so the
        // header may order or omit key columns freely.
        roster.keys = keys_;
        if (std::ranges::find(columns, kName) == columns.end()) {
            throw BatchUsageError("'" + path_ + "' has no 'name' column; its header must name each unit's name and inputs");
        }
        return columns;
    }

    // Cannot be a real index into keys_, but must be tested for before a column's value is used as
    // one.
    static constexpr std::size_t kName = SIZE_MAX;

private:
    std::string Where(std::size_t column) const {
        return "'" + path_ + "' header column " + std::to_string(column + 1) + ": ";
    }

    // A result of a unit, or a name near a unit key.
    std::string Unknown(const std::string& cell) const {
        // Unit keys carry no slot, so slot 1 stands in for both when asking whether the form knows
        // the name as something other than a unit input.
        const std::string slotted = std::string(kSlot1) + cell;
        if (form_.FindField(slotted) != nullptr || FindDerivedResult(form_, slotted) != nullptr) {
            return "'" + cell + "' is a result; a unit gives inputs only";
        }
        if (cell.starts_with(kSlot1) || cell.starts_with(kSlot2)) {
            // Both prefixes have the same length, so kSlot1's size cuts out either one.
            return "'" + cell + "': a unit's keys go without '" + cell.substr(0, kSlot1.size()) + "'";
        }
        return UnknownFieldMessage(entries_, cell);
    }

    const TForm& form_;
    const std::string& path_;
    std::vector<std::string> keys_;
    std::vector<FieldEntry> entries_;  // views into keys_
};

}  // namespace

Roster ReadRoster(const TForm& form, const std::string& path, char delimiter, int stopFd) {
    const std::unique_ptr<InputFile> input = OpenBatchInput(path, stopFd);
    CsvReader reader([&](char* buffer, std::size_t size) {
        try {
            return input->Read(buffer, size);
        } catch (const std::system_error& error) {
            // Translated here, where the path is at hand to go into the message.
            throw BatchUsageError("cannot read '" + path + "': " + SystemErrorText(error.code().value()));
        }
    });
    Roster roster;
    try {
        if (!reader.Open(delimiter)) {
            throw BatchUsageError("'" + path + "' is empty: its first row must name the units' columns");
        }
        // The delimiter, line end and byte order mark are kept because the matchup table is
        // written in the roster's own style.
        roster.delimiter = reader.Delimiter();
        roster.lineEnd = reader.HeaderEndsInCrLf() ? "\r\n" : "\n";
        roster.byteOrderMark = reader.HadByteOrderMark();
        const HeaderReader header(form, path);
        std::vector<std::size_t> columns;
        std::vector<std::uint64_t> lines;  // where each unit stands, for messages
        reader.Read([&](std::span<const std::string> cells) {
            // Empty only until the header is read: a header that passes has at least the name
            // column.
            if (columns.empty()) {
                columns = header.Read(cells, roster);
                return true;
            }
            const std::string where = "'" + path + "' line " + std::to_string(reader.RecordLine()) + ": ";
            // Must come before the loop, which indexes columns by cell position.
            if (cells.size() != columns.size()) {
                throw BatchUsageError(where + "the row has " + std::to_string(cells.size()) + " cells, the header " +
                                      std::to_string(columns.size()));
            }
            std::string name;
            // Sized to all keys, since the matchup run copies each unit's texts into a slot of
            // that width. A key without a column keeps an empty text.
            std::vector<std::string> texts(roster.keys.size());
            for (std::size_t i = 0; i < cells.size(); ++i) {
                if (cells[i].empty()) {
                    throw BatchUsageError(where + "the cell for '" +
                                          (columns[i] == HeaderReader::kName ? std::string(kNameColumn)
                                                                             : roster.keys[columns[i]]) +
                                          "' is empty");
                }
                (columns[i] == HeaderReader::kName ? name : texts[columns[i]]) = cells[i];
            }
            // Names must be unique, as they are what identifies a unit in the result rows.
            if (const auto same = std::ranges::find(roster.names, name); same != roster.names.end()) {
                throw BatchUsageError(where + "the name '" + name + "' is on line " +
                                      std::to_string(lines[static_cast<std::size_t>(same - roster.names.begin())]) +
                                      " too");
            }
            // lines, names and texts grow together, so one index means the same unit in all three.
            lines.push_back(reader.RecordLine());
            roster.names.push_back(std::move(name));
            roster.texts.push_back(std::move(texts));
            return true;
        });
    } catch (const CsvFormatError& error) {
        throw BatchUsageError("'" + path + "' " + error.what());
    } catch (const std::runtime_error& error) {  // the input failed midway: still nothing ran
        // BatchUsageError is a std::logic_error by inheritance, so those thrown above pass this
        // handler with their message unchanged.
        throw BatchUsageError(error.what());
    }
    // A header without units is accepted; with fewer than two names the matchup run has zero
    // pairs.
    return roster;
}

}  // namespace calc
