#include "Strstuff.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace ketro {

namespace {

char gCurrency = kDollar;

bool IsBlank(char c) {
    return c == ' ';
}

// Inserts a comma between groups of three digits counted from the right of `digits`
// (which holds digits only).
std::string GroupDigits(const std::string& digits) {
    std::string out;
    const std::size_t n = digits.size();
    out.reserve(n + n / 3);
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0)
            out += ',';
        out += digits[i];
    }
    return out;
}

// Commas into a non-negative plain two-decimal text ("1234567.89"): one before every group
// of three digits left of the point.
std::string GroupPlain(const std::string& plain) {
    const std::size_t point = plain.find('.');
    const std::string intPart = plain.substr(0, point);
    const std::string rest = point == std::string::npos ? std::string() : plain.substr(point);
    return GroupDigits(intPart) + rest;
}

// Splits a plain text into its sign and its unsigned part.
bool SplitSign(const std::string& plain, std::string& digits) {
    if (!plain.empty() && plain[0] == '-') {
        digits = plain.substr(1);
        return true;
    }
    digits = plain;
    return false;
}

}  // namespace

char CurrencyFromPreference(int value) {
    switch (value) {
        case 1:
            return kPound;
        case 2:
            return kRand;
        default:
            return kDollar;
    }
}

int PreferenceFromCurrency(char symbol) {
    if (symbol == kPound)
        return 1;
    if (symbol == kRand)
        return 2;
    return 0;
}

char CurrencySymbol() {
    return gCurrency;
}
void SetCurrencySymbol(char symbol) {
    gCurrency = symbol;
}

double Round(long double x) {
    return static_cast<double>(std::nearbyint(x));
}

double CentRound(long double x) {
    // The quotient is formed in extended precision and then stored, as the engine's
    // arithmetic has always done.
    const long double cents = std::nearbyint(x * 100.0L);
    return static_cast<double>(cents / 100.0L);
}

std::string TwoDecimalText(double x) {
    if (std::isnan(x))
        return "NAN";
    if (std::isinf(x))
        return x < 0 ? "-INF" : "INF";
    // x * 200 is exact in long double (53 + 8 bits < 64): an odd integer there is an exact
    // tie between two cents, which printf would round to even. Ties go away from zero.
    const long double twice = static_cast<long double>(x) * 200.0L;
    std::string text;
    if (std::fabs(twice) < 0x1p63L && twice == std::trunc(twice) &&
        std::fmod(twice, 2.0L) != 0.0L) {
        const auto magnitude = static_cast<std::uint64_t>(std::fabs(twice));
        const std::uint64_t cents = (magnitude + 1) / 2;  // away from zero
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, "%s%llu.%02llu", x < 0 ? "-" : "",
                      static_cast<unsigned long long>(cents / 100),
                      static_cast<unsigned long long>(cents % 100));
        text = buffer;
    } else {
        // Not a tie: to_chars rounds the exact decimal expansion correctly, and unlike
        // printf it ignores the locale (the windows run under the user's locale).
        char buffer[400];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, 2);
        text.assign(buffer, result.ptr);
    }
    // A value that rounds to zero is shown without a sign.
    if (text == "-0.00")
        text = "0.00";
    return text;
}

std::string FormatAmount(double x) {
    std::string digits;
    const bool negative = SplitSign(TwoDecimalText(x), digits);
    const std::size_t length = digits.size();
    // 4..16 characters (1 to 13 integer digits) are grouped; longer texts are left alone.
    std::string out = (length >= 4 && length <= 16) ? GroupPlain(digits) : digits;
    return negative ? "-" + out : out;
}

std::string FormatGridAmount(double x) {
    std::string digits;
    const bool negative = SplitSign(TwoDecimalText(x), digits);
    const std::size_t length = digits.size();
    // Blanks in front by text length, lining the amounts up in the creditor list.
    static const int kMargin[11] = {0, 0, 0, 0, 16, 14, 12, 9, 7, 5, 2};
    std::string out;
    if (length >= 4 && length <= 10) {
        std::size_t margin = static_cast<std::size_t>(kMargin[length]);
        if (negative && margin > 0)
            --margin;  // the sign takes one blank's place
        out = std::string(margin, ' ') + (negative ? "-" : "") + GroupPlain(digits);
    } else {
        out = (negative ? "-" : "") + digits;
    }
    return out;
}

std::string FormatWhole(std::int64_t n) {
    const bool negative = n < 0;
    const std::uint64_t magnitude =
        negative ? static_cast<std::uint64_t>(-(n + 1)) + 1 : static_cast<std::uint64_t>(n);
    const std::string out = GroupDigits(std::to_string(magnitude));
    return negative ? "-" + out : out;
}

std::string FormatWholeCurrency(std::int64_t n, char currency) {
    return std::string(1, currency) + FormatWhole(n);
}

std::string FormatWholeCurrency(std::int64_t n) {
    return FormatWholeCurrency(n, gCurrency);
}

namespace {

std::string RemoveCommasAndBlanks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != ',' && !IsBlank(c))
            out += c;
    }
    return out;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whole text: optional sign, digits, optional "." and fraction, optional exponent; at least
// one digit in the mantissa.
bool IsRealText(const std::string& s) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t mantissaDigits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++mantissaDigits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i, ++mantissaDigits;
    }
    if (mantissaDigits == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && IsDigit(s[i])) ++i, ++expDigits;
        if (expDigits == 0)
            return false;
    }
    return i == s.size();
}

// Locale-independent read of a text IsRealText accepted. Out of range gives +-infinity or
// 0, as a plain strtod would.
double ReadReal(const std::string& s) {
    const char* first = s.data();
    const char* last = first + s.size();
    if (*first == '+')
        ++first;
    double value = 0;
    auto result = std::from_chars(first, last, value);
    if (result.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone then; tell overflow from underflow by the
        // exponent's sign and size.
        const bool negative = *first == '-';
        const auto e = s.find_first_of("eE");
        long exponent = e == std::string::npos ? 0 : std::strtol(s.c_str() + e + 1, nullptr, 10);
        const auto point = s.find('.');
        const bool bigMantissa = (point == std::string::npos ? s.size() : point) > 300;
        if (exponent > 0 || bigMantissa) {
            value = std::numeric_limits<double>::infinity();
        } else {
            value = 0.0;
        }
        if (negative)
            value = -value;
    }
    return value;
}

}  // namespace

double ParseAmount(std::string_view text) {
    const std::string s = RemoveCommasAndBlanks(text);
    if (!IsRealText(s))
        return 0.0;
    return ReadReal(s);
}

std::int32_t ParseWhole(std::string_view text) {
    const std::string s = RemoveCommasAndBlanks(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    if (i >= s.size() || !IsDigit(s[i]))
        return 0;
    long long value = 0;
    constexpr long long kLimit = 1LL << 32;  // well beyond 32 bits; clamped below
    while (i < s.size() && IsDigit(s[i])) {
        value = value * 10 + (s[i] - '0');
        if (value > kLimit)
            value = kLimit;
        ++i;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (value < std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(value);
}

double RoundToCents(double x) {
    if (!std::isfinite(x))
        return x;
    return ReadReal(TwoDecimalText(x));
}

std::string StripLeadingBlanks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    return std::string(text.substr(i));
}

std::string StripTrailingBlanks(std::string_view text) {
    std::size_t n = text.size();
    while (n > 0 && IsBlank(text[n - 1])) --n;
    return std::string(text.substr(0, n));
}

std::string TrimBlanks(std::string_view text) {
    return StripTrailingBlanks(StripLeadingBlanks(text));
}

}  // namespace ketro
