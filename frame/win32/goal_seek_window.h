// SPDX-License-Identifier: GPL-3.0-or-later
// Calculate > Goal seek...: which input gives a wanted result, solved on a worker
// thread with a form of its own, with Cancel; Apply is one undoable step.
#pragma once

namespace calc {

class DocumentWindow;

void RunGoalSeekDialog(DocumentWindow& window);

}  // namespace calc
