// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/session/batch_model.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <span>

#include "frame/batch/base_texts.h"
#include "frame/batch/batch_row.h"
#include "frame/files/csv_reader.h"

namespace calc {
namespace {

// The result is a view into the caller's characters, so it is valid only as long as they are. The
// carriage return counts as blank, which lets lines that end in CR LF lose their CR here.
std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    // The last search cannot fail, because a non-blank character was found above. For " ab\r"
    // first is 1 and last is 2, so the length is 2 - 1 + 1 = 2.
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The CSV's header names; none when the file cannot be read (the run says why).
std::vector<std::string> HeaderOf(const std::string& path, char delimiter) {
    std::vector<std::string> header;
    // The deleter closes the file on every way out, an exception from the reader included. The
    // reader is declared later and so is destroyed before the file closes.
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        return header;
    }
    try {
        CsvReader reader(file.get());
        if (reader.Open(delimiter)) {
            // The cells are copied into strings, since a span owns nothing and the header outlives
            // the reader.
            reader.Read([&](std::span<const std::string> cells) {
                header.assign(cells.begin(), cells.end());
                return false;
            });
        }
    } catch (const std::exception&) {
        // An exception may come after the header was filled, so it is emptied: a failed read gives
        // no names.
        header.clear();
    }
    return header;
}

}  // namespace

std::vector<std::string> SweepLines(std::string_view text) {
    std::vector<std::string> sweeps;
    while (!text.empty()) {
        const auto end = text.find('\n');
        if (const std::string_view line = Trimmed(text.substr(0, end)); !line.empty()) {
            sweeps.emplace_back(line);
        }
        // Without a newline, end is npos and end + 1 would wrap to 0, giving the same text again
        // and an endless loop. The last line therefore ends the loop explicitly.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    }
    return sweeps;
}

// The names keep their order, CSV columns before sweeps, and duplicates stay, which is enough for
// the membership tests in StartFromWindowTexts.
std::vector<std::string> FieldsTheRowsSet(const TForm& form, const BatchRequest& request) {
    std::vector<std::string> names;
    if (!request.input.empty() && request.input != "-") {
        names = HeaderOf(request.input, request.delimiter);
    }
    for (const std::string& sweep : request.sweeps) {
        // "x = 1:5:1" gives "x". A sweep without '=' is taken whole, because find then returns
        // npos.
        names.emplace_back(Trimmed(std::string_view(sweep).substr(0, sweep.find('='))));
    }
    std::vector<std::string> keys;
    for (const std::string& name : names) {
        const FieldEntry* entry = FindFieldEntry(form.Fields(), Trimmed(name));
        // A field may be named by its key or as EditN. Both become the key, so later comparisons
        // need only one spelling; a name the form does not know is kept, trimmed.
        keys.emplace_back(entry != nullptr ? entry->key : Trimmed(name));
    }
    return keys;
}

// The input, delimiter, sweeps, decimal separator and presses must be filled in before this call,
// because it reads them. It replaces the request's sets, and its prints only when an input has to
// be written.
void StartFromWindowTexts(const TForm& form, BatchRequest& request) {
    const std::vector<std::string> setByRows = FieldsTheRowsSet(form, request);
    // A field the rows set takes the row's cell, an empty one too, as a run of
    // the output from the command line would: the window's text is not used.
    request.sets.clear();
    for (auto& [edit, text] : BaseTextsUnder(form, request.decimalSeparator)) {
        const FieldEntry* entry = FindFieldEntry(form.Fields(), edit);
        if (entry == nullptr || std::ranges::find(setByRows, entry->key) == setByRows.end()) {
            request.sets.emplace_back(std::move(edit), std::move(text));
        }
    }
    const auto written = [&](const std::vector<std::string>& columns, std::string_view key) {
        return std::ranges::find(setByRows, key) != setByRows.end() ||
               std::ranges::find(columns, key) != columns.end();
    };
    std::vector<std::string> columns;
    for (const FieldEntry& field : form.Fields()) {
        const TEdit& edit = form.Field(field.key);
        if (field.role == FieldRole::Input && edit.Text() != edit.Layout().text && !written(columns, field.key)) {
            columns.emplace_back(field.key);
        }
    }
    // The prints stay as they were, even empty, so the run's own default still applies.
    if (columns.empty()) {
        return;
    }
    // No printed fields meant those the presses write; with columns of its own
    // the run must name them.
    std::vector<std::string> prints = request.prints.empty() ? DefaultPrints(form, request.presses) : request.prints;
    for (std::string& print : prints) {
        const FieldEntry* entry = FindFieldEntry(form.Fields(), print);
        // The test sees the columns added so far as well as the rows' own fields. If the rows set
        // a, input b was changed and the prints are a, b, c, the columns become b, c.
        if (!written(columns, entry != nullptr ? entry->key : std::string_view(print))) {
            columns.push_back(std::move(print));
        }
    }
    request.prints = std::move(columns);
}

}  // namespace calc
