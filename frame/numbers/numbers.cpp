// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/numbers/numbers.h"

#include <cmath>
#include <cstdint>

#include "frame/numbers/power_of_ten.h"

namespace calc {
namespace {

// The settings may supply no separator; the dot stands in for it then.
std::string_view SeparatorOrDot(std::string_view separator) {
    return separator.empty() ? std::string_view(".") : separator;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A cursor over the text that never reads past its end.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {}

    bool AtEnd() const { return pos_ == text_.size(); }
    bool Next(char c) const { return !AtEnd() && text_[pos_] == c; }
    bool NextDigit() const { return !AtEnd() && IsDigit(text_[pos_]); }
    int TakeDigit() { return text_[pos_++] - '0'; }

    bool Take(char c) {
        if (!Next(c)) {
            return false;
        }
        ++pos_;
        return true;
    }

    bool Take(std::string_view s) {
        if (text_.substr(pos_, s.size()) != s) {
            return false;
        }
        pos_ += s.size();
        return true;
    }

    void SkipSpaces() {
        while (Take(' ')) {
        }
    }

    // One optional sign; true for "-".
    bool TakeSign() {
        if (Take('-')) {
            return true;
        }
        Take('+');
        return false;
    }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// The exponent stops growing at 500; digits after that stay unread.
constexpr int kExponentStop = 500;

}  // namespace

ParsedNumber ParseNumber(std::string_view text, std::string_view separator) {
    Reader in(text);
    in.SkipSpaces();
    const bool negative = in.TakeSign();

    Extended acc = 0;
    bool tookMantissa = false;
    std::int64_t fractionDigits = 0;
    while (in.NextDigit()) {
        acc = acc * 10 + in.TakeDigit();
        tookMantissa = true;
    }
    if (in.Take(SeparatorOrDot(separator))) {
        tookMantissa = true;
        while (in.NextDigit()) {
            acc = acc * 10 + in.TakeDigit();
            ++fractionDigits;
        }
    }
    if (!tookMantissa) {
        return {};
    }

    int exponent = 0;
    if (in.Take('E') || in.Take('e')) {
        const bool negativeExponent = in.TakeSign();
        while (exponent < kExponentStop && in.NextDigit()) {
            exponent = exponent * 10 + in.TakeDigit();
        }
        if (negativeExponent) {
            exponent = -exponent;
        }
    }
    in.SkipSpaces();
    if (!in.AtEnd()) {
        return {};
    }

    // Enough digits overflow the accumulator itself; the text is then no number,
    // whatever its scale.
    if (IsInf(acc)) {
        return {};
    }
    const std::int64_t k = exponent - fractionDigits;
    Extended value = 0;
    if (k > -decimal_power::kLimit) {
        value = ScaleByPowerOfTen(acc, static_cast<int>(k));
    }
    if (IsInf(value)) {
        return {};
    }
    return {true, negative ? -value : value};
}

namespace {

constexpr std::int64_t kTenTo17 = 100000000000000000;
constexpr std::int64_t kTenTo18 = 1000000000000000000;
constexpr int kShownDigits = 15;

// Nearest integer, ties to even, without depending on the rounding mode.
std::int64_t RoundToInteger(Extended x) {
    const Extended whole = Floor(x);
    const Extended rest = x - whole;  // exact: x < 2^63
    auto n = static_cast<std::int64_t>(whole);
    if (rest > 0.5 || (rest == 0.5 && n % 2 != 0)) {
        ++n;
    }
    return n;
}

// The value's 18 leading decimal digits as an integer D with
// 10^17 <= D < 10^18, and its decimal exponent E (10^(E-1) <= a < 10^E).
struct Digits18 {
    std::int64_t d;
    int e;
};

// floor(log10(a)) + 1 from the binary exponent alone: at most one too small, or
// one too large below 1; LeadingDigits settles it on the scaled value.
int DecimalExponentEstimate(Extended a) {
    int binary = 0;
    Frexp(a, &binary);  // a = f x 2^binary, 1/2 <= f < 1
    // 78913 / 2^18 lies just below log10(2); the shift rounds toward minus infinity.
    return ((binary - 1) * 78913 >> 18) + 1;
}

Digits18 LeadingDigits(Extended a) {
    int e = DecimalExponentEstimate(a);
    Extended scaled = ScaleByPowerOfTen(a, 18 - e);
    while (scaled >= kTenTo18) {
        ++e;
        scaled = ScaleByPowerOfTen(a, 18 - e);
    }
    if (scaled < kTenTo17) {
        --e;
        scaled = ScaleByPowerOfTen(a, 18 - e);
    }
    std::int64_t d = RoundToInteger(scaled);
    if (d < kTenTo17) {
        // Only a value within rounding noise of 10^(e-1) lands here.
        d = kTenTo17;
    }
    if (d >= kTenTo18) {
        std::int64_t q = d / 10;
        const std::int64_t r = d % 10;
        if (r > 5 || (r == 5 && q % 2 != 0)) {
            ++q;
        }
        d = q;
        ++e;
    }
    return {d, e};
}

std::string ToDecimal(int n) {
    std::string out;
    do {
        out.insert(out.begin(), static_cast<char>('0' + n % 10));
        n /= 10;
    } while (n != 0);
    return out;
}

}  // namespace

std::string FormatNumber(double value, std::string_view separator) {
    if (std::isnan(value)) {
        return "NAN";
    }
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) {
        return sign + "INF";
    }
    if (value == 0) {
        return "0";
    }
    const std::string_view sep = SeparatorOrDot(separator);

    auto [d, e] = LeadingDigits(Abs(static_cast<Extended>(value)));

    // Cut to 15 digits, rounding half up on the 16th.
    std::int64_t shown = d / 1000;
    if ((d / 100) % 10 >= 5) {
        ++shown;
        if (shown == kTenTo18 / 1000) {
            shown /= 10;
            ++e;
        }
    }
    std::string digits;
    for (int i = 0; i < kShownDigits; ++i) {
        digits.insert(digits.begin(), static_cast<char>('0' + shown % 10));
        shown /= 10;
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    const auto n = static_cast<int>(digits.size());

    std::string out = sign;
    if (e > kShownDigits || e < -3) {
        out += digits[0];
        if (n > 1) {
            out.append(sep).append(digits, 1);
        }
        out += 'E';
        if (e - 1 < 0) {
            out += '-';
        }
        out += ToDecimal(std::abs(e - 1));
    } else if (e <= 0) {
        out += '0';
        out.append(sep).append(static_cast<std::size_t>(-e), '0').append(digits);
    } else if (n <= e) {
        out.append(digits).append(static_cast<std::size_t>(e - n), '0');
    } else {
        out.append(digits, 0, static_cast<std::size_t>(e)).append(sep).append(digits, static_cast<std::size_t>(e));
    }
    return out;
}

std::string ConvertSeparator(std::string text, std::string_view from, std::string_view to) {
    from = SeparatorOrDot(from);
    to = SeparatorOrDot(to);
    if (from == to || !ParseNumber(text, from).valid) {
        return text;
    }
    if (const std::size_t at = text.find(from); at != std::string::npos) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace calc
