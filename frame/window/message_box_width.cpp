// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/message_box_width.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace calc {
namespace {

// The title bar's icon and buttons, and the title's font (often bold and a
// little larger than the box's): room enough under the common window managers.
constexpr int kTitleBarExtras = 150;
constexpr double kTitleFontAllowance = 1.2;

}  // namespace

void WidenToTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) {
        return;
    }
    const int title = QFontMetrics(QApplication::font("QMdiSubWindowTitleBar")).horizontalAdvance(box.windowTitle());
    const int wanted = static_cast<int>(title * kTitleFontAllowance) + kTitleBarExtras;
    // A spacer across the whole grid holds the box at least that wide.
    grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

}  // namespace calc
