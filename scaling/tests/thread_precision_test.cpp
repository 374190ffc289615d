// SPDX-License-Identifier: GPL-3.0-or-later
// The computing entries give the main thread's digits on a thread that starts at
// 53-bit x87 precision. 27207.37465 x 63191 / 44349 is one of the inputs whose
// last digit moves at 53 bits (38766.6285938386), so it shows the fault.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "frame/batch/batch_run.h"
#include "frame/goal_seek/goal_seek.h"
#include "frame/testing/thread_at_53_bits.h"
#include "scaling/unit1.h"

namespace calc::scaling {
namespace {

using testkit::RunOnThreadAt53Bits;

// Feeds the same three inputs to a plain click, a batch run and a goal seek on a thread that
// starts at 53-bit precision. The plain click must show the differing last digit there, which
// proves that the inputs can reveal a loss of precision. The batch run and the goal seek must then
// still give this extended result.
constexpr const char* kAtExtended = "38766.6285938387";

void FillUnit(TForm& form) {
    form.Field("scale_sod").SetText("27207.37465");
    form.Field("unit_size").SetText("44349");
    form.Field("new_unit_size").SetText("63191");
}

// Builds a new form on the calling thread, so two calls differ only in the precision in force
// there.
std::string PressedOnce() {
    TForm1 form;
    FillUnit(form);
    form.Click("Button1");
    return form.Field("new_scale_sod").Text();
}

TEST(ThreadPrecision, TheFixtureStartsAt53BitsWhereTheDigitsDiffer) {
    if (kSoftExtended) {
        GTEST_SKIP() << "the software extended type has no precision control to differ by";
    }
    std::string pressed;
    EXPECT_EQ(RunOnThreadAt53Bits([&] { pressed = PressedOnce(); }), testkit::kDoubleControlWord);
    EXPECT_EQ(pressed, "38766.6285938386");
    EXPECT_EQ(PressedOnce(), kAtExtended);
}

TEST(ThreadPrecision, BatchRunGivesTheMainThreadsDigits) {
    BatchRequest request;
    // Start and end are equal, so the sweep yields a single row, whose error column stays empty.
    request.sweeps = {"scale_sod=27207.37465:27207.37465:1"};
    request.sets = {{"unit_size", "44349"}, {"new_unit_size", "63191"}};
    const ProgramInfo program{"scalingcalc", [] { return std::make_unique<TForm1>(); }};
    std::ostringstream out;
    RunOnThreadAt53Bits([&] { RunBatch(program, request, out); });
    EXPECT_EQ(out.str(), std::string("scale_sod,new_scale_sod,error\n27207.37465,") + kAtExtended + ",\n");
}

TEST(ThreadPrecision, GoalSeekGivesTheMainThreadsAnswer) {
    // The target is the result that 63191 gives at extended precision, so an exact answer exists.
    const SeekRequest request{"new_unit_size", "new_scale_sod", kAtExtended};
    const auto solve = [&request] {
        TForm1 form;
        FillUnit(form);
        return GoalSeek(form, request);
    };
    const SeekOutcome onMain = solve();
    SeekOutcome onThread;
    RunOnThreadAt53Bits([&] { onThread = solve(); });
    // Both outcomes must be solved before chosen is dereferenced below.
    ASSERT_TRUE(onMain.solved);
    ASSERT_TRUE(onThread.solved);
    EXPECT_EQ(onThread.chosen->inputText, onMain.chosen->inputText);
    EXPECT_EQ(onThread.chosen->resultText, kAtExtended);
}

}  // namespace
}  // namespace calc::scaling
