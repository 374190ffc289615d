// SPDX-License-Identifier: GPL-3.0-or-later
// What a calculator window remembers between runs (QSettings, per program):
// its placement and the recently opened input sets.
#pragma once

#include <QRect>
#include <QStringList>

#include <memory>
#include <optional>
#include <string_view>

class QSettings;

namespace calc {

class WindowSettings {
public:
    static constexpr int kRecentFiles = 8;

    explicit WindowSettings(std::string_view executable);
    ~WindowSettings();

    // Outer-frame position and client size, if stored.
    std::optional<QRect> Placement() const;
    void SetPlacement(const QRect& client);

    // Most recent first, at most kRecentFiles, no duplicates.
    QStringList RecentFiles() const;
    void AddRecentFile(const QString& path);
    void ClearRecentFiles();

private:
    std::unique_ptr<QSettings> settings_;
};

}  // namespace calc
