#pragma once
// Number, money and blank-handling texts. Every amount the product shows, prints or writes
// into a data file is made here. Texts are Windows-1252 bytes.

#include <cstdint>
#include <string>
#include <string_view>

namespace ketro {

// The three currency characters (Windows-1252 bytes) and their preference values 0, 1, 2.
constexpr char kDollar = '$';
constexpr char kPound = '\xA3';
constexpr char kRand = 'R';
// Preference value 0..2 to the character; anything else gives the dollar.
char CurrencyFromPreference(int value);
int PreferenceFromCurrency(char symbol);

// The currency character in use by this process ("$" at start). The program sets it from
// the preferences and the Currency Symbol menu; engine code takes it as an argument instead.
char CurrencySymbol();
void SetCurrencySymbol(char symbol);

// Rounding. Round is ties-to-even (std::nearbyint in the default mode).
double Round(long double x);
// Round(x * 100) / 100, ties to even: the engine's cent rounding.
double CentRound(long double x);
// Through the two-decimal text: halves away from zero on the exact decimal expansion.
double RoundToCents(double x);

// Plain fixed-point text with exactly two decimals, halves away from zero, "." as the point
// whatever the locale. A value that rounds to zero has no sign; NaN and infinities give
// "NAN", "INF", "-INF".
std::string TwoDecimalText(double x);
// Two decimals with thousands commas: texts of 1 to 13 integer digits are grouped, longer
// ones are not. For a negative number the digits are grouped as for its magnitude and the
// sign stays in front ("-1,234.50", never "-,100.00").
std::string FormatAmount(double x);
// FormatAmount with the creditor grid's left margin of blanks, for texts of up to 10
// characters (below ten million); longer texts get neither commas nor margin. A negative
// number's sign takes the place of one blank of the margin.
std::string FormatGridAmount(double x);
// Decimal integer with a comma between every group of three digits (the sign stays in front).
std::string FormatWhole(std::int64_t n);
// The currency character followed by FormatWhole.
std::string FormatWholeCurrency(std::int64_t n, char currency);
std::string FormatWholeCurrency(std::int64_t n);  // with CurrencySymbol()

// Removes commas and blanks anywhere, then reads a real number; a text that is not a
// number gives 0.
double ParseAmount(std::string_view text);
// Same for whole numbers (reads the leading integer; clamps to 32 bits); not a number gives 0.
std::int32_t ParseWhole(std::string_view text);

std::string StripLeadingBlanks(std::string_view text);
std::string StripTrailingBlanks(std::string_view text);
std::string TrimBlanks(std::string_view text);

}  // namespace ketro
