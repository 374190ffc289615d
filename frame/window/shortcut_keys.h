// SPDX-License-Identifier: GPL-3.0-or-later
// A command table's shortcuts as Qt key sequences.
#pragma once

#include <QKeySequence>
#include <QList>

#include <vector>

#include "frame/session/shortcut.h"

namespace calc {

QKeySequence KeySequenceOf(const Shortcut& shortcut);
QList<QKeySequence> KeySequencesOf(const std::vector<Shortcut>& shortcuts);

}  // namespace calc
