// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/window_settings.h"

#include <QSettings>

#include "frame/window/qtwindow.h"

namespace calc {

WindowSettings::WindowSettings(std::string_view executable)
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                            QStringLiteral("unit-balance-calculators"), Q(executable))) {}

WindowSettings::~WindowSettings() = default;

std::optional<QRect> WindowSettings::Placement() const {
    const QRect stored = settings_->value(QStringLiteral("window/placement")).toRect();
    if (!stored.isValid()) {
        return std::nullopt;
    }
    return stored;
}

void WindowSettings::SetPlacement(const QRect& client) {
    settings_->setValue(QStringLiteral("window/placement"), client);
}

QStringList WindowSettings::RecentFiles() const {
    QStringList files = settings_->value(QStringLiteral("recentFiles")).toStringList();
    files.removeDuplicates();
    return files.mid(0, kRecentFiles);
}

void WindowSettings::AddRecentFile(const QString& path) {
    QStringList files = RecentFiles();
    files.removeAll(path);
    files.prepend(path);
    settings_->setValue(QStringLiteral("recentFiles"), files.mid(0, kRecentFiles));
}

void WindowSettings::ClearRecentFiles() { settings_->remove(QStringLiteral("recentFiles")); }

}  // namespace calc
