// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include "frame/tests/fault_of.h"
#include "frame/numbers/fpu.h"

namespace calc {
namespace {

using testkit::FaultOf;
using testkit::kInvalidOp;
using testkit::kOverflow;
using testkit::kZeroDivide;

// Checks arithmetic on Extended values and their conversion to single, double and 64-bit integers,
// both for results and for faults. Table rows hold an operation or a value with the expected
// outcome; the test body runs it inside FaultOf, which turns an exception into its class and
// message, or gives "" on completion. Operations are stored as lambdas so that they throw there
// and not while the table is built. The closing tests cover the exception classes themselves.
const Extended kInf = std::numeric_limits<Extended>::infinity();
const Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();
// One above INT64_MAX, and the first positive value that truncation must refuse.
const Extended kTwoTo63 = std::ldexp(1.0L, 63);
// The extended format's own limits, whatever long double is.
const Extended kMax = std::numeric_limits<Extended>::max();
const Extended kMin = std::numeric_limits<Extended>::min();
// The smallest value above zero, so dividing it by zero must count as a zero divide and not as
// 0/0.
const Extended kTrueMin = std::numeric_limits<Extended>::denorm_min();

struct OpCase {
    const char* name;
    std::function<Extended()> op;
    std::string fault;  // "" when the operation completes
    Extended result;    // when it completes
};

// GoogleTest finds PrintTo through the argument's namespace, so it has to stay beside the struct.
void PrintTo(const OpCase& c, std::ostream* os) { *os << c.name; }

class CheckedOperations : public testing::TestWithParam<OpCase> {};

TEST_P(CheckedOperations, FaultOrResult) {
    const OpCase& c = GetParam();
    Extended result = 0;
    // An assertion that ends the test, because after an unexpected fault the result would still be
    // the 0 set above.
    ASSERT_EQ(FaultOf([&] { result = c.op(); }), c.fault);
    if (c.fault.empty()) {
        EXPECT_EQ(result, c.result);
    }
}

// Rows that fault carry a 0 that is not compared. The quotient 1/max lies below kMin but is not
// zero, so it must come back as a subnormal value, whereas min*min is too small even for that and
// gives 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, CheckedOperations,
    testing::Values(
        OpCase{"max+max", [] { return Add(kMax, kMax); }, kOverflow, 0},
        OpCase{"-max-max", [] { return Sub(-kMax, kMax); }, kOverflow, 0},
        OpCase{"1e4000*1e4000", [] { return Mul(1e4000L, 1e4000L); }, kOverflow, 0},
        OpCase{"max/0.5", [] { return Div(kMax, 0.5L); }, kOverflow, 0},
        OpCase{"0*inf", [] { return Mul(0, kInf); }, kInvalidOp, 0},
        OpCase{"inf-inf", [] { return Sub(kInf, kInf); }, kInvalidOp, 0},
        OpCase{"nan+1", [] { return Add(kNaN, 1); }, kInvalidOp, 0},
        OpCase{"0/0", [] { return Div(0, 0); }, kInvalidOp, 0},
        OpCase{"inf/inf", [] { return Div(kInf, kInf); }, kInvalidOp, 0},
        OpCase{"1/0", [] { return Div(1, 0); }, kZeroDivide, 0},
        OpCase{"-1/-0", [] { return Div(-1, -0.0L); }, kZeroDivide, 0},
        OpCase{"tiny/0", [] { return Div(kTrueMin, 0); }, kZeroDivide, 0},
        // An infinite operand is no overflow and an infinite dividend no division by zero.
        OpCase{"inf+1", [] { return Add(kInf, 1); }, "", kInf},
        OpCase{"inf/0", [] { return Div(kInf, 0); }, "", kInf},
        // Underflow never traps.
        OpCase{"min*min", [] { return Mul(kMin, kMin); }, "", 0},
        OpCase{"1/max", [] { return Div(1, kMax); }, "", 1 / kMax},
        OpCase{"1/3", [] { return Div(1, 3); }, "", 1.0L / 3}));

struct RoundCase {
    const char* name;
    // Returns double for single results as well; widening a float is exact, so the comparison
    // loses nothing.
    std::function<double()> round;
    std::string fault;
    double result;
};

void PrintTo(const RoundCase& c, std::ostream* os) { *os << c.name; }

class Rounding : public testing::TestWithParam<RoundCase> {};

TEST_P(Rounding, FaultOrResult) {
    const RoundCase& c = GetParam();
    double result = 0;
    ASSERT_EQ(FaultOf([&] { result = c.round(); }), c.fault);
    if (c.fault.empty()) {
        EXPECT_EQ(result, c.result);
    }
}

// Limits are met from both sides: FLT_MAX passes and 3.5e38 faults, while 1e-50 is below the
// smallest float and becomes 0. In the row that rounds once, the value lies just above the
// midpoint of 1 and 1 + 2^-23, so it goes up. The double tie lies exactly midway between 1 and 1 +
// 2^-52 and goes to the even 1.
INSTANTIATE_TEST_SUITE_P(
    Rows, Rounding,
    testing::Values(
        RoundCase{"single max", [] { return ToSingle(FLT_MAX); }, "", FLT_MAX},
        RoundCase{"single overflow", [] { return ToSingle(3.5e38L); }, kOverflow, 0},
        RoundCase{"single negative overflow", [] { return ToSingle(-3.5e38L); }, kOverflow, 0},
        RoundCase{"single nan", [] { return ToSingle(kNaN); }, kInvalidOp, 0},
        RoundCase{"single underflow", [] { return ToSingle(1e-50L); }, "", 0},
        RoundCase{"double max", [] { return ToDouble(DBL_MAX); }, "", DBL_MAX},
        RoundCase{"double overflow", [] { return ToDouble(1e309L); }, kOverflow, 0},
        RoundCase{"double nan", [] { return ToDouble(kNaN); }, kInvalidOp, 0},
        RoundCase{"double underflow", [] { return ToDouble(1e-400L); }, "", 0},
        // Rounded once from extended: through double first, 1 + 2^-24 + 2^-60
        // would lose its last bit and then tie down to 1.
        RoundCase{"single rounds once",
                  [] { return ToSingle(1 + std::ldexp(1.0L, -24) + std::ldexp(1.0L, -60)); }, "",
                  1 + std::ldexp(1.0, -23)},
        RoundCase{"double tie to even", [] { return ToDouble(1 + std::ldexp(1.0L, -53)); }, "", 1.0}));

struct TruncCase {
    Extended value;
    bool faults;
    std::int64_t result;
};

// The cast serves the printed name alone; values near 2^63 can therefore print alike.
void PrintTo(const TruncCase& c, std::ostream* os) { *os << static_cast<double>(c.value); }

class Truncation : public testing::TestWithParam<TruncCase> {};

TEST_P(Truncation, TowardZeroWithinInt64) {
    const TruncCase& c = GetParam();
    std::int64_t result = 0;
    ASSERT_EQ(FaultOf([&] { result = TruncToInt64(c.value); }), c.faults ? kInvalidOp : "");
    // Compared after a fault too: the exception skips the assignment, so result keeps its 0, and
    // faulting rows must expect 0.
    EXPECT_EQ(result, c.result);
}

// The limit applies to the truncated value: 2^63 - 0.5 drops its fraction and fits as INT64_MAX,
// while 2^63 itself faults. Below, -2^63 still fits and one less does not.
INSTANTIATE_TEST_SUITE_P(
    Rows, Truncation,
    testing::Values(TruncCase{9.9L, false, 9}, TruncCase{-9.9L, false, -9}, TruncCase{0.999L, false, 0},
                    TruncCase{kTwoTo63 - 1, false, INT64_MAX}, TruncCase{-kTwoTo63, false, INT64_MIN},
                    TruncCase{kTwoTo63 - 0.5L, false, INT64_MAX}, TruncCase{kTwoTo63, true, 0},
                    TruncCase{-kTwoTo63 - 1, true, 0}, TruncCase{kNaN, true, 0}, TruncCase{kInf, true, 0},
                    TruncCase{-kInf, true, 0}));

// Catches the faults by their base classes, which handlers written for a whole family of errors
// rely on.
TEST(Exceptions, FaultsAreMathErrorsFromThePlatform) {
    EXPECT_THROW(Div(1, 0), EMathError);
    EXPECT_THROW(Div(0, 0), EExternal);
    EXPECT_THROW(ToSingle(1e39L), Exception);
}

TEST(Exceptions, ConvertErrorQuotesTheWholeTextUnchanged) {
    EXPECT_EQ(std::string(EConvertError(" 1,5x ").what()), testkit::MessageOf(testkit::ConvertErrorText(" 1,5x ")));
    EXPECT_EQ(std::string(EConvertError("").what()), testkit::MessageOf(testkit::ConvertErrorText("")));
    // Binding the temporary to a const reference keeps it alive to the end of the test, so Message
    // can be called through the base class.
    const Exception& base = EConvertError("a");
    EXPECT_EQ(base.Message(), testkit::MessageOf(testkit::ConvertErrorText("a")));
}

}  // namespace
}  // namespace calc
