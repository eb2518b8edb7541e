/*
 * Holds the seven calculators' label tables, the field rules, the formulas and the calcmgr.sum
 * report. A window first normalises each field with NormaliseInputText and reads it with
 * ReadInputText, then calls CalculateOption. CalculateOption repeats CheckInputs and its own extra
 * rules before it dispatches to a formula. Loan payment and remaining balance share LoanPayment
 * and the same month-by-month, cent-rounded schedule, while the other options use closed formulas
 * built on GrowthPower. Every failure comes back as CalculatorResults with ok false, a message and
 * the input to return to; ResultTexts and CalcMgrSumLines turn a success into texts.
 */
#include "CalcFormulas.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "FileIo.h"
#include "KglobalsPro.h"
#include "Strstuff.h"

namespace ketro {

namespace fs = std::filesystem;

namespace {

constexpr const char* kGreaterThanZero =
    "This number must be greater than 0 (zero).       \n\nPlease enter a new number.";
constexpr const char* kOutOfRange = "Then number entered is out of range.\n\n";
constexpr const char* kRateRange = "Please enter a number from 0 thru  99.9999          ";
// The test is rate > kMaxRate, so a rate of 99.9999, the top of the range the message offers,
// passes.
constexpr double kMaxRate = 99.999901;
constexpr const char* kTooLarge =
    "The figures are too large to calculate.\n\nPlease enter smaller numbers.";

// Display texts of one option: its name, four input labels and four result labels, with "" in the
// slots the option does not use.
struct OptionTexts {
    const char* name;
    std::array<const char*, 4> inputs;
    std::array<const char*, 4> results;
};

// Indexed by option - 1, so the entries must stay in the order kLoanPayment through
// kDepositsRequired.
const std::array<OptionTexts, kCalculatorCount> kOptions = {{
    {" Calculate a Loan Payment ",
     {"Principal Amount", "Annual Interest Rate", "Length in Months", ""},
     {"Monthly Payment", "Last Payment", "Interest Paid", "Total Money Paid"}},
    {" Price Range You Can Afford ",
     {"Monthly Payment You Can Afford", "Annual Interest Rate", "Length in Months", ""},
     {"Price Range You Can Afford", "", "", ""}},
    {" Remaining Balance on a Loan ",
     {"Principal Amount", "Annual Interest Rate", "Length in Months", "Monthly Payments Made"},
     {"Monthly Payment", "Interest Paid to Date", "Principal Paid to Date", "Remaining Balance"}},
    {" Future Value of a Lump Sum ",
     {"One-Time Deposit Amount", "Annual Interest Rate Expected", "Length of Investment in Months",
      "Number of Compound Periods per Year"},
     {"Investor's Contribution", "Total Accumulated Interest", "Total Value of Investment", ""}},
    {" Future Value of Regular Deposits ",
     {"Regular Deposit Amount", "Annual Interest Rate Expected", "Length of Investment in Months",
      "Number of Deposits per Year"},
     {"Investor's Contribution", "Total Accumulated Interest", "Total Value of Investment", ""}},
    {" Lump Sum Required for FV ",
     {"Total Amount Desired", "Annual Interest Rate Expected", "Length of Investment in Months",
      "Number of Compound Periods per Year"},
     {"One-Time Deposit", "Total Accumulated Interest", "Total Value of Investment", ""}},
    {" Regular Deposits Required for FV ",
     {"Total Amount Desired", "Annual Interest Rate Expected", "Length of Investment in Months",
      "Number of Deposits per Year"},
     {"Regular Deposit Required", "Investor's Contribution", "Total Accumulated Interest",
      "Total Value of Investment"}},
}};

// Null for any option outside 1..7; the label functions turn that into an empty string.
const OptionTexts* Texts(int option) {
    return IsValidCalculator(option) ? &kOptions[static_cast<std::size_t>(option - 1)] : nullptr;
}

// Fixed-point text of x with `decimals` decimals, halves away from zero. Rounds on the exact
// decimal expansion of the double, so 0.03125 gives 0.0313. to_chars ignores the locale.
std::string FixedAwayText(double x, int decimals) {
    // Infinity and NaN give an empty text.
    if (!std::isfinite(x))
        return std::string();
    static constexpr int kExact = 1100;  // enough for every fraction a double can have
    // Holds the up to 309 integer digits of the largest double, the point and kExact decimals.
    char buffer[1500];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(x),
                                       std::chars_format::fixed, kExact);
    const std::string text(buffer, written.ptr);
    const std::size_t point = text.find('.');
    // digits is the integer part followed by the first `decimals` fraction digits, without the
    // point; for decimals below kExact the character after them is the next exact digit.
    std::string digits = text.substr(0, point) + text.substr(point + 1, decimals);
    // Only that next digit decides. Because the expansion is exact, a digit of 5 or more means the
    // rest is at least half a unit, so the magnitude rounds half away from zero. Trailing nines
    // carry left, e.g. 99.5 with 0 decimals becomes "100".
    if (text[point + 1 + static_cast<std::size_t>(decimals)] >= '5') {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        // Every digit was 9, so the carry adds a new leading 1.
        if (i == 0) {
            digits.insert(digits.begin(), '1');
        } else {
            ++digits[i - 1];
        }
    }
    // A carry may have lengthened digits, so the split point is counted from the right.
    const std::size_t whole = digits.size() - static_cast<std::size_t>(decimals);
    std::string result = digits.substr(0, whole);
    if (decimals > 0)
        result += "." + digits.substr(whole);
    // A result that rounds to all zeros gets no minus sign, so -0.00001 at four decimals gives
    // "0.0000".
    const bool zero = digits.find_first_not_of('0') == std::string::npos;
    if (std::signbit(x) && !zero)
        result.insert(result.begin(), '-');
    return result;
}

// Goes through the four-decimal text, so the value is whatever ParseAmount reads back from that
// text.
double RoundToFourDecimals(double x) {
    return ParseAmount(FixedAwayText(x, 4));
}

// Fixed notation with no decimals; the caller passes a truncated count, n - 1 in the
// remaining-balance message.
std::string WholeText(double wholeValue) {
    char buffer[400];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, wholeValue, std::chars_format::fixed, 0);
    return std::string(buffer, written.ptr);
}

// b^x as exp(x ln b) with b = 1 + rate, in extended precision. ln(1 + rate) through log1p
// keeps small periodic rates (many compound periods a year) accurate.
long double GrowthPower(double rate, long double exponent) {
    return std::exp(exponent * std::log1p(static_cast<long double>(rate)));
}

// Leaves ok false and count 0, so ResultTexts shows no figures.
CalculatorResults Failure(std::string message, int input) {
    CalculatorResults results;
    results.message = std::move(message);
    results.input = input;
    return results;
}

// Each figure is narrowed to double in order, and one that overflows replaces the whole result
// with the too-large failure. The callers pass at most four values, the size of values.
CalculatorResults Figures(std::initializer_list<long double> values) {
    CalculatorResults results;
    for (long double v : values) {
        const double d = static_cast<double>(v);
        if (!std::isfinite(d))
            return Failure(kTooLarge, 0);
        results.values[static_cast<std::size_t>(results.count++)] = d;
    }
    results.ok = true;
    return results;
}

// Running totals of ScheduleLoan; lastInterest is kept apart so the option can leave it out of the
// total paid.
struct LoanSchedule {
    double lastPayment = 0;
    double interestPaid = 0;
    double principalSum = 0;
    double lastInterest = 0;
};

// Option 1's schedule: n − 1 level payments, then a last payment that clears the balance.
LoanSchedule ScheduleLoan(double principal, double ratePercent, double n, double payment) {
    LoanSchedule schedule;
    // At zero rate no interest is charged and the last payment is the remainder, e.g. 1000 over 3
    // months with a payment of 333.33 leaves 333.34.
    if (ratePercent == 0) {
        schedule.lastPayment = principal - (n - 1) * payment;
        return schedule;
    }
    const double r = ratePercent / 1200;
    double balance = principal;
    // The whole months before the last one; the last month is handled after the loop.
    const long long earlierMonths = static_cast<long long>(n) - 1;
    for (long long month = 1; month <= earlierMonths; ++month) {
        // Each month's interest is rounded to the cent before it is added and before it sets the
        // principal part, so the totals are sums of cent amounts.
        const double interest = RoundToCents(balance * r);
        schedule.interestPaid += interest;
        const double principalPart = payment - interest;
        schedule.principalSum += principalPart;
        balance -= principalPart;
    }
    schedule.lastInterest = RoundToCents(balance * r);
    // The last payment clears what is left plus that month's interest.
    schedule.lastPayment = balance + schedule.lastInterest;
    schedule.interestPaid += schedule.lastInterest;
    return schedule;
}

// Monthly payment of options 1 and 3, to the cent.
double LoanPayment(double principal, double ratePercent, double months) {
    // At zero rate the exact payment is a plain share of the principal.
    long double exact = principal / months;
    if (ratePercent != 0) {
        const double r = ratePercent / 1200;
        // Level annuity payment r / (1 - (1 + r)^-n) * P with monthly rate r; e.g. 1000 at 12 %
        // over 2 months gives r = 0.01 and 507.5124..., which rounds to 507.51.
        exact = r / (1 - GrowthPower(r, -static_cast<long double>(months))) * principal;
    }
    const double payment = RoundToCents(static_cast<double>(exact));
    // With many small payments, a payment rounded up to the cent can clear the loan before
    // its last month (495.00 over 360 months at 0 % would pay 1.38 and end on a last payment
    // of -0.42). Then the payment is cut down to the cent instead, and the last payment takes
    // up the difference.
    if (std::isfinite(payment) && payment > exact &&
        ScheduleLoan(principal, ratePercent, months, payment).lastPayment < 0) {
        return std::floor(static_cast<double>(exact) * 100) / 100;
    }
    return payment;
}

CalculatorResults LoanPaymentOption(double principal, double ratePercent, double n) {
    const double payment = LoanPayment(principal, ratePercent, n);
    if (!std::isfinite(payment))
        return Failure(kTooLarge, 0);
    if (ratePercent == 0) {
        // At zero rate the interest is 0 and the principal is the total paid.
        return Figures({payment, principal - (n - 1) * payment, 0.0L, principal});
    }
    const LoanSchedule s = ScheduleLoan(principal, ratePercent, n, payment);
    // principalSum plus the earlier months' interest equals n - 1 payments, so this is every
    // payment made. In the 1000 at 12 % over 2 months loan: 497.51 + 507.51 + 15.02 - 5.02 =
    // 1015.02, with a last payment of 507.51.
    const double total = s.principalSum + s.lastPayment + s.interestPaid - s.lastInterest;
    return Figures({payment, s.lastPayment, s.interestPaid, total});
}

CalculatorResults RemainingBalanceOption(double principal, double ratePercent, double n, double k) {
    const double payment = LoanPayment(principal, ratePercent, n);
    if (!std::isfinite(payment))
        return Failure(kTooLarge, 0);
    if (ratePercent == 0) {
        // At zero rate each payment is all principal, so k payments reduce the balance by k *
        // payment.
        return Figures({payment, 0.0L, k * payment, principal - k * payment});
    }
    const double r = ratePercent / 1200;
    double balance = principal;
    double interestToDate = 0;
    double principalToDate = 0;
    // k is below n, as CheckInputs requires, and each month repeats ScheduleLoan's cent-rounded
    // step; for the 2-month loan above with k = 1 the figures are 507.51, 10.00, 497.51 and
    // 502.49.
    const long long made = static_cast<long long>(k);
    for (long long month = 1; month <= made; ++month) {
        const double interest = RoundToCents(balance * r);
        interestToDate += interest;
        const double principalPart = payment - interest;
        principalToDate += principalPart;
        balance -= principalPart;
    }
    return Figures({payment, interestToDate, principalToDate, balance});
}

}  // namespace

bool IsValidCalculator(int option) {
    return option >= 1 && option <= kCalculatorCount;
}
bool IsLoanCalculator(int option) {
    return option >= 1 && option <= 3;
}

std::string CalculatorName(int option) {
    const OptionTexts* t = Texts(option);
    return t ? t->name : "";
}

std::string CalculatorGroupHeading(int option) {
    return IsLoanCalculator(option) ? "Loan Information" : "Investment Information";
}

std::string InputLabel(int option, int input) {
    const OptionTexts* t = Texts(option);
    if (!t || input < 1 || input > 4)
        return std::string();
    return t->inputs[static_cast<std::size_t>(input - 1)];
}

std::string ResultLabel(int option, int result) {
    const OptionTexts* t = Texts(option);
    if (!t || result < 1 || result > 4)
        return std::string();
    return t->results[static_cast<std::size_t>(result - 1)];
}

int InputCount(int option) {
    // Every value other than 1 and 2 counts as four inputs, invalid options included.
    return option == kLoanPayment || option == kPriceRange ? 3 : 4;
}

int ResultCount(int option) {
    // Listed in option order, matching the non-empty result labels of kOptions.
    static constexpr std::array<int, kCalculatorCount> kCounts = {4, 1, 4, 3, 3, 3, 4};
    return IsValidCalculator(option) ? kCounts[static_cast<std::size_t>(option - 1)] : 0;
}

std::string NormaliseInputText(int input, std::string_view text) {
    // A text too large to read stays as typed, so CalculateOption can report it as too large.
    const double value = ReadInputText(text);
    if (!std::isfinite(value))
        return std::string(text);
    if (value < 0)
        return FixedAwayText(0, 4);
    // Rounded before formatting, so a value of 12.6 in input 3 shows as "13" and 7.123456 in input
    // 2 shows as "7.1235".
    const double rounded = RoundToFourDecimals(value);
    switch (input) {
        case 1:
            return TwoDecimalText(rounded);
        case 2:
            return FixedAwayText(rounded, 4);
        default:
            return FixedAwayText(rounded, 0);
    }
}

double ReadInputText(std::string_view text) {
    return text.empty() ? 0 : ParseAmount(text);
}

InputCheck CheckInputs(int option, const CalculatorInputs& inputs) {
    const auto fail = [](int input, std::string message) {
        return InputCheck{false, input, std::move(message)};
    };
    // Written as !(x > 0) so that NaN fails as well as zero and negatives.
    if (!(inputs[1] > 0))
        return fail(1, kGreaterThanZero);
    // Only the upper bound is tested here; a field normalised from a negative number already reads
    // 0.
    if (inputs[2] > kMaxRate)
        return fail(2, std::string(kOutOfRange) + kRateRange);
    if (!(inputs[3] > 0))
        return fail(3, kGreaterThanZero);
    if (option == kRemainingBalance) {
        const double n = std::trunc(inputs[3]);
        const double k = std::trunc(inputs[4]);
        // Both counts are truncated first; e.g. 360 months allows 1 thru 359 payments made.
        if (!(k >= 1 && k <= n - 1)) {
            return fail(4, std::string(kOutOfRange) + "Please enter a number from 1 thru " +
                               WholeText(n - 1) + "          ");
        }
    }
    return InputCheck{};
}

CalculatorResults CalculateOption(int option, const CalculatorInputs& inputs) {
    if (!IsValidCalculator(option))
        return Failure("There is no calculator number " + std::to_string(option) + ".", 0);
    // Any infinite or NaN input is reported as too large before the field rules run.
    for (double v : inputs.in) {
        if (!std::isfinite(v))
            return Failure(kTooLarge, 0);
    }
    // The same rules the window applies, so a direct call cannot skip them.
    if (InputCheck check = CheckInputs(option, inputs); !check.ok) {
        return Failure(check.message, check.input);
    }
    const double amount = inputs[1];
    const double ratePercent = inputs[2];
    const double n = std::trunc(inputs[3]);
    // CheckInputs only asks for more than 0, so a length of 0.5 passes it and is stopped here
    // after truncation.
    if (n < 1) {
        return Failure("The length must be at least 1 month.\n\nPlease enter a new number.", 3);
    }

    switch (option) {
        case kLoanPayment:
        case kRemainingBalance:
            // These two work month by month.
            if (n > kMaxLoanMonths) {
                return Failure(
                    "The length is too long for this calculation.\n\n"
                    "Please enter at most " +
                        FormatWhole(static_cast<std::int64_t>(kMaxLoanMonths)) + " months.",
                    3);
            }
            return option == kLoanPayment
                       ? LoanPaymentOption(amount, ratePercent, n)
                       : RemainingBalanceOption(amount, ratePercent, n, std::trunc(inputs[4]));
        case kPriceRange: {
            if (ratePercent > 0) {
                // The price is the principal whose level payment would equal amount: amount
                // divided by the payment per unit of principal.
                const double r = ratePercent / 100 / 12;
                const long double factor = r / (1 - GrowthPower(r, -static_cast<long double>(n)));
                return Figures({amount / factor});
            }
            // At zero rate the price is simply n payments, e.g. 500 over 360 months gives 180000.
            return Figures({static_cast<long double>(n) * amount});
        }
        default:
            break;
    }

    // Investment options: m periods a year, t periods in all, periodic rate i.
    const double m = std::trunc(inputs[4]);
    // m is truncated, so a value below 1 such as 0.9 is refused, with the option's own
    // fourth-input label in the message.
    if (m < 1) {
        return Failure(
            "The " + InputLabel(option, 4) + " must be 1 or more.\n\nPlease enter a new number.",
            4);
    }
    // t need not be whole: 18 months at 4 periods a year gives 6, but 5 months at 4 gives about
    // 1.667, and GrowthPower takes the fractional exponent.
    const double t = n / 12 * m;
    const double i = ratePercent / 100 / m;
    // Both formulas divide by i, which would be 0.
    if ((option == kFutureValueDeposits || option == kDepositsRequired) && ratePercent == 0) {
        return Failure(
            "The Annual Interest Rate Expected must be greater than 0 (zero) for "
            "this calculation.\n\nPlease enter a new number.",
            2);
    }
    switch (option) {
        case kFutureValueLumpSum: {
            // At 0 % GrowthPower returns 1, so the value equals the deposit. E.g. 1000 at 12 % for
            // 12 months with m = 12 gives i = 0.01, t = 12 and about 1126.83.
            const long double fv = amount * GrowthPower(i, t);
            return Figures({amount, fv - amount, fv});
        }
        case kFutureValueDeposits: {
            // Future value of t deposits made at the end of each period; the interest is that
            // value less the t deposits.
            const long double fv = amount * ((GrowthPower(i, t) - 1) / i);
            const long double contribution = static_cast<long double>(t) * amount;
            return Figures({contribution, fv - contribution, fv});
        }
        case kLumpSumRequired: {
            // Discounts the desired amount over t periods; the interest is the difference up to
            // the target.
            const long double deposit = amount * GrowthPower(i, -static_cast<long double>(t));
            return Figures({deposit, amount - deposit, amount});
        }
        default: {  // kDepositsRequired
            const long double factor = (GrowthPower(i, t) - 1) / i;
            // The deposit is a whole number of cents (halves to even); the contribution
            // and the interest follow from that rounded deposit.
            const double deposit = CentRound(amount / factor);
            // The interest is computed from the rounded deposit, so it can differ from the exact
            // figure by the cents lost in rounding.
            const double contribution = t * deposit;
            return Figures({deposit, contribution, amount - contribution, amount});
        }
    }
}

std::string ResultText(double value, char currency) {
    return std::string(1, currency) + FormatAmount(value);
}

std::array<std::string, 4> ResultTexts(const CalculatorResults& results, char currency) {
    std::array<std::string, 4> texts;
    if (!results.ok)
        return texts;
    // At most four texts are filled whatever count holds; slots past count stay empty.
    for (int i = 0; i < results.count && i < 4; ++i) {
        texts[static_cast<std::size_t>(i)] =
            ResultText(results.values[static_cast<std::size_t>(i)], currency);
    }
    return texts;
}

// Fixed 19-line layout: name, group heading, four result label and text pairs, "Results From
// Calculation", then four input label and text pairs. Unused pairs hold one space each, so every
// value keeps its line.
std::vector<std::string> CalcMgrSumLines(const CalculatorScreen& screen, char currency) {
    const std::string blank = " ";
    const int option = screen.option;
    std::vector<std::string> lines;
    lines.push_back(StripLeadingBlanks(CalculatorName(option)));
    lines.push_back(CalculatorGroupHeading(option));
    const int count = ResultCount(option);
    for (int r = 1; r <= 4; ++r) {
        if (r <= count) {
            lines.push_back(StripLeadingBlanks(ResultLabel(option, r)));
            lines.push_back(screen.resultTexts[static_cast<std::size_t>(r - 1)]);
        } else {
            lines.push_back(blank);
            lines.push_back(blank);
        }
    }
    lines.push_back("Results From Calculation");
    lines.push_back(StripLeadingBlanks(InputLabel(option, 1)));
    // Input 1 is reformatted from its number with the currency sign; inputs 2 to 4 are written as
    // their field texts.
    lines.push_back(std::string(1, currency) + FormatAmount(screen.in1));
    lines.push_back(StripLeadingBlanks(InputLabel(option, 2)));
    lines.push_back(screen.in2Text);
    lines.push_back(StripLeadingBlanks(InputLabel(option, 3)));
    lines.push_back(screen.in3Text);
    if (InputCount(option) == 4) {
        lines.push_back(StripLeadingBlanks(InputLabel(option, 4)));
        lines.push_back(screen.in4Text);
    } else {
        lines.push_back(blank);
        lines.push_back(blank);
    }
    return lines;
}

Status WriteCalcMgrSum(const fs::path& programFolder, const CalculatorScreen& screen,
                       char currency) {
    // The data directory is made first; its failure is returned without writing.
    if (Status s = EnsureDataDirectory(programFolder); !s)
        return s;
    return WriteTextLines(DataDirectory(programFolder) / kCalcMgrSumFileName,
                          CalcMgrSumLines(screen, currency));
}

Status WriteCalcMgrSumTo(const fs::path& directory, const CalculatorScreen& screen, char currency) {
    std::error_code ec;
    // create_directories reports no error for a folder that already exists, so only a failed
    // creation produces this message.
    fs::create_directories(directory, ec);
    if (ec) {
        return Status::Error("Cannot create the folder \"" + directory.string() +
                             "\": " + ec.message() + ".");
    }
    return WriteTextLines(directory / kCalcMgrSumFileName, CalcMgrSumLines(screen, currency));
}

}  // namespace ketro
