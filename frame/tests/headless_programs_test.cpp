// SPDX-License-Identifier: GPL-3.0-or-later
// The headless mode of the built programs, end to end: input set round trips
// for every program, and the hostile-input faults of files and streams.
#include <gtest/gtest.h>

#include <sstream>

#include "frame/tests/program_process.h"
#include "frame/testing/run_program.h"
#include "frame/testing/temp_folder.h"

namespace calc {
namespace {

using testkit::ProcessSetup;
using testkit::RunProcess;
using testkit::RunProgram;

struct FieldRow {
    std::string key;
    std::string edit;
    std::string kind;
};

std::vector<FieldRow> ListFields(const std::string& program) {
    const testkit::ProgramRun run = RunProgram(program, {"--list-fields"});
    std::istringstream lines(run.out);
    std::vector<FieldRow> rows;
    std::string line;
    for (int skip = 0; std::getline(lines, line);) {
        if (skip++ < 2) {
            continue;  // the heading and its rule
        }
        std::istringstream cells(line);
        std::string bar;
        FieldRow row;
        cells >> bar >> row.key >> bar >> row.edit >> bar >> row.kind;
        if (row.edit != "-") {  // a result no field shows
            rows.push_back(row);
        }
    }
    return rows;
}

struct RoundTrip {
    const char* program;
    const char* saveLocale;
    const char* loadLocale;
};

void PrintTo(const RoundTrip& trip, std::ostream* out) {
    *out << trip.program << " saved under " << trip.saveLocale << ", loaded under " << trip.loadLocale;
}

char SeparatorOf(const char* locale) { return std::string(locale) == "C" ? '.' : ','; }

class InputSetRoundTrip : public testkit::TempFolderTest, public ::testing::WithParamInterface<RoundTrip> {};

// Every field gets a number text of its own (and the first a text that is no
// number); the file holds them by key, and loading converts the numbers only.
TEST_P(InputSetRoundTrip, EveryFieldComesBackInTheLoadingSeparator) {
    const RoundTrip trip = GetParam();
    const std::vector<FieldRow> fields = ListFields(trip.program);
    ASSERT_FALSE(fields.empty());
    const char saved = SeparatorOf(trip.saveLocale);
    const char loaded = SeparatorOf(trip.loadLocale);
    const std::string odd = std::string("a") + saved + "b\nc\\";
    std::vector<std::string> args;
    std::string file = std::string("# ") + trip.program + " input set, version " CALC_VERSION ", decimal separator \"" +
                       saved + "\"\n";
    std::string expected;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::string text = i == 0 ? odd : std::to_string(i) + saved + "25";
        args.insert(args.end(), {"--set", fields[i].key + "=" + text});
        file += fields[i].key + "=" + (i == 0 ? std::string("a") + saved + "b\\nc\\\\" : text) + "\n";
        expected += fields[i].key + "=" + (i == 0 ? std::string("a") + saved + "b\\nc\\\\"
                                                   : std::to_string(i) + loaded + "25") + "\n";
    }
    args.insert(args.end(), {"--save", Path("u.set")});
    const auto save = RunProgram(trip.program, args, {std::string("LC_ALL=") + trip.saveLocale});
    ASSERT_EQ(save.exitCode, 0) << save.err;
    EXPECT_EQ(save.out, "");
    EXPECT_EQ(Read(Path("u.set")), file);

    const auto load = RunProgram(trip.program, {"--load", Path("u.set")}, {std::string("LC_ALL=") + trip.loadLocale});
    ASSERT_EQ(load.exitCode, 0) << load.err;
    EXPECT_EQ(load.out, expected);
}

std::vector<RoundTrip> AllRoundTrips() {
    std::vector<RoundTrip> trips;
    static std::vector<std::string> programs;  // the programs this build makes
    std::istringstream list(CALC_PROGRAM_LIST);
    for (std::string program; std::getline(list, program, ',');) {
        programs.push_back(program);
    }
    for (const std::string& program : programs) {
        for (const char* from : {"C", "de_DE.UTF-8"}) {
            for (const char* to : {"C", "de_DE.UTF-8"}) {
                trips.push_back({program.c_str(), from, to});
            }
        }
    }
    return trips;
}

INSTANTIATE_TEST_SUITE_P(Programs, InputSetRoundTrip, ::testing::ValuesIn(AllRoundTrips()),
                         [](const ::testing::TestParamInfo<RoundTrip>& trip) {
                             return std::string(trip.param.program) + "_" +
                                    (SeparatorOf(trip.param.saveLocale) == '.' ? "Dot" : "Comma") + "To" +
                                    (SeparatorOf(trip.param.loadLocale) == '.' ? "Dot" : "Comma");
                         });

TEST(HeadlessPrograms, KeysAndFieldNumbersNameTheSameField) {
    const auto run = RunProgram("outputcalc", {"--set", "weapon1.damage=7", "--set", "Edit2=1.5", "--set",
                                               "weapon1.hit_chance=0.7", "--press", "Button1", "--print",
                                               "average.1s", "--print", "Edit25"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "average.1s=3.26666665077209\nEdit25=3.26666665077209\n");
    const auto typo = RunProgram("battlecalc", {"--set", "unit1.hul=5"});
    EXPECT_EQ(typo.exitCode, 2);
    EXPECT_EQ(typo.err, "battlecalc: no field named 'unit1.hul' (did you mean 'unit1.hull'?) (try --help)\n");
}

class HeadlessFaults : public testkit::TempFolderTest {};

// A line break in a field text forges no output line; control bytes are not echoed raw.
TEST_F(HeadlessFaults, FieldTextsCannotForgeLines) {
    const auto printed = RunProgram("colorcalc", {"--set", "Edit1=1\nEdit4=999", "--print", "Edit1"});
    EXPECT_EQ(printed.out, "Edit1=1\\nEdit4=999\n");
    const auto failed = RunProgram("colorcalc", {"--set", "Edit1=x\n\x1b[2J", "--press", "Button1", "--print", "Edit4"});
    EXPECT_EQ(failed.exitCode, 1);
    EXPECT_EQ(failed.err, "Color Calculator: 'x\\n\\x1B[2J' ist kein gültiger Gleitkommawert.\n");
}

// A file that cannot be written is no success: a device that is full, a disk that
// fills (a file size limit, SIGXFSZ left as a shell leaves it). The old file stays
// whole and no temporary file is left, charts included.
TEST_F(HeadlessFaults, FailedFileWritesAreReported) {
    if (!CALC_HAS_WINDOW) {
        GTEST_SKIP() << "this build has no window to render";
    }
    const auto screenshot = RunProcess("colorcalc", {"--screenshot", "/dev/full"});
    EXPECT_EQ(screenshot.exitCode, 1);
    EXPECT_EQ(screenshot.err, "colorcalc: /dev/full: cannot write: No space left on device\n");

    for (const char* name : {"u.set", "c.svg", "c.png"}) {
        Write(name, "old");
    }
    ProcessSetup full;
    full.fileSizeLimit = 1000;
    const std::pair<std::vector<std::string>, std::string> writes[] = {
        {{"--screenshot", Path("u.set"), "--print", "unit1.hull"}, "u.set"},
        {{"--set", "unit1.hull=" + std::string(2000, '7'), "--save", Path("u.set")}, "u.set"},
        {{"--chart", Path("c.svg"), "--print", "unit1.hull"}, "c.svg"},
        {{"--chart", Path("c.png"), "--print", "unit1.hull"}, "c.png"},
    };
    for (const auto& [args, target] : writes) {
        const auto run = RunProcess("battlecalc", args, full);
        EXPECT_EQ(run.exitCode, 1) << args[0] << run.err;
        EXPECT_EQ(run.err, "battlecalc: " + Path(target) + ": cannot write: File too large\n");
        EXPECT_EQ(Read(Path(target)), "old");
    }
    EXPECT_EQ(Names(), (std::vector<std::string>{"c.png", "c.svg", "u.set"}));
    const auto chart = RunProcess("battlecalc", {"--chart", Path("no/c.svg")});
    EXPECT_EQ(chart.exitCode, 1);
    EXPECT_EQ(chart.err, "battlecalc: " + Path("no/c.svg") + ": cannot write: No such file or directory\n");
}

// Output to a full disk or a closed standard output is an error, --help included.
TEST_F(HeadlessFaults, FailedOutputIsReported) {
    ProcessSetup full;
    full.output = "/dev/full";
    ProcessSetup closed;
    closed.output = "-";
    for (const ProcessSetup& setup : {full, closed}) {
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"--print", "Edit1"}, std::vector<std::string>{"--help"}}) {
            const auto run = RunProcess("colorcalc", args, setup);
            EXPECT_EQ(run.exitCode, 1) << setup.output << " " << args[0];
            EXPECT_EQ(run.err.rfind("colorcalc: cannot write to standard output", 0), 0u) << run.err;
        }
    }
    // Nothing to print, nothing lost: a closed output does not fail a run that saves.
    const auto saving = RunProcess("colorcalc", {"--save", Path("u.set")}, closed);
    EXPECT_EQ(saving.exitCode, 0) << saving.err;
    EXPECT_EQ(Read(Path("u.set")).rfind("# colorcalc input set", 0), 0u);
}

// Past the file size limit standard output fails as a file does: reported, exit
// 1, not a silent death by SIGXFSZ; batch rows included.
TEST_F(HeadlessFaults, StandardOutputPastTheFileSizeLimitIsReported) {
    ProcessSetup limited;
    limited.output = Write("out.txt", "");
    limited.fileSizeLimit = 100;
    const std::vector<std::string> runs[] = {{"--help"}, {"--sweep", "rgb255.red=0:255:1"}};
    for (const auto& args : runs) {
        const auto run = RunProcess("colorcalc", args, limited);
        EXPECT_EQ(run.exitCode, 1) << args[0];
        EXPECT_NE(run.err.find("File too large"), std::string::npos) << run.err;
    }
}

// The names of the program's own streams are the streams, for every option that
// writes a file: "-" and /dev/stdout, /dev/stderr. No file named "-" appears.
TEST_F(HeadlessFaults, StreamNamesWriteIntoTheStreams) {
    ProcessSetup here;
    here.folder = Root();
    const struct {
        std::vector<std::string> args;
        bool toError;
        const char* starts;
    } cases[] = {
        {{"--sweep", "rgb255.red=1:2:1", "--output", "/dev/stdout"}, false, "rgb255.red,"},
        {{"--sweep", "rgb255.red=1:2:1", "--output", "/dev/stderr"}, true, "rgb255.red,"},
        {{"--save", "/dev/stdout"}, false, "# colorcalc input set"},
        {{"--save", "-"}, false, "# colorcalc input set"},
    };
    for (const auto& test : cases) {
        const auto run = RunProcess("colorcalc", test.args, here);
        EXPECT_EQ(run.exitCode, 0) << test.args.back() << run.err;
        EXPECT_EQ((test.toError ? run.err : run.out).rfind(test.starts, 0), 0u) << test.args.back();
    }
    if (CALC_HAS_WINDOW) {
        const auto shot = RunProcess("colorcalc", {"--screenshot", "-"}, here);
        EXPECT_EQ(shot.exitCode, 0) << shot.err;
        EXPECT_EQ(shot.out.substr(1, 3), "PNG");
    }
    EXPECT_TRUE(Names().empty());
}

// A screen scale far beyond any display's makes no picture of gigabytes: the
// screenshot is refused with its size, and no file is left.
TEST_F(HeadlessFaults, AHugeScaleRefusesTheScreenshot) {
    if (!CALC_HAS_WINDOW) {
        GTEST_SKIP() << "this build has no window to render";
    }
    ProcessSetup huge;
    huge.env = {"LC_ALL=C", "QT_SCALE_FACTOR=50"};
    const auto run = RunProcess("battlecalc", {"--screenshot", Path("b.png"), "--print", "unit1.hull"}, huge);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(": cannot render the screenshot: it would be "), std::string::npos) << run.err;
    EXPECT_TRUE(Names().empty());
}

// Paths are bytes: a name that is no UTF-8 is written and read under exactly that name.
TEST_F(HeadlessFaults, PathsWithInvalidUtf8AreUsedAsGiven) {
    if (!CALC_HAS_WINDOW) {
        GTEST_SKIP() << "this build has no window to render";
    }
    const std::string shot = Path("shot\xFF.png");
    const std::string chart = Path("chart\xFE.svg");
    const std::string set = Path("set\xFD.set");
    const auto run = RunProgram("battlecalc", {"--set", "unit1.hull=7", "--screenshot", shot, "--chart", chart,
                                               "--save", set});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Names(), (std::vector<std::string>{"chart\xFE.svg", "set\xFD.set", "shot\xFF.png"}));
    EXPECT_EQ(Read(shot).substr(1, 3), "PNG");
    EXPECT_NE(Read(chart).find("<svg"), std::string::npos);
    EXPECT_EQ(RunProgram("battlecalc", {"--load", set, "--print", "unit1.hull"}).out, "unit1.hull=7\n");
}

// Printed output loads back into its own program and is refused by another.
TEST_F(HeadlessFaults, AnotherProgramsPrintedOutputIsRefused) {
    Write("printed.txt", RunProgram("scalingcalc", {"--set", "scale_sod=2"}).out);
    const auto own = RunProgram("scalingcalc", {"--load", Path("printed.txt"), "--print", "scale_sod"});
    EXPECT_EQ(own.out, "scale_sod=2\n");
    const auto other = RunProgram("colorcalc", {"--load", Path("printed.txt")});
    EXPECT_EQ(other.exitCode, 2);
    EXPECT_EQ(other.err.rfind("colorcalc: " + Path("printed.txt") + ":1: no field named", 0), 0u) << other.err;
}

// An option's value that looks like help is the value.
TEST_F(HeadlessFaults, AValueThatLooksLikeHelpIsTheValue) {
    if (!CALC_HAS_WINDOW) {
        GTEST_SKIP() << "this build has no window to render";
    }
    ProcessSetup here;
    here.folder = Root();
    const auto shot = RunProcess("colorcalc", {"--screenshot", "-h"}, here);
    EXPECT_EQ(shot.exitCode, 0) << shot.err;
    EXPECT_EQ(shot.out.find("Usage"), std::string::npos);
    EXPECT_EQ(Read(Path("-h")).substr(1, 3), "PNG");
    const auto print = RunProgram("colorcalc", {"--print", "--help"});
    EXPECT_EQ(print.exitCode, 2);
    EXPECT_EQ(print.out, "");
    EXPECT_EQ(print.err.rfind("colorcalc: no field named '--help'", 0), 0u) << print.err;
}

// A build without a window still knows the options, and says why they cannot run.
TEST(HeadlessPrograms, ABuildWithoutAWindowRefusesWindowOptions) {
    if (CALC_HAS_WINDOW) {
        GTEST_SKIP() << "this build has a window";
    }
    const std::string why = "this build has no window (it was built with CALC_GUI=OFF)";
    EXPECT_EQ(RunProgram("battlecalc", {"--chart", "c.png"}).err,
              "battlecalc: --chart c.png: " + why + "; .svg and .csv need none (try --help)\n");
    const auto shot = RunProgram("colorcalc", {"--screenshot", "s.png"});
    EXPECT_EQ(shot.exitCode, 2);
    EXPECT_EQ(shot.err, "colorcalc: --screenshot: " + why + " (try --help)\n");
    EXPECT_EQ(RunProgram("colorcalc", {}).exitCode, 2);
    const auto table = RunProgram("colorcalc", {"--table", "units.csv"});
    EXPECT_EQ(table.exitCode, 2);
    EXPECT_EQ(table.err, "colorcalc: --table needs the window: " + why + "; see --help for what it can do\n");
}

// --table takes one units file, in every build.
TEST(HeadlessPrograms, TableTakesOneFile) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--table"}, std::vector<std::string>{"--table", "a.csv", "b.csv"}}) {
        const auto run = RunProgram("colorcalc", args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, "colorcalc: --table takes one units file (PROGRAM --table FILE.csv)\n");
    }
}

TEST(HeadlessPrograms, OnlyProgramsWithAChartTakeChart) {
    const auto run = RunProgram("colorcalc", {"--chart", "c.png"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "colorcalc: colorcalc has no chart (try --help)\n");
}

}  // namespace
}  // namespace calc
