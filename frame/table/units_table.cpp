// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/table/units_table.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "frame/files/atomic_file.h"
#include "frame/numbers/fpu.h"

namespace calc {
namespace {

// Keeps the units, their computed rows and, for a program with two unit slots, the matchup matrix
// in step. Edits, additions and deletions each become a TableStep, which Do applies and then
// pushes for undo; Undo and Redo send their steps through the same Apply. Opening or clearing
// replaces the file, drops the undo steps and computes everything anew. Throughout, computed_ has
// one entry per unit in the same order, so whatever inserts or erases a unit must do the same
// there. Extended precision is switched on before rows are computed.
std::vector<std::string> RunnerHeader(const TableColumns& columns) {
    if (!columns.twoSlots) {
        return columns.inputKeys;
    }
    std::vector<std::string> header;
    for (const int slot : {1, 2}) {
        for (const std::string& key : columns.inputKeys) {
            header.push_back(SlotKey(key, slot));
        }
    }
    return header;
}

}  // namespace

// Members are initialised in the order the class declares them: separator_ and columns_ come
// before runner_, which needs both. The separator parameter has been moved from by then, so the
// member is passed on.
UnitsTable::UnitsTable(const ProgramInfo& program, std::string separator, unsigned threads)
    : program_(program), separator_(std::move(separator)), columns_(TableColumnsOf(program)),
      runner_(std::make_unique<TableRunner>(program, RunnerHeader(columns_), separator_)) {
    UseExtendedPrecision();
    if (columns_.twoSlots) {
        matrix_ = std::make_unique<MatchupMatrix>(program, columns_, separator_, threads);
    }
    // There are no rows yet, but this call also builds the column names, so an empty table already
    // has its headings.
    ComputeAll();
}

UnitsTable::~UnitsTable() = default;

std::size_t UnitsTable::ColumnCount() const { return columnNames_.size(); }

// With 2 inputs, 1 note and 1 result, column 0 is the name, 1 and 2 are inputs, 3 the note, 4 the
// result and 5 the error. An index past the last column also counts as Error, while ColumnName
// throws for it.
ColumnKind UnitsTable::KindOf(std::size_t column) const {
    const std::size_t inputs = columns_.inputKeys.size();
    const std::size_t notes = file_.noteColumns.size();
    const std::size_t results = columns_.resultKeys.size();
    if (column == 0) {
        return ColumnKind::Name;
    }
    if (column <= inputs) {
        return ColumnKind::Input;
    }
    if (column <= inputs + notes) {
        return ColumnKind::Note;
    }
    return column <= inputs + notes + results ? ColumnKind::Result : ColumnKind::Error;
}

const std::string& UnitsTable::ColumnName(std::size_t column) const { return columnNames_.at(column); }

bool UnitsTable::IsEditable(std::size_t column) const {
    const ColumnKind kind = KindOf(column);
    return kind == ColumnKind::Name || kind == ColumnKind::Input || kind == ColumnKind::Note;
}

bool UnitsTable::AlignsRight(std::size_t column) const {
    const ColumnKind kind = KindOf(column);
    return kind == ColumnKind::Input || kind == ColumnKind::Result;
}

// The reference points into the table's own storage, so copy the text before an edit, an undo or
// an open. A row out of range throws.
const std::string& UnitsTable::Cell(std::size_t row, std::size_t column) const {
    const UnitRow& unit = Unit(row);
    const std::size_t inputs = columns_.inputKeys.size();
    const std::size_t notes = file_.noteColumns.size();
    switch (KindOf(column)) {
        case ColumnKind::Name: return unit.name;
        case ColumnKind::Input: return unit.texts.at(column - 1);
        case ColumnKind::Note: return unit.notes.at(column - 1 - inputs);
        case ColumnKind::Result: return computed_.at(row).results.at(column - 1 - inputs - notes);
        case ColumnKind::Error: break;
    }
    return computed_.at(row).error;
}

// All changes are made to a copy of the row, so a refusal leaves the table and the undo steps
// untouched. A value that can't be computed is no ground for refusal; it shows as the row's error.
std::string UnitsTable::SetCell(std::size_t row, std::size_t column, const std::string& text) {
    if (!IsEditable(column)) {
        return "'" + ColumnName(column) + "' is a result; the row computes it";
    }
    UnitRow after = Unit(row);
    const std::size_t inputs = columns_.inputKeys.size();
    switch (KindOf(column)) {
        case ColumnKind::Name:
            if (text.empty()) {
                return "a unit needs a name";
            }
            // The row itself is skipped, so typing its present name again isn't taken for a clash
            // and ends as no change.
            for (std::size_t other = 0; other < RowCount(); ++other) {
                if (other != row && Unit(other).name == text) {
                    return "the name '" + text + "' is taken by row " + std::to_string(other + 1);
                }
            }
            after.name = text;
            break;
        case ColumnKind::Input:
            // Clearing a cell that already holds its initial text therefore changes nothing and
            // leaves no undo step.
            after.texts[column - 1] = text.empty() ? columns_.initialTexts[column - 1] : text;
            break;
        default: after.notes[column - 1 - inputs] = text; break;
    }
    if (after == Unit(row)) {
        return {};
    }
    // The step keeps the whole row before and after the edit, which is enough to go either way.
    Do({"Edit " + ColumnName(column), {{row, Unit(row), std::move(after)}}});
    return {};
}

std::size_t UnitsTable::Add(std::optional<UnitRow> unit) {
    if (!unit) {
        unit = UnitRow{UniqueName("Unit"), columns_.initialTexts, {}};
    }
    // A unit from a window brings no notes. This gives it one empty note per note column, which
    // Cell and the saved file rely on; surplus notes are cut off.
    unit->notes.resize(file_.noteColumns.size());
    const bool taken = std::ranges::any_of(file_.units, [&](const UnitRow& u) { return u.name == unit->name; });
    if (unit->name.empty() || taken) {
        // A unit without a name becomes Unit 1 or the next free number; a second A becomes A 1.
        unit->name = UniqueName(unit->name.empty() ? "Unit" : unit->name);
    }
    const std::size_t row = RowCount();
    Do({"Add unit", {{row, std::nullopt, std::move(*unit)}}});
    return row;
}

std::size_t UnitsTable::Duplicate(std::size_t row) {
    // A copy of the row, not a reference, because applying the step inserts into the vector that
    // holds it.
    UnitRow copy = Unit(row);
    copy.name = UniqueName(copy.name + " copy");
    Do({"Duplicate unit", {{row + 1, std::nullopt, std::move(copy)}}});
    return row + 1;
}

void UnitsTable::Delete(std::vector<std::size_t> rows) {
    std::ranges::sort(rows, std::greater<>());
    // Erases only neighbours that are equal, so it needs the sort above: rows 2, 0, 2 become 2, 2,
    // 0 and then 2, 0.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.empty()) {
        return;
    }
    TableStep step{rows.size() == 1 ? "Delete unit" : "Delete " + std::to_string(rows.size()) + " units", {}};
    for (const std::size_t row : rows) {  // from the last, so that each position still holds
        // A row out of range throws here, before Do has changed anything.
        step.changes.push_back({row, Unit(row), std::nullopt});
    }
    Do(std::move(step));
}

bool UnitsTable::Undo() {
    const std::optional<TableStep> step = undo_.Undo();
    if (step) {
        // Apply only runs a step forward, so the undo stack must hand it over already reversed,
        // with its changes in an order where each position fits.
        Apply(*step);
    }
    return step.has_value();
}

bool UnitsTable::Redo() {
    const std::optional<TableStep> step = undo_.Redo();
    if (step) {
        Apply(*step);
    }
    return step.has_value();
}

void UnitsTable::Open(const std::string& path) {
    UseExtendedPrecision();
    // Comes before every other assignment: if reading throws, the units, path, modified mark and
    // undo steps are still the old ones.
    file_ = ReadUnitsFile(program_, columns_, path, separator_);
    path_ = path;
    modified_ = false;
    undo_.Clear();
    ComputeAll();
}

void UnitsTable::Clear() {
    // Also puts the delimiter, line end and byte order mark back to their defaults, so nothing of
    // the last file's format stays.
    file_ = UnitsFile{};
    path_.clear();
    modified_ = false;
    undo_.Clear();
    ComputeAll();
}

std::string UnitsTable::SeparatorOfFailures() const {
    if (computed_.empty()) {
        // Needed because front() below must not be called on an empty list.
        return {};
    }
    // Empty if the first row ran or failed for another reason, and then the result is empty
    // whatever the others say. Two rows with a point give a point; a point and an empty text give
    // empty.
    const std::string& first = computed_.front().otherSeparator;
    const bool all = std::ranges::all_of(computed_, [&first](const Computed& c) { return c.otherSeparator == first; });
    return all ? first : std::string();
}

std::string UnitsTable::OpenedSummary() const {
    if (const std::string other = SeparatorOfFailures(); !other.empty()) {
        return "Every unit failed: its numbers are written with '" + other + "', and this window reads '" + separator_ +
               "'";
    }
    return std::to_string(RowCount()) + (RowCount() == 1 ? " unit" : " units");
}

void UnitsTable::Save(const std::string& path) {
    // If the write throws, the path and the modified mark stay as they were. The undo steps
    // survive a save.
    WriteFileAtomically(path, FileText());
    path_ = path;
    modified_ = false;
}

FieldSnapshot UnitsTable::WindowTexts(std::size_t row, int slot) const {
    FieldSnapshot texts;
    const UnitRow& unit = Unit(row);
    for (std::size_t k = 0; k < columns_.inputKeys.size(); ++k) {
        // Slot 0 stands for a program without slots, where the key is used as it is.
        texts.emplace_back(SlotKey(columns_.inputKeys[k], columns_.twoSlots ? slot : 0), unit.texts[k]);
    }
    return texts;
}

std::size_t UnitsTable::AddFromWindow(const TForm& window, int slot) {
    UnitRow unit{UniqueName("Unit"), {}, {}};
    for (const std::string& key : columns_.inputKeys) {
        // The texts are collected in the order of inputKeys, the order in which every row stores
        // them.
        unit.texts.push_back(window.Field(SlotKey(key, columns_.twoSlots ? slot : 0)).Text());
    }
    return Add(std::move(unit));
}

FieldSnapshot UnitsTable::BattleTexts(std::size_t row, std::size_t column) const {
    FieldSnapshot texts = WindowTexts(row, 1);
    const FieldSnapshot second = WindowTexts(column, 2);
    texts.insert(texts.end(), second.begin(), second.end());
    return texts;
}

std::string UnitsTable::MatrixCsv() const {
    if (!matrix_) {
        throw std::logic_error("this program's units fight no matchups");
    }
    return (file_.byteOrderMark ? "\xEF\xBB\xBF" : "") + matrix_->Csv(file_.units, file_.Style());
}

void UnitsTable::Do(TableStep step) {
    // Applied before the push, since the push moves the step away. If applying throws, no step is
    // recorded.
    Apply(step);
    undo_.Push(std::move(step));
}

// A change with both rows replaces, one with only an after inserts, and the remaining case erases.
// Changes run in order, and each position counts in the table as the changes before it left it.
void UnitsTable::Apply(const TableStep& step) {
    UseExtendedPrecision();
    for (const RowChange& change : step.changes) {
        const auto at = static_cast<std::ptrdiff_t>(change.position);
        if (change.before && change.after) {
            // Compared before the row is overwritten. A new name or note alone doesn't touch the
            // results, so neither the row nor the matrix is computed again.
            const bool inputsChanged = file_.units[change.position].texts != change.after->texts;
            file_.units[change.position] = *change.after;
            if (inputsChanged) {
                ComputeRow(change.position);
                if (matrix_) {
                    matrix_->Recompute(file_.units, change.position);
                }
            }
        } else if (change.after) {
            file_.units.insert(file_.units.begin() + at, *change.after);
            // Makes room at the same index first; ComputeRow writes into this entry and would
            // otherwise overwrite that of the next unit.
            computed_.insert(computed_.begin() + at, Computed{});
            ComputeRow(change.position);
            if (matrix_) {
                matrix_->Insert(file_.units, change.position);
            }
        } else {
            file_.units.erase(file_.units.begin() + at);
            computed_.erase(computed_.begin() + at);
            if (matrix_) {
                matrix_->Erase(change.position);
            }
        }
    }
    // Set for undo and redo as well, so undoing back to the saved state still counts as modified.
    modified_ = true;
}

void UnitsTable::ComputeRow(std::size_t row) {
    Computed& computed = computed_[row];
    const std::vector<std::string>& texts = file_.units[row].texts;
    if (columns_.twoSlots) {
        // RunnerHeader lists all keys of slot 1 and then all of slot 2, so the unit's texts are
        // put in twice, one full set after the other.
        rowCells_ = texts;
        rowCells_.insert(rowCells_.end(), texts.begin(), texts.end());
        runner_->Run(rowCells_, computed.results, computed.error);
        computed.results.clear();  // a unit against itself decides nothing; only its error counts
    } else {
        runner_->Run(texts, computed.results, computed.error);
    }
    // Asked right after this row's own run, before the runner goes on to another row.
    computed.otherSeparator = computed.error.empty() ? std::string() : runner_->SeparatorOfFailure();
}

void UnitsTable::ComputeAll() {
    // The order of these appends must match the ranges KindOf works with. Note columns come from
    // the file, so the names are rebuilt whenever the file is replaced.
    columnNames_.assign(1, kNameColumn);
    columnNames_.insert(columnNames_.end(), columns_.inputKeys.begin(), columns_.inputKeys.end());
    columnNames_.insert(columnNames_.end(), file_.noteColumns.begin(), file_.noteColumns.end());
    columnNames_.insert(columnNames_.end(), columns_.resultKeys.begin(), columns_.resultKeys.end());
    columnNames_.emplace_back("error");
    // Sized before the loop, because ComputeRow writes to its entry by index.
    computed_.assign(RowCount(), Computed{});
    for (std::size_t row = 0; row < RowCount(); ++row) {
        ComputeRow(row);
    }
    if (matrix_) {
        matrix_->Reset(file_.units);
    }
}

std::string UnitsTable::UniqueName(const std::string& stem) const {
    // A free stem is used as it is, so the first copy of A is A copy and the next A copy 1. The
    // stem Unit always gets a number, even in an empty table.
    if (std::ranges::none_of(file_.units, [&stem](const UnitRow& u) { return u.name == stem; }) && stem != "Unit") {
        return stem;
    }
    return FreeUnitName(file_.units, stem);
}

}  // namespace calc
