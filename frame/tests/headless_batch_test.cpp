// SPDX-License-Identifier: GPL-3.0-or-later
// Batch runs on the command line: one grammar with single runs, the options'
// conflicts, and the lines they report.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "frame/files/escapes.h"
#include "frame/tests/headless_run.h"
#include "frame/testing/temp_folder.h"

namespace calc {
namespace {

using testkit::Headless;
using testkit::HeadlessRun;

// Runs the multiplier program's command line in its batch and sweep modes and compares exit
// status, standard output and error output word for word. Each test begins with in.csv in its own
// folder, passes arguments to Headless and reads what comes back; where files matter, it also
// reads them or lists the folder to see that none was added. Usage errors, failed rows and success
// have separate statuses.
class HeadlessBatch : public testkit::TempFolderTest {
protected:
    // Write returns the path, which the tests pass as the batch input; the one data row multiplies
    // 2 by 3.
    std::string input_ = Write("in.csv", "number,factor\n2,3\n");
};

// Relative names land in the test's folder.
class WorkingFolder {
public:
    // The old folder must be stored before the change. EXPECT is used since GoogleTest's ASSERT
    // macros cannot stand in a constructor or destructor.
    explicit WorkingFolder(const std::string& folder) {
        EXPECT_NE(getcwd(previous_, sizeof previous_), nullptr);
        EXPECT_EQ(chdir(folder.c_str()), 0);
    }
    // The working folder belongs to the whole process, so without this step later tests would
    // resolve relative names in this test's folder.
    ~WorkingFolder() { EXPECT_EQ(chdir(previous_), 0); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    // A path that does not fit makes getcwd return null, which the constructor reports.
    char previous_[4096] = {};
};

TEST_F(HeadlessBatch, AValueThatLooksLikeHelpIsTheValue) {
    {
        const WorkingFolder here(Root());
        // An option that needs a value takes the next argument whatever it looks like, so the
        // results go to a file named --help and nothing is printed.
        const HeadlessRun run = Headless({"--batch", "in.csv", "--output", "--help"});
        EXPECT_EQ(run.status, kHeadlessOk) << run.err;
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(Read(Path("--help")), "number,factor,product,error\n2,3,6,\n");
    // As an option, --help is the one usage of every mode.
    const HeadlessRun help = Headless({"--batch", input_, "--help"});
    EXPECT_EQ(help.status, kHeadlessOk);
    EXPECT_EQ(help.out, Headless({"--help"}).out);
    // The same rule the other way round: --batch is the picture's file name here and starts no
    // batch.
    EXPECT_EQ(Headless({"--screenshot", "--batch"}).files, std::vector<std::string>{"screenshot:--batch:0"});
}

TEST_F(HeadlessBatch, MistakesInTheOptionsRunNothingAndPointToHelp) {
    // A field counts as the same under its key and its EditN name, so number and Edit1 clash. Row
    // counts multiply across sweeps: 100 numbers times 10 factors make 1000 rows, one more than
    // the 999 allowed, and the message names the limit that would do.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--batch", input_, "--solve", "number", "--for", "product=1"}, "--solve cannot be used with --batch"},
        {{"--sweep", "number=1:2:1", "--chart", "c.png"}, "--chart cannot be used with --sweep"},
        {{"--list-fields", "--sweep", "number=1:2:1"}, "--list-fields cannot be used with --sweep"},
        {{"--batch", input_, "--sweep", "number=1:2:1"}, "--sweep cannot be used with --batch"},
        {{"--batch", input_, "--batch", input_}, "give --batch once"},
        {{"--batch", input_, "--output", "a.csv", "--output", "b.csv"}, "give --output once"},
        {{"--batch", ""}, "--batch needs a file name"},
        {{"--batch"}, "--batch needs a value"},
        {{"--batch", input_, "--bogus"}, "unknown option '--bogus'"},
        {{"--batch", input_, "--delimiter", "|"}, "--delimiter takes ',', ';' or 'tab', not '|'"},
        {{"--batch", input_, "--decimal", ";"}, "--decimal takes '.' or ',', not ';'"},
        {{"--batch", input_, "--press", "Button9"}, "no button named 'Button9'"},
        {{"--batch", input_, "--print", "prodct"}, "no field named 'prodct' (did you mean 'product'?)"},
        {{"--batch", input_, "--set", "number"}, "--set needs NAME=TEXT, got 'number'"},
        {{"--sweep", "numbr=1:2:1"}, "no field named 'numbr' (did you mean 'number'?)"},
        {{"--sweep", "number=1:2:0"}, "--sweep number: STEP must not be zero"},
        {{"--sweep", "product=1:2:1"}, "--sweep needs an input field, and 'product' is a result"},
        {{"--sweep", "number=1:2:1", "--sweep", "Edit1=3:4:1"}, "--sweep Edit1: the field is swept twice"},
        {{"--sweep", "number=1:1000000000000000000:1"},
         "the sweeps make 1000000000000000000 rows, more than the limit of 1000000000; give --max-rows "
         "1000000000000000000 to run them"},
        {{"--sweep", "number=1:100:1", "--sweep", "factor=1:10:1", "--max-rows", "999"},
         "the sweeps make 1000 rows, more than the limit of 999; give --max-rows 1000 to run them"},
        {{"--sweep", "number=1:2:1", "--max-rows", "-5"}, "--max-rows takes a whole number of rows from 1, not '-5'"},
        {{"--print", "number", "--max-rows", "5"}, "--max-rows works only with --batch or --sweep"},
    };
    for (const auto& [args, message] : cases) {
        const HeadlessRun run = Headless(args);
        EXPECT_EQ(run.status, kHeadlessUsage) << message;
        EXPECT_EQ(run.out, "") << message;
        // Mistakes in the options end with the hint; the file errors in the next test come without
        // it.
        EXPECT_EQ(run.err, "multiplier: " + message + " (try --help)\n");
    }
    EXPECT_EQ(Names(), std::vector<std::string>{"in.csv"});
}

TEST_F(HeadlessBatch, AFileThatCannotBeUsedIsAUsageErrorWithoutTheHint) {
    const HeadlessRun missing = Headless({"--batch", Path("none.csv"), "--output", Path("out.csv")});
    EXPECT_EQ(missing.status, kHeadlessUsage);
    // Error lines are escaped: a Windows path's backslashes come out doubled.
    EXPECT_EQ(missing.err, "multiplier: cannot read '" + EscapeFieldText(Path("none.csv")) + "': No such file or directory\n");
    const HeadlessRun base = Headless({"--sweep", "number=1:2:1", "--load", Path("none.set")});
    EXPECT_EQ(base.status, kHeadlessUsage);
    EXPECT_EQ(base.out, "");
    EXPECT_EQ(base.err, "multiplier: " + EscapeFieldText(Path("none.set")) + ": cannot open: No such file or directory\n");
    // The first run named out.csv as its output, so its absence shows that a missing input leaves
    // no empty result file behind.
    EXPECT_EQ(Names(), std::vector<std::string>{"in.csv"});
}

TEST_F(HeadlessBatch, LoadAndSetMakeTheBaseInCommandLineOrderAndDashIsStandardOutput) {
    Write("base.set", "factor=5\n");
    const HeadlessRun loadLast =
        Headless({"--sweep", "number=1:2:1", "--set", "factor=3", "--load", Path("base.set"), "--output", "-"});
    EXPECT_EQ(loadLast.status, kHeadlessOk) << loadLast.err;
    // The later option wins: the file's factor 5 replaces the 3 set before it, giving 1*5 and 2*5.
    // With the order reversed below, 3 replaces 5 and the products are 3 and 6.
    EXPECT_EQ(loadLast.out, "number,product,error\n1,5,\n2,10,\n");
    const HeadlessRun setLast = Headless({"--sweep", "number=1:2:1", "--load", Path("base.set"), "--set", "factor=3"});
    EXPECT_EQ(setLast.out, "number,product,error\n1,3,\n2,6,\n");
}

// --decimal is the run's separator, also for the numbers of a --load file.
TEST_F(HeadlessBatch, TheDecimalSeparatorAppliesToTheWholeRun) {
    // The heading names the separator the file was written with, so 0.5 can be read as 0,5 in a
    // run that uses a comma.
    Write("base.set", "# multiplier input set, version 0, decimal separator \".\"\nfactor=0.5\n");
    const HeadlessRun run =
        Headless({"--load", Path("base.set"), "--sweep", "number=1:2:0,5", "--decimal", ","});
    EXPECT_EQ(run.status, kHeadlessOk) << run.err;
    // With a decimal comma the columns are parted by semicolons. The sweep steps through 1,0, 1,5
    // and 2,0, each multiplied by the loaded 0,5.
    EXPECT_EQ(run.out, "number;product;error\n1,0;0,5;\n1,5;0,75;\n2,0;1;\n");
}

TEST_F(HeadlessBatch, ReportLinesAreEscapedAndShort) {
    // The quoted cell holds a line break and an escape character, yet it is one cell of one row.
    // The row with 2 still succeeds, hence 1 of 2 failed.
    Write("in.csv", "number\n\"1\nproduct=9\x1b[2J\"\n2\n");
    const HeadlessRun forged = Headless({"--batch", input_, "--output", Path("out.csv")});
    EXPECT_EQ(forged.status, kHeadlessFailed);
    EXPECT_EQ(forged.err,
              "multiplier: 1 of 2 rows failed; the first, row 1: Multiplier: '1\\nproduct=9\\x1B[2J' ist kein "
              "gültiger Gleitkommawert.\n");

    Write("in.csv", "number\nx" + std::string(100000, '8') + "\n");
    const HeadlessRun huge = Headless({"--batch", input_, "--output", Path("out.csv")});
    EXPECT_EQ(huge.status, kHeadlessFailed);
    // The cell is 100001 characters long, so the report has to shorten it, and the next check
    // shows that the end of the text and the reason survive.
    EXPECT_LT(huge.err.size(), 500u) << huge.err;
    EXPECT_TRUE(huge.err.ends_with("888' ist kein gültiger Gleitkommawert.\n")) << huge.err;
}

}  // namespace
}  // namespace calc
