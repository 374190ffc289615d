// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "frame/numbers/numbers.h"

namespace calc {
namespace {

// The texts below are written with the comma as separator; the dot rows are the
// same texts with comma and dot swapped, so "1.5" (invalid with the comma)
// becomes "1,5" (invalid with the dot).
std::string SwapSeparators(std::string text) {
    for (char& c : text) {
        if (c == ',') {
            c = '.';
        } else if (c == '.') {
            c = ',';
        }
    }
    return text;
}

struct ParseCase {
    std::string text;
    bool valid;
    Extended value;  // when valid
    const char* note;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << '"' << c.text << "\" (" << c.note << ')'; }

const Extended kInvalid = 0;

std::vector<ParseCase> ParseTable() {
    return {
        {"", false, kInvalid, "empty"},
        {" 12 ", true, 12, "spaces around are skipped"},
        {"   12", true, 12, "several leading spaces"},
        {"\t12", false, kInvalid, "a tab is not a space"},
        {"12\t", false, kInvalid, "a trailing tab is not a space"},
        {"1,5", true, 1.5L, "separator"},
        {"1.5", false, kInvalid, "the other separator"},
        {"1.000", false, kInvalid, "no thousands separator"},
        {"1 000", false, kInvalid, "no space inside"},
        {",5", true, 0.5L, "no integer digits"},
        {"5,", true, 5, "no fraction digits"},
        {",", true, 0, "separator alone"},
        {"+7", true, 7, "plus sign"},
        {"-7", true, -7, "minus sign"},
        {"--7", false, kInvalid, "two signs"},
        {"+-7", false, kInvalid, "two signs"},
        {"- 7", false, kInvalid, "space after the sign"},
        {"-", false, kInvalid, "sign alone"},
        {"   ", false, kInvalid, "spaces alone"},
        {"1,2,3", false, kInvalid, "separator recognised once"},
        {"1e3", true, 1000, "exponent"},
        {"1E3", true, 1000, "capital exponent letter"},
        {"1e+3", true, 1000, "exponent with plus"},
        {"1e0003", true, 1000, "exponent leading zeros"},
        {"1e-3", true, 1.0L / 1000, "negative exponent divides"},
        {"1e", true, 1, "exponent letter alone means 0"},
        {"1e-", true, 1, "exponent sign alone means 0"},
        {"1e+-3", false, kInvalid, "two exponent signs"},
        {"1e3 ", true, 1000, "trailing space after the exponent"},
        {"1e 3", false, kInvalid, "space inside the exponent"},
        {"e3", false, kInvalid, "exponent letter first"},
        {",e3", true, 0, "separator then exponent"},
        {"2,5e1", true, 25, "fraction and exponent"},
        {"1e4999", false, kInvalid, "extended overflow"},
        {"1e5000", false, kInvalid, "fourth exponent digit unread"},
        {"1e5001", false, kInvalid, "digits after the stop unread"},
        {"1e0000000000003", true, 1000, "zeros never reach the stop"},
        {"0x1F", false, kInvalid, "hex"},
        {"1/2", false, kInvalid, "fraction"},
        {"inf", false, kInvalid, "inf"},
        {"NaN", false, kInvalid, "nan"},
        {"12a", false, kInvalid, "trailing letter"},
        {std::string("1\0", 2), false, kInvalid, "embedded NUL ends nothing"},
        {"0,1", true, 1.0L / 10, "one tenth: 1 divided by 10 once"},
        // Rounded at every digit: x10 gives ...900, a tie between ...896 and ...904
        // that goes to the even ...896, and +1 stays there. Rounding the whole
        // text once would give ...904.
        {"123456789012345678901", true, 123456789012345678896.0L, "accumulator rounds at every digit"},
    };
}

class ParseNumberTable : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTable, WithComma) {
    const ParseCase& c = GetParam();
    const ParsedNumber r = ParseNumber(c.text, ",");
    ASSERT_EQ(r.valid, c.valid);
    if (c.valid) {
        EXPECT_EQ(r.value, c.value);
    }
}

TEST_P(ParseNumberTable, WithDot) {
    const ParseCase& c = GetParam();
    const ParsedNumber r = ParseNumber(SwapSeparators(c.text), ".");
    ASSERT_EQ(r.valid, c.valid);
    if (c.valid) {
        EXPECT_EQ(r.value, c.value);
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, ParseNumberTable, testing::ValuesIn(ParseTable()));

TEST(ParseNumber, MinusSeparatorIsNegativeZero) {
    for (const char* sep : {",", "."}) {
        const ParsedNumber r = ParseNumber(std::string("-") + sep, sep);
        ASSERT_TRUE(r.valid);
        EXPECT_EQ(r.value, 0);
        EXPECT_TRUE(SignBit(r.value));
        EXPECT_EQ(FormatNumber(ToDouble(r.value), sep), "0");
    }
}

TEST(ParseNumber, TooLargeForDoubleIsValidButOverflowsOnRounding) {
    const ParsedNumber r = ParseNumber("1e500", ",");
    ASSERT_TRUE(r.valid);
    EXPECT_THROW(ToDouble(r.value), EOverflow);
}

TEST(ParseNumber, TooSmallForDoubleIsValidAndRoundsToZeroSilently) {
    const ParsedNumber r = ParseNumber("1e-500", ",");
    ASSERT_TRUE(r.valid);
    EXPECT_GT(r.value, 0);
    EXPECT_EQ(ToDouble(r.value), 0.0);
}

TEST(ParseNumber, MultiByteSeparatorIsMatchedAsBytes) {
    const std::string arabic = "\xD9\xAB";  // U+066B
    EXPECT_EQ(ParseNumber("1" + arabic + "5", arabic).value, 1.5L);
    EXPECT_TRUE(ParseNumber("1" + arabic + "5", arabic).valid);
    EXPECT_FALSE(ParseNumber("1\xD9", arabic).valid);  // a separator cut short
    EXPECT_FALSE(ParseNumber("1\xD9" "5", arabic).valid);
    EXPECT_FALSE(ParseNumber("1,5", arabic).valid);
}

// Limits of the formats: each text is read in extended and then rounded to the
// format once more, so these also pin the double rounding.
struct BoundaryCase {
    const char* text;
    bool single;  // rounded to single, else to double
    bool overflows;
    double expected;
    const char* note;
};

void PrintTo(const BoundaryCase& c, std::ostream* os) { *os << c.text << " (" << c.note << ')'; }

class FormatBoundaries : public testing::TestWithParam<BoundaryCase> {};

TEST_P(FormatBoundaries, RoundToFormat) {
    const BoundaryCase& c = GetParam();
    const ParsedNumber r = ParseNumber(c.text, ".");
    ASSERT_TRUE(r.valid);
    if (c.overflows) {
        if (c.single) {
            EXPECT_THROW(ToSingle(r.value), EOverflow);
        } else {
            EXPECT_THROW(ToDouble(r.value), EOverflow);
        }
    } else if (c.single) {
        EXPECT_EQ(ToSingle(r.value), static_cast<float>(c.expected));
    } else {
        EXPECT_EQ(ToDouble(r.value), c.expected);
    }
}

const double kDenormMin = std::numeric_limits<double>::denorm_min();

INSTANTIATE_TEST_SUITE_P(
    Rows, FormatBoundaries,
    testing::Values(
        BoundaryCase{"1.7976931348623157e308", false, false, DBL_MAX, "largest double"},
        BoundaryCase{"1.7976931348623158e308", false, false, DBL_MAX, "just below the halfway point to 2^1024"},
        BoundaryCase{"1.7976931348623159e308", false, true, 0, "past the halfway point: overflow"},
        BoundaryCase{"3.4028235e38", true, false, FLT_MAX, "largest single"},
        BoundaryCase{"3.4028236e38", true, true, 0, "past the halfway point to 2^128: overflow"},
        BoundaryCase{"4.9406564584124654e-324", false, false, kDenormMin, "smallest denormal double"},
        BoundaryCase{"2.4703282292062328e-324", false, false, kDenormMin, "just above half of it rounds up"},
        BoundaryCase{"2.4703282292062327e-324", false, false, 0, "just below half of it rounds to zero"},
        BoundaryCase{"2.2250738585072014e-308", false, false, DBL_MIN, "smallest normal double"},
        BoundaryCase{"1.401298464324817e-45", true, false, 1.401298464324817e-45, "smallest denormal single"},
        BoundaryCase{"1e-46", true, false, 0, "below half the smallest single: zero"}));

TEST(ParseNumber, ExtendedRangeEdge) {
    EXPECT_TRUE(ParseNumber("1e4931", ".").valid);
    EXPECT_TRUE(ParseNumber("1.18973149535723176e4932", ".").valid);  // just below the largest extended
    EXPECT_FALSE(ParseNumber("1.2e4932", ".").valid);
    EXPECT_FALSE(ParseNumber("1e4933", ".").valid);
    EXPECT_TRUE(ParseNumber("1e-4999", ".").valid);  // underflows to zero silently
    EXPECT_EQ(ParseNumber("1e-4999", ".").value, 0);
}

TEST(ParseNumber, ScaleOfMinus5120OrLessGivesZero) {
    // 10^199 written with 200 zero fraction digits and an exponent of -4999:
    // the scale is -5199, so the value is 0 although 10^-4800 would fit extended.
    const std::string text = "1" + std::string(199, '0') + "." + std::string(200, '0') + "e-4999";
    const ParsedNumber r = ParseNumber(text, ".");
    ASSERT_TRUE(r.valid);
    EXPECT_EQ(r.value, 0);
    // One fraction digit fewer keeps the scale at -5119: the value is tiny, not 0.
    const std::string inside = "1" + std::string(199, '0') + "." + std::string(120, '0') + "e-4999";
    EXPECT_GT(ParseNumber(inside, ".").value, 0);
}

TEST(ParseNumber, DigitsOverflowingTheAccumulatorAreInvalid) {
    const std::string digits(5000, '1');
    EXPECT_FALSE(ParseNumber(digits, ".").valid);
    EXPECT_FALSE(ParseNumber(digits + "e-4999", ".").valid);
    EXPECT_TRUE(ParseNumber(std::string(4900, '0') + "1", ".").valid);  // leading zeros add nothing
}

// 10^n rounded to a 64-bit significand, nearest, ties to even, from exact
// decimal integer arithmetic: the reference for the scaling factors.
Extended NearestPowerOfTen(int n) {
    std::vector<std::uint32_t> big{1};  // little-endian base 2^32
    for (int i = 0; i < n; ++i) {
        std::uint64_t carry = 0;
        for (std::uint32_t& limb : big) {
            const std::uint64_t v = std::uint64_t{limb} * 10 + carry;
            limb = static_cast<std::uint32_t>(v);
            carry = v >> 32;
        }
        if (carry != 0) {
            big.push_back(static_cast<std::uint32_t>(carry));
        }
    }
    const int bits = static_cast<int>(big.size()) * 32 - __builtin_clz(big.back());
    auto bit = [&](int i) { return i >= 0 && ((big[static_cast<std::size_t>(i / 32)] >> (i % 32)) & 1) != 0; };
    std::uint64_t significand = 0;
    for (int i = bits - 1; i >= bits - 64; --i) {
        significand = (significand << 1) | (bit(i) ? 1 : 0);
    }
    const int low = bits - 64;  // bits below this are dropped
    bool sticky = false;
    for (int i = low - 2; i >= 0 && !sticky; --i) {
        sticky = bit(i);
    }
    Extended value = static_cast<Extended>(significand);
    if (bit(low - 1) && (sticky || (significand & 1) != 0)) {
        value += 1;  // a carry to 2^64 is still exact
    }
    return Ldexp(value, low);
}

TEST(ParseNumber, ScalingFactorsAreTheNearestExtendedPowers) {
    // "1eN" for these N applies exactly one factor, so the value is that factor.
    std::vector<int> powers;
    for (int n = 1; n < 32; ++n) {
        powers.push_back(n);
    }
    for (int n = 32; n < 512; n += 32) {
        powers.push_back(n);
    }
    for (int n = 512; n <= 4608; n += 512) {
        powers.push_back(n);
    }
    for (const int n : powers) {
        EXPECT_EQ(ParseNumber("1e" + std::to_string(n), ".").value, NearestPowerOfTen(n)) << "1e" << n;
    }
}

TEST(ParseNumber, FactorsAreAppliedInOrderWithOneRoundingEach) {
    // 1e4931 = 1e3 * 1e320 * 1e4608, two roundings after the exact first factor.
    const Extended expected = 1000.0L * NearestPowerOfTen(320) * NearestPowerOfTen(4608);
    EXPECT_EQ(ParseNumber("1e4931", ".").value, expected);
    const Extended divided = 7.0L / 1e7L / NearestPowerOfTen(64) / NearestPowerOfTen(512);
    EXPECT_EQ(ParseNumber("7e-583", ".").value, divided);
}

struct FormatCase {
    double value;
    std::string text;  // with the comma
    const char* note;
};

void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.text << " (" << c.note << ')'; }

class FormatNumberTable : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTable, WithComma) { EXPECT_EQ(FormatNumber(GetParam().value, ","), GetParam().text); }

TEST_P(FormatNumberTable, WithDot) {
    EXPECT_EQ(FormatNumber(GetParam().value, "."), SwapSeparators(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FormatNumberTable,
    testing::Values(
        FormatCase{0.5, "0,5", "fraction"}, FormatCase{100, "100", "zeros appended"},
        FormatCase{1.0 / 3, "0,333333333333333", "cut to 15 digits"},
        FormatCase{2.0 / 3, "0,666666666666667", "16th digit rounds up"},
        FormatCase{-2.5, "-2,5", "negative"},
        FormatCase{999999999999999, "999999999999999", "15 digits stay plain"},
        FormatCase{1e15, "1E15", "16 digits go exponent form"},
        FormatCase{123456789012345678.0, "1,23456789012346E17", "exponent form with fraction"},
        FormatCase{0.0001, "0,0001", "smallest plain fraction exponent"},
        FormatCase{0.00001, "1E-5", "negative exponent form"},
        FormatCase{0.0, "0", "zero"}, FormatCase{-0.0, "0", "negative zero"},
        FormatCase{std::numeric_limits<double>::infinity(), "INF", "infinity"},
        FormatCase{-std::numeric_limits<double>::infinity(), "-INF", "negative infinity"},
        FormatCase{std::numeric_limits<double>::quiet_NaN(), "NAN", "nan"},
        FormatCase{static_cast<double>(0.1f), "0,100000001490116", "a single widened exactly"},
        FormatCase{9.999999999999999, "10", "carry out of the first digit"},
        FormatCase{0.9999999999999999, "1", "carry across the decimal exponent"},
        FormatCase{1234567890123445, "1,23456789012345E15", "16th digit 5 rounds half up"},
        FormatCase{1234567890123444, "1,23456789012344E15", "16th digit 4 rounds down"},
        FormatCase{1.5, "1,5", "one decimal"}, FormatCase{-0.000123, "-0,000123", "negative small"},
        FormatCase{1e21, "1E21", "exact power"}, FormatCase{1e22, "1E22", "largest exact double power"},
        FormatCase{1e23, "1E23", "inexact power"}, FormatCase{123456, "123456", "integer"},
        FormatCase{DBL_MAX, "1,79769313486232E308", "largest double"},
        FormatCase{DBL_MIN, "2,2250738585072E-308", "smallest normal double"},
        FormatCase{kDenormMin, "4,94065645841247E-324", "smallest denormal"},
        FormatCase{static_cast<double>(FLT_MAX), "3,40282346638529E38", "largest single"},
        FormatCase{29.4000015258789, "29,4000015258789", "shot damage in single"},
        FormatCase{1e-300, "1E-300", "tiny"}, FormatCase{-1e300, "-1E300", "huge negative"}));

TEST(FormatNumber, MultiByteSeparator) {
    EXPECT_EQ(FormatNumber(0.5, "\xD9\xAB"), "0\xD9\xAB" "5");
    EXPECT_EQ(FormatNumber(1.25e-7, "\xD9\xAB"), "1\xD9\xAB" "25E-7");
}

TEST(ConvertSeparator, RewritesOnlyTextsThatAreNumbersUnderTheFirstSeparator) {
    const struct {
        const char* text;
        const char* from;
        const char* to;
        const char* converted;
    } cases[] = {
        {"1.5", ".", ",", "1,5"},
        {"-.5e3", ".", ",", "-,5e3"},
        {" 2,25 ", ",", ".", " 2.25 "},
        {"12", ".", ",", "12"},          // no separator to rewrite
        {"1.5x", ".", ",", "1.5x"},      // no number: kept as typed
        {"1,5", ".", ",", "1,5"},        // already the other separator, and no number under the first
        {"1.5", ".", ".", "1.5"},
        {"1.5", "", ",", "1,5"},         // an empty separator is the dot
        {"1,5", ",", "", "1.5"},
        {"7", "", ",", "7"},             // nothing inserted where the empty separator would match
        {"1,5", ",", "Â·", "1Â·" "5"},  // a multi-byte separator
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConvertSeparator(c.text, c.from, c.to), c.converted) << c.text << " from '" << c.from << "'";
    }
}

TEST(FormatNumber, EveryPowerOfTenOfDouble) {
    // Powers of ten sit where the decimal exponent changes; each must show as 1En.
    for (int n = -307; n <= 308; ++n) {
        const double value = std::stod("1e" + std::to_string(n));
        std::string expected;
        if (n > 14 || n < -4) {
            expected = "1E" + std::to_string(n);
        } else if (n < 0) {
            expected = "0." + std::string(static_cast<std::size_t>(-n - 1), '0') + "1";
        } else {
            expected = "1" + std::string(static_cast<std::size_t>(n), '0');
        }
        EXPECT_EQ(FormatNumber(value, "."), expected) << n;
    }
}

// Properties over many generated texts and values; the seeds are fixed so a
// failure repeats.

TEST(ParseNumberProperty, AnyBytesGiveAFlagOrAFiniteValue) {
    std::mt19937_64 rng(20240601);
    const std::string alphabet = " +-0123456789.,eE\t";
    for (int i = 0; i < 200000; ++i) {
        const std::size_t length = rng() % 40;
        std::string text(length, '\0');
        const bool anyByte = i % 2 == 0;
        for (char& c : text) {
            c = anyByte ? static_cast<char>(rng()) : alphabet[rng() % alphabet.size()];
        }
        // A heap copy of exactly the text's size lets the address checker see a read past its end.
        const auto copy = std::make_unique<char[]>(length);
        std::memcpy(copy.get(), text.data(), length);
        const ParsedNumber r = ParseNumber(std::string_view(copy.get(), length), i % 3 == 0 ? "\xD9\xAB" : ".");
        if (r.valid) {
            ASSERT_TRUE(IsFinite(r.value)) << text;
        }
    }
}

// The grammar of a number text with the dot, written as splitting rather than
// scanning: spaces, one sign, a mantissa of digits with at most one dot and at
// least one character, then an exponent letter with an optional sign and digits.
bool MatchesGrammar(std::string text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return false;
    }
    text = text.substr(first, text.find_last_not_of(' ') + 1 - first);
    if (text[0] == '+' || text[0] == '-') {
        text.erase(0, 1);
    }
    const auto letter = text.find_first_of("eE");
    const std::string mantissa = text.substr(0, letter);
    std::string exponent = letter == std::string::npos ? "" : text.substr(letter + 1);
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
        exponent.erase(0, 1);
    }
    const auto allDigits = [](const std::string& s) { return s.find_first_not_of("0123456789") == std::string::npos; };
    const auto dot = mantissa.find('.');
    const bool mantissaOk = !mantissa.empty() && (dot == std::string::npos
                                                      ? allDigits(mantissa)
                                                      : allDigits(mantissa.substr(0, dot)) && allDigits(mantissa.substr(dot + 1)));
    return mantissaOk && allDigits(exponent);
}

TEST(ParseNumberProperty, ValidExactlyWhenTheGrammarMatches) {
    // With at most three exponent digits the stop at 500 never leaves digits
    // unread, and a dozen characters cannot overflow, so the grammar alone decides.
    std::mt19937_64 rng(7);
    const std::string alphabet = " +-0123456789.,eE";
    int matched = 0;
    int compared = 0;
    for (int i = 0; i < 100000; ++i) {
        std::string text(1 + rng() % 12, ' ');
        for (char& c : text) {
            c = alphabet[rng() % (i % 2 == 0 ? alphabet.size() : 13)];  // odd rounds: digits and signs mostly
        }
        const auto letter = text.find_first_of("eE");
        if (letter != std::string::npos) {
            const auto digits = letter + 1 < text.size() && (text[letter + 1] == '+' || text[letter + 1] == '-') ? letter + 2
                                                                                                           : letter + 1;
            const auto end = std::min(text.find_first_not_of("0123456789", digits), text.size());
            if (end > digits + 3) {
                continue;  // four exponent digits or more: the stop decides, not the grammar
            }
        }
        const bool expected = MatchesGrammar(text);
        matched += expected ? 1 : 0;
        ++compared;
        ASSERT_EQ(ParseNumber(text, ".").valid, expected) << '"' << text << '"';
    }
    EXPECT_GT(matched, 1000);  // the generator reaches valid texts, not only noise
    EXPECT_GT(compared, 50000);
}

TEST(ParseNumberProperty, AgreesWithACorrectlyRoundedReadToAFewUnits) {
    // Up to 19 digits the accumulator is exact, so the only error is the three
    // scaling steps: at most a few units in the last place of extended.
    std::mt19937_64 rng(99);
    for (int i = 0; i < 20000; ++i) {
        const int digits = 1 + static_cast<int>(rng() % 19);
        std::string mantissa;
        for (int d = 0; d < digits; ++d) {
            mantissa += static_cast<char>('0' + (d == 0 ? 1 + rng() % 9 : rng() % 10));
        }
        const auto point = rng() % (mantissa.size() + 1);
        mantissa.insert(point, ".");
        const int exponent = static_cast<int>(rng() % 9600) - 4800;
        const std::string text = mantissa + "e" + std::to_string(exponent);
        const ParsedNumber r = ParseNumber(text, ".");
        ASSERT_TRUE(r.valid) << text;
        const long double reference = std::strtold(text.c_str(), nullptr);
        EXPECT_LE(Abs(r.value - reference), 4 * std::ldexp(std::fabs(reference), -63)) << text;
    }
}

double RandomFiniteDouble(std::mt19937_64& rng) {
    for (;;) {
        const std::uint64_t bits = rng();
        double value = 0;
        std::memcpy(&value, &bits, sizeof value);
        if (std::isfinite(value) && std::fabs(value) < 1e308) {
            return value;
        }
    }
}

TEST(FormatNumberProperty, TextReadsBackWithinFifteenDigits) {
    std::mt19937_64 rng(42);
    for (int i = 0; i < 100000; ++i) {
        const double value = RandomFiniteDouble(rng);
        const std::string sep = i % 2 == 0 ? "," : ".";
        const std::string text = FormatNumber(value, sep);
        const ParsedNumber r = ParseNumber(text, sep);
        ASSERT_TRUE(r.valid) << text;
        const double back = ToDouble(r.value);
        ASSERT_LE(std::fabs(back - value), 5.5e-15 * std::fabs(value) + kDenormMin) << text;
        if (std::fabs(value) >= DBL_MIN) {
            // Fifteen digits survive a trip through a double, so writing again repeats the text.
            ASSERT_EQ(FormatNumber(back, sep), text) << value;
        }
    }
}

TEST(FormatNumberProperty, DigitsMatchACorrectlyRoundedReference) {
    // The 18 leading digits are formed in extended, so they can differ from the
    // exactly rounded ones by one in the last place; that matters only when the
    // three digits after the 15th are 499 or 500. Elsewhere the shown digits and
    // exponent must be those of the exact value.
    std::mt19937_64 rng(123);
    int compared = 0;
    for (int i = 0; i < 100000; ++i) {
        const double value = std::fabs(RandomFiniteDouble(rng));
        char exact[40];
        std::snprintf(exact, sizeof exact, "%.17e", value);  // d.ddddddddddddddddde±x, exactly rounded
        std::string digits = std::string(1, exact[0]) + std::string(exact + 2, 17);
        int e = std::atoi(std::strchr(exact, 'e') + 1) + 1;
        const std::string tail = digits.substr(15);
        if (tail == "499" || tail == "500") {
            continue;
        }
        digits.resize(15);
        if (tail[0] >= '5') {
            int pos = 14;
            while (pos >= 0 && digits[static_cast<std::size_t>(pos)] == '9') {
                digits[static_cast<std::size_t>(pos--)] = '0';
            }
            if (pos < 0) {
                digits = "1" + digits.substr(0, 14);
                ++e;
            } else {
                ++digits[static_cast<std::size_t>(pos)];
            }
        }
        digits.erase(digits.find_last_not_of('0') + 1);
        const std::string text = FormatNumber(value, ".");
        const auto letter = text.find('E');
        std::string shown = text.substr(0, letter);
        shown.erase(std::remove(shown.begin(), shown.end(), '.'), shown.end());
        shown.erase(0, shown.find_first_not_of('0'));  // plain form: "0.000ddd" and "ddd00"
        shown.erase(shown.find_last_not_of('0') + 1);
        ASSERT_EQ(shown, digits) << exact;
        if (letter != std::string::npos) {
            ASSERT_EQ(std::atoi(text.c_str() + letter + 1) + 1, e) << exact;
        }
        ++compared;
    }
    EXPECT_GT(compared, 99000);
}

TEST(FormatNumberProperty, ShortDecimalsShowAsTyped) {
    // A text of at most 15 significant digits, read and rounded to double, is
    // written back digit for digit.
    std::mt19937_64 rng(5);
    for (int i = 0; i < 50000; ++i) {
        const int digits = 1 + static_cast<int>(rng() % 15);
        std::string text = std::to_string(1 + rng() % 9);
        for (int d = 1; d < digits; ++d) {
            text += static_cast<char>('0' + rng() % 10);
        }
        const ParsedNumber r = ParseNumber(text + "e" + std::to_string(static_cast<int>(rng() % 590) - 300), ".");
        ASSERT_TRUE(r.valid);
        const double value = ToDouble(r.value);
        const std::string again = FormatNumber(value, ".");
        std::string shown;
        for (const char c : again.substr(0, again.find('E'))) {
            if (c != '.' && c != '-') {
                shown += c;
            }
        }
        shown.erase(0, shown.find_first_not_of('0'));
        shown.erase(shown.find_last_not_of('0') + 1);
        text.erase(text.find_last_not_of('0') + 1);
        ASSERT_EQ(shown, text) << again;
    }
}

}  // namespace
}  // namespace calc
