// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/table/units_file.h"

#include <algorithm>
#include <system_error>

#include "frame/batch/batch_row.h"
#include "frame/batch/batch_run.h"
#include "frame/batch/roster.h"
#include "frame/files/atomic_file.h"
#include "frame/files/csv_reader.h"

namespace calc {
namespace {

// Reads a units CSV into rows and turns such rows back into CSV text. ReadUnitsFile takes the
// roster reader for a program with two unit slots and the batch reader otherwise; both work with a
// form set to the caller's decimal separator and replace empty inputs by initial texts. The batch
// reader has the header checked first, then uses it to sort the cells of each later row into name,
// inputs and notes. Writing uses a fixed column order, so a file may come back with its columns
// moved, but with its delimiter, line ends and byte order mark kept.
std::unique_ptr<TForm> FormUnder(const ProgramInfo& program, const std::string& separator) {
    std::unique_ptr<TForm> form = program.createForm();
    form->Settings().decimalSeparator = separator;
    return form;
}

// Texts and initialTexts share one index per input key, so a unit must not hold more texts than
// there are keys. Afterwards an empty cell can't be told from one where the initial text was
// typed, and saving writes that text out.
void FillEmpty(const TableColumns& columns, UnitRow& unit) {
    for (std::size_t k = 0; k < unit.texts.size(); ++k) {
        if (unit.texts[k].empty()) {
            unit.texts[k] = columns.initialTexts[k];
        }
    }
}

// A roster, as `--matchups` reads it.
UnitsFile ReadRosterFile(const ProgramInfo& program, const TableColumns& columns, const std::string& path,
                         const std::string& separator) {
    const Roster roster = ReadRoster(*FormUnder(program, separator), path, 0);
    UnitsFile file;
    file.delimiter = roster.delimiter;
    file.lineEnd = roster.lineEnd;
    file.byteOrderMark = roster.byteOrderMark;
    for (std::size_t u = 0; u < roster.names.size(); ++u) {
        // The texts are taken over by position, so they must already stand in the order of
        // columns.inputKeys. A roster unit gets no notes, in line with noteColumns staying empty
        // here.
        UnitRow unit{roster.names[u], roster.texts[u], {}};
        FillEmpty(columns, unit);
        file.units.push_back(std::move(unit));
    }
    return file;
}

// Where each header column goes: the name, an input (its index), a note (its index).
struct ColumnPlace {
    enum Kind { Name, Input, Note } kind;
    // Stays 0 and unread for the name column.
    std::size_t index = 0;
};

// Also appends each note's heading to file.noteColumns. With the inputs number and factor, the
// header name,factor,note,number gives Name, Input 1, Note 0, Input 0.
std::vector<ColumnPlace> PlaceColumns(const TForm& form, const TableColumns& columns,
                                      std::span<const std::string> header, UnitsFile& file) {
    std::vector<ColumnPlace> places;
    for (const std::string& cell : header) {
        // The heading is matched by the key the form gives the field it finds, not by its own
        // spelling. A heading without a field, or with a field that is no input of the table,
        // becomes a note.
        const TEdit* field = form.FindField(cell);
        const auto input =
            field == nullptr ? columns.inputKeys.end() : std::ranges::find(columns.inputKeys, form.KeyOf(*field));
        // Only the first name column names the units; a further one would be placed as an input or
        // a note.
        const bool named = std::ranges::any_of(places, [](const ColumnPlace& p) { return p.kind == ColumnPlace::Name; });
        if (cell == kNameColumn && !named) {
            places.push_back({ColumnPlace::Name});
        } else if (input != columns.inputKeys.end()) {
            places.push_back({ColumnPlace::Input, static_cast<std::size_t>(input - columns.inputKeys.begin())});
        } else {
            // The size before the append is the index the new note will have, so this line must
            // come before the next.
            places.push_back({ColumnPlace::Note, file.noteColumns.size()});
            file.noteColumns.push_back(cell);
        }
    }
    return places;
}

// A batch file, as `--batch` reads it.
UnitsFile ReadBatchFile(const ProgramInfo& program, const TableColumns& columns, const std::string& path,
                        const std::string& separator) {
    const std::unique_ptr<TForm> form = FormUnder(program, separator);
    // Used only to bind the header, so that wrong columns are refused as in a batch run; no row is
    // computed here.
    BatchRow check(*form, {kTablePress}, {});
    const std::unique_ptr<InputFile> input = OpenBatchInput(path, -1);
    CsvReader reader([&](char* buffer, std::size_t size) {
        try {
            return input->Read(buffer, size);
        } catch (const std::system_error& error) {
            // Translated here because the path is known here. A system_error is also a
            // runtime_error, so the last handler below would otherwise pass it on without the
            // file's name.
            throw BatchUsageError("cannot read '" + path + "': " + SystemErrorText(error.code().value()));
        }
    });
    UnitsFile file;
    try {
        if (!reader.Open(0)) {
            throw BatchUsageError("'" + path + "' is empty: its first row must name the fields");
        }
        file.delimiter = reader.Delimiter();
        file.lineEnd = reader.HeaderEndsInCrLf() ? "\r\n" : "\n";
        file.byteOrderMark = reader.HadByteOrderMark();
        std::vector<ColumnPlace> places;
        reader.Read([&](std::span<const std::string> cells) {
            // No places yet means that this record is the header.
            if (places.empty()) {
                try {
                    check.BindColumns(cells);
                } catch (const std::invalid_argument& error) {
                    throw BatchUsageError("'" + path + "' " + error.what());
                }
                places = PlaceColumns(*form, columns, cells, file);
                return true;
            }
            // As a batch row: too few cells fail it, extra cells must be empty.
            const auto extra = cells.begin() + static_cast<std::ptrdiff_t>(std::min(cells.size(), places.size()));
            // With a header of 3, a row of 5 cells passes if the last two are empty, and a row of
            // 2 is refused. The start of the extra cells is clamped to the row's end, so a short
            // row has none.
            const bool extraFilled =
                std::any_of(extra, cells.end(), [](const std::string& cell) { return !cell.empty(); });
            if (cells.size() < places.size() || extraFilled) {
                throw BatchUsageError("'" + path + "' line " + std::to_string(reader.RecordLine()) + ": the row has " +
                                      std::to_string(cells.size()) + " cells, the header " +
                                      std::to_string(places.size()));
            }
            // Sized for all inputs, not just those in the header. An input without a column stays
            // empty and then gets its initial text from FillEmpty.
            UnitRow unit{{}, std::vector<std::string>(columns.inputKeys.size()),
                         std::vector<std::string>(file.noteColumns.size())};
            for (std::size_t i = 0; i < places.size(); ++i) {
                const ColumnPlace& place = places[i];
                (place.kind == ColumnPlace::Name    ? unit.name
                 : place.kind == ColumnPlace::Input ? unit.texts[place.index]
                                                    : unit.notes[place.index]) = cells[i];
            }
            FillEmpty(columns, unit);
            file.units.push_back(std::move(unit));
            return true;
        });
    } catch (const CsvFormatError& error) {
        throw BatchUsageError("'" + path + "' " + error.what());
    } catch (const BatchUsageError&) {
        // These messages already name the file, so they pass on unchanged.
        throw;
    } catch (const std::runtime_error& error) {
        throw BatchUsageError(error.what());
    }
    // Done after the last row, so that a made-up name avoids names further down. If the first unit
    // has no name and the second is Unit 1, the first becomes Unit 2. Each name is stored at once,
    // so the next search sees it.
    for (UnitRow& unit : file.units) {
        if (unit.name.empty()) {
            unit.name = FreeUnitName(file.units);
        }
    }
    return file;
}

}  // namespace

UnitsFile ReadUnitsFile(const ProgramInfo& program, const TableColumns& columns, const std::string& path,
                        const std::string& separator) {
    return columns.twoSlots ? ReadRosterFile(program, columns, path, separator)
                            : ReadBatchFile(program, columns, path, separator);
}

std::string UnitsFileText(const TableColumns& columns, const UnitsFile& file) {
    std::string text = file.byteOrderMark ? "\xEF\xBB\xBF" : "";
    const CsvStyle style = file.Style();
    std::vector<std::string> record{kNameColumn};
    record.insert(record.end(), columns.inputKeys.begin(), columns.inputKeys.end());
    record.insert(record.end(), file.noteColumns.begin(), file.noteColumns.end());
    AppendCsvRecord(text, record, style);
    for (const UnitRow& unit : file.units) {
        // Starts the record afresh with one cell. For the row to match the header, a unit needs
        // one text per input key and one note per note column.
        record.assign(1, unit.name);
        record.insert(record.end(), unit.texts.begin(), unit.texts.end());
        record.insert(record.end(), unit.notes.begin(), unit.notes.end());
        AppendCsvRecord(text, record, style);
    }
    return text;
}

// Counts up from 1 and takes the first gap: beside Unit 1 and Unit 3 it returns Unit 2. The bare
// stem is not tried. The search ends after at most one try more than there are units.
std::string FreeUnitName(const std::vector<UnitRow>& units, const std::string& stem) {
    for (std::size_t n = 1;; ++n) {
        std::string name = stem + " " + std::to_string(n);
        if (std::ranges::none_of(units, [&name](const UnitRow& unit) { return unit.name == name; })) {
            return name;
        }
    }
}

}  // namespace calc
