// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/goal_seek/input_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <random>
#include <string>

namespace calc {
namespace {

struct TextCase {
    double value;
    const char* dot;
    const char* comma;
};

// Written as the window writes numbers, with the fewest digits that read back.
constexpr TextCase kTexts[] = {
    {0.7, "0.7", "0,7"},
    {0.1 + 0.2, "0.30000000000000004", "0,30000000000000004"},  // not 0.3: that reads back to another double
    {-2.5, "-2.5", "-2,5"},
    {120, "120", "120"},
    {123456789012345, "123456789012345", "123456789012345"},
    {1e15, "1E15", "1E15"},            // from 1E15 up with an exponent
    {1.5e20, "1.5E20", "1,5E20"},
    {0.0001, "0.0001", "0,0001"},      // plain down to 0.0001
    {0.00001, "1E-5", "1E-5"},
    {-2.5e-7, "-2.5E-7", "-2,5E-7"},
    {DBL_MAX, "1.7976931348623157E308", "1,7976931348623157E308"},
    {4.9406564584124654e-324, "5E-324", "5E-324"},  // the smallest denormal
    {-0.0, "0", "0"},
};

TEST(ShortestInputText, WritesTheFewestDigitsThatReadBack) {
    for (const TextCase& c : kTexts) {
        EXPECT_EQ(ShortestInputText(c.value, "."), c.dot) << c.value;
        EXPECT_EQ(ShortestInputText(c.value, ","), c.comma) << c.value;
    }
}

// Significant digits of a text: what stands before any exponent, without sign,
// separator and the zeros that only place the digits.
std::size_t SignificantDigits(std::string text) {
    text = text.substr(0, text.find_first_of("Ee"));
    std::string digits;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    const std::size_t first = digits.find_first_not_of('0');
    const std::size_t last = digits.find_last_not_of('0');
    return first == std::string::npos ? 1 : last - first + 1;
}

// Any double reads back exactly. For the magnitudes units have, no more than one
// digit longer than a correctly rounded shortest form: reading goes through
// extended precision, so now and then the shortest digits land on a neighbour.
// (Far out, the reader's powers of ten are not exact and more digits may be needed.)
TEST(ShortestInputText, EveryDoubleReadsBackExactly) {
    std::mt19937_64 random(20261215);
    for (int i = 0; i < 5000; ++i) {
        const double value = std::bit_cast<double>(random());
        if (!std::isfinite(value)) {
            continue;
        }
        const std::string text = ShortestInputText(value, ",");
        ASSERT_EQ(ReadBackAsDouble(text, ","), value) << text;
        int exponent = 0;
        const double everyday = std::ldexp(std::frexp(value, &exponent), static_cast<int>(random() % 80) - 30);
        const std::string everydayText = ShortestInputText(everyday, ",");
        ASSERT_EQ(ReadBackAsDouble(everydayText, ","), everyday) << everydayText;
        char shortest[64];
        const auto end = std::to_chars(shortest, shortest + sizeof shortest, everyday, std::chars_format::scientific).ptr;
        EXPECT_LE(SignificantDigits(everydayText), SignificantDigits(std::string(shortest, end)) + 1) << everydayText;
    }
}

struct RoundCase {
    double value;
    int digits;
    bool up;
    double expected;
};

constexpr RoundCase kRounds[] = {
    {0.69999999999999996, 1, true, 0.7},
    {0.70000000000000007, 1, false, 0.7},
    {2.9999999999999996, 1, false, 2},
    {2.9999999999999996, 1, true, 3},
    {-2.5, 1, true, -2},      // toward +infinity is toward zero for a negative value
    {-2.5, 1, false, -3},
    {9.96, 2, true, 10},      // the carry adds a digit
    {1.04, 2, false, 1},
    {0.95, 1, false, 0.9},
    {1.0, 1, true, 1.0},      // already that short
};

TEST(RoundToDigits, RoundsInTheAskedDirection) {
    for (const RoundCase& c : kRounds) {
        EXPECT_EQ(RoundToDigits(c.value, c.digits, c.up, "."), c.expected) << c.value << " to " << c.digits;
    }
    EXPECT_EQ(RoundToDigits(0, 3, true, "."), std::nullopt);
    EXPECT_EQ(RoundToDigits(DBL_MAX, 1, true, "."), std::nullopt);  // 2E308 is beyond double
}

}  // namespace
}  // namespace calc
