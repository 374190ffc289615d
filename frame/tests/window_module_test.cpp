// SPDX-License-Identifier: GPL-3.0-or-later
// The built programs load their window module only when a window, a screenshot
// or a chart is asked for, and say in one line why when it cannot be loaded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "frame/testing/run_program.h"
#include "frame/testing/temp_folder.h"

namespace calc {
namespace {

using testkit::RunProgram;

// The dynamic linker names every library it maps.
bool MapsQt(const testkit::ProgramRun& run) { return run.err.find("file=libQt6") != std::string::npos; }

struct HeadlessRun {
    const char* what;
    std::vector<std::string> args;  // "ROWS" stands for a CSV file of rows
};

class HeadlessToolkit : public testkit::TempFolderTest {};

TEST_F(HeadlessToolkit, OnlyWindowsScreenshotsAndChartsMapQt) {
    Write("rows.csv", "rgb255.red\n1\n2\n");
    const HeadlessRun runs[] = {
        {"set, press, print", {"--set", "Edit1=128", "--press", "Button1", "--print", "Edit4"}},
        {"batch", {"--batch", "ROWS", "--output", Path("out.csv")}},
        {"sweep", {"--sweep", "Edit1=0:255:5", "--output", Path("sweep.csv")}},
        {"solve", {"--solve", "Edit1", "--for", "Edit4=0.5", "--press", "Button1"}},
        {"help", {"--help"}},
    };
    for (const HeadlessRun& run : runs) {
        std::vector<std::string> args = run.args;
        for (std::string& arg : args) {
            arg = arg == "ROWS" ? Path("rows.csv") : arg;
        }
        const auto result = RunProgram("colorcalc", args, {"LD_DEBUG=files", "LC_ALL=C"});
        EXPECT_EQ(result.exitCode, 0) << run.what;
        EXPECT_FALSE(MapsQt(result)) << run.what;
    }
    // The same watch sees the toolkit arrive when a file needs the window.
    const auto shot = RunProgram("colorcalc", {"--screenshot", Path("s.png")}, {"LD_DEBUG=files", "LC_ALL=C"});
    EXPECT_EQ(shot.exitCode, 0);
    EXPECT_TRUE(MapsQt(shot));
}

// A copy of colorcalc in a folder of its own, whose module place holds what a
// case puts there: nothing, a file that is no library, another program's module.
class MisplacedModule : public testkit::TempFolderTest {
protected:
    void SetUp() override {
        std::filesystem::create_directories(Path("bin"));
        std::filesystem::create_directories(ModuleFolder());
        std::filesystem::copy_file(CALC_BIN_DIR "/colorcalc", Path("bin/colorcalc"));
        setenv("CALC_BIN_DIR", Path("bin").c_str(), 1);
    }
    void TearDown() override {
        unsetenv("CALC_BIN_DIR");
    }

    std::string ModuleFolder() const {
        return std::filesystem::weakly_canonical(Path("bin/" CALC_VIEW_MODULE_DIR)).string();
    }
    std::string Module() const { return ModuleFolder() + "/colorcalc-window.so"; }
};

TEST_F(MisplacedModule, SaysWhyInOneLineAndTheRunGoesOn) {
    struct Case {
        const char* what;
        const char* placed;  // a file copied to the module's place, "" for an empty file, null for none
        std::string why;
    };
    const Case cases[] = {
        {"missing", nullptr, "cannot open shared object file: No such file or directory"},
        {"not a library", "", "file too short"},
        {"another program's", CALC_BIN_DIR "/" CALC_VIEW_MODULE_DIR "/battlecalc-window.so", "undefined symbol: "},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(Module());
        if (c.placed != nullptr && *c.placed != '\0') {
            std::filesystem::copy_file(c.placed, Module());
        } else if (c.placed != nullptr) {
            std::ofstream{Module()};  // an empty file
        }
        const auto run = RunProgram("colorcalc", {"--print", "Edit1", "--screenshot", Path("s.png")}, {"LC_ALL=C"});
        EXPECT_EQ(run.exitCode, 1) << c.what;
        EXPECT_EQ(run.out, "Edit1=0\n") << c.what;
        const std::string start = "colorcalc: " + Path("s.png") + ": cannot load the window layer: " + Module() + ": ";
        EXPECT_EQ(run.err.rfind(start, 0), 0u) << c.what << ": " << run.err;
        EXPECT_NE(run.err.find(c.why), std::string::npos) << c.what << ": " << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << c.what << ": " << run.err;
    }
    // The window itself: the same line, and nothing opens.
    const auto window = RunProgram("colorcalc", {}, {"LC_ALL=C"});
    EXPECT_EQ(window.exitCode, 1);
    EXPECT_EQ(window.err.rfind("colorcalc: cannot load the window layer: " + Module() + ": ", 0), 0u) << window.err;
}

}  // namespace
}  // namespace calc
