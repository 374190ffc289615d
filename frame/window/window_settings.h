// SPDX-License-Identifier: GPL-3.0-or-later
// What a calculator window remembers between runs (QSettings, per program):
// its placement and the recently opened input sets. Where the settings file
// cannot be used without waiting (a FIFO or device in its place) or no home
// folder is known, the window remembers nothing and still opens at once.
#pragma once

#include <QRect>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QSettings;

namespace calc {

class WindowSettings {
public:
    explicit WindowSettings(std::string_view executable);
    ~WindowSettings();

    // Outer-frame position and client size, if stored.
    std::optional<QRect> Placement() const;
    void SetPlacement(const QRect& client);

    // Open Recent's list as stored (frame/session/recent_files.h keeps it in order).
    std::vector<std::string> RecentFileList() const;
    void SetRecentFileList(const std::vector<std::string>& paths);

    // The folder of per-user settings files on a system that keeps them in
    // files: $XDG_CONFIG_HOME, else ~/.config with the home from $HOME or,
    // when that is unset, from the user database; empty when none is known.
    static QString UserConfigFolder();

private:
    std::unique_ptr<QSettings> settings_;  // null: nothing is remembered
};

}  // namespace calc
