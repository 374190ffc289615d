// SPDX-License-Identifier: GPL-3.0-or-later
// Each test process keeps what the window remembers (placement, recent files)
// in a folder of its own, never in the user's settings.
#pragma once

#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>

namespace calc::testkit {

class IsolatedSettings : public ::testing::Environment {
public:
    void SetUp() override { QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, dir_.path()); }

private:
    QTemporaryDir dir_;
};

inline const auto* const kIsolatedSettings = ::testing::AddGlobalTestEnvironment(new IsolatedSettings);

}  // namespace calc::testkit
