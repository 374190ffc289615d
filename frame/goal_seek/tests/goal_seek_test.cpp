// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/goal_seek/goal_seek.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>
#include <vector>

#include "frame/goal_seek/tests/fake_form.h"
#include "frame/goal_seek/input_text.h"

namespace calc {
namespace {

using testkit::FakeForm;
using testkit::Hump;
using testkit::Numeric;
using ::testing::HasSubstr;
using ::testing::Not;

// The start text goes into Edit1, the box behind x, before the call, because GoalSeek takes its
// starting value from the form and the request has no place for it. One form can serve several
// seeks, since each call overwrites that text.
SeekOutcome Seek(FakeForm& form, const char* target, SeekSide side = SeekSide::AtLeast, const char* start = "0") {
    form.Edit("Edit1").SetText(start);
    SeekRequest request{"x", "y", target};
    request.side = side;
    return GoalSeek(form, request);
}

// The handler shows x itself, with every digit: f(x) = x, no plateaus.
std::string Identity(double x, std::string_view separator) { return ShortestInputText(x, separator); }

// One seek with both ends of the crossing written out. The side decides which end is chosen and
// leaves the ends themselves alone: the three step rows for 2.5 share the same four texts and
// differ in the last column, where at most picks 2.999999 and the others pick 3.
struct SolvedCase {
    const char* name;
    testkit::FakeHandler handler;
    const char* target;
    SeekSide side;
    const char* start;
    const char* atMostInput;
    const char* atMostResult;
    const char* atLeastInput;
    const char* atLeastResult;
    const char* chosen;
};

// The answers follow from the handlers by hand: a crossing between two
// neighbouring doubles, each side given its shortest text with the same result.
const SolvedCase kSolved[] = {
    {"exact hit wins for every side", Identity, "0.1", SeekSide::AtMost, "0",
     "0.09999999999999999", "0.09999999999999999", "0.1", "0.1", "0.1"},
    {"steps: at least", Numeric([](double x) { return std::floor(x); }), "2.5", SeekSide::AtLeast, "0",
     "2.999999", "2", "3", "3", "3"},
    {"steps: at most", Numeric([](double x) { return std::floor(x); }), "2.5", SeekSide::AtMost, "0",
     "2.999999", "2", "3", "3", "2.999999"},
    {"steps: nearest, a tie goes to at least", Numeric([](double x) { return std::floor(x); }), "2.5",
     SeekSide::Nearest, "0", "2.999999", "2", "3", "3", "3"},
    {"steps: nearest", Numeric([](double x) { return std::floor(x); }), "2.9", SeekSide::Nearest, "0",
     "2.999999", "2", "3", "3", "3"},
    {"the crossing nearest the current value, below it", Numeric([](double x) { return x * x; }), "4",
     SeekSide::AtLeast, "-1", "-1.999999999999998", "3.99999999999999", "-2", "4", "-2"},
    {"the crossing nearest the current value, above it", Numeric([](double x) { return x * x; }), "4",
     SeekSide::AtLeast, "1", "1.999999999999998", "3.99999999999999", "2", "4", "2"},
    {"never (---) next to a result on the value is a crossing", [](double x, std::string_view) {
         // Never ranks above every number, so 10 is the at-least end. The side asked for is at
         // least, yet 9.99999 is chosen, because its result 7 is exactly the target.
         return std::string(x >= 10 ? "---" : "7"); },
     "7", SeekSide::AtLeast, "20", "9.99999", "7", "10", "---", "9.99999"},
    {"never as the target", [](double x, std::string_view s) {
         // With never as the target, each number counts as below it. The at-most end is therefore
         // the last double under 10, and 10 itself, the first input that shows the dashes, is the
         // answer.
         return x >= 10 ? std::string("---") : ShortestInputText(x, s); },
     "---", SeekSide::AtLeast, "3", "9.999999999999998", "9.999999999999998", "10", "---", "10"},
    {"a single-precision handler types the single's short text",
     Numeric([](double x) { return static_cast<double>(static_cast<float>(x)); }), "0.1", SeekSide::AtLeast, "0",
     "0.099999997", "0.0999999940395355", "0.1", "0.100000001490116", "0.1"},
};

TEST(GoalSeek, FindsBothSidesOfTheCrossing) {
    for (const SolvedCase& c : kSolved) {
        SCOPED_TRACE(c.name);
        FakeForm form(c.handler);
        const SeekOutcome outcome = Seek(form, c.target, c.side, c.start);
        // This has to be an ASSERT: the lines below dereference the two sides and the chosen one,
        // which an unsolved outcome may leave empty. It also ends the test, so the rows after a
        // failing one are not tried.
        ASSERT_TRUE(outcome.solved) << outcome.reason;
        EXPECT_EQ(outcome.status, SeekStatus::Solved);
        EXPECT_EQ(outcome.atMostSide->inputText, c.atMostInput);
        EXPECT_EQ(outcome.atMostSide->resultText, c.atMostResult);
        EXPECT_EQ(outcome.atLeastSide->inputText, c.atLeastInput);
        EXPECT_EQ(outcome.atLeastSide->resultText, c.atLeastResult);
        EXPECT_EQ(outcome.chosen->inputText, c.chosen);
    }
}

// Shapes that fool a search striding out from the start, each asked from starts
// near and far, of both signs. Where V is met more than once the answer is the
// crossing nearest the start, and the note says there are others (Hump is one).

// A reload's output: 0 for no reload, overflows for tiny ones, then falls.
std::string OutputPerReload(double x, std::string_view separator) {
    if (x <= 0) {
        return "0";
    }
    // The fault must be thrown by hand, since 1 / 1E-300 is 1E300, still a finite double. The
    // start 1E-300 in the table lies in this band, so that search begins on a press that fails.
    if (x < 1e-30) {
        throw EOverflow();
    }
    return FormatNumber(1 / x, separator);
}

// Crew lost in 10 s: 0 without a reload, faults for tiny ones, 40 up to a
// reload of 5, then 20: V is a plateau entered from above.
std::string TwoShotsThenOne(double x, std::string_view) {
    // This 0 and the 40 beyond the faults lie on either side of the target 20 as well. The table
    // still expects 5.000001 from the starts -1 and 0, so the clean step at 5 has to win over the
    // pair split by faults.
    if (x <= 0) {
        return "0";
    }
    if (x < 1e-18) {
        throw EInvalidOp();
    }
    // An input of exactly 5 still gives 40, so the plateau of 20 has no first round number. The
    // expected 5.000001 is a short text just past the edge.
    return x <= 5 ? "40" : "20";
}

std::string RootOfNonNegative(double x, std::string_view separator) {
    // std::sqrt returns NaN for a negative argument and throws nothing, so the fault needs its own
    // check. The target 3 is met at 9, away from the failing half.
    if (x < 0) {
        throw EInvalidOp();
    }
    return FormatNumber(std::sqrt(x), separator);
}

// Each start is a separate run that must end at the same input and result. The flag works both
// ways: false demands that the note names no other crossing.
struct ShapeCase {
    const char* shape;
    testkit::FakeHandler handler;
    const char* target;
    std::vector<const char*> starts;
    const char* input;  // the answer from every start
    const char* result;
    bool others;  // the note names other crossings
};

// The two hump rows split the starts by distance to the crossings at 5 and 15. From 9 the
// distances are 4 and 6, so 5 is the answer; from 11 they are 6 and 4, so it is 15. In the clamped
// row the start 20 already shows the target 10, and the answer is still the edge of the plateau,
// at 10.
const ShapeCase kShapes[] = {
    {"rising", Numeric([](double x) { return 2 * x; }), "7", {"-1E300", "-1", "0", "1E-300", "1", "1E300"}, "3.5",
     "7", false},
    {"falling, 0 without a reload, faults for tiny ones", OutputPerReload, "4",
     {"-1E300", "-1", "0", "1E-300", "1", "1000", "1E300"}, "0.25", "4", false},
    {"hump, rising side nearer", Numeric(Hump), "50", {"-1", "0", "4", "9"}, "5", "50", true},
    {"hump, falling side nearer", Numeric(Hump), "50", {"11", "16", "1000", "1E300"}, "15", "50", true},
    {"step", Numeric([](double x) { return std::floor(x); }), "2.5", {"-1E300", "-3", "0", "1E-300", "1E300"}, "3",
     "3", false},
    {"flat beyond the value", Numeric([](double x) { return std::clamp(x, 0.0, 10.0); }), "10",
     {"-1E300", "0", "5", "20", "1E300"}, "10", "10", false},
    {"flat on the value, entered from above", TwoShotsThenOne, "20", {"-1", "0", "4", "8", "1E300"},
     "5.000001", "20", false},
    {"faults on one side", RootOfNonNegative, "3", {"-1E300", "-1", "0", "1", "1E300"}, "9", "3", false},
};

TEST(GoalSeek, FindsTheCrossingWhateverTheShapeAndStart) {
    for (const ShapeCase& c : kShapes) {
        for (const char* start : c.starts) {
            SCOPED_TRACE(std::string(c.shape) + ", from " + start);
            // A new form for each start keeps texts left by one search from steering the next.
            FakeForm form(c.handler);
            const SeekOutcome outcome = Seek(form, c.target, SeekSide::AtLeast, start);
            ASSERT_TRUE(outcome.solved) << outcome.reason;
            EXPECT_EQ(outcome.chosen->inputText, c.input);
            EXPECT_EQ(outcome.chosen->resultText, c.result);
            // Comparing two booleans catches both mistakes, a missing mention of other crossings
            // and one that should not be there.
            EXPECT_EQ(outcome.note.find("also meets") != std::string::npos, c.others) << outcome.note;
        }
    }
}

// Where R jumps past V to or from "---" (never) it does not meet V: a unit
// destroyed after 30 s or never has no hull that makes it 100 s.
struct JumpCase {
    const char* shape;
    testkit::FakeHandler handler;
    const char* target;
    std::vector<const char*> starts;
    const char* before;      // R just before the jump, in input order
    const char* afterInput;  // the first input past it
    const char* after;
};

// Against a target of 100, 30 is below and never is above, so the two sides straddle the value
// without either result being near it. The next handler is the same jump met in the other
// direction.
std::string ThirtyThenNever(double x, std::string_view) { return x < 10 ? "30" : "---"; }
std::string NeverThenThirty(double x, std::string_view) { return x < 10 ? "---" : "30"; }
// Rises through 5.5 only across a stretch of never: the crossing the first
// samples show turns out to be a jump.
std::string NeverAcrossTheValue(double x, std::string_view separator) {
    // Below 5 the result is under 5.5 and from 6 on it is over, so samples at 4 and 8 look like an
    // ordinary crossing. Narrowing between them has to end at 4.999999999999999 beside 5, where
    // the dashes begin.
    return x >= 5 && x < 6 ? "---" : ShortestInputText(x, separator);
}

const JumpCase kJumps[] = {
    {"up to never", ThirtyThenNever, "100", {"-1E300", "0", "5", "20", "1E300"}, "30", "10", "---"},
    {"down from never", NeverThenThirty, "100", {"-1E300", "0", "20", "1E300"}, "---", "10", "30"},
    {"a crossing that hides a jump", NeverAcrossTheValue, "5.5", {"0", "4", "5.5", "100"}, "4.999999999999999", "5",
     "---"},
};

TEST(GoalSeek, AJumpPastTheValueIsNoCrossing) {
    for (const JumpCase& c : kJumps) {
        for (const char* start : c.starts) {
            SCOPED_TRACE(std::string(c.shape) + ", from " + start);
            FakeForm form(c.handler);
            const SeekOutcome outcome = Seek(form, c.target, SeekSide::AtLeast, start);
            EXPECT_FALSE(outcome.solved);
            EXPECT_EQ(outcome.status, SeekStatus::NoCrossing);
            // The jump is optional and is dereferenced below, so the test stops here if it is
            // empty.
            ASSERT_TRUE(outcome.jump) << outcome.reason;
            EXPECT_EQ(outcome.jump->before.resultText, c.before);
            EXPECT_EQ(outcome.jump->after.inputText, c.afterInput);
            EXPECT_EQ(outcome.jump->after.resultText, c.after);
            // The full range in the message matters: "never meets" may be said only when the
            // search has reached both ends of the doubles.
            EXPECT_THAT(outcome.reason, HasSubstr(std::string("y never meets ") + c.target +
                                                  " for x from -1.8E308 to 1.8E308 (pressing Button1"));
            // The sentence is checked in two pieces because the table does not list the input just
            // before the jump. Its result, and the input and result after the jump, are pinned.
            EXPECT_THAT(outcome.reason, HasSubstr(std::string(": it jumps from ") + c.before + " at x = "));
            EXPECT_THAT(outcome.reason, HasSubstr(std::string(" to ") + c.after + " at " + c.afterInput + "."));
        }
    }
}

TEST(GoalSeek, AJumpDoesNotHideARealCrossingFurtherOut) {
    // 30 up to 10, never up to 20, then x: 300 is met at 300, past the jumps.
    FakeForm form([](double x, std::string_view separator) {
        // From the start 0 the search passes two jumps first, 30 to never at 10 and never to 20 at
        // 20. Both straddle 300 or end short of it, and neither may end the search.
        return x < 10 ? std::string("30") : x < 20 ? std::string("---") : FormatNumber(x, separator);
    });
    const SeekOutcome outcome = Seek(form, "300");
    ASSERT_TRUE(outcome.solved) << outcome.reason;
    EXPECT_EQ(outcome.chosen->inputText, "300");
    // Once a real crossing is found, the jumps passed on the way are not reported.
    EXPECT_FALSE(outcome.jump);
}

TEST(GoalSeek, OtherCrossingsAreNamed) {
    FakeForm form(Numeric(Hump));
    const SeekOutcome outcome = Seek(form, "50", SeekSide::AtLeast, "4");
    ASSERT_TRUE(outcome.solved) << outcome.reason;
    // The hump meets 50 at 5 and at 15. From 4 the answer is the first, which leaves one more
    // place. The expected text stops before the bounds, which depend on the points sampled.
    EXPECT_THAT(outcome.note, HasSubstr("y also meets 50 elsewhere (1 more place seen), the nearest between x = "));
}

TEST(GoalSeek, RestoresTheFormAndAppliesTheChosenSide) {
    FakeForm form(Numeric([](double x) { return 3 * x; }));
    // The target 7,5 is a number under this separator only; with the default one a comma is
    // refused, as the last test shows. The answer must come back in the same style: 7,5 / 3 is
    // 2,5.
    form.Settings().decimalSeparator = ",";
    form.Edit("Edit1").SetText("1,5");
    form.Edit("Edit2").SetText("stale");
    SeekRequest request{"Edit1", "Edit2", "7,5"};
    const SeekOutcome outcome = GoalSeek(form, request);
    ASSERT_TRUE(outcome.solved) << outcome.reason;
    // Every press of the search overwrites the result box, so both texts have to be put back, even
    // one like "stale" that is no number.
    EXPECT_EQ(form.Edit("Edit1").Text(), "1,5");
    EXPECT_EQ(form.Edit("Edit2").Text(), "stale");
    EXPECT_EQ(outcome.chosen->inputText, "2,5");

    // This call is what changes the form. Until it runs, a caller can read the outcome while the
    // user's texts stand as they were.
    ApplySeekOutcome(form, request, outcome);
    EXPECT_EQ(form.Edit("Edit1").Text(), "2,5");
    EXPECT_EQ(form.Edit("Edit2").Text(), "7,5");
}

TEST(GoalSeek, NoCrossingSaysWhichWayAndWhatWasSearched) {
    // In double arithmetic tanh rounds to exactly 1 for large x, so the best result seen is a
    // plain 5, still short of 10.
    FakeForm below(Numeric([](double x) { return std::tanh(x) * 5; }));
    const SeekOutcome low = Seek(below, "10");
    EXPECT_FALSE(low.solved);
    EXPECT_EQ(low.status, SeekStatus::NoCrossing);
    EXPECT_THAT(low.reason, HasSubstr("y stays below 10 for x from -1.8E308 to 1.8E308 (pressing Button1 near 0 "
                                      "and at every power of two there)"));
    ASSERT_TRUE(low.best);
    EXPECT_EQ(low.best->resultText, "5");
    EXPECT_FALSE(low.chosen);

    FakeForm above(Numeric([](double) { return 20; }));
    const SeekOutcome high = Seek(above, "10", SeekSide::AtLeast, "3");
    EXPECT_EQ(high.status, SeekStatus::NoCrossing);
    // The start is 3 here, so 0 is listed as a separate point, while the search from 0 above says
    // "near 0". All inputs give 20 and tie as nearest, and the start is the one named.
    EXPECT_THAT(high.reason, HasSubstr("y stays above 10 for x from -1.8E308 to 1.8E308 (pressing Button1 at 0, "
                                       "near 3 and at every power of two there); the nearest seen is y = 20 at x = 3"));

    // Every input gives V: nothing crosses it, and x does not matter.
    const SeekOutcome on = Seek(above, "20", SeekSide::AtLeast, "3");
    EXPECT_EQ(on.status, SeekStatus::NoCrossing);
    EXPECT_THAT(on.reason, HasSubstr("y is 20 for x from -1.8E308 to 1.8E308 (pressing Button1 at 0, near 3"));
}

// A press that takes a millisecond, so the budget ends the binade scan.
testkit::FakeHandler Slow(testkit::FakeHandler handler) {
    return [handler = std::move(handler)](double x, std::string_view separator) {
        // At one millisecond or more a press, a budget of 0.1 s holds at most about 100 presses,
        // while doubles have more than two thousand powers of two on each side of zero. The scan
        // cannot finish on any machine.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return handler(x, separator);
    };
}

TEST(GoalSeek, ACutShortSearchSaysOnlyWhatItCovered) {
    FakeForm never(Slow(Numeric([](double) { return 1; })));
    never.Edit("Edit1").SetText("1");
    SeekRequest request{"x", "y", "5"};
    request.budgetSeconds = 0.1;
    const SeekOutcome unsolved = GoalSeek(never, request);
    EXPECT_EQ(unsolved.status, SeekStatus::OutOfTime);
    EXPECT_THAT(unsolved.reason, HasSubstr(", before finding a crossing for x from "));
    // E308 would appear if the message claimed the full range, so its absence shows that only the
    // covered stretch is named.
    EXPECT_THAT(unsolved.reason, Not(HasSubstr("E308")));

    // The crossing near the start is narrowed before the scan, so it still answers.
    FakeForm near(Slow(Identity));
    near.Edit("Edit1").SetText("1");
    // The same request is reused with a larger budget: enough to narrow the crossing at 5 from the
    // start 1, too little for the whole scan. The outcome is therefore solved, and the note
    // carries the limit.
    request.budgetSeconds = 0.5;
    const SeekOutcome solved = GoalSeek(near, request);
    ASSERT_TRUE(solved.solved) << solved.reason;
    EXPECT_EQ(solved.chosen->inputText, "5");
    EXPECT_THAT(solved.note, HasSubstr("ran out of its 0.5 s budget before every binade was tried: other crossings "
                                       "were looked for only for x from "));
    EXPECT_THAT(solved.note, Not(HasSubstr("E308")));
}

TEST(GoalSeek, PressesTheButtonThatWritesTheResult) {
    FakeForm form(Identity);
    EXPECT_EQ(Seek(form, "5").button, "Button1");  // Button1 writes y
    // The request names no button, so GoalSeek must find the one that writes the wanted result.
    // Asking for z on the same form has to switch to Button2.
    const SeekOutcome never = GoalSeek(form, {"x", "z", "5"});  // Button2 writes z, always 1
    EXPECT_EQ(never.button, "Button2");
    EXPECT_THAT(never.reason, HasSubstr("z stays below 5 for x from -1.8E308 to 1.8E308 (pressing Button2"));
}

// 0 for x <= 0 (no reload), overflow just above 0, then 100 / x: the crossing
// meant is at 2, not where the zero gives way to huge outputs.
std::string LikeOutputPerReload(double x, std::string_view separator) {
    if (x <= 0) {
        return "0";
    }
    // 100 / x exceeds the range of a single once x is below about 3E-37, which puts the overflow
    // right beside the start at 0. The nearest change from below 50 to above it is thus the one
    // across the faults, and the crossing at 2 must win.
    return FormatNumber(ToSingle(Div(100, x)), separator);
}

TEST(GoalSeek, PrefersACleanCrossingToOneAcrossFaults) {
    FakeForm form(LikeOutputPerReload);
    const SeekOutcome outcome = Seek(form, "50");
    ASSERT_TRUE(outcome.solved) << outcome.reason;
    EXPECT_EQ(outcome.chosen->inputText, "2");
    EXPECT_EQ(outcome.chosen->resultText, "50");
    // The pair across the faults is left out of the note too, since it is no second place where y
    // meets 50.
    EXPECT_TRUE(outcome.note.empty()) << outcome.note;
}

// Overflows for 3 < x < 5, else shows x.
std::string FaultsBetween3And5(double x, std::string_view separator) {
    // Both comparisons are strict, so 3 and 5 still work and become the two ends of the crossing
    // for a target of 4.
    if (x > 3 && x < 5) {
        throw EOverflow();
    }
    return ShortestInputText(x, separator);
}

TEST(GoalSeek, FaultsOnPartOfTheRange) {
    FakeForm form(FaultsBetween3And5);
    const SeekOutcome across = Seek(form, "4");
    ASSERT_TRUE(across.solved) << across.reason;
    EXPECT_EQ(across.atMostSide->inputText, "3");
    EXPECT_EQ(across.atLeastSide->inputText, "5");
    EXPECT_THAT(across.note, HasSubstr("fault for x between 3 and 5, where y would cross 4"));

    // Faults away from the crossing are simply stepped over.
    const SeekOutcome beyond = Seek(form, "7", SeekSide::AtLeast, "4");
    // The start 4 faults itself here, so the search has to find its first working input before it
    // can look for 7.
    ASSERT_TRUE(beyond.solved) << beyond.reason;
    EXPECT_EQ(beyond.chosen->inputText, "7");
    EXPECT_TRUE(beyond.note.empty());

    // Past the long steps far out: a stretch that works just before the faults.
    FakeForm farOut([](double x, std::string_view) -> std::string {
        // Zeros are shown from 1E30 up to 1E35, a factor of 100000 or about 17 doublings. A longer
        // stride from below would land among the faults and miss that stretch, and with it the
        // fall from 1 to 0 through 0.5.
        if (x >= 1e35) {
            throw EOverflow();
        }
        return x < 1e30 ? "1" : "0";
    });
    const SeekOutcome edge = Seek(farOut, "0.5");
    ASSERT_TRUE(edge.solved) << edge.reason;
    EXPECT_EQ(edge.atMostSide->inputText, "1E30");
    EXPECT_EQ(edge.atLeastSide->resultText, "1");

    FakeForm everywhere([](double, std::string_view) -> std::string { throw EZeroDivide(); });
    const SeekOutcome none = Seek(everywhere, "4");
    // With no press giving a result there is nothing to compare with the target, so this is a
    // status of its own and not a missing crossing. The reason quotes the fault's message, and no
    // best point exists.
    EXPECT_EQ(none.status, SeekStatus::FaultsEverywhere);
    EXPECT_THAT(none.reason, HasSubstr("Every press of Button1 failed"));
    EXPECT_THAT(none.reason, HasSubstr("Gleitkommadivision durch Null"));
    EXPECT_FALSE(none.best);
}

TEST(GoalSeek, StopsAtTheBudgetAndSaysWhere) {
    FakeForm slow([](double x, std::string_view separator) {
        // At two milliseconds or more a press, the 0.1 s budget allows at most about 50 presses.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return FormatNumber(x, separator);
    });
    slow.Edit("Edit1").SetText("0");
    SeekRequest request{"x", "y", "0.3"};
    request.budgetSeconds = 0.1;  // the steps near 0 fit, narrowing their crossing does not
    const SeekOutcome outcome = GoalSeek(slow, request);
    EXPECT_FALSE(outcome.solved);
    EXPECT_EQ(outcome.status, SeekStatus::OutOfTime);
    EXPECT_THAT(outcome.reason, HasSubstr("ran out of its 0.1 s budget after"));
    EXPECT_THAT(outcome.reason, HasSubstr("with the crossing still between y = "));
    // An unsolved outcome can still carry both sides: they are the bracket reached when time ran
    // out. The start text is back in the box even after this early end.
    ASSERT_TRUE(outcome.atMostSide && outcome.atLeastSide);
    EXPECT_EQ(slow.Edit("Edit1").Text(), "0");
}

TEST(GoalSeek, StopsWhenCancelled) {
    FakeForm form(Identity);
    std::atomic<bool> cancel{true};
    SeekRequest request{"x", "y", "5"};
    request.cancel = &cancel;
    const SeekOutcome outcome = GoalSeek(form, request);
    EXPECT_EQ(outcome.status, SeekStatus::Cancelled);
    // The flag is already set before the call, yet one press is counted, so it takes effect after
    // a press and not before the first.
    EXPECT_THAT(outcome.reason, HasSubstr("cancelled after 1 presses, before finding a crossing"));

    // Cancel set by the 500th press, in the middle of the binade scan.
    cancel = false;
    int presses = 0;
    FakeForm never([&](double, std::string_view) {
        // The handler cancels from within its own 500th press. The count below must be exactly
        // 500, which shows that the flag is noticed before another press is made.
        if (++presses == 500) {
            cancel = true;
        }
        return std::string("1");
    });
    const SeekOutcome stopped = GoalSeek(never, request);
    EXPECT_EQ(stopped.status, SeekStatus::Cancelled);
    EXPECT_EQ(stopped.evaluations, 500);
    EXPECT_THAT(stopped.reason, HasSubstr("cancelled after 500 presses, before finding a crossing for x from "));
}

TEST(GoalSeek, RefusesQuestionsThatCannotBeAsked) {
    FakeForm form(Identity);
    // Returns the refusal's message, or "accepted", which matches none of the expected texts, so a
    // request that slips through fails its line. Other exception types are not caught and fail the
    // test.
    const auto refused = [&](SeekRequest request) -> std::string {
        try {
            GoalSeek(form, request);
        } catch (const std::invalid_argument& error) {
            return error.what();
        }
        return "accepted";
    };
    EXPECT_THAT(refused({"xx", "y", "1"}), HasSubstr("did you mean 'x'"));
    EXPECT_THAT(refused({"y", "x", "1"}), HasSubstr("y is written by Button1"));
    EXPECT_THAT(refused({"x", "x", "1"}), HasSubstr("same field"));
    EXPECT_THAT(refused({"x", "y", "1,5"}), HasSubstr("'1,5' is not a number"));
    EXPECT_THAT(refused({"x", "y", "1", "Button7"}), HasSubstr("no button named 'Button7'"));
}

}  // namespace
}  // namespace calc
