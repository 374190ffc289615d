// SPDX-License-Identifier: GPL-3.0-or-later
// The built programs in batch mode, each output row checked against a single
// headless run of the same row.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "frame/files/csv_reader.h"
#include "frame/testing/run_program.h"
#include "frame/testing/temp_folder.h"

namespace calc::testkit {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Table = std::vector<std::vector<std::string>>;

Table ParseCsv(const std::string& text) {
    std::FILE* file = fmemopen(const_cast<char*>(text.data()), text.size(), "rb");
    CsvReader reader(file);
    Table table;
    if (reader.Open(0)) {
        reader.Read([&table](std::span<const std::string> cells) {
            table.emplace_back(cells.begin(), cells.end());
            return true;
        });
    }
    std::fclose(file);
    return table;
}

struct Check {
    std::string program;
    std::size_t inputColumns;            // the output's columns before the printed ones
    std::vector<std::string> baseArgs;   // what every single run starts with (--set, --load)
    std::vector<std::string> presses;
    std::string locale;                  // LC_ALL for the single runs
    std::vector<std::string> passThrough = {};  // input columns that name no field
};

// Every output row against a single headless run: the same field texts, the same
// presses; a row that failed has no results and the error the single run reports.
void ExpectSingleRunsAgree(const Table& table, const Check& check) {
    ASSERT_FALSE(table.empty());
    const std::vector<std::string>& header = table.front();
    ASSERT_EQ(header.back(), "error");
    ASSERT_GT(header.size(), check.inputColumns + 1);
    for (std::size_t r = 1; r < table.size(); ++r) {
        const std::vector<std::string>& row = table[r];
        SCOPED_TRACE("row " + std::to_string(r));
        ASSERT_EQ(row.size(), header.size());
        std::vector<std::string> args = check.baseArgs;
        for (std::size_t c = 0; c < check.inputColumns; ++c) {
            if (!row[c].empty() && std::ranges::find(check.passThrough, header[c]) == check.passThrough.end()) {
                args.insert(args.end(), {"--set", header[c] + "=" + row[c]});
            }
        }
        for (const std::string& button : check.presses) {
            args.insert(args.end(), {"--press", button});
        }
        std::string expected;
        for (std::size_t c = check.inputColumns; c + 1 < header.size(); ++c) {
            args.insert(args.end(), {"--print", header[c]});
            expected += header[c] + "=" + row[c] + "\n";
        }
        const ProgramRun single = RunProgram(check.program, args, {"LC_ALL=" + check.locale});
        if (row.back().empty()) {
            EXPECT_EQ(single.exitCode, 0) << single.err;
            EXPECT_EQ(single.out, expected);
        } else {
            EXPECT_EQ(single.exitCode, 1);
            EXPECT_EQ(single.err, row.back() + "\n");
            for (std::size_t c = check.inputColumns; c + 1 < header.size(); ++c) {
                EXPECT_EQ(row[c], "") << header[c];
            }
        }
    }
}

const std::string kBom = "\xEF\xBB\xBF";

struct FileCase {
    const char* what;
    std::string program;
    std::string input;
    std::vector<std::string> options;  // besides --batch and --output
    std::string locale;
    int exitCode;
    std::vector<std::string> baseArgs = {};  // the single runs' equivalent of the base options
    std::vector<std::string> passThrough = {};
    std::string singleLocale = {};           // default: locale
};

TEST(BatchProgram, RunsEachInputFileAsSingleRunsWould) {
    const std::string unit1 = "unit1.weapon1.damage,unit1.weapon1.reload,unit1.weapon1.hit_chance,unit1.hull,unit1.shields";
    const FileCase cases[] = {
        {"quoted names, a byte order mark and CRLF, keys and EditN mixed", "battlecalc",
         kBom + "name," + unit1 + ",Edit39,Edit40,Edit41,unit2.hull,unit2.shields\r\n"
                "\"Frigate, \"\"Mk II\"\"\",100,10,1,150,50,50,5,1,200,100\r\n"
                "\"Two\r\nlines\",30,2.5,0.75,1000,0,12,1.5,0.9,800,200\r\n",
         {}, "C", 0, {}, {"name"}},
        {"semicolons and comma decimals under a German locale", "battlecalc",
         "unit;" + std::string("unit1.weapon1.damage;unit1.weapon1.reload;unit1.weapon1.hit_chance;unit2.hull") +
             "\nA;100;2,5;0,5;1000\nB;7;0,25;1;10\n",
         {"--set", "unit2.weapon1.damage=1", "--set", "unit2.weapon1.reload=1", "--set", "unit2.weapon1.hit_chance=1",
          "--set", "unit1.hull=5"},
         "de_DE.UTF-8", 0,
         {"--set", "unit2.weapon1.damage=1", "--set", "unit2.weapon1.reload=1", "--set", "unit2.weapon1.hit_chance=1",
          "--set", "unit1.hull=5"},
         {"unit"}},
        {"dot decimals from game data under a German locale with --decimal .", "colorcalc",
         "rgb1.red,rgb1.green,rgb1.blue\n0.5,0.25,1\n0.1,0.2,0.3\n", {"--decimal", ".", "--press", "Button2"},
         "de_DE.UTF-8", 0, {}, {}, "C"},
        {"empty cells keep the base set; notes pass through", "colorcalc",
         "rgb255.red,notes,rgb255.blue\n,keep green,10\n200,,\n", {"--set", "rgb255.green=128", "--set",
         "rgb255.blue=64"}, "C", 0, {"--set", "rgb255.green=128", "--set", "rgb255.blue=64"}, {"notes"}},
        {"failed rows say why and print no results", "battlecalc",
         "unit1.weapon1.damage,unit1.weapon1.reload,unit2.hull\n10,1,100\n10,1.5.0,100\n10,1,1e500\n10,1,100\n",
         {}, "C", 1},
    };
    for (const FileCase& test : cases) {
        SCOPED_TRACE(test.what);
        TempFolder folder;
        const std::string input = folder.Write("in.csv", test.input);
        std::vector<std::string> args{"--batch", input, "--output", folder.Path("out.csv")};
        args.insert(args.end(), test.options.begin(), test.options.end());
        const ProgramRun run = RunProgram(test.program, args, {"LC_ALL=" + test.locale});
        EXPECT_EQ(run.exitCode, test.exitCode) << run.err;
        EXPECT_EQ(run.out, "");
        const std::string output = TempFolder::Read(folder.Path("out.csv"));
        EXPECT_EQ(output.starts_with(kBom), test.input.starts_with(kBom));
        EXPECT_EQ(output.find("\r\n") != std::string::npos, test.input.find("\r\n") != std::string::npos);
        const Table table = ParseCsv(output);
        const Table inputTable = ParseCsv(test.input);
        ASSERT_EQ(table.size(), inputTable.size());
        for (std::size_t r = 0; r < table.size(); ++r) {
            ASSERT_GE(table[r].size(), inputTable[r].size());
            EXPECT_TRUE(std::equal(inputTable[r].begin(), inputTable[r].end(), table[r].begin())) << "row " << r;
        }
        std::vector<std::string> presses;
        for (std::size_t i = 0; i + 1 < test.options.size(); ++i) {
            if (test.options[i] == "--press") {
                presses.push_back(test.options[i + 1]);
            }
        }
        ExpectSingleRunsAgree(table, {test.program, inputTable.front().size(), test.baseArgs,
                                      presses.empty() ? std::vector<std::string>{"Button1"} : presses,
                                      test.singleLocale.empty() ? test.locale : test.singleLocale, test.passThrough});
    }
}

TEST(BatchProgram, UsageErrorsWriteNothing) {
    const struct {
        const char* what;
        std::string header;
        bool outputIsInput;
        const char* message;
    } cases[] = {
        {"an unknown field in the header names the closest key", "unit1.hul,unit2.hull", false,
         "no field named 'unit1.hul' (did you mean 'unit1.hull'?)"},
        {"the output is the input", "unit1.hull", true, "is the input file"},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        TempFolder folder;
        const std::string input = folder.Write("in.csv", test.header + "\n1,2\n");
        const std::string output = test.outputIsInput ? folder.Path("./in.csv") : folder.Path("out.csv");
        const ProgramRun run = RunProgram("battlecalc", {"--batch", input, "--output", output}, {"LC_ALL=C"});
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_THAT(run.err, HasSubstr(test.message));
        EXPECT_EQ(run.out, "");
        EXPECT_THAT(folder.Names(), ElementsAre("in.csv"));
        EXPECT_EQ(TempFolder::Read(input), test.header + "\n1,2\n");
    }
    const ProgramRun missing = RunProgram("battlecalc", {"--batch", "/nonexistent/in.csv"}, {"LC_ALL=C"});
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_THAT(missing.err, HasSubstr("cannot read '/nonexistent/in.csv'"));
}

// Dot-decimal game data under a German locale: the earlier good output stays,
// and one sentence names the fix.
TEST(BatchProgram, RowsThatAllFailOnTheDecimalSeparatorKeepTheEarlierOutput) {
    TempFolder folder;
    const std::string input = folder.Write("in.csv", "rgb1.red,rgb1.green\n0.5,0.25\n0.1,0.2\n");
    const std::string output = folder.Write("out.csv", "earlier good output");
    const ProgramRun run = RunProgram("colorcalc", {"--batch", input, "--output", output, "--press", "Button2"},
                                      {"LC_ALL=de_DE.UTF-8"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "colorcalc: every row failed because its numbers are written with '.' as decimal separator, "
                       "so nothing was written; run again with --decimal .\n");
    EXPECT_EQ(TempFolder::Read(output), "earlier good output");
    EXPECT_THAT(folder.Names(), ElementsAre("in.csv", "out.csv"));
}

TEST(BatchProgram, SweepsAUnitsHullAsSingleRunsWould) {
    const std::vector<std::string> base{"--set", "unit1.hull=100", "--set", "unit2.weapon1.damage=50", "--set",
                                        "unit2.weapon1.reload=5", "--set", "unit2.weapon1.hit_chance=1",
                                        "--set", "unit1.shields=50"};
    std::vector<std::string> args{"--sweep", "unit1.hull=100:1000:50"};
    args.insert(args.end(), base.begin(), base.end());
    const ProgramRun run = RunProgram("battlecalc", args, {"LC_ALL=C"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const Table table = ParseCsv(run.out);
    ASSERT_EQ(table.size(), 1u + 19);
    EXPECT_THAT(table[0], ElementsAre("unit1.hull", "unit1.shields_down", "unit1.destroyed", "unit2.shields_down",
                                      "unit2.destroyed", "unit1.time_to_kill", "unit2.time_to_kill", "error"));
    EXPECT_EQ(table[2][0], "150");
    EXPECT_EQ(table.back()[0], "1000");
    ExpectSingleRunsAgree(table, {"battlecalc", 1, base, {"Button1"}, "C"});
}

// Ctrl+C in the middle of a long run: the run stops and no output file, whole or
// partial, is left behind.
TEST(BatchProgram, AnInterruptedRunLeavesNoOutputFile) {
    TempFolder folder;
    std::string rows = "rgb255.red,rgb255.green,rgb255.blue\n";
    for (int i = 0; i < 2'000'000; ++i) {
        rows += std::to_string(i % 256) + ",1,2\n";
    }
    const std::string input = folder.Write("in.csv", rows);
    rows.clear();
    const std::string program = std::string(CALC_BIN_DIR) + "/colorcalc";
    const std::string output = folder.Path("out.csv");
    const pid_t child = fork();
    if (child == 0) {
        execl(program.c_str(), program.c_str(), "--batch", input.c_str(), "--output", output.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    // Wait for the temporary output file: the run is under way.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (folder.Names().size() < 2 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(folder.Names().size(), 2u);
    EXPECT_TRUE(folder.Names()[0].starts_with(".out.csv")) << folder.Names()[0];
    kill(child, SIGINT);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 130);
    EXPECT_THAT(folder.Names(), ElementsAre("in.csv"));
}

// A batch run started by hand: its standard input and output are the given
// descriptors (-1: /dev/null and a discarded file).
pid_t StartColorcalc(const std::vector<std::string>& args, int input, int output) {
    const std::string program = std::string(CALC_BIN_DIR) + "/colorcalc";
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        dup2(input >= 0 ? input : open("/dev/null", O_RDONLY), 0);
        dup2(output >= 0 ? output : open("/dev/null", O_WRONLY), 1);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    return child;
}

// Waits until the process sleeps in poll(), where a batch run waits for input.
bool WaitsForInput(pid_t child) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        std::ifstream syscall("/proc/" + std::to_string(child) + "/syscall");
        std::string number;
        if (syscall >> number && number == "7") {  // poll on x86-64
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

// The exit status, or -1 when the process did not end within a few seconds.
int ExitWithin(pid_t child, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // A run stopped by signal N before it had anything to clean up may simply end
    // by it; a shell reports 128 + N either way.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A run waiting for input that never comes (a FIFO without writer, an idle pipe
// on standard input, a base set on a FIFO, read while the options are checked)
// ends promptly on each stop signal, with 128 + N and no output file, whole or
// temporary.
TEST(BatchProgram, ASignalEndsARunThatWaitsForInput) {
    const struct {
        const char* what;
        int signal;
        bool standardInput;
        std::vector<std::string> args;  // IN, FIFO and OUT stand for the files
    } cases[] = {
        {"a FIFO nobody writes to", SIGINT, false, {"--batch", "FIFO", "--output", "OUT"}},
        {"an idle pipe on standard input", SIGTERM, true, {"--batch", "-", "--output", "OUT"}},
        {"a base set on a FIFO", SIGHUP, false, {"--batch", "IN", "--load", "FIFO", "--output", "OUT"}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        TempFolder folder;
        folder.Write("in.csv", "rgb255.red\n1\n");
        ASSERT_EQ(mkfifo(folder.Path("fifo").c_str(), 0600), 0);
        std::vector<std::string> args;
        for (const std::string& arg : test.args) {
            args.push_back(arg == "IN" ? folder.Path("in.csv") : arg == "FIFO" ? folder.Path("fifo")
                                       : arg == "OUT" ? folder.Path("out.csv") : arg);
        }
        int pipeFds[2] = {-1, -1};
        ASSERT_EQ(pipe2(pipeFds, O_CLOEXEC), 0);
        const pid_t child = StartColorcalc(args, test.standardInput ? pipeFds[0] : -1, -1);
        ASSERT_TRUE(WaitsForInput(child));
        kill(child, test.signal);
        EXPECT_EQ(ExitWithin(child, std::chrono::seconds(5)), 128 + test.signal);
        close(pipeFds[0]);
        close(pipeFds[1]);
        EXPECT_THAT(folder.Names(), ElementsAre("fifo", "in.csv"));
    }
}

// A run whose output waits (a FIFO no reader opened, a FIFO or a pipe on standard
// output whose reader stopped reading) ends on each stop signal, with 128 + N
// and no output file, whole or temporary.
TEST(BatchProgram, ASignalEndsARunThatWaitsToWrite) {
    const struct {
        const char* what;
        int signal;
        bool toFifo;        // else: standard output, a pipe nobody reads
        bool fifoReader;    // the FIFO has a reader that reads nothing
    } cases[] = {
        {"a FIFO without reader", SIGINT, true, false},
        {"a FIFO whose reader stopped reading", SIGHUP, true, true},
        {"standard output on a pipe nobody reads", SIGTERM, false, false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        TempFolder folder;
        ASSERT_EQ(mkfifo(folder.Path("fifo").c_str(), 0600), 0);
        std::vector<std::string> args{"--sweep", "rgb255.red=0:255:1", "--sweep", "rgb255.green=0:255:1",
                                      "--sweep", "rgb255.blue=0:255:1"};
        if (test.toFifo) {
            args.insert(args.end(), {"--output", folder.Path("fifo")});
        }
        int pipeFds[2] = {-1, -1};
        ASSERT_EQ(pipe2(pipeFds, O_CLOEXEC), 0);
        const pid_t child = StartColorcalc(args, -1, test.toFifo ? -1 : pipeFds[1]);
        const int reader = test.fifoReader ? open(folder.Path("fifo").c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
        ASSERT_TRUE(WaitsForInput(child));  // poll() is where a write waits too
        kill(child, test.signal);
        EXPECT_EQ(ExitWithin(child, std::chrono::seconds(5)), 128 + test.signal);
        close(pipeFds[0]);
        close(pipeFds[1]);
        if (reader >= 0) {
            close(reader);
        }
        EXPECT_THAT(folder.Names(), ElementsAre("fifo"));
    }
}

// Rows written into a pipe come out while the writer still holds it open.
TEST(BatchProgram, RowsFromAPipeComeOutAsTheyArrive) {
    int input[2] = {-1, -1};
    int output[2] = {-1, -1};
    ASSERT_EQ(pipe2(input, O_CLOEXEC), 0);  // the child keeps only the ends it is given
    ASSERT_EQ(pipe2(output, O_CLOEXEC), 0);
    const pid_t child = StartColorcalc({"--batch", "-"}, input[0], output[1]);
    close(input[0]);
    close(output[1]);
    const std::string rows = "rgb255.red\n51\n";
    ASSERT_EQ(write(input[1], rows.data(), rows.size()), static_cast<ssize_t>(rows.size()));
    std::string received;
    pollfd readable{output[0], POLLIN, 0};
    while (received.find("51,") == std::string::npos && poll(&readable, 1, 5000) == 1) {
        char buffer[256];
        const ssize_t got = read(output[0], buffer, sizeof buffer);
        if (got <= 0) {
            break;
        }
        received.append(buffer, static_cast<std::size_t>(got));
    }
    EXPECT_THAT(received, HasSubstr("\n51,0.200000002980232,"));
    close(input[1]);
    EXPECT_EQ(ExitWithin(child, std::chrono::seconds(5)), 0);
    close(output[0]);
}

}  // namespace
}  // namespace calc::testkit
