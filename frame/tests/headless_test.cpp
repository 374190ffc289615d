// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "frame/command_line/headless.h"
#include "frame/files/escapes.h"
#include "frame/testing/multiplier.h"
#include "frame/testing/temp_folder.h"
#include "frame/tests/headless_run.h"

namespace calc {
namespace {

using testkit::Headless;
using testkit::HeadlessRun;
using Options = testkit::HeadlessOptions;

// Runs the multiplier program's command line in process and checks its exit status, its two
// streams and the files it asks its writers for. Each call to Headless starts with empty streams
// and a newly filled environment, then hands the arguments to RunHeadless and copies back what was
// written. The first tests use fake writers that only record the request, while the HeadlessFiles
// tests read and write real files in a temporary folder. The solve tests at the end check how
// options group behind --solve and which answer is chosen.
TEST(Headless, OptionsApplyInOrderAndPrintsShowTheEnd) {
    // The --print comes first but shows the end state. The press computes 1.5 * 3 = 4.5, and
    // setting number to 4 afterwards does not compute again, so product stays 4.5 while Edit1
    // shows 4. The key number and the name Edit1 mean the same field.
    const HeadlessRun run = Headless({"--print", "product", "--set", "number=1.5", "--set", "Edit2=3", "--press",
                                      "Button1", "--set", "number=4", "--print", "Edit1"});
    EXPECT_EQ(run.status, kHeadlessOk);
    EXPECT_EQ(run.out, "product=4.5\nEdit1=4\n");  // each print echoes the name as written
    EXPECT_EQ(run.err, "");
}

TEST(Headless, SetTakesTheWholeTextAndOptionsTheirEqualsForm) {
    // Only the first equals sign after the name splits name from text. The field gets " 2,5 =x"
    // with its leading space and second equals sign, and nothing checks that it is a number until
    // a button is pressed.
    EXPECT_EQ(Headless({"--set=number= 2,5 =x", "--print=Edit1"}).out, "Edit1= 2,5 =x\n");
}

TEST(Headless, AFailedPressReportsAndGoesOn) {
    // Three presses: 1.5 * 2 gives 3, 1e500 is beyond the range of a double, and an empty text is
    // no number. The two failed presses leave the result field alone, so the final print still
    // shows the 3 from the first.
    const HeadlessRun run = Headless({"--set", "number=1.5", "--set", "factor=2", "--press", "Button1", "--set",
                                      "number=1e500", "--press", "Button1", "--set", "number=", "--press", "Button1",
                                      "--print", "product"});
    EXPECT_EQ(run.status, kHeadlessFailed);
    // A message from a failed press starts with "Multiplier", whereas a message about the command
    // line itself starts with the lower-case program name. Tests that compare whole lines depend
    // on this difference.
    EXPECT_EQ(run.err, "Multiplier: Gleitkommaüberlauf.\nMultiplier: '' ist kein gültiger Gleitkommawert.\n");
    EXPECT_EQ(run.out, "product=3\n");
}

TEST(Headless, TheSeparatorIsTheEnvironmentsOwn) {
    // The separator holds for reading and for writing: 0,25 is read as a quarter, and the result
    // of the doubling comes back as 0,5.
    Options comma;
    comma.separator = ",";
    EXPECT_EQ(Headless({"--set", "number=0,25", "--set", "factor=2", "--press", "Button1", "--print", "product"}, comma)
                  .out,
              "product=0,5\n");
}

// A field text holding a line break must not forge a second line, in output or errors.
TEST(Headless, PrintedTextsAndErrorLinesAreEscaped) {
    // The argument holds a real line break, while the expected texts hold a backslash and an n.
    // Unescaped, the output would have a second line "product=999" that a script could not tell
    // from a real result.
    const HeadlessRun run = Headless({"--set", "number=1\nproduct=999", "--press", "Button1", "--print", "number"});
    EXPECT_EQ(run.out, "number=1\\nproduct=999\n");
    EXPECT_EQ(run.err, "Multiplier: '1\\nproduct=999' ist kein gültiger Gleitkommawert.\n");
    // Names from the command line are escaped in messages too. The escape byte 0x1B comes out as
    // the four characters \x1B, so the terminal does not act on the sequence it would start.
    EXPECT_EQ(Headless({"--print", "x\x1b[2J\ny"}).err,
              "multiplier: no field named 'x\\x1B[2J\\ny' (did you mean 'number'?) (try --help)\n");
}

// A huge text in a message keeps its start and the message's end; the line stays short.
TEST(Headless, AnErrorLineQuotesOnlyTheEndsOfALongText) {
    // About a million sevens. The x put before them below makes the text no number, so the press
    // has to fail and quote it.
    const std::string huge(1 << 20, '7');
    const HeadlessRun run = Headless({"--set", "number=x" + huge, "--press", "Button1", "--print", "number"});
    EXPECT_EQ(run.status, kHeadlessFailed);
    EXPECT_EQ(run.out.size(), std::string("number=x\n").size() + huge.size());  // printed texts stay whole
    // The bound is loose on purpose: it proves that the message does not grow with the text,
    // without fixing how many characters are kept at each end.
    EXPECT_LT(run.err.size(), 500u);
    EXPECT_TRUE(run.err.starts_with("Multiplier: 'x777")) << run.err;
    EXPECT_TRUE(run.err.ends_with("777' ist kein gültiger Gleitkommawert.\n")) << run.err;
    // The three bytes are an ellipsis in UTF-8, standing where the middle was cut out. The literal
    // is split before the last 7 because a hex escape takes every hex digit that follows, and
    // \xA67 would be one value too large for a char.
    EXPECT_NE(run.err.find("7\xE2\x80\xA6" "7"), std::string::npos) << run.err;
}

TEST(Headless, UsageErrorsRunNothingAndSayWhatIsWrongOnOneLine) {
    // Arguments, and the message between the program name and the help hint. The --bogus case puts
    // the mistake after a valid press, so it shows that later arguments count as well. Headless
    // sets no chart writer by default, which is why --chart is refused here.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--set", "numbr=1"}, "no field named 'numbr' (did you mean 'number'?)"},
        {{"--print", "EDIT3"}, "no field named 'EDIT3' (did you mean 'product'?)"},
        {{"--press", "Button1", "--bogus"}, "unknown option '--bogus'"},
        {{"--set", "number"}, "--set needs NAME=TEXT, got 'number'"},
        {{"--press", "Edit1"}, "no button named 'Edit1'"},
        {{"--print"}, "--print needs a value"},
        {{"number"}, "unexpected argument 'number'"},
        {{"--screenshot="}, "--screenshot needs a file name"},
        {{"--screenshot", "x.JPG"}, "--screenshot writes PNG; give a name ending in .png, not 'x.JPG'"},
        {{"--list-fields=x"}, "--list-fields takes no value"},
        {{"--chart", "c.png"}, "multiplier has no chart"},
        {{"--output", "o.csv"}, "--output works only with --batch or --sweep"},
    };
    for (const auto& [args, message] : cases) {
        // A usage error must leave no trace but its message: no output and no file request.
        // Comparing the whole error text also proves that there is one line and no second
        // complaint.
        const HeadlessRun run = Headless(args);
        EXPECT_EQ(run.status, kHeadlessUsage) << message;
        EXPECT_EQ(run.out, "") << message;
        EXPECT_TRUE(run.files.empty()) << message;
        EXPECT_EQ(run.err, "multiplier: " + message + " (try --help)\n");
    }
}

// An option that takes a value takes the next argument, even one that looks like help.
TEST(Headless, AValueThatLooksLikeAnOptionIsTheValue) {
    // Here -h is the file name. It has no extension and is accepted, unlike x.JPG above, which has
    // a wrong one. The recorded product is 0 because no button was pressed.
    const HeadlessRun shot = Headless({"--screenshot", "-h"});
    EXPECT_EQ(shot.status, kHeadlessOk);
    EXPECT_EQ(shot.files, std::vector<std::string>{"screenshot:-h:0"});
    const HeadlessRun print = Headless({"--print", "--help"});
    EXPECT_EQ(print.status, kHeadlessUsage);
    // A search with rfind from position 0 can match only at the start, so this is a prefix test.
    // The rest of the line, such as a suggested name, is left open.
    EXPECT_EQ(print.err.rfind("multiplier: no field named '--help'", 0), 0u) << print.err;
    // The word --version is taken as the NAME=TEXT of --set and fails for want of an equals sign;
    // no version is printed.
    EXPECT_EQ(Headless({"--set", "--version"}).status, kHeadlessUsage);
    EXPECT_EQ(Headless({"--load", "--help"}).err.find("Usage"), std::string::npos);
    // Where an option is expected, help wins over every other problem.
    EXPECT_NE(Headless({"--bogus", "--help"}).out.find("--list-fields"), std::string::npos);
    // Where --version stands as an option of its own, it replaces the normal run: the output is
    // the version line alone, without the field list that a run without --print gives.
    EXPECT_EQ(Headless({"--set", "number=1", "--version"}).out, "multiplier " CALC_VERSION "\n");
}

TEST(Headless, FilesAreWrittenAfterThePressesAndAFailedWriteIsAnError) {
    Options options;
    options.chart = true;
    // Both file options stand before the values and the press, yet the writers see product 6 = 3 *
    // 2. Files written in argument order would have recorded 0.
    const HeadlessRun run = Headless({"--chart", "c.SVG", "--screenshot", "a.png", "--set", "number=3", "--set",
                                      "factor=2", "--press", "Button1"},
                                     options);
    EXPECT_EQ(run.status, kHeadlessOk);
    // The screenshot comes before the chart although --chart was given first, so the order is
    // fixed by kind and not by the arguments. The ending .SVG also shows that upper case is
    // accepted.
    EXPECT_EQ(run.files, (std::vector<std::string>{"screenshot:a.png:6", "chart:c.SVG:6"}));
    EXPECT_EQ(run.out, "number=3\nfactor=2\nproduct=6\nsum=0\n");  // without --print: every field by key, in number order
    EXPECT_EQ(Headless({"--chart", "c.pdf"}, options).err,
              "multiplier: --chart needs a file name ending in .png, .svg or .csv, got 'c.pdf' (try --help)\n");

    // A writer reports failure through the text it returns, and an empty text means success. The
    // text already names the path, so only the program name is put before it.
    options.writeError = "/dev/full: cannot write: No space left on device";
    // The path is just a label here: the fake writer opens nothing and returns the error set
    // above.
    const HeadlessRun failed = Headless({"--screenshot", "/dev/full"}, options);
    EXPECT_EQ(failed.status, kHeadlessFailed);
    EXPECT_EQ(failed.err, "multiplier: /dev/full: cannot write: No space left on device\n");
}

// Fails every write, as a full disk or a closed pipe does.
class FullStream : public std::streambuf {
protected:
    // The stream buffer has no storage, so the first character already ends up here. Returning eof
    // makes the ostream set its bad state, which is how the program can notice the loss.
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(Headless, OutputThatCannotBeWrittenIsAnError) {
    // Field output and help text are both covered, since a help text that got lost is a failure
    // too and must not end with status 0.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--print", "number"}, std::vector<std::string>{"--help"}}) {
        // A new buffer and stream for each run, because a stream stays bad after its first
        // failure. The stream keeps a pointer to the buffer, so the buffer is declared first and
        // outlives it.
        FullStream full;
        std::ostream out(&full);
        Options options;
        options.out = &out;
        const HeadlessRun run = Headless(args, options);
        EXPECT_EQ(run.status, kHeadlessFailed) << args[0];
        EXPECT_EQ(run.err.rfind("multiplier: cannot write to standard output", 0), 0u) << run.err;
    }
}

TEST(Headless, ListFieldsPrintsTheTableTheReadmeHolds) {
    // The first two columns are the names an option accepts for a field. The kind matters to
    // --solve, which takes an input as its unknown and refuses a result such as product.
    EXPECT_EQ(Headless({"--list-fields"}).out,
              "| key | field | kind | name |\n"
              "|---|---|---|---|\n"
              "| number | Edit1 | input | Number |\n"
              "| factor | Edit2 | input | Factor |\n"
              "| product | Edit3 | result | Product |\n"
              "| sum | Edit4 | result | Sum |\n");
}

TEST(Headless, WithoutPrintFieldsAreListedByTheirNumberNotTheirCreationOrder) {
    // Created in the order 10, 2, 1, while the output must run 1, 2, 10. Sorting the names as text
    // would fail as well, because Edit10 comes before Edit2 there. The arrays are static so that
    // the lambda below can use the window without capturing it.
    static constexpr ControlLayout controls[] = {
        {ControlKind::Edit, "Edit10", 0, 0, 10, 10, 0, "ten"},
        {ControlKind::Edit, "Edit2", 0, 0, 10, 10, 1, "two"},
        {ControlKind::Edit, "Edit1", 0, 0, 10, 10, 2, "one"},
    };
    static constexpr WindowLayout window{"t", "t", 0, 0, 10, 10, controls};
    const ProgramInfo program{"t", [] { return std::make_unique<TForm>(window); }};
    std::ostringstream out;
    std::ostringstream err;
    // RunHeadless is called directly because Headless can only run the multiplier. The empty
    // environment has no file writers. These fields have no key, so they are printed under their
    // field names.
    EXPECT_EQ(RunHeadless(program, std::vector<std::string>{"--set", "Edit2=2"}, out, err, {}), kHeadlessOk);
    EXPECT_EQ(out.str(), "Edit1=one\nEdit2=2\nEdit10=ten\n");
}

TEST(Headless, HelpNamesEveryOptionAndTheExitStatus) {
    const std::string help = Headless({"--help"}).out;
    // Each entry is searched for on its own. The two neighbouring literals about standard output
    // join into one phrase, which must therefore stand unbroken on one line of the help.
    for (const char* text : {"--set", "--load", "--press", "--solve", "--for", "--at-least", "--at-most", "--nearest",
                             "--print", "--screenshot", "--save", "--batch", "--sweep", "--output", "--delimiter",
                             "--decimal", "--list-fields", "--version", "Exit status:", "file or standard output "
                                                                                        "could not be written",
                             "Examples:"}) {
        EXPECT_NE(help.find(text), std::string::npos) << text;
    }
    EXPECT_EQ(help.find("--chart"), std::string::npos);  // this program has none
    Options options;
    options.chart = true;
    EXPECT_NE(Headless({"--help"}, options).out.find("--chart FILE"), std::string::npos);
    // Walks the help line by line and allows 80 bytes for each. After the last line end is npos:
    // substr then takes the rest, and the loop stops before the wrapped start is used.
    for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
        end = help.find('\n', start);
        EXPECT_LE(help.substr(start, end - start).size(), 80u) << help.substr(start, end - start);
    }
}

using HeadlessFiles = testkit::TempFolderTest;

TEST_F(HeadlessFiles, LoadAppliesInOrderWithSetAndSaveComesLast) {
    Write("base.set", "number=5\nfactor=7\n");
    // Number goes 1, then 5 from the file; factor goes 2, 7, then 3, because the last --set
    // follows the --load. The press gives 5 * 3 = 15. The save is named first but must hold this
    // end state.
    const HeadlessRun run = Headless({"--save", Path("out.set"), "--set", "number=1", "--set", "factor=2", "--load",
                                      Path("base.set"), "--set", "factor=3", "--press", "Button1"});
    EXPECT_EQ(run.status, kHeadlessOk) << run.err;
    EXPECT_EQ(run.out, "");  // the saved file is the output
    EXPECT_EQ(Read(Path("out.set")),
              "# multiplier input set, version " CALC_VERSION ", decimal separator \".\"\n"
              "number=5\nfactor=3\nproduct=15\nsum=0\n");

    // No button is pressed here, so 15 can only come from the file: results are saved and loaded
    // like inputs.
    const HeadlessRun again = Headless({"--load", Path("out.set"), "--print", "product"});
    EXPECT_EQ(again.out, "product=15\n");
}

// The options are right, so the message does not send the user to --help.
TEST_F(HeadlessFiles, ABadOrMissingSetIsAUsageErrorAndNothingRuns) {
    Write("bad.set", "number=5\nfactr=7\n");
    // The first line of the set is good and the second is not, hence the 2 after the path.
    // Although --save is named before the bad file, nothing may be written.
    const HeadlessRun run = Headless({"--save", Path("out.set"), "--load", Path("bad.set")});
    EXPECT_EQ(run.status, kHeadlessUsage);
    // Error lines are escaped: a Windows path's backslashes come out doubled.
    EXPECT_EQ(run.err, "multiplier: " + EscapeFieldText(Path("bad.set")) +
                           ":2: no field named 'factr' (did you mean 'factor'?)\n");
    EXPECT_EQ(Read(Path("out.set")), "");

    const HeadlessRun missing = Headless({"--print", "number", "--load", Path("none.set")});
    // A set that cannot be read counts as wrong usage, since it is found before the run starts. A
    // file that cannot be written is found after the run and gives the failed status instead.
    EXPECT_EQ(missing.status, kHeadlessUsage);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "multiplier: " + EscapeFieldText(Path("none.set")) + ": cannot open: No such file or directory\n");
}

TEST_F(HeadlessFiles, AFailedSaveIsAnErrorAfterThePrints) {
    // This goes through the real file writer: on Linux /dev/full can be opened, but every write to
    // it fails for lack of space. The print has already happened by then and is not taken back.
    const HeadlessRun run = Headless({"--print", "number", "--save", "/dev/full"});
    EXPECT_EQ(run.status, kHeadlessFailed);
    EXPECT_EQ(run.out, "number=0\n");
    EXPECT_EQ(run.err, "multiplier: /dev/full: cannot write: No space left on device\n");
}

TEST(HeadlessSolve, OptionsGroupAfterTheSolveTheyFollow) {
    // A --solve collects the options right behind it, and any other option closes the group. In
    // the second case --press does so, and the later --for no longer counts. Field names are
    // resolved before comparing, so product=Edit3 is refused just like product=product. With the
    // default point as separator, 1,5 is no number.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--solve", "number"}, "--solve number needs --for RESULT=VALUE"},
        {{"--solve", "number", "--press", "Button1", "--print", "product", "--for", "product=1"},
         "--solve number needs --for RESULT=VALUE"},
        {{"--print", "product", "--for", "product=1"}, "--for belongs to a --solve before it"},
        {{"--at-most"}, "--at-most belongs to a --solve before it"},
        {{"--solve", "product", "--for", "product=1"}, "--solve needs an input field, and 'product' is a result"},
        {{"--press", "Button1", "--solve", "number", "--for", "factor=1"},
         "--for needs a result field, and 'factor' is an input no button writes"},
        {{"--solve", "numbr", "--for", "product=1"}, "no field named 'numbr' (did you mean 'number'?)"},
        {{"--solve", "number", "--for", "product"}, "--for needs RESULT=VALUE, got 'product'"},
        {{"--solve", "number", "--for", "product=1,5"}, "--for product=VALUE: '1,5' is no number"},
        {{"--solve", "number", "--for", "product=1", "--press", "Button9"}, "no button named 'Button9'"},
        // A second side or target would silently overrule the first.
        {{"--solve", "number", "--for", "product=1", "--at-least", "--at-most"},
         "--solve number takes one of --at-least, --at-most and --nearest, got --at-least and --at-most"},
        {{"--solve", "number", "--nearest", "--for", "product=1", "--nearest"},
         "--solve number takes one of --at-least, --at-most and --nearest, got --nearest and --nearest"},
        {{"--solve", "number", "--for", "product=1", "--for", "product=2"}, "--solve number takes one --for"},
        {{"--solve", "number", "--for", "product=1", "--step", "1", "--step", "2"}, "--solve number takes one --step"},
        {{"--solve", "number", "--for", "product=1", "--from", "1", "--from", "2"}, "--solve number takes one --from"},
        {{"--solve", "number", "--for", "product=1", "--to", "1,5"}, "--to: '1,5' is no number"},
        {{"--from", "1"}, "--from belongs to a --solve before it"},
        {{"--solve", "number", "--for", "product=numbr"},
         "--for product=VALUE: 'numbr' is no number, and no field named 'numbr' (did you mean 'number'?)"},
        {{"--solve", "number", "--for", "product=product"}, "--for product=product: a result cannot meet itself"},
        {{"--solve", "number", "--for", "product=Edit3"}, "--for product=Edit3: a result cannot meet itself"},
    };
    for (const auto& [args, message] : cases) {
        const HeadlessRun run = Headless(args);
        EXPECT_EQ(run.status, kHeadlessUsage) << message;
        EXPECT_EQ(run.err, "multiplier: " + message + " (try --help)\n");
    }
}

TEST_F(HeadlessFiles, ASolvesAnswerIsPrintedAppliedAndSaved) {
    const std::string path = Path("solved.set");
    Options comma;
    comma.separator = ",";
    // Solves x * 0,5 = 1,25, so x is 2,5. The answer is printed under the name used in --solve and
    // before the prints. No --press is given, yet product shows 1,25, so applying the answer also
    // leaves the result computed.
    const HeadlessRun run = Headless({"--save", path, "--set", "factor=0,5", "--solve", "Edit1", "--for",
                                      "product=1,25", "--print", "product"},
                                     comma);
    EXPECT_EQ(run.status, kHeadlessOk) << run.err;
    EXPECT_EQ(run.out, "Edit1=2,5\nproduct=1,25\n");
    // The saved file uses the key number, not Edit1. The line breaks around the text make it match
    // a whole line.
    EXPECT_NE(Read(path).find("\nnumber=2,5\n"), std::string::npos);
}

TEST(HeadlessSolve, RangeStepAndAnotherResult) {
    // With factor 3 and steps of 1 the target 10 lies between 9 and 12. Without a side option the
    // answer is 4, the one that reaches the target, though 9 is nearer. With --at-most and half
    // steps it is 3, since 3.5 already gives 10.5. From -1 to 2 the product gets no higher than 6,
    // so there is no answer.
    struct {
        std::vector<std::string> args;
        int status;
        std::string out;
        std::string err;
    } const cases[] = {
        {{"--set", "factor=3", "--solve", "number", "--for", "product=10", "--step", "1"}, kHeadlessOk, "number=4\n",
         "multiplier: --solve number: At number = 4 product is 12, at 3 9.\n"},
        {{"--set", "factor=3", "--solve", "number", "--for", "product=10", "--step", "0.5", "--at-most"}, kHeadlessOk,
         "number=3\n", "multiplier: --solve number: At number = 3 product is 9, at 3.5 10.5.\n"},
        {{"--set", "factor=3", "--solve", "number", "--for", "product=factor"}, kHeadlessOk, "number=1\n", ""},
        {{"--set", "factor=3", "--solve", "number", "--for", "product=10", "--from", "-1", "--to", "2"},
         kHeadlessFailed, "",
         "multiplier: --solve number: product stays below 10 for number from -1 to 2 (pressing Button1 near 0 and at "
         "every power of two there); the nearest seen is product = 6 at number = 2.\n"},
        {{"--solve", "number", "--for", "product=10", "--from", "5", "--to", "1"}, kHeadlessUsage, "",
         "multiplier: --solve number: nothing to search from 5 to 1\n"},
    };
    for (const auto& c : cases) {
        // The error stream is compared even when the status is good: an answer that misses the
        // target is still a success, but a note gives the values on both sides of it.
        const HeadlessRun run = Headless(c.args);
        EXPECT_EQ(run.status, c.status) << run.err;
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }
}

TEST(HeadlessSolve, NoCrossingIsAnErrorThatPrintsNothing) {
    // With factor 0 the product is 0 for every finite number and never crosses 10. Even --nearest
    // gives no answer then, and the press and print that follow are dropped.
    const HeadlessRun run = Headless({"--set", "factor=0", "--solve", "number", "--for", "product=10", "--nearest",
                                      "--press", "Button1", "--print", "product"});
    EXPECT_EQ(run.status, kHeadlessFailed);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.rfind("multiplier: --solve number: ", 0), 0u) << run.err;
    // The first line break is also the last character, so the message is exactly one line.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
}

}  // namespace
}  // namespace calc
