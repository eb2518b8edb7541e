// Number and blank texts: every amount on screen, in reports and in data files comes from here.

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "Strstuff.h"

namespace ketro {
namespace {

// Makes the run of n leading blanks that the grid texts are expected to carry.
std::string Blanks(int n) {
    return std::string(static_cast<std::size_t>(n), ' ');
}

struct TextCase {
    double value;
    std::string expected;
};

// A tie is decided by the double that is actually stored, not by its decimal spelling. Only values
// whose binary form sits exactly on half a cent round away from zero.
TEST(CoreStrstuff, TwoDecimalTextRoundsHalvesAwayFromZero) {
    const std::vector<TextCase> cases = {
        {0.0, "0.00"},
        {0.125, "0.13"},  // exact tie: printf would give 0.12
        {0.375, "0.38"},
        {2.5, "2.50"},
        {-0.125, "-0.13"},  // ties away from zero on the negative side too
        {1234567.125, "1234567.13"},
        {2.675, "2.67"},       // stored just below 2.675: not a tie
        {1.005, "1.00"},       // stored just below 1.005
        {0.005, "0.01"},       // stored just above 0.005
        {999.995, "1000.00"},  // stored just above
        {19.875, "19.88"},
        {2.125, "2.13"},
        {-0.001, "0.00"},  // rounds to zero: no sign
        {-0.0, "0.00"},
        {1e20, "100000000000000000000.00"},
        {4503599627370495.5, "4503599627370495.50"},  // largest doubles with a .5 part
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
        {std::numeric_limits<double>::infinity(), "INF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TwoDecimalText(c.value), c.expected) << "value " << c.value;
    }
}

TEST(CoreStrstuff, TextsIgnoreTheProcessLocale) {
    // The windows run under the user's locale (Qt sets it from the environment), where the
    // decimal point may be a comma.
    const char* previous = std::setlocale(LC_ALL, nullptr);
    const std::string saved = previous ? previous : "C";
    bool commaLocale = false;
    // The first of these locales that is installed and uses a comma as its decimal point is kept.
    // If none qualifies, the checks below still run under whatever locale was set last.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE", "nl_NL.UTF-8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr &&
            std::string(std::localeconv()->decimal_point) == ",") {
            commaLocale = true;
            break;
        }
    }
    // Each call must give the same texts and values as under the C locale: a comma still groups
    // thousands and a point still marks the decimals.
    EXPECT_EQ(FormatAmount(1234.5), "1,234.50");
    EXPECT_EQ(TwoDecimalText(0.125), "0.13");
    EXPECT_EQ(ParseAmount("1,234.50"), 1234.5);
    EXPECT_EQ(RoundToCents(2.675), 2.67);
    // The locale is restored before the skip, because GTEST_SKIP returns from the test and would
    // leave the process locale changed for later tests.
    std::setlocale(LC_ALL, saved.c_str());
    if (!commaLocale)
        GTEST_SKIP() << "no locale with a decimal comma is installed";
}

// Commas are added only when the rounded text is short enough. Thirteen integer digits still get
// four commas, while fourteen or more get none.
TEST(CoreStrstuff, FormatAmountGroupsByTextLength) {
    const std::vector<TextCase> cases = {
        {0, "0.00"},
        {5, "5.00"},
        {999.99, "999.99"},
        {999.999, "1,000.00"},  // rounding makes the text 7 characters before grouping
        {1000, "1,000.00"},
        {999999.99, "999,999.99"},
        {1000000, "1,000,000.00"},
        {123456789.5, "123,456,789.50"},
        {123456789012.5, "123,456,789,012.50"},
        {1234567890123.45, "1,234,567,890,123.45"},  // 13 integer digits: four commas
        {12345678901234.5, "12345678901234.50"},     // 14 or more: no commas at all
        // Negative amounts (no caller passes them): the digits are grouped, the sign stays
        // in front.
        {-100, "-100.00"},
        {-1234.5, "-1,234.50"},
        {-123456.5, "-123,456.50"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatAmount(c.value), c.expected) << "value " << c.value;
    }
}

// The margin is not a fixed field width. The value 5 gets 16 blanks before "5.00" (20 characters),
// while 5000000 gets 2 blanks before "5,000,000.00" (14 characters). Once the text reaches 11
// characters there is no margin and no grouping.
TEST(CoreStrstuff, FormatGridAmountAddsTheListMargin) {
    const std::vector<TextCase> cases = {
        {5, Blanks(16) + "5.00"},
        {50, Blanks(14) + "50.00"},
        {500, Blanks(12) + "500.00"},
        {5000, Blanks(9) + "5,000.00"},
        {50000, Blanks(7) + "50,000.00"},
        {500000, Blanks(5) + "500,000.00"},
        {5000000, Blanks(2) + "5,000,000.00"},
        {1234.5, Blanks(9) + "1,234.50"},
        {0, Blanks(16) + "0.00"},
        {12345678.9, "12345678.90"},                // 11 characters: no commas, no margin
        {9999999.995, Blanks(2) + "9,999,999.99"},  // stored just below the tie
        {9999999.996, "10000000.00"},               // rounding pushes it past ten million
        {-5, Blanks(15) + "-5.00"},                 // the sign takes the place of one blank
        {-5000, Blanks(8) + "-5,000.00"},
        {-12345678.9, "-12345678.90"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatGridAmount(c.value), c.expected) << "value " << c.value;
    }
}

// The int64 minimum has no positive counterpart in int64, so its full grouped text is checked
// explicitly.
TEST(CoreStrstuff, FormatWholeGroupsEveryThreeDigits) {
    struct Case {
        std::int64_t value;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {65536, "65,536"},
        {2147483647, "2,147,483,647"},
        {-100, "-100"},  // never "-,100"
        {-1000, "-1,000"},
        {-2147483648LL, "-2,147,483,648"},
        {1000000000000LL, "1,000,000,000,000"},
        {std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatWhole(c.value), c.expected) << "value " << c.value;
    }
}

TEST(CoreStrstuff, CurrencyTextsFollowTheChosenSymbol) {
    // With an explicit symbol the global setting is not consulted. The symbol goes directly in
    // front of the grouped digits.
    EXPECT_EQ(FormatWholeCurrency(1000, kDollar), "$1,000");
    EXPECT_EQ(FormatWholeCurrency(500, kRand), "R500");
    EXPECT_EQ(FormatWholeCurrency(1000, kPound),
              "\xA3"
              "1,000");

    // The symbol is process-wide state, so the test saves it and puts it back, to leave other
    // tests seeing the start-up dollar.
    const char saved = CurrencySymbol();
    EXPECT_EQ(saved, kDollar);  // the start-up value
    SetCurrencySymbol(kRand);
    EXPECT_EQ(FormatWholeCurrency(500), "R500");
    SetCurrencySymbol(kDollar);
    EXPECT_EQ(FormatWholeCurrency(500), "$500");
    SetCurrencySymbol(saved);

    // Preference values 0, 1 and 2 select a symbol. Any other value, negative or too large, falls
    // back to kDollar.
    const std::vector<std::pair<int, char>> prefs = {{0, kDollar}, {1, kPound},   {2, kRand},
                                                     {3, kDollar}, {-1, kDollar}, {255, kDollar}};
    for (const auto& [value, symbol] : prefs) {
        EXPECT_EQ(CurrencyFromPreference(value), symbol) << "preference " << value;
    }
    EXPECT_EQ(PreferenceFromCurrency(kDollar), 0);
    EXPECT_EQ(PreferenceFromCurrency(kPound), 1);
    EXPECT_EQ(PreferenceFromCurrency(kRand), 2);
}

// Blanks and commas are dropped before reading, and the rest must be a complete number or the
// result is 0. "INF" is rejected, but an exponent that overflows still yields infinity and one
// that underflows yields 0.
TEST(CoreStrstuff, ParseAmountReadsFormattedAndTypedTexts) {
    struct Case {
        std::string text;
        double expected;
    };
    const std::vector<Case> cases = {
        {"  1,234.50", 1234.5},
        {"1 000", 1000},
        {Blanks(9) + "1,234.50", 1234.5},
        {"0.00", 0},
        {"-2.5", -2.5},
        {"+3", 3},
        {".5", 0.5},
        {"5.", 5},
        {"1e3", 1000},
        {"1.5E-2", 0.015},
        {"12345678901234.50", 12345678901234.5},
        // Not numbers: 0.
        {"", 0},
        {"   ", 0},
        {"abc", 0},
        {"12abc", 0},
        {".", 0},
        {"-", 0},
        {"1e", 0},
        {"$5.00", 0},   // callers remove the currency character first
        {"1\t000", 0},  // only blanks are removed, not tabs
        {"INF", 0},
        {"1e999", std::numeric_limits<double>::infinity()},
        {"1e-999", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseAmount(c.text), c.expected) << "text \"" << c.text << "\"";
    }
}

// Only the leading integer is read, so "12.75" gives 12. Values outside 32 bits are clamped to the
// int32 limits rather than wrapped. A leading non-digit such as a currency letter gives 0.
TEST(CoreStrstuff, ParseWholeReadsTheLeadingIntegerWithin32Bits) {
    struct Case {
        std::string text;
        std::int32_t expected;
    };
    const std::vector<Case> cases = {
        {"2,147,483,647", 2147483647},
        {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
        {" 1 000 ", 1000},
        {"-5", -5},
        {"12.75", 12},
        {"R500", 0},
        {"", 0},
        {"-", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ParseWhole(c.text), c.expected) << "text \"" << c.text << "\"";
    }
}

TEST(CoreStrstuff, GridTextReadsBackAsTheValueRoundedToCents) {
    // Normalisation relies on ParseAmount(FormatGridAmount(x)) == RoundToCents(x).
    std::mt19937_64 rng(20240601);
    std::uniform_real_distribution<double> cents(0, 2e9);
    std::vector<double> values = {0.125,       0.005, 2.675,        999.995, 1234.5,
                                  9999999.995, 1e7,   12345678.905, 1e13};
    for (int i = 0; i < 2000; ++i) {
        // Whole thousandths up to 2,000,000 give many exact-looking half-cent ties. Dividing by
        // 1000 again also covers small values with six decimals.
        const double v = std::floor(cents(rng)) / 1000.0;  // three decimals: many ties
        values.push_back(v);
        values.push_back(v / 1000.0);
    }
    for (double v : values) {
        // Both formatters are checked, because the grid text adds blanks and drops commas at 11
        // characters, and ParseAmount has to undo both.
        ASSERT_EQ(ParseAmount(FormatGridAmount(v)), RoundToCents(v)) << "value " << v;
        ASSERT_EQ(ParseAmount(FormatAmount(v)), RoundToCents(v)) << "value " << v;
    }
}

TEST(CoreStrstuff, RoundingRules) {
    // RoundToCents rounds half away from zero on true ties (0.125 -> 0.13). The stored value
    // decides, so 2.675 and 1.005 round down. A huge value such as 1e300 comes back unchanged.
    const std::vector<std::pair<double, double>> toCents = {
        {0.125, 0.13},    {-0.125, -0.13}, {2.675, 2.67}, {1.005, 1.0},
        {0.0049999, 0.0}, {19.875, 19.88}, {7.9, 7.9},    {1e300, 1e300}};
    for (const auto& [in, out] : toCents) {
        EXPECT_EQ(RoundToCents(in), out) << "RoundToCents(" << in << ")";
    }
    EXPECT_TRUE(std::isnan(RoundToCents(std::numeric_limits<double>::quiet_NaN())));

    // Round and CentRound: ties to even.
    const std::vector<std::pair<long double, double>> rounds = {
        {2.5L, 2.0}, {3.5L, 4.0}, {-2.5L, -2.0}, {0.49999L, 0.0}, {1e15L + 0.5L, 1e15}};
    for (const auto& [in, out] : rounds) {
        EXPECT_EQ(Round(in), out) << "Round(" << static_cast<double>(in) << ")";
    }
    // Unlike RoundToCents, CentRound sends a tie to the even cent: 12.5 cents gives 12 and 62.5
    // cents gives 62, while 12.3456 is not a tie and goes up to 12.35.
    EXPECT_EQ(CentRound(0.125L), 0.12);  // 12.5 cents to even
    EXPECT_EQ(CentRound(0.625L), 0.62);
    EXPECT_EQ(CentRound(12.3456L), 12.35);
}

TEST(CoreStrstuff, BlankStripping) {
    struct Case {
        std::string in, leading, trailing, both;
    };
    // Only the space character is stripped, so a tab stops the stripping at either end. In " \t "
    // that leaves "\t" when both ends are trimmed.
    const std::vector<Case> cases = {
        {"  a b  ", "a b  ", "  a b", "a b"},
        {"   ", "", "", ""},
        {"", "", "", ""},
        {"x", "x", "x", "x"},
        {"\ta \t", "\ta \t", "\ta \t", "\ta \t"},  // only blanks count, not tabs
        {" \t ", "\t ", " \t", "\t"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StripLeadingBlanks(c.in), c.leading) << "\"" << c.in << "\"";
        EXPECT_EQ(StripTrailingBlanks(c.in), c.trailing) << "\"" << c.in << "\"";
        EXPECT_EQ(TrimBlanks(c.in), c.both) << "\"" << c.in << "\"";
    }
}

}  // namespace
}  // namespace ketro
