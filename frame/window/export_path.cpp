// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/export_path.h"

#include <QFileInfo>

namespace calc {

// Asks for a file name and completes its ending: "plot" becomes "plot.png", while "plot.PNG"
// stays. An empty result means no export, whether the dialog was cancelled or replacing an
// existing file was declined.
QString AskExportPath(const WindowPrompts& prompts, QWidget* parent, const QString& title, const QString& filter,
                      const QString& suggested) {
    const QString suffix = filter.section("*", 1).chopped(1);  // ".png" of "PNG image (*.png)"
    QString path = prompts.savePath(parent, title, filter, suggested);
    if (path.isEmpty() || path.endsWith(suffix, Qt::CaseInsensitive)) {
        return path;
    }
    path += suffix;
    return QFileInfo::exists(path) && !prompts.replaceFile(parent, path) ? QString() : path;
}

}  // namespace calc
