// SPDX-License-Identifier: GPL-3.0-or-later
// A units table: one unit per row, its inputs beside its results, each row
// computed as a batch row is, so its digits are the window's. Edits, added and
// deleted units go through undo; a program with two unit slots also keeps the
// matrix of every unit against every other up to date, recomputing only the
// edited unit's row and column. Storage order is the file's; sorting and
// filtering are views of it (row_order.h). Both views show this model.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "frame/form/field_snapshot.h"
#include "frame/form/program_info.h"
#include "frame/table/matchup_matrix.h"
#include "frame/table/table_columns.h"
#include "frame/table/table_runner.h"
#include "frame/table/table_undo.h"
#include "frame/table/units_file.h"

namespace calc {

enum class ColumnKind { Name, Input, Note, Result, Error };

class UnitsTable {
public:
    // separator: the decimal separator the window's form reads and writes with.
    // threads: for the matrix (0: one per core).
    explicit UnitsTable(const ProgramInfo& program, std::string separator = ".", unsigned threads = 0);
    ~UnitsTable();
    UnitsTable(const UnitsTable&) = delete;
    UnitsTable& operator=(const UnitsTable&) = delete;

    const ProgramInfo& Program() const { return program_; }
    const TableColumns& Columns() const { return columns_; }
    const std::string& Separator() const { return separator_; }

    // The shown columns: name, inputs, notes, results, error.
    std::size_t ColumnCount() const;
    ColumnKind KindOf(std::size_t column) const;
    const std::string& ColumnName(std::size_t column) const;
    bool IsEditable(std::size_t column) const;
    // Inputs and results hold numbers: every view aligns them right, so their digits line up.
    bool AlignsRight(std::size_t column) const;

    std::size_t RowCount() const { return file_.units.size(); }
    const UnitRow& Unit(std::size_t row) const { return file_.units.at(row); }
    const std::string& Cell(std::size_t row, std::size_t column) const;
    // Why the row failed, as the error box says it; empty when it ran.
    const std::string& Error(std::size_t row) const { return computed_.at(row).error; }
    const std::vector<std::string>& Results(std::size_t row) const { return computed_.at(row).results; }

    // An edit of a name, input or note cell. An empty input stands for its initial
    // text. Returns why it was refused (a result column, a name another unit has,
    // an empty name), empty when done or when nothing changed.
    std::string SetCell(std::size_t row, std::size_t column, const std::string& text);
    // A unit at the end (the initial texts under a free name when none is given);
    // returns its row.
    std::size_t Add(std::optional<UnitRow> unit = std::nullopt);
    // A copy right below, named "NAME copy" (with a number when taken); returns its row.
    std::size_t Duplicate(std::size_t row);
    // Deletes the rows (any order, each once); one undo step.
    void Delete(std::vector<std::size_t> rows);

    bool CanUndo() const { return undo_.CanUndo(); }
    bool CanRedo() const { return undo_.CanRedo(); }
    const std::string& UndoLabel() const { return undo_.UndoLabel(); }
    const std::string& RedoLabel() const { return undo_.RedoLabel(); }
    bool Undo();
    bool Redo();

    // Replaces the whole table with a file's units (throws BatchUsageError, the
    // table then stays as it was); clears undo.
    void Open(const std::string& path);
    // No units, no file, no undo: a new table.
    void Clear();
    // When every unit failed only because its numbers are written with another
    // decimal separator than the table reads: that separator ("." under ","), else
    // empty. The file is read as the window reads; this says why nothing ran.
    std::string SeparatorOfFailures() const;
    // What a window says once a file is open: how many units, or why none ran.
    std::string OpenedSummary() const;
    // Writes the file atomically (throws FileWriteError); the path becomes the table's.
    void Save(const std::string& path);
    const std::string& Path() const { return path_; }
    bool IsModified() const { return modified_; }
    std::string FileText() const { return UnitsFileText(columns_, file_); }
    const UnitsFile& File() const { return file_; }

    // The texts "Send to window" sets: each input by its field key, in slot 1 or 2
    // for a program with two unit slots (slot is not used otherwise).
    FieldSnapshot WindowTexts(std::size_t row, int slot = 1) const;
    // "Add to table": a new unit from a window's texts (slot 1 or 2); returns its row.
    std::size_t AddFromWindow(const TForm& window, int slot = 1);

    // Every unit against every other; null for a program without two unit slots.
    const MatchupMatrix* Matrix() const { return matrix_.get(); }
    // The battle of a matrix cell as window texts: unit1 = row unit, unit2 = column unit.
    FieldSnapshot BattleTexts(std::size_t row, std::size_t column) const;
    // The matrix as `--matchups` writes it for the saved file.
    std::string MatrixCsv() const;

private:
    struct Computed {
        std::vector<std::string> results;
        std::string error;
        std::string otherSeparator;  // the runner's SeparatorOfFailure
    };
    void Apply(const TableStep& step);
    void Do(TableStep step);
    void ComputeRow(std::size_t row);
    void ComputeAll();
    std::string UniqueName(const std::string& stem) const;

    const ProgramInfo program_;  // a copy: callers may pass a temporary
    std::string separator_;
    TableColumns columns_;
    std::vector<std::string> columnNames_;
    std::unique_ptr<TableRunner> runner_;
    std::unique_ptr<MatchupMatrix> matrix_;
    UnitsFile file_;
    std::vector<Computed> computed_;
    std::vector<std::string> rowCells_;  // a two-slot row's check: the unit against itself
    TableUndo undo_;
    std::string path_;
    bool modified_ = false;
};

}  // namespace calc
