// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/goal_seek/goal_seek.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <thread>

#include "frame/goal_seek/tests/fake_form.h"
#include "frame/goal_seek/input_text.h"

namespace calc {
namespace {

using testkit::FakeForm;
using testkit::Numeric;
using ::testing::HasSubstr;

SeekOutcome Seek(FakeForm& form, const char* target, SeekSide side = SeekSide::AtLeast, const char* start = "0") {
    form.Edit("Edit1").SetText(start);
    SeekRequest request{"x", "y", target};
    request.side = side;
    return GoalSeek(form, request);
}

// The handler shows x itself, with every digit: f(x) = x, no plateaus.
std::string Identity(double x, std::string_view separator) { return ShortestInputText(x, separator); }

struct SolvedCase {
    const char* name;
    testkit::FakeHandler handler;
    const char* target;
    SeekSide side;
    const char* start;
    const char* shortInput;
    const char* shortResult;
    const char* reachInput;
    const char* reachResult;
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
    {"steps: nearest, a tie goes to reaching", Numeric([](double x) { return std::floor(x); }), "2.5",
     SeekSide::Nearest, "0", "2.999999", "2", "3", "3", "3"},
    {"steps: nearest", Numeric([](double x) { return std::floor(x); }), "2.9", SeekSide::Nearest, "0",
     "2.999999", "2", "3", "3", "3"},
    {"falling, like output per reload", Numeric([](double x) { return 100 / x; }), "50", SeekSide::AtLeast, "1",
     "2.000000000000002", "49.9999999999999", "2", "50", "2"},
    {"the crossing nearest the current value, below it", Numeric([](double x) { return x * x; }), "4",
     SeekSide::AtLeast, "-1", "-1.999999999999998", "3.99999999999999", "-2", "4", "-2"},
    {"the crossing nearest the current value, above it", Numeric([](double x) { return x * x; }), "4",
     SeekSide::AtLeast, "1", "1.999999999999998", "3.99999999999999", "2", "4", "2"},
    {"never (---) is later than every time", [](double x, std::string_view s) {
         return x >= 10 ? std::string("---") : ShortestInputText(x, s); },
     "1000", SeekSide::AtLeast, "0", "9.999999999999998", "9.999999999999998", "10", "---", "10"},
    {"never as the target", [](double x, std::string_view s) {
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
        ASSERT_TRUE(outcome.solved) << outcome.reason;
        EXPECT_EQ(outcome.status, SeekStatus::Solved);
        EXPECT_EQ(outcome.shortSide->inputText, c.shortInput);
        EXPECT_EQ(outcome.shortSide->resultText, c.shortResult);
        EXPECT_EQ(outcome.reachSide->inputText, c.reachInput);
        EXPECT_EQ(outcome.reachSide->resultText, c.reachResult);
        EXPECT_EQ(outcome.chosen->inputText, c.chosen);
        EXPECT_TRUE(outcome.note.empty()) << outcome.note;
        EXPECT_LT(outcome.evaluations, 200);
    }
}

TEST(GoalSeek, RestoresTheFormAndAppliesTheChosenSide) {
    FakeForm form(Numeric([](double x) { return 3 * x; }));
    form.Settings().decimalSeparator = ",";
    form.Edit("Edit1").SetText("1,5");
    form.Edit("Edit2").SetText("stale");
    SeekRequest request{"Edit1", "Edit2", "7,5"};
    const SeekOutcome outcome = GoalSeek(form, request);
    ASSERT_TRUE(outcome.solved) << outcome.reason;
    EXPECT_EQ(form.Edit("Edit1").Text(), "1,5");
    EXPECT_EQ(form.Edit("Edit2").Text(), "stale");
    EXPECT_EQ(outcome.chosen->inputText, "2,5");

    ApplySeekOutcome(form, request, outcome);
    EXPECT_EQ(form.Edit("Edit1").Text(), "2,5");
    EXPECT_EQ(form.Edit("Edit2").Text(), "7,5");
}

TEST(GoalSeek, NoCrossingSaysWhichWayAndShowsTheNearest) {
    FakeForm below(Numeric([](double x) { return std::tanh(x) * 5; }));
    const SeekOutcome low = Seek(below, "10");
    EXPECT_FALSE(low.solved);
    EXPECT_EQ(low.status, SeekStatus::NoCrossing);
    EXPECT_THAT(low.reason, HasSubstr("y stays below 10 for x from -1.7976931348623157E308 to 1.7976931348623157E308"));
    ASSERT_TRUE(low.best);
    EXPECT_EQ(low.best->resultText, "5");
    EXPECT_FALSE(low.chosen);

    FakeForm above(Numeric([](double) { return 20; }));
    const SeekOutcome high = Seek(above, "10");
    EXPECT_EQ(high.status, SeekStatus::NoCrossing);
    EXPECT_THAT(high.reason, HasSubstr("y never falls below 10"));
    EXPECT_LT(high.evaluations, 100);  // the ends of the range are reached in a few dozen presses
}

// Rises to 4 at 1, dips to 1 at 2 (a weapon that heals), then rises past 5.
double RisesDipsRises(double x) {
    if (x <= 1) {
        return 4 * x;
    }
    return x <= 2 ? 4 - 3 * (x - 1) : 1 + 4.5 * (x - 2);
}

TEST(GoalSeek, ANonMonotoneResultIsNotTakenForAnAnswer) {
    FakeForm form(Numeric(RisesDipsRises));
    const SeekOutcome outcome = Seek(form, "5");
    EXPECT_FALSE(outcome.solved);
    EXPECT_EQ(outcome.status, SeekStatus::NotMonotone);
    EXPECT_THAT(outcome.reason, HasSubstr("y rises and falls for x from 1 to 4, so more than one input may give 5"));
    ASSERT_TRUE(outcome.best);
    EXPECT_FALSE(outcome.chosen);
}

// 0 for x <= 0 (no reload), overflow just above 0, then 100 / x: the crossing
// meant is at 2, not where the zero gives way to huge outputs.
std::string LikeOutputPerReload(double x, std::string_view separator) {
    if (x <= 0) {
        return "0";
    }
    return FormatNumber(ToSingle(Div(100, x)), separator);
}

TEST(GoalSeek, PrefersACleanCrossingToOneAcrossFaults) {
    FakeForm form(LikeOutputPerReload);
    const SeekOutcome outcome = Seek(form, "50");
    ASSERT_TRUE(outcome.solved) << outcome.reason;
    EXPECT_EQ(outcome.chosen->inputText, "2");
    EXPECT_EQ(outcome.chosen->resultText, "50");
    EXPECT_TRUE(outcome.note.empty()) << outcome.note;
}

// Overflows for 3 < x < 5, else shows x.
std::string FaultsBetween3And5(double x, std::string_view separator) {
    if (x > 3 && x < 5) {
        throw EOverflow();
    }
    return ShortestInputText(x, separator);
}

TEST(GoalSeek, FaultsOnPartOfTheRange) {
    FakeForm form(FaultsBetween3And5);
    const SeekOutcome across = Seek(form, "4");
    ASSERT_TRUE(across.solved) << across.reason;
    EXPECT_EQ(across.shortSide->inputText, "3");
    EXPECT_EQ(across.reachSide->inputText, "5");
    EXPECT_THAT(across.note, HasSubstr("fault for x between 3 and 5, where y would cross 4"));

    // Faults away from the crossing are simply stepped over.
    const SeekOutcome beyond = Seek(form, "7", SeekSide::AtLeast, "4");
    ASSERT_TRUE(beyond.solved) << beyond.reason;
    EXPECT_EQ(beyond.chosen->inputText, "7");
    EXPECT_TRUE(beyond.note.empty());

    // Past the long steps far out: a stretch that works just before the faults.
    FakeForm farOut([](double x, std::string_view) -> std::string {
        if (x >= 1e35) {
            throw EOverflow();
        }
        return x < 1e30 ? "1" : "0";
    });
    const SeekOutcome edge = Seek(farOut, "0.5");
    ASSERT_TRUE(edge.solved) << edge.reason;
    EXPECT_EQ(edge.shortSide->inputText, "1E30");
    EXPECT_EQ(edge.reachSide->resultText, "1");

    FakeForm everywhere([](double, std::string_view) -> std::string { throw EZeroDivide(); });
    const SeekOutcome none = Seek(everywhere, "4");
    EXPECT_EQ(none.status, SeekStatus::FaultsEverywhere);
    EXPECT_THAT(none.reason, HasSubstr("Every press of Button1 failed"));
    EXPECT_THAT(none.reason, HasSubstr("Gleitkommadivision durch Null"));
    EXPECT_FALSE(none.best);
}

TEST(GoalSeek, StopsAtTheBudgetAndSaysWhere) {
    FakeForm slow([](double x, std::string_view separator) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        return FormatNumber(x, separator);
    });
    slow.Edit("Edit1").SetText("0");
    SeekRequest request{"x", "y", "0.3"};
    request.budgetSeconds = 0.02;
    const SeekOutcome outcome = GoalSeek(slow, request);
    EXPECT_FALSE(outcome.solved);
    EXPECT_EQ(outcome.status, SeekStatus::OutOfTime);
    EXPECT_THAT(outcome.reason, HasSubstr("ran out of its 0.02 s budget after"));
    EXPECT_THAT(outcome.reason, HasSubstr("with the crossing still between y = "));
    ASSERT_TRUE(outcome.shortSide && outcome.reachSide);
    EXPECT_EQ(slow.Edit("Edit1").Text(), "0");
}

TEST(GoalSeek, StopsWhenCancelled) {
    FakeForm form(Identity);
    std::atomic<bool> cancel{true};
    SeekRequest request{"x", "y", "5"};
    request.cancel = &cancel;
    const SeekOutcome outcome = GoalSeek(form, request);
    EXPECT_EQ(outcome.status, SeekStatus::Cancelled);
    EXPECT_THAT(outcome.reason, HasSubstr("cancelled after 1 presses, before finding a crossing"));
}

TEST(GoalSeek, RefusesQuestionsThatCannotBeAsked) {
    FakeForm form(Identity);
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
