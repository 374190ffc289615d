// SPDX-License-Identifier: GPL-3.0-or-later
// A units table's file: the CSV a batch run reads (for a program with two unit
// slots, the roster `--matchups` reads), so the saved file runs as it stands.
// Reading refuses what those runs refuse, with their messages; an empty cell
// stands for the input's initial text and is read as that text.
#pragma once

#include <string>
#include <vector>

#include "frame/files/csv_writer.h"
#include "frame/form/program_info.h"
#include "frame/table/table_columns.h"
#include "frame/table/unit_row.h"

namespace calc {

struct UnitsFile {
    std::vector<UnitRow> units;
    // Columns the file holds beyond the name and the inputs (notes a batch run
    // passes through), kept and written back in their place after the inputs.
    std::vector<std::string> noteColumns;
    char delimiter = ',';
    std::string lineEnd = "\n";
    bool byteOrderMark = false;

    CsvStyle Style() const { return {delimiter, lineEnd}; }
};

// Throws BatchUsageError (frame/batch/batch_run.h) naming the file, and the
// column or line, for a file the runs would refuse. A file without a `name`
// column (batch files need none) names its units "Unit 1", "Unit 2", ...
UnitsFile ReadUnitsFile(const ProgramInfo& program, const TableColumns& columns, const std::string& path,
                        const std::string& separator);

// The file's bytes: header `name`, the input keys, the notes; one row per unit.
std::string UnitsFileText(const TableColumns& columns, const UnitsFile& file);

// "Unit N" for the first N not taken.
std::string FreeUnitName(const std::vector<UnitRow>& units, const std::string& stem = "Unit");

}  // namespace calc
