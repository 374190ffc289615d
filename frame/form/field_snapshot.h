// SPDX-License-Identifier: GPL-3.0-or-later
// Field texts kept apart from their form: what undo brings back, what a worker
// thread's own form starts from, what a save is compared with, what a batch run
// sets on every row.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/form/program_info.h"

namespace calc {

// Texts by field (EditN or key). Taken from a form it holds every edit field
// by EditN, in declaration order; written by hand it may name only some.
using FieldSnapshot = std::vector<std::pair<std::string, std::string>>;

FieldSnapshot TakeFieldSnapshot(const TForm& form);

// Every edit field's text as the layout starts it, what Reset fields brings back.
FieldSnapshot InitialFieldSnapshot(const TForm& form);

// Sets each named field; fields the snapshot does not name keep their texts. A
// name that is no field throws std::out_of_range (TForm::Field).
void ApplyFieldSnapshot(TForm& form, const FieldSnapshot& snapshot);

// Whether the form holds exactly the texts of a snapshot taken from it; compares
// without copying them, so a 10 MB field costs no copy per keystroke.
bool HoldsFieldSnapshot(const TForm& form, const FieldSnapshot& snapshot);

// The fields whose texts differ from a snapshot taken from the same program's form.
FieldSnapshot ChangedFields(const TForm& form, const FieldSnapshot& before);

// A fresh form of the program holding these texts and settings, for another thread.
std::unique_ptr<TForm> FormWithSnapshot(const ProgramInfo& program, const FieldSnapshot& snapshot,
                                        const NumberSettings& settings);

}  // namespace calc
