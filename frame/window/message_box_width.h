// SPDX-License-Identifier: GPL-3.0-or-later
// A message box sizes itself to its text, not its title: a short message under a
// long title shows "Colo… ator" in the title bar. This widens it to fit the title.
#pragma once

class QMessageBox;

namespace calc {

// Call once the box has its title and text, before it is shown.
void WidenToTitle(QMessageBox& box);

}  // namespace calc
