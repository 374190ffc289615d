// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <limits>
#include <string>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTest>

#include "frame/window/tests/isolated_settings.h"
#include "frame/window/main_window.h"
#include "frame/window/window_placement.h"
#include "frame/window/window_settings.h"
#include "frame/window/tests/window_test_form.h"

namespace calc {
namespace {

TEST(FitToScreen, KeepsWhatFitsMovesThenShrinksWhatDoesNot) {
    const QRect screen(0, 0, 1600, 1000);
    const struct {
        QRect frame;
        QRect fitted;
        const char* why;
    } kCases[] = {
        {{392, 274, 645, 605}, {392, 274, 645, 605}, "fits: kept"},
        {{0, 0, 1600, 1000}, {0, 0, 1600, 1000}, "exactly the screen"},
        {{1200, 700, 645, 605}, {955, 395, 645, 605}, "off the bottom right: moved in"},
        {{-50, -20, 645, 605}, {0, 0, 645, 605}, "off the top left: moved in"},
        // battlecalc at scale 2, in device pixels: taller than the screen.
        {{392, 274, 1282, 1183}, {318, 0, 1282, 1000}, "too tall: moved up, shrunk"},
        {{100, 100, 2000, 1200}, {0, 0, 1600, 1000}, "larger both ways: the whole screen"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(FitToScreen(c.frame, screen), c.fitted) << c.why;
    }
    // A screen that does not start at the origin (a panel at the top, a second monitor).
    EXPECT_EQ(FitToScreen({1500, 10, 400, 300}, {1600, 30, 1280, 994}), QRect(1600, 30, 400, 300));
}

class PlacementTest : public ::testing::Test {
protected:
    Program program = testkit::TestProgram();
    QRect Available() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
    static QRect OuterFrame(const QWidget& window) {
        return QRect(window.pos(), window.size().grownBy(FrameExtents(window)));
    }
};

// Runs at scale 1 and (a second test entry) at QT_SCALE_FACTOR=2: the window
// larger than the screen shrinks to fit it, and the canvas scrolls.
TEST_F(PlacementTest, AWindowLargerThanTheScreenFitsItAndScrolls) {
    testkit::TestForm form(testkit::kLargeWindow);
    CalculatorMainWindow window(program, form);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(Available().contains(OuterFrame(window)))
        << "screen " << Available().width() << "x" << Available().height() << ", window at " << window.x() << ","
        << window.y() << " " << window.width() << "x" << window.height();
    EXPECT_TRUE(window.Calculator().verticalScrollBar()->isVisible());
    EXPECT_TRUE(window.Calculator().horizontalScrollBar()->isVisible());
    // The controls keep their places on the canvas.
    EXPECT_EQ(window.Calculator().Control("Edit2")->geometry(), QRect(80, 24, 65, 21));
}

TEST_F(PlacementTest, AStoredPlacementIsKeptWhenItFits) {
    const QRect stored(Available().topLeft() + QPoint(30, 40), QSize(250, 150));
    WindowSettings("testcalc").SetPlacement(stored);
    testkit::TestForm form;
    CalculatorMainWindow window(program, form);
    EXPECT_EQ(window.pos(), stored.topLeft());
    EXPECT_EQ(window.size(), stored.size());
}

// A damaged or hostile settings file: a placement at the ends of the int range
// opens a window on the screen, at most its size, without overflow.
TEST_F(PlacementTest, AStoredPlacementAtTheEndsOfTheRangeStillFitsTheScreen) {
    constexpr int kLeast = std::numeric_limits<int>::min();
    constexpr int kMost = std::numeric_limits<int>::max();
    const QRect stored[] = {
        {kLeast, kLeast, 100, 100},
        {0, 0, kMost, 100},
        {kMost - 10, kMost - 10, 10, 10},
        {kLeast, 0, kMost, kMost},
    };
    for (const QRect& placement : stored) {
        const QRect sane = SanePlacement(placement);
        EXPECT_TRUE(std::abs(sane.left()) <= kMostPixels && std::abs(sane.top()) <= kMostPixels);
        EXPECT_TRUE(sane.width() >= 1 && sane.width() <= kMostPixels && sane.height() >= 1 &&
                    sane.height() <= kMostPixels);
        WindowSettings("testcalc").SetPlacement(placement);
        testkit::TestForm form;
        CalculatorMainWindow window(program, form);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        EXPECT_TRUE(Available().contains(OuterFrame(window)))
            << placement.x() << "," << placement.y() << ": window at " << window.x() << "," << window.y() << " "
            << window.width() << "x" << window.height();
    }
}

// A settings file that is a FIFO (or a device) would hold the window up for
// ever: the window opens at once and remembers nothing. Run in a child process,
// whose settings folder is a FIFO's.
TEST(WindowSettingsFiles, AFifoInPlaceOfTheSettingsFileDoesNotBlock) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkpath("unit-balance-calculators"));
    const QByteArray fifo = (folder.path() + "/unit-balance-calculators/testcalc.conf").toLocal8Bit();
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    const pid_t child = fork();
    if (child == 0) {
        qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
        {
            WindowSettings settings("testcalc");
            settings.SetPlacement({10, 10, 100, 100});
            settings.SetRecentFileList({"a.set"});
            _exit(settings.Placement() || !settings.RecentFileList().empty() ? 1 : 0);
        }
    }
    int status = -1;
    for (int wait = 0; wait < 500 && waitpid(child, &status, WNOHANG) == 0; ++wait) {
        QTest::qWait(10);
    }
    if (waitpid(child, &status, WNOHANG) == 0) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
        FAIL() << "the settings blocked on the FIFO";
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_TRUE(QFileInfo(QString::fromLocal8Bit(fifo)).exists());
}

// Without HOME the settings go to the user's home from the user database, not to /.config.
TEST(WindowSettingsFiles, WithoutHomeTheUsersOwnFolderIsUsed) {
    const pid_t child = fork();
    if (child == 0) {
        qunsetenv("HOME");
        qunsetenv("XDG_CONFIG_HOME");
        const passwd* user = getpwuid(getuid());
        const QString expected = user != nullptr && std::string(user->pw_dir) != "/"
                                     ? QString::fromLocal8Bit(user->pw_dir) + "/.config"
                                     : QString();
        _exit(WindowSettings::UserConfigFolder() == expected ? 0 : 1);
    }
    int status = -1;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST_F(PlacementTest, TheWindowIsStoredWhereItWasClosed) {
    testkit::TestForm form;
    {
        CalculatorMainWindow window(program, form);
        window.show();
        window.move(Available().topLeft() + QPoint(12, 34));
        window.resize(260, 170);
        window.close();
    }
    const std::optional<QRect> stored = WindowSettings("testcalc").Placement();
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(stored->size(), QSize(260, 170));
}

}  // namespace
}  // namespace calc
