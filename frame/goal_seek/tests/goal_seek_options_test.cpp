// SPDX-License-Identifier: GPL-3.0-or-later
// Goal seek within an input's domain or a range typed over it, on multiples of a
// step, and with a result meeting another result of the same press.
#include "frame/goal_seek/goal_seek.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/goal_seek/input_text.h"
#include "frame/goal_seek/step_multiple.h"
#include "frame/goal_seek/tests/fake_form.h"

namespace calc {
namespace {

using testkit::FakeForm;
using testkit::Hump;
using testkit::Numeric;
using ::testing::HasSubstr;

// Runs GoalSeek on a FakeForm, whose handlers are plain functions of x, and checks the answer
// together with the wording of its note or reason. Tables of cases cover ranges, steps and results
// that meet; each loop builds a fresh form per case, so no text carries over from the one before.
// An Ask holds what a user would type, and Seek turns it into a request for the range and step
// tests. The meeting tests build their own request, because they name a second result in place of
// a value. StepMultiple is also tested directly, for the rounding and overflow cases that are hard
// to reach through a search.
struct Ask {
    const char* target;
    SeekSide side = SeekSide::AtLeast;
    const char* start = "0";
    // Empty texts mean "not given": from and to then keep the ends of the input's domain, and an
    // empty step leaves the answer unrounded.
    const char* from = "";
    const char* to = "";
    const char* step = "";
};

// The start is not part of the request. It has to be in Edit1 before GoalSeek runs, because the
// search begins from the form's own text.
SeekOutcome Seek(FakeForm& form, const Ask& ask) {
    form.Edit("Edit1").SetText(ask.start);
    SeekRequest request{"x", "y", ask.target};
    request.side = ask.side;
    request.from = ask.from;
    request.to = ask.to;
    request.step = ask.step;
    return GoalSeek(form, request);
}

struct RangeCase {
    const char* name;
    testkit::FakeHandler handler;
    Ask ask;
    const char* input;  // the answer, or nullptr for none
    const char* said;   // in the note when solved, in the reason when not; "" for no note
};

// x is a percentage (0 to 100) unless from/to say otherwise.
const RangeCase kRanges[] = {
    {"inside the domain", Numeric([](double x) { return 2 * x; }), {"50"}, "25", ""},
    {"the domain's upper end is the answer", Numeric([](double x) { return x; }), {"100", SeekSide::AtLeast, "3"},
     "100", ""},
    {"a step onto the value at the domain's end",
     Numeric([](double x) { return x < 100 ? 0 : 1; }), {"1", SeekSide::AtLeast, "50"}, "100", ""},
    {"the lower end is the answer", Numeric([](double x) { return x > 0 ? 0 : 1; }), {"1", SeekSide::AtLeast, "70"},
     "0", ""},
    {"the crossing at -2 lies outside", Numeric([](double x) { return x * x; }), {"4", SeekSide::AtLeast, "1"}, "2",
     ""},
    {"a start outside begins at the nearer end", Numeric([](double x) { return x * x; }),
     {"4", SeekSide::AtLeast, "-5"}, "2", ""},
    {"beyond the domain's end is not searched", Numeric([](double x) { return x; }), {"150"}, nullptr,
     "y stays below 150 for x from 0 to 100 (pressing Button1 near 0 and at every power of two there)"},
    {"from/to widen it", Numeric([](double x) { return x * x; }), {"4", SeekSide::AtLeast, "1", "-10", "10"}, "2",
     "y also meets 4 elsewhere (1 more place seen), the nearest between x = -4 and -1."},
    {"from/to narrow it", Numeric([](double x) { return x * x; }), {"4", SeekSide::AtLeast, "1", "0", "1.5"},
     nullptr, "y stays below 4 for x from 0 to 1.5 (pressing Button1 at 0, near 1 and at every power of two"},
    {"a hump past the narrowed end", Numeric(Hump), {"50", SeekSide::AtLeast, "1", "", "12"}, "5", ""},
};

// The percentage window limits x to 0 to 100 unless a case types its own ends. In the last case
// Hump is 50 at both 5 and 15, but the end 12 cuts off the second, so the answer is 5 with no note
// about another crossing.
TEST(GoalSeekRange, SearchesOnlyTheDomainOrTheRangeGiven) {
    for (const RangeCase& c : kRanges) {
        SCOPED_TRACE(c.name);
        FakeForm form(c.handler, testkit::kPercentWindow);
        const SeekOutcome outcome = Seek(form, c.ask);
        if (c.input == nullptr) {
            EXPECT_FALSE(outcome.solved);
            EXPECT_THAT(outcome.reason, HasSubstr(c.said));
            // An unsolved outcome has no chosen point, so the checks below must not be reached.
            continue;
        }
        ASSERT_TRUE(outcome.solved) << outcome.reason;
        EXPECT_EQ(outcome.chosen->inputText, c.input);
        // HasSubstr with an empty text matches any note, so a case that expects no note needs an
        // exact comparison.
        if (*c.said == '\0') {
            EXPECT_EQ(outcome.note, "");
        } else {
            EXPECT_THAT(outcome.note, HasSubstr(c.said));
        }
        // The answer is also held against the range the outcome itself reports.
        EXPECT_GE(outcome.chosen->input, outcome.searchedFrom);
        EXPECT_LE(outcome.chosen->input, outcome.searchedTo);
    }
}

TEST(GoalSeekRange, EveryPressStaysInTheRange) {
    // Declared before the form because the handler keeps a reference to it and adds x on each
    // press.
    std::vector<double> pressed;
    FakeForm form([&pressed](double x, std::string_view separator) {
        pressed.push_back(x);
        return FormatNumber(Hump(x), separator);
    });
    // The range leaves out the crossing at 5, so the answer is the one on the falling flank, 200 -
    // 10 * 15 = 50. The far end at 1E300 leaves room for very long strides, while the near end 12
    // lies just below the start.
    const SeekOutcome outcome = Seek(form, {"50", SeekSide::AtLeast, "14", "12", "1E300"});
    ASSERT_TRUE(outcome.solved) << outcome.reason;
    EXPECT_EQ(outcome.chosen->inputText, "15");
    for (const double x : pressed) {
        // Written as a positive condition so that a NaN fails as well.
        ASSERT_TRUE(x >= 12 && x <= 1e300) << x;
    }
}

TEST(GoalSeekRange, RefusesARangeThatIsNone) {
    FakeForm form(Numeric([](double x) { return x; }), testkit::kPercentWindow);
    // Turns a refusal into its message, so that each expectation checks the wording. Only
    // std::invalid_argument is caught; another exception fails the test.
    const auto refused = [&](const Ask& ask) -> std::string {
        try {
            Seek(form, ask);
        } catch (const std::invalid_argument& error) {
            return error.what();
        }
        // A range that is wrongly let through shows up as "accepted" in the failed comparison.
        return "accepted";
    };
    EXPECT_EQ(refused({"1", SeekSide::AtLeast, "0", "abc"}), "'abc' is no number to search from");
    EXPECT_EQ(refused({"1", SeekSide::AtLeast, "0", "", "1E400"}), "'1E400' is no number to search to");
    EXPECT_EQ(refused({"1", SeekSide::AtLeast, "0", "5", "1"}), "nothing to search from 5 to 1");
    EXPECT_EQ(refused({"1", SeekSide::AtLeast, "0", "", "-1"}), "nothing to search from 0 to -1");  // below the domain
    // Zero, a negative number and an unreadable text are refused alike, since multiples are
    // defined only for a step above zero.
    for (const char* step : {"0", "-1", "abc"}) {
        EXPECT_THAT(refused({"1", SeekSide::AtLeast, "0", "", "", step}), HasSubstr("is no step")) << step;
    }
}

struct StepCase {
    const char* name;
    testkit::FakeHandler handler;
    Ask ask;
    // Tells the two step failures apart: StepOutside when the multiple lies beyond the range,
    // StepMissed when it was pressed but y was no longer on the asked side.
    SeekStatus status;
    const char* input;  // the chosen multiple, when solved
    const char* said;
};

// With y = 2x and target 51 the crossing is at 25.5, so step 1 offers 26 (y 52) and 25 (y 50). For
// nearest, target 51.3 and step 0.25 offer 25.75 (51.5, off by 0.2) and 25.5 (51, off by 0.3), so
// 25.75 wins. When y falls, at least lies below the crossing: 100 - x meets 50.5 at 49.5, and 49
// gives 51. Hump is 0 at both 0 and 30, so step 30 loses the at-least side on either flank.
const StepCase kSteps[] = {
    {"at least: up to the next multiple", Numeric([](double x) { return 2 * x; }),
     {"51", SeekSide::AtLeast, "0", "", "", "1"}, SeekStatus::Solved, "26", "At x = 26 y is 52, at 25 50."},
    {"at most: down to the one before", Numeric([](double x) { return 2 * x; }),
     {"51", SeekSide::AtMost, "0", "", "", "1"}, SeekStatus::Solved, "25", "At x = 25 y is 50, at 26 52."},
    {"nearest: the nearer result", Numeric([](double x) { return 2 * x; }),
     {"51.3", SeekSide::Nearest, "0", "", "", "0.25"}, SeekStatus::Solved, "25.75", "At x = 25.75 y is 51.5, at 25.5 51."},
    {"falling: at least lies below the crossing", Numeric([](double x) { return 100 - x; }),
     {"50.5", SeekSide::AtLeast, "0", "", "", "1"}, SeekStatus::Solved, "49", "At x = 49 y is 51, at 50 50."},
    {"an exact hit on a multiple", Numeric([](double x) { return 2 * x; }),
     {"50", SeekSide::AtMost, "0", "", "", "5"}, SeekStatus::Solved, "25", "At x = 25 y is 50, at 20 40."},
    {"the multiple oversteps the domain", Numeric([](double x) { return x; }),
     {"99.5", SeekSide::AtLeast, "0", "", "", "30"}, SeekStatus::StepOutside, nullptr,
     "The multiple of 30 on the at-least side of the crossing, x = 120, lies outside x from 0 to 100; y crosses "
     "99.5 between y = 99.4999999999999 at x = 99.4999999999999 and y = 99.5 at x = 99.5."},
    {"the other side still answers", Numeric([](double x) { return x; }),
     {"99.5", SeekSide::AtMost, "0", "", "", "30"}, SeekStatus::Solved, "90",
     "At x = 90 y is 90, the multiple 120 lies outside x from 0 to 100."},
    {"a hump narrower than the step", Numeric(Hump), {"95", SeekSide::AtLeast, "10", "", "", "30"},
     SeekStatus::StepMissed, nullptr, ", y is 0, no longer at least 95; y crosses 95 between "},
    {"never at the multiple is no answer", [](double x, std::string_view separator) {
         return x < 20 ? FormatNumber(x, separator) : std::string("---"); },
     {"15.5", SeekSide::AtLeast, "0", "", "", "10"}, SeekStatus::StepMissed, nullptr,
     "At the multiple of 10 on the at-least side of the crossing, x = 20, y is ---, no longer at least 15.5"},
};

TEST(GoalSeekStep, AnswersWithAMultipleOnTheAskedSide) {
    for (const StepCase& c : kSteps) {
        SCOPED_TRACE(c.name);
        FakeForm form(c.handler, testkit::kPercentWindow);
        const SeekOutcome outcome = Seek(form, c.ask);
        EXPECT_EQ(outcome.status, c.status) << outcome.reason;
        if (c.input != nullptr) {
            ASSERT_TRUE(outcome.solved && outcome.chosen) << outcome.reason;
            EXPECT_EQ(outcome.chosen->inputText, c.input);
            EXPECT_THAT(outcome.note, HasSubstr(c.said));
        } else {
            EXPECT_FALSE(outcome.solved);
            // A failed step must not leave the unrounded crossing behind as an answer.
            EXPECT_FALSE(outcome.chosen);
            EXPECT_THAT(outcome.reason, HasSubstr(c.said));
        }
    }
}

TEST(GoalSeekStep, AnotherSideAfterTheSolveIsAMultipleToo) {
    FakeForm form(Numeric([](double x) { return 2 * x; }), testkit::kPercentWindow);
    SeekOutcome outcome = Seek(form, {"51", SeekSide::AtLeast, "0", "", "", "1"});
    ASSERT_TRUE(outcome.solved) << outcome.reason;
    // The outcome keeps both multiples, 26 and 25, so another side can be picked without a new
    // search.
    EXPECT_EQ(ChooseSide(outcome, SeekSide::AtMost)->inputText, "25");
    EXPECT_EQ(ChooseSide(outcome, SeekSide::AtMost, "51", ".")->inputText, "25");  // the dialogs' form
    // Picking a side above did not change the outcome: the chosen point is still 26, so applying
    // it gives 2 * 26 = 52.
    ApplySeekOutcome(form, {"x", "y", "51"}, outcome);
    EXPECT_EQ(form.Edit("Edit2").Text(), "52");
}

TEST(StepMultiple, RoundsAwayFromTheOtherSide) {
    // The other side lies below, so the value is rounded up: -Floor(-892.4) = 893. On the next
    // line it lies above, and Floor(892.3) gives 892.
    EXPECT_EQ(StepMultiple(892.4, 892.3, 1), 893);
    EXPECT_EQ(StepMultiple(892.3, 892.4, 1), 892);
    EXPECT_EQ(StepMultiple(893, 892.9, 1), 893);     // already a multiple
    EXPECT_EQ(StepMultiple(0.29, 0.28, 0.1L), 0.3);  // the multiple as typed, not 0.30000000000000004
    // Down means towards minus infinity, not towards zero: Floor(-0.5) is -1.
    EXPECT_EQ(StepMultiple(-0.5, 0, 1), -1);
    // 0 and -0 compare equal, so only the sign bit can tell them apart.
    EXPECT_EQ(std::signbit(*StepMultiple(-0.5, -1, 1)), false);  // 0, not -0
    // The quotient 1.7 is rounded up to 2, and 2E308 is more than a double can hold.
    EXPECT_EQ(StepMultiple(1.7e308, 1e308, 1e308), std::nullopt);
}

// y and z both written by Button1: where does y meet z?
struct MeetCase {
    const char* name;
    testkit::FakeHandler y;
    testkit::FakeHandler z;
    Ask ask;
    const char* input;  // nullptr: no crossing
    const char* said;
};

// 3x meets 100 - x at 25, where both are 75. That exact hit is a multiple of 1 and answers at
// most; step 10 with at least moves on to 30, where 90 stands against 70. "---" ranks above every
// number, and two of them count as meeting, which gives the answer 10 in the fourth case. A jump
// from 30 to "---" past 40 is not a meeting and is reported as a jump.
const MeetCase kMeets[] = {
    {"rising across rising", [](double x, std::string_view s) { return ShortestInputText(2 * x, s); },
     [](double x, std::string_view s) { return ShortestInputText(x + 10, s); }, {"", SeekSide::AtLeast, "0"}, "10",
     ""},
    {"at most keeps its meaning: y at most z", Numeric([](double x) { return 3 * x; }),
     Numeric([](double x) { return 100 - x; }), {"", SeekSide::AtMost, "0", "", "", "1"}, "25",
     "At x = 25 y is 75 against 75, at 24 72 against 76."},
    {"at least on a step", Numeric([](double x) { return 3 * x; }), Numeric([](double x) { return 100 - x; }),
     {"", SeekSide::AtLeast, "0", "", "", "10"}, "30", "At x = 30 y is 90 against 70, at 20 60 against 80."},
    {"both never meet at never", [](double x, std::string_view s) {
         return x < 10 ? ShortestInputText(x, s) : std::string("---"); },
     [](double x, std::string_view) { return std::string(x < 5 ? "100" : "---"); },
     {"", SeekSide::AtLeast, "0"}, "10", ""},
    {"y jumps to never past z", [](double x, std::string_view) { return std::string(x < 20 ? "30" : "---"); },
     Numeric([](double) { return 40; }), {"", SeekSide::AtLeast, "0"}, nullptr,
     "y never meets z for x from -1.8E308 to 1.8E308 (pressing Button1 near 0 and at every power of two there): "
     "it jumps from 30 against 40 at x = "},
    {"z jumps from never past y", Numeric([](double) { return 30; }),
     [](double x, std::string_view) { return std::string(x < 20 ? "---" : "20"); },
     {"", SeekSide::AtLeast, "0"}, nullptr, "it jumps from 30 against --- at x = "},
};

TEST(GoalSeekMeet, FindsWhereAResultMeetsAnotherOfTheSamePress) {
    for (const MeetCase& c : kMeets) {
        SCOPED_TRACE(c.name);
        // The second handler makes Button1 write Edit3 too, so y and z come from the same press.
        // This form uses the default window, where x has no limits.
        FakeForm form(c.y, c.z);
        form.Edit("Edit1").SetText(c.ask.start);
        SeekRequest request{"x", "y", ""};
        // The typed target stays empty; the result named here takes its place.
        request.targetResult = "z";
        request.side = c.ask.side;
        request.step = c.ask.step;
        const SeekOutcome outcome = GoalSeek(form, request);
        if (c.input == nullptr) {
            EXPECT_EQ(outcome.status, SeekStatus::NoCrossing);
            EXPECT_THAT(outcome.reason, HasSubstr(c.said));
            continue;
        }
        ASSERT_TRUE(outcome.solved) << outcome.reason;
        EXPECT_EQ(outcome.chosen->inputText, c.input);
        EXPECT_THAT(outcome.note, HasSubstr(c.said));
        // The sides keep their meaning: at least means y >= z at the answer.
        const double y = std::strtod(outcome.chosen->resultText.c_str(), nullptr);
        const double z = std::strtod(outcome.chosen->otherText.c_str(), nullptr);
        // strtod reads "---" as 0, so comparing the numbers would prove nothing there.
        if (outcome.chosen->resultText != "---") {
            // Anything other than AtLeast is checked as at most, which fits because the cases in
            // kMeets use only those two sides.
            EXPECT_TRUE(c.ask.side == SeekSide::AtLeast ? y >= z : y <= z) << y << " against " << z;
        }
    }
}

TEST(GoalSeekMeet, RefusesAResultMeetingItselfOrNothing) {
    FakeForm form(Numeric([](double x) { return x; }), Numeric([](double x) { return x; }));
    SeekRequest request{"x", "y", ""};
    // Edit2 is the control behind y, so this asks y to meet itself under its other name. The
    // refusal must therefore compare fields, not the texts given.
    request.targetResult = "Edit2";
    EXPECT_THROW(GoalSeek(form, request), std::invalid_argument);
    request.targetResult = "zz";
    try {
        GoalSeek(form, request);
        // Without this line the test would pass if nothing were thrown. EXPECT_THROW is not used
        // here because the message is checked as well.
        ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& error) {
        EXPECT_THAT(error.what(), HasSubstr("no field named 'zz'"));
    }
}

}  // namespace
}  // namespace calc
