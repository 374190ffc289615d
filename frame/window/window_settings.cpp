// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/window_settings.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#ifndef Q_OS_WIN
#include <pwd.h>
#include <unistd.h>
#endif

#include "frame/window/qtwindow.h"

namespace calc {
namespace {

// Keeps a window's placement and recent file list in a per-user QSettings store that may be
// absent. The constructor alone decides whether the store is opened. The readers and writers test
// that pointer first, so without a store reads give nothing and writes are dropped. File names are
// system bytes for callers and QString in the store.
const QString kOrganization = QStringLiteral("unit-balance-calculators");

// Settings in files: each file QSettings would read must be a regular file or
// absent, since reading a FIFO waits for a writer and a device never ends.
bool SettingsFilesUsable(const QString& folder, const QString& program) {
    // The organization-wide file counts too, because QSettings falls back to it for keys the
    // program's own file lacks.
    for (const QString& path : {folder + "/" + kOrganization + "/" + program + ".conf",
                                folder + "/" + kOrganization + ".conf"}) {
        const QFileInfo file(path);
        // Both calls follow symbolic links: a link to a regular file passes, and a dangling one
        // counts as absent.
        if (file.exists() && !file.isFile()) {
            return false;
        }
    }
    return true;
}

}  // namespace

QString WindowSettings::UserConfigFolder() {
    // A relative or empty value is ignored, and the home folder decides instead.
    if (const QString configured = qEnvironmentVariable("XDG_CONFIG_HOME"); configured.startsWith('/')) {
        return configured;
    }
    QString home = qEnvironmentVariable("HOME");
#ifndef Q_OS_WIN
    if (home.isEmpty()) {
        if (const passwd* user = getpwuid(getuid()); user != nullptr && user->pw_dir != nullptr) {
            home = QString::fromLocal8Bit(user->pw_dir);
        }
    }
#endif
    return home.isEmpty() || home == "/" ? QString() : home + "/.config";
}

WindowSettings::WindowSettings(std::string_view executable) {
#ifndef Q_OS_WIN
    const QString folder = UserConfigFolder();
    // This check has to come before QSettings is constructed, since constructing it can already
    // read the files.
    if (folder.isEmpty() || !SettingsFilesUsable(folder, Q(executable))) {
        return;
    }
    // setPath only affects QSettings objects created after it, so it must precede the construction
    // below.
    if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME") && qEnvironmentVariableIsEmpty("HOME")) {
        // Qt would take "/" as the home and write to /.config.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    }
#endif
    settings_ = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, kOrganization, Q(executable));
}

// Defined here because the header only forward-declares QSettings, and unique_ptr needs the
// complete type to delete it.
WindowSettings::~WindowSettings() = default;

std::optional<QRect> WindowSettings::Placement() const {
    if (!settings_) {
        return std::nullopt;
    }
    const QRect stored = settings_->value(QStringLiteral("window/placement")).toRect();
    // A missing or unconvertible value arrives as a null QRect; a stored width or height below 1
    // is turned away as well.
    if (!stored.isValid()) {
        return std::nullopt;
    }
    return stored;
}

void WindowSettings::SetPlacement(const QRect& client) {
    if (!settings_) {
        return;
    }
    settings_->setValue(QStringLiteral("window/placement"), client);
}

std::vector<std::string> WindowSettings::RecentFileList() const {
    std::vector<std::string> paths;
    if (settings_) {
        for (const QString& path : settings_->value(QStringLiteral("recentFiles")).toStringList()) {
            paths.push_back(QFile::encodeName(path).toStdString());  // a file name in the system's bytes
        }
    }
    return paths;
}

void WindowSettings::SetRecentFileList(const std::vector<std::string>& paths) {
    if (!settings_) {
        return;
    }
    QStringList list;
    for (const std::string& path : paths) {
        list << QFile::decodeName(QByteArray::fromStdString(path));
    }
    if (list.isEmpty()) {
        settings_->remove(QStringLiteral("recentFiles"));
    } else {
        settings_->setValue(QStringLiteral("recentFiles"), list);
    }
}

}  // namespace calc
