// SPDX-License-Identifier: GPL-3.0-or-later
// Which shown results still belong to the inputs beside them. After typing, an
// undo, an open or a failed press a result may be left from other inputs: the
// views grey it with a note naming the press that brings it up to date, and
// copying leaves it empty, as saving does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/form/program_info.h"

namespace calc {

class ResultFreshness {
public:
    struct Stale {
        std::string edit;  // EditN
        std::string note;  // "Out of date: press Calculate to update"
    };

    // Looks again after the form's texts changed.
    void Update(const ProgramInfo& program, const TForm& form);
    const std::vector<Stale>& StaleResults() const { return stale_; }
    bool IsStale(std::string_view edit) const;
    // The note for a stale result; empty for a current one.
    std::string Note(std::string_view edit) const;

private:
    std::vector<Stale> stale_;
};

// Copy inputs and results: the rows of the form with stale results left empty.
std::string CopiedCurrentRows(const ProgramInfo& program, const TForm& form);

}  // namespace calc
