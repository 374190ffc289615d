// SPDX-License-Identifier: GPL-3.0-or-later
// Batch runs in process on a small calculator: reading, writing, rows, errors.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <chrono>
#include <filesystem>
#include <sstream>
#include <thread>

#include "frame/batch/batch_run.h"
#include "frame/testing/box_texts.h"
#include "frame/batch/batch_worker.h"
#include "frame/testing/multiplier.h"
#include "frame/testing/temp_folder.h"

namespace calc {
namespace {

using testkit::ConvertErrorText;
using testkit::MultiplierProgram;
using testkit::TempFolder;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Drives RunBatch, and in two tests BatchWorker, within this process on the multiplier program,
// whose fields number and factor give a product and a sum. A test writes its input into a
// TempFolder of its own or asks for sweeps, fills a BatchRequest, runs it and compares the text
// written, the summary or the names left in the folder. Those names show that no temporary or
// partial file stays behind. The two table tests loop over cases under SCOPED_TRACE, so a failure
// names its case. A request without an output path sends its rows to the string stream instead.
struct FileCase {
    const char* what;
    std::string input;
    // The whole output, compared byte for byte, so line ends, quoting and a byte order mark count
    // too.
    std::string expected;
    std::uint64_t failed = 0;
    std::string decimal = ".";
    std::vector<std::pair<std::string, std::string>> sets = {};
    // Pressed in this order; left empty, the expected tables hold the product alone, as after
    // Button1.
    std::vector<std::string> presses = {};
    // Each name becomes a result column spelled as given here, so Edit3 stays Edit3; left empty,
    // the pressed buttons decide the columns.
    std::vector<std::string> prints = {};
    // Off for the short and long rows: the output pads `4` with empty cells and drops the 3 of
    // `1,2,3`, so a second run would find rows of the right length and compute them.
    bool reruns = true;  // its output, run again, gives itself
};

const std::string kBom = "\xEF\xBB\xBF";
// ConvertErrorText supplies the wording, so the expected error cell for an input of `x` is not
// spelled out here.
const std::string kBadX = "Multiplier: " + ConvertErrorText("x");

TEST(BatchRun, TurnsEachInputFileIntoItsTable) {
    // Each expected table repeats the input's cells, then adds the results and the error column.
    // In the base set case number=3 and factor=10 stand in for the empty cells: row x gives 1 * 10
    // = 10, row y gives 3 * 2 = 6.
    const FileCase cases[] = {
        {"quoted pass-through cells keep delimiters, quotes and line breaks",
         "name,number,factor\n\"Smith, \"\"Big\"\" Gun\",1,2\n\"two\r\nlines\",3,4\n",
         "name,number,factor,product,error\n\"Smith, \"\"Big\"\" Gun\",1,2,2,\n\"two\r\nlines\",3,4,12,\n"},
        {"a byte order mark and CRLF line ends come back as they went in",
         kBom + "number,factor\r\n1.5,2\r\n\r\n-1,1e3\r\n", kBom + "number,factor,product,error\r\n1.5,2,3,\r\n-1,1e3,-1000,\r\n"},
        {"spaces stay part of a cell", "number,factor, note \n 12 ,1, x \n",
         "number,factor,\" note \",product,error\n\" 12 \",1,\" x \",12,\n"},
        {"semicolons and a comma decimal", "Edit1;Edit2\n0,5;0,25\n", "Edit1;Edit2;product;error\n0,5;0,25;0,125;\n", 0,
         ","},
        {"tabs are detected", "number\tfactor\n1\t2\n", "number\tfactor\tproduct\terror\n1\t2\t2\t\n"},
        {"commas inside numbers are quoted when commas delimit", "number,factor\n\"0,5\",3\n",
         "number,factor,product,error\n\"0,5\",3,\"1,5\",\n", 0, ","},
        {"empty cells keep the base set, other columns pass through",
         "unit,number,factor,notes\nx,1,,ok\ny,,2,\n", "unit,number,factor,notes,product,error\nx,1,,ok,10,\ny,,2,,6,\n", 0,
         ".", {{"number", "3"}, {"factor", "10"}}},
        {"a failed row has no results, not the previous row's nor the initial ones",
         "number,factor\n1,2\n1,x\n", "number,factor,product,error\n1,2,2,\n1,x,," + kBadX + "\n", 1},
        {"a dot decimal fails under a comma separator instead of reading as something else",
         "number;factor\n1.5;1\n1;1\n", "number;factor;product;error\n1.5;1;;Multiplier: " + ConvertErrorText("1.5") +
         "\n1;1;1;\n", 1, ","},
        {"presses in order, printed fields as named", "number,factor\n2,3\n", "number,factor,sum,Edit3,error\n2,3,5,6,\n",
         0, ".", {}, {"Button2", "Button1"}, {"sum", "Edit3"}},
        {"default prints follow every pressed button", "number,factor\n2,3\n", "number,factor,product,sum,error\n2,3,6,5,\n",
         0, ".", {}, {"Button1", "Button2"}},
        {"a short row and a long one fail; empty cells past the header do not", "number,factor\n4\n1,2,3\n1,2,\n",
         "number,factor,product,error\n4,,,\"the row has 1 cell, the header 2\"\n1,2,,\"the row has 3 cells, the header "
         "2\"\n1,2,2,\n", 2, ".", {}, {}, {}, false},
        {"no data rows", "number,factor\n", "number,factor,product,error\n"},
        {"blank lines before the header", "\r\n\nnumber;factor\r\n1;2\r\n", "number;factor;product;error\r\n1;2;2;\r\n"},
    };
    for (const FileCase& test : cases) {
        SCOPED_TRACE(test.what);
        // A new folder for each case, so the listing below can hold nothing from the case before.
        TempFolder folder;
        BatchRequest request;
        request.input = folder.Write("in.csv", test.input);
        request.output = folder.Path("out.csv");
        request.decimalSeparator = test.decimal;
        request.sets = test.sets;
        request.presses = test.presses;
        request.prints = test.prints;
        std::ostringstream unused;
        const BatchSummary summary = RunBatch(MultiplierProgram(), request, unused);
        EXPECT_EQ(TempFolder::Read(request.output), test.expected);
        EXPECT_EQ(summary.failed, test.failed);
        // An exact listing: a temporary file left beside the output would fail here.
        EXPECT_EQ(folder.Names(), (std::vector<std::string>{"in.csv", "out.csv"}));
        if (test.reruns) {
            // The output runs again to the same bytes: its results and errors are worked out anew.
            request.input = request.output;
            // Must follow the line above, which still needs the old path; a run whose output is
            // its own input is refused.
            request.output = folder.Path("again.csv");
            RunBatch(MultiplierProgram(), request, unused);
            // The second input already has product and error columns. Equal bytes mean they were
            // filled again in place, not passed through as plain columns with a second pair added
            // after them.
            EXPECT_EQ(TempFolder::Read(request.output), test.expected);
        }
    }
}

// Game data written with dots, read under a comma separator: every row would
// fail, so the run writes nothing, keeps the earlier output and names the fix.
TEST(BatchRun, RowsThatAllFailOnTheDecimalSeparatorWriteNothing) {
    TempFolder folder;
    BatchRequest request;
    // Row x fails on 1.5 and row y on 0.25, so the dot is found in either column; y's empty number
    // is no failure of its own.
    request.input = folder.Write("in.csv", "name;number;factor\nx;1.5;2\ny;;0.25\n");
    request.output = folder.Write("out.csv", "earlier good output");
    request.decimalSeparator = ",";
    std::ostringstream out;
    BatchSummary summary = RunBatch(MultiplierProgram(), request, out);
    EXPECT_EQ(summary.decimalSeparatorFix, ".");
    // The failed rows are still counted, although none of them is written.
    EXPECT_EQ(summary.failed, 2u);
    EXPECT_EQ(TempFolder::Read(request.output), "earlier good output");
    EXPECT_THAT(folder.Names(), ElementsAre("in.csv", "out.csv"));

    // Without an output path the rows would go to `out`. It has to stay empty, header included, so
    // nothing may be sent before the run knows that some row does not fail on the separator.
    request.output.clear();
    summary = RunBatch(MultiplierProgram(), request, out);
    EXPECT_EQ(summary.decimalSeparatorFix, ".");
    EXPECT_EQ(out.str(), "");

    // One row that fails for another reason is an ordinary failed run.
    request.input = folder.Write("in.csv", "number;factor\n1.5;2\nx;1\n");
    // 1.5 fails on the separator but x is no number under either one, so no separator is proposed
    // and the failed rows are written like those of other runs.
    summary = RunBatch(MultiplierProgram(), request, out);
    EXPECT_EQ(summary.decimalSeparatorFix, "");
    EXPECT_EQ(summary.failed, 2u);
    EXPECT_THAT(out.str(), HasSubstr("x;1;;"));
}

TEST(BatchRun, ReportsTheFirstFailuresByRow) {
    TempFolder folder;
    BatchRequest request;
    // There is no factor column, so factor keeps its initial text and each product equals its
    // number.
    request.input = folder.Write("in.csv", "number\n1\nx\n2\nx\n");
    std::ostringstream out;
    const BatchSummary summary = RunBatch(MultiplierProgram(), request, out);
    EXPECT_EQ(summary.rows, 4u);
    EXPECT_EQ(summary.failed, 2u);
    // Stops the test here on a wrong size, since the next lines index element 1.
    ASSERT_EQ(summary.firstFailures.size(), 2u);
    // Rows count from 1 without the header: the data rows are 1, x, 2, x, so the second failure is
    // row 4.
    EXPECT_EQ(summary.firstFailures[1].row, 4u);
    EXPECT_EQ(summary.firstFailures[1].error, kBadX);
    EXPECT_EQ(out.str(), "number,product,error\n1,1,\nx,," + kBadX + "\n2,2,\nx,," + kBadX + "\n");
}

TEST(BatchRun, RefusesBadRequestsBeforeWritingAnything) {
    struct Case {
        const char* what;
        // An empty header stands for an empty file, without even the data row.
        std::string header;
        // Only a part of the error's text, so a case can check the words that matter to it.
        std::string message;
        // Runs once the input and output paths are set, so it can redirect or replace them; left
        // out, the request stays as it is.
        std::function<void(BatchRequest&, const TempFolder&)> change = {};
    };
    const Case cases[] = {
        {"a key-shaped name that names no field", "unit,unit.count", "no field named 'unit.count'"},
        {"a near miss of a key", "unit,sun", "no field named 'sun' (did you mean 'sum'?)"},
        {"a key in the wrong case", "Number", "no field named 'Number'"},
        {"an EditN that does not exist", "EDIT9", "no field named 'EDIT9'"},
        {"the output is the input", "number", "is the input file",
         [](BatchRequest& request, const TempFolder&) { request.output = request.input; }},
        {"the output is a hard link to the input", "number", "is the input file",
         [](BatchRequest& request, const TempFolder& folder) {
             // The link has another path but is the same file, so comparing the two paths as text
             // would not catch it.
             request.output = folder.Path("link.csv");
             std::error_code error;
             std::filesystem::create_hard_link(request.input, request.output, error);
             // In a lambda ASSERT_FALSE returns from the lambda only; the case itself goes on.
             ASSERT_FALSE(error) << error.message();
         }},
        {"an input that cannot be read", "number", "cannot read",
         [](BatchRequest& request, const TempFolder& folder) { request.input = folder.Path("missing.csv"); }},
        {"an empty input", "", "is empty"},
        {"an unknown printed field", "number", "no field named 'sun' (did you mean 'sum'?)",
         [](BatchRequest& request, const TempFolder&) { request.prints = {"sun"}; }},
        {"an unknown button", "number", "no button named 'Button7'",
         [](BatchRequest& request, const TempFolder&) { request.presses = {"Button7"}; }},
        {"an unreadable base set", "number", "missing.set",
         [](BatchRequest& request, const TempFolder& folder) { request.load = folder.Path("missing.set"); }},
        {"a header that names no field", "a,128", "the header row names no field (it holds 'a', '128')"},
        {"a field name with spaces around it", "unit, number", "header column 2: ' number' has spaces around a field name"},
        {"field names joined by another delimiter", "unit;number,x",
         "header column 1: 'unit;number' joins field names with ';', not the file's delimiter"},
        {"a field named twice", "number,unit,Edit1", "header columns 1 and 3 both name 'number'"},
        {"a result's key in the wrong case", "number,Product", "header column 2: no field named 'Product'"},
        {"a layout name with a space", "unit,EDIT 2", "header column 2: 'EDIT 2' is no field name as written; write 'factor'"},
        {"a key with a dash and capitals", "Fac-Tor", "'Fac-Tor' is no field name as written; write 'factor'"},
        {"a key with a trailing no-break space", "number\xC2\xA0", "is no field name as written; write 'number'"},
        {"a second byte order mark", kBom + kBom + "number,factor", "header column 1: '" + kBom + "number' is no field"},
        {"a column named as the one the run adds", "number,Error",
         "header column 2: 'Error' is the name of the column the run adds"},
        {"a quote in the header that never closes", "\"number", "line 1: a quoted cell starts here"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        TempFolder folder;
        const std::string input = test.header.empty() ? "" : test.header + "\n1\n";
        BatchRequest request;
        request.input = folder.Write("in.csv", input);
        request.output = folder.Path("out.csv");
        if (test.change) {
            test.change(request, folder);
        }
        // Taken after the change, so that a link the case made itself counts as there before the
        // run.
        const auto before = folder.Names();
        std::ostringstream out;
        try {
            RunBatch(MultiplierProgram(), request, out);
            // Reached only when RunBatch returns; an exception of another type is not caught below
            // and fails the test as well.
            ADD_FAILURE() << "no usage error";
        } catch (const BatchUsageError& error) {
            EXPECT_THAT(error.what(), HasSubstr(test.message));
        }
        EXPECT_EQ(folder.Names(), before);
        // Matters most where the output is the input or a link to it: writing there would have
        // destroyed the rows.
        EXPECT_EQ(TempFolder::Read(folder.Path("in.csv")), input);
        EXPECT_EQ(out.str(), "");
    }
}

// One stray quote would swallow every later row into one cell: the run stops,
// names the line, and leaves no output file.
TEST(BatchRun, AQuoteThatNeverClosesStopsTheRunWithoutOutput) {
    TempFolder folder;
    BatchRequest request;
    request.input = folder.Write("in.csv", "number\n1\n\"2\n3\n4\n");
    request.output = folder.Path("out.csv");
    std::ostringstream out;
    try {
        RunBatch(MultiplierProgram(), request, out);
        ADD_FAILURE() << "the run went on";
    } catch (const std::runtime_error& error) {
        EXPECT_EQ(error.what(), "'" + request.input + "' line 3: a quoted cell starts here and its closing quote never comes");
    }
    EXPECT_THAT(folder.Names(), ElementsAre("in.csv"));
}

TEST(BatchRun, SweepsTheCartesianProductInDecimalSteps) {
    BatchRequest request;
    // Three numbers times two factors make six rows, the last sweep changing fastest. Adding 0.1
    // in binary gives 0.30000000000000004 at the third value, past the end of the range; decimal
    // steps reach 0.3 exactly and print it so.
    request.sweeps = {"number=0.1:0.3:0.1", "factor=-1:1:2"};
    std::ostringstream out;
    EXPECT_EQ(RunBatch(MultiplierProgram(), request, out).rows, 6u);
    EXPECT_EQ(out.str(),
              "number,factor,product,error\n0.1,-1,-0.1,\n0.1,1,0.1,\n0.2,-1,-0.2,\n0.2,1,0.2,\n0.3,-1,-0.3,\n0.3,1,0.3,\n");

    // The step has two decimals, so the swept values are all written with two: 0,50, 0,75 and
    // 1,00. The products are not padded: 0,75 * 2 is 1,5.
    request.sweeps = {"number=0,5:1:0,25"};
    // A field that is set but not swept gets no column of its own, so the header goes from number
    // straight to product.
    request.sets = {{"factor", "2"}};
    request.decimalSeparator = ",";
    // Drops the first sweep's text, which would otherwise stand before the second table.
    out.str("");
    RunBatch(MultiplierProgram(), request, out);
    EXPECT_EQ(out.str(), "number;product;error\n0,50;1;\n0,75;1,5;\n1,00;2;\n");
}

TEST(BatchRun, CancelledRunLeavesNoOutputFile) {
    TempFolder folder;
    BatchRequest request;
    request.input = folder.Write("in.csv", "number\n1\n2\n3\n4\n");
    request.output = folder.Path("out.csv");
    int asked = 0;
    BatchControl control;
    // The first two calls answer no and the third yes, so two of the four rows are computed before
    // the run stops.
    control.cancelled = [&asked] { return ++asked > 2; };
    std::ostringstream out;
    const BatchSummary summary = RunBatch(MultiplierProgram(), request, out, control);
    EXPECT_TRUE(summary.cancelled);
    EXPECT_EQ(summary.rows, 2u);
    EXPECT_THAT(folder.Names(), ElementsAre("in.csv"));
}

// A stop asked while the last read waited (a system where nothing wakes that
// read) still stops the run: no output file, though every row was computed.
TEST(BatchRun, AStopAfterTheLastRowStillLeavesNoOutputFile) {
    TempFolder folder;
    BatchRequest request;
    // Two rows only, unlike the test above, so the third question comes when no row is left to
    // compute.
    request.input = folder.Write("in.csv", "number\n1\n2\n");
    request.output = folder.Path("out.csv");
    int asked = 0;
    BatchControl control;
    control.cancelled = [&asked] { return ++asked > 2; };  // asked before each of the two rows, then at the end
    std::ostringstream out;
    const BatchSummary summary = RunBatch(MultiplierProgram(), request, out, control);
    EXPECT_TRUE(summary.cancelled);
    // Every row of the input was done, yet the run counts as cancelled and its output is dropped.
    EXPECT_EQ(summary.rows, 2u);
    EXPECT_THAT(folder.Names(), ElementsAre("in.csv"));
}

#ifndef _WIN32  // Windows has no named pipe in the file system to wait on
// The window's Cancel reaches a worker that waits on a pipe nobody writes to.
TEST(BatchRun, CancelEndsAWorkerWaitingForInput) {
    TempFolder folder;
    BatchRequest request;
    request.input = folder.Path("fifo");
    // No one opens the other end, so the worker gets neither data nor an end of file.
    ASSERT_EQ(mkfifo(request.input.c_str(), 0600), 0);
    request.output = folder.Path("out.csv");
    const ProgramInfo program = MultiplierProgram();  // outlives the worker
    BatchWorker worker(program, request);
    // Gives the worker time to reach its wait, so that Cancel has a waiting read to end; nothing
    // here checks that it got there.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    worker.Cancel();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Polls up to a deadline, so a worker that misses the cancel fails the assertion below instead
    // of keeping this loop going.
    while (!worker.Finished() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // The summary is read only once the worker has finished.
    ASSERT_TRUE(worker.Finished());
    EXPECT_TRUE(worker.Summary().cancelled);
    EXPECT_THAT(folder.Names(), ElementsAre("fifo"));
}
#endif

// A window's bar: thousandths of the rows, whole when every row is done.
TEST(BatchRun, AWindowsWorkerReportsItsRowsInThousandths) {
    TempFolder folder;
    BatchRequest request;
    // 1, 2 and 3 make three rows, a total that follows from the sweep without reading any file.
    request.sweeps = {"number=1:3:1"};
    request.output = folder.Path("out.csv");
    const ProgramInfo program = MultiplierProgram();
    BatchWorker worker(program, request);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!worker.Finished() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(worker.Finished());
    EXPECT_EQ(worker.RowsTotal(), 3u);
    EXPECT_EQ(worker.RowsDone(), 3u);
    // 3 of 3 rows is 1000 thousandths.
    EXPECT_EQ(worker.Thousandths(), 1000);
}

TEST(BatchRun, ProgressKnowsTheTotalWhenAskedToCount) {
    TempFolder folder;
    BatchRequest request;
    // Four lines follow the header but only two rows: the first row's quoted cell spans two lines,
    // and the blank line is none.
    request.input = folder.Write("in.csv", "name,number\n\"a\nb\",1\n\n\"c\",2\n");
    std::vector<std::pair<std::uint64_t, std::uint64_t>> seen;
    BatchControl control;
    control.countRows = true;
    control.progress = [&seen](std::uint64_t done, std::uint64_t total) { seen.emplace_back(done, total); };
    std::ostringstream out;
    RunBatch(MultiplierProgram(), request, out, control);
    // One call per row, and the first already carries the total of 2, so the count was complete
    // before row 1 was reported.
    EXPECT_THAT(seen, ElementsAre(std::pair<std::uint64_t, std::uint64_t>{1, 2}, std::pair<std::uint64_t, std::uint64_t>{2, 2}));
}

}  // namespace
}  // namespace calc
