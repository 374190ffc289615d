// SPDX-License-Identifier: GPL-3.0-or-later
// Where an export goes: the save dialog's answer with the filter's ending added
// when the name lacks it; the dialog asked about the name it returned, so a
// file with the added ending is asked about here.
#pragma once

#include <QString>

#include "frame/window/main_window.h"

namespace calc {

// filter: "PNG image (*.png)"; empty when the user cancels.
QString AskExportPath(const WindowPrompts& prompts, QWidget* parent, const QString& title, const QString& filter,
                      const QString& suggested);

}  // namespace calc
