// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/batch/decimal_sweep.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace calc {
namespace {

// Turns a sweep's text into whole-number arithmetic and back into text. The constructor reads
// FROM, TO and STEP as digits with a scale, brings them to one shared scale and fixes the count;
// Value then works from an index alone, so values can be asked for in any order. SweepRowCount
// multiplies the counts of several axes. Malformed text and oversized sweeps end in
// std::invalid_argument.
constexpr int kMostDigits = 36;  // 10^36 and its sums stay inside 128 bits

struct Decimal {
    __int128 digits = 0;  // value = digits / 10^scale
    int scale = 0;
};

// With ',' as separator, "-12,50" becomes digits -1250 and scale 2; trailing zeros count, as they
// set how many decimals are written. ",5" and "5," are accepted too.
Decimal ReadDecimal(std::string_view text, std::string_view separator, std::string_view role) {
    const auto bad = [&] {
        return std::invalid_argument(std::string(role) + " '" + std::string(text) +
                                     "' is not a decimal number (digits, and '" + std::string(separator) +
                                     "' before decimals)");
    };
    Decimal value;
    std::size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    i += !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    int digitCount = 0;  // leading zeros left out
    bool seenDigit = false;
    bool afterSeparator = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            digitCount += value.digits != 0 || text[i] != '0' ? 1 : 0;
            seenDigit = true;
            // Tested before the digit is added, so digits stays below 10^36 and the multiplication
            // cannot overflow.
            if (digitCount > kMostDigits) {
                throw std::invalid_argument(std::string(role) + " '" + std::string(text) + "' has too many digits");
            }
            value.digits = value.digits * 10 + (text[i] - '0');
            value.scale += afterSeparator ? 1 : 0;
        } else if (!afterSeparator && text.substr(i).starts_with(separator)) {
            afterSeparator = true;
            // The loop's own ++i steps over the separator's last byte, so one of several bytes
            // works too.
            i += separator.size() - 1;
        } else {
            throw bad();
        }
    }
    // Reached by empty text, a lone sign or a lone separator.
    if (!seenDigit) {
        throw bad();
    }
    value.digits = negative ? -value.digits : value.digits;
    return value;
}

// The digits at a finer scale, kept below 10^36 so sums and differences fit.
__int128 Scaled(const Decimal& value, int scale) {
    constexpr __int128 kLimit = static_cast<__int128>(1'000'000'000'000'000'000) * 1'000'000'000'000'000'000;
    __int128 digits = value.digits;
    for (int k = value.scale; k < scale; ++k) {
        digits *= 10;
        // Checked after each factor of 10: digits was below 10^36 before it, so the product still
        // fits.
        if (digits >= kLimit || digits <= -kLimit) {
            throw std::invalid_argument("FROM, TO and STEP have too many digits together");
        }
    }
    return digits;
}

std::string DigitsOf(unsigned __int128 magnitude) {
    std::string digits;
    // Runs at least once, so 0 gives "0" and not an empty text.
    do {
        digits += static_cast<char>('0' + static_cast<int>(magnitude % 10));
        magnitude /= 10;
    } while (magnitude != 0);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

}  // namespace

SweepAxis::SweepAxis(std::string_view text, std::string_view separator) : separator_(separator) {
    const std::size_t equals = text.find('=');
    const auto usage = [&text] {
        return std::invalid_argument("--sweep needs NAME=FROM:TO:STEP, got '" + std::string(text) + "'");
    };
    if (equals == std::string_view::npos || equals == 0) {
        throw usage();
    }
    field_ = text.substr(0, equals);
    const std::string_view range = text.substr(equals + 1);
    const std::size_t colon1 = range.find(':');
    const std::size_t colon2 = colon1 == std::string_view::npos ? colon1 : range.find(':', colon1 + 1);
    if (colon2 == std::string_view::npos || range.find(':', colon2 + 1) != std::string_view::npos) {
        throw usage();
    }
    const Decimal from = ReadDecimal(range.substr(0, colon1), separator, "FROM");
    const Decimal to = ReadDecimal(range.substr(colon1 + 1, colon2 - colon1 - 1), separator, "TO");
    const Decimal step = ReadDecimal(range.substr(colon2 + 1), separator, "STEP");
    // The finest scale makes all three whole: 0:1:0,25 gets scale 2, step 25 and span 100, so its
    // values are 0,00 to 1,00.
    scale_ = std::max({from.scale, to.scale, step.scale});
    from_ = Scaled(from, scale_);
    step_ = Scaled(step, scale_);
    const __int128 span = Scaled(to, scale_) - from_;
    if (step_ == 0) {
        throw std::invalid_argument("--sweep " + field_ + ": STEP must not be zero");
    }
    // FROM equal to TO passes with either sign of STEP and gives one value.
    if ((span < 0) != (step_ < 0) && span != 0) {
        throw std::invalid_argument("--sweep " + field_ + ": STEP goes away from TO; give it the other sign");
    }
    // Rounds down, so TO is left out when no whole number of steps reaches it: 0:1:0.3 has span 10
    // and step 3, giving 3 steps and the values 0.0, 0.3, 0.6, 0.9.
    const __int128 steps = span / step_;
    if (steps >= static_cast<__int128>(std::numeric_limits<std::int64_t>::max())) {
        throw std::invalid_argument("--sweep " + field_ + " gives too many values");
    }
    count_ = static_cast<std::uint64_t>(steps) + 1;
}

// index must be below Count(); the sum then stays between FROM and TO and cannot overflow.
std::string SweepAxis::Value(std::uint64_t index) const {
    const __int128 digits = from_ + static_cast<__int128>(index) * step_;
    const auto magnitude = static_cast<unsigned __int128>(digits < 0 ? -digits : digits);
    std::string text = DigitsOf(magnitude);
    if (scale_ > 0) {
        // Pads so that a digit stands before the separator: 5 at scale 2 becomes "005", then
        // "0,05". The sign is added last to keep it out of this length.
        if (text.size() <= static_cast<std::size_t>(scale_)) {
            text.insert(0, static_cast<std::size_t>(scale_) + 1 - text.size(), '0');
        }
        text.insert(text.size() - static_cast<std::size_t>(scale_), separator_);
    }
    return digits < 0 ? "-" + text : text;
}

// No axes give 1, the empty product.
std::uint64_t SweepRowCount(std::span<const SweepAxis> axes) {
    std::uint64_t rows = 1;
    for (const SweepAxis& axis : axes) {
        if (__builtin_mul_overflow(rows, axis.Count(), &rows) ||
            rows > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            throw std::invalid_argument("the sweeps give too many rows");
        }
    }
    return rows;
}

}  // namespace calc
