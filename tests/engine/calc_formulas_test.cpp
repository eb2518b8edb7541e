// The seven calculators: input rules, figures with their roundings, the cases the formulas
// cannot take, and agreement with the textbook time-value-of-money formulas.

#include <cmath>
#include <string>
#include <vector>

#include "CalcFormulas.h"
#include "Strstuff.h"
#include "analysis_support.h"

namespace ketro {
namespace {

// These are the exact messages CheckInputs returns, trailing padding included. They are compared
// whole with EXPECT_EQ, so every space matters.
const std::string kGreaterThanZero =
    "This number must be greater than 0 (zero)." + std::string(7, ' ') +
    "\n\nPlease enter a new number.";
const std::string kRateRange = "Then number entered is out of range.\n\n"
                               "Please enter a number from 0 thru  99.9999" +
                               std::string(10, ' ');
// The upper bound is passed as text; the cases show it as the loan length minus one, for example
// 36 months gives "35" and 1 month gives "0".
std::string MonthsMadeRange(const std::string& last) {
    return "Then number entered is out of range.\n\nPlease enter a number from 1 thru " + last +
           std::string(10, ' ');
}

// Packs up to four inputs. in4 defaults to 0 for the calculators that take three. Describe and
// Screen read the result with indices 1 to 4.
CalculatorInputs In(double in1, double in2, double in3, double in4 = 0) {
    CalculatorInputs inputs;
    inputs.in = {in1, in2, in3, in4};
    return inputs;
}

// Builds a trace label naming the option and all four inputs, so a failing table row can be
// identified.
std::string Describe(int option, const CalculatorInputs& in) {
    return "option " + std::to_string(option) + " inputs " + std::to_string(in[1]) + ", " +
           std::to_string(in[2]) + ", " + std::to_string(in[3]) + ", " + std::to_string(in[4]);
}

TEST(CalcInputRules, FirstFailingRuleInOrder) {
    struct Case {
        int option;
        CalculatorInputs in;
        int input;  // 0: all rules pass
        std::string message;
    };
    const std::vector<Case> cases = {
        {1, In(0, 5, 12), 1, kGreaterThanZero},
        {1, In(-1, 5, 12), 1, kGreaterThanZero},
        {1, In(0, 100, 0), 1, kGreaterThanZero},  // rule 1 before rules 2 and 3
        {1, In(1000, 100, 0), 2, kRateRange},
        {2, In(1000, 99.999902, 12), 2, kRateRange},
        {1, In(1000, 99.9999, 12), 0, ""},
        {1, In(1000, 99.999901, 12), 0, ""},
        {2, In(500, 5, 0), 3, kGreaterThanZero},
        {5, In(500, 0, 0.0, 12), 3, kGreaterThanZero},
        {3, In(1000, 6, 36, 0), 4, MonthsMadeRange("35")},
        {3, In(1000, 6, 36, 36), 4, MonthsMadeRange("35")},
        {3, In(1000, 6, 36, 99), 4, MonthsMadeRange("35")},
        {3, In(1000, 6, 1, 1), 4, MonthsMadeRange("0")},
        {3, In(1000, 6, 36, 35), 0, ""},
        {3, In(1000, 6, 36, 35.9), 0, ""},  // k = trunc(in4)
        {3, In(1000, 6, 36, 1), 0, ""},
        {4, In(1000, 6, 12, 0), 0, ""},  // in4 of options 4 to 7 is not a rule
        {1, In(1000, 0, 12, 0), 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.option, c.in));
        const InputCheck check = CheckInputs(c.option, c.in);
        // Field 0 means every rule passed, and must come with ok set and an empty message.
        EXPECT_EQ(check.ok, c.input == 0);
        EXPECT_EQ(check.input, c.input);
        EXPECT_EQ(check.message, c.message);
    }
}

// Holds up to four expected panel texts; a shorter list means the remaining panels must be empty.
struct FigureCase {
    const char* what;
    int option;
    CalculatorInputs in;
    std::vector<std::string> texts;  // the result panels, in order
};

TEST(CalcOptions, ResultTexts) {
    const std::vector<FigureCase> cases = {
        // 0 %: cents(1000 / 3); the last payment takes the rounding difference.
        {"loan at 0 %", 1, In(1000, 0, 3), {"$333.33", "$333.34", "$0.00", "$1,000.00"}},
        // 495 / 360 = 1.375 would round up to 1.38 and overpay by month 359 (a last payment
        // of -0.42): the payment is cut down to 1.37 and the last one takes up the rest.
        {"loan at 0 % whose rounded-up payment would overpay", 1, In(495, 0, 360),
         {"$1.37", "$3.17", "$0.00", "$495.00"}},
        {"balance of that loan before its last payment", 3, In(495, 0, 360, 359),
         {"$1.37", "$0.00", "$491.83", "$3.17"}},
        {"loan over one month", 1, In(1000, 12, 1),
         {"$1,010.00", "$1,010.00", "$10.00", "$1,010.00"}},
        // 35 x 304.22 + 304.18 = 10,951.88; the last payment is 4 cents less.
        {"loan", 1, In(10000, 6, 36), {"$304.22", "$304.18", "$951.88", "$10,951.88"}},
        {"loan at the highest rate", 1, In(1000, 99.9999, 12),
         {"$135.00", "$134.91", "$619.91", "$1,619.91"}},
        {"price at 0 %", 2, In(500, 0, 360), {"$180,000.00"}},
        {"price", 2, In(500, 6, 360), {"$83,395.81"}},
        {"balance at 0 %", 3, In(1000, 0, 3, 2), {"$333.33", "$0.00", "$666.66", "$333.34"}},
        // One payment before the end: 302.67 + cents(302.67 x 0.005) = option 1's last 304.18.
        {"balance one payment before the end", 3, In(10000, 6, 36, 35),
         {"$304.22", "$950.37", "$9,697.33", "$302.67"}},
        // 1,000 x 1.12^(7/12)
        {"lump sum, 7 months, one period a year", 4, In(1000, 12, 7, 1),
         {"$1,000.00", "$68.34", "$1,068.34"}},
        {"lump sum at 0 %", 4, In(1000, 0, 60, 12), {"$1,000.00", "$0.00", "$1,000.00"}},
        {"deposits", 5, In(100, 6, 120, 12), {"$12,000.00", "$4,387.93", "$16,387.93"}},
        {"lump sum required", 6, In(10000, 6, 120, 12), {"$5,496.33", "$4,503.67", "$10,000.00"}},
        // 61.02 x 120 = 7,322.40; the interest is what the rounded deposits leave.
        {"deposits required", 7, In(10000, 6, 120, 12),
         {"$61.02", "$7,322.40", "$2,677.60", "$10,000.00"}},
        // Worked by a separate script, month by month in doubles and powers in 50 digits.
        // A 30-year mortgage: the cent roundings add up to a last payment 2.61 above the rest.
        {"mortgage", 1, In(250000, 4.5, 360), {"$1,266.71", "$1,269.32", "$206,018.21",
                                               "$456,018.21"}},
        {"balance after ten years", 3, In(250000, 4.5, 360, 120),
         {"$1,266.71", "$102,229.33", "$49,775.87", "$200,224.13"}},
        {"price", 2, In(1234.56, 7.25, 60), {"$61,977.89"}},
        // Quarterly over 61 months: t = 20.333... periods.
        {"deposits, a fraction of a period", 5, In(250, 3.5, 61, 4),
         {"$5,083.33", "$453.85", "$5,537.19"}},
        {"lump sum required, one period a year", 6, In(50000, 8, 37, 1),
         {"$39,437.87", "$10,562.13", "$50,000.00"}},
        {"weekly deposits required", 7, In(12345.67, 13.3333, 97, 52),
         {"$16.37", "$6,880.86", "$5,464.81", "$12,345.67"}},
    };
    for (const FigureCase& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": " + Describe(c.option, c.in));
        const CalculatorResults r = CalculateOption(c.option, c.in);
        ASSERT_TRUE(r.ok) << r.message;
        // The count must match both the expected list and ResultCount for the option, so the panel
        // layout and the calculator agree.
        ASSERT_EQ(r.count, static_cast<int>(c.texts.size()));
        ASSERT_EQ(r.count, ResultCount(c.option));
        const auto texts = ResultTexts(r, '$');
        for (std::size_t i = 0; i < 4; ++i) {
            // ResultTexts always yields four strings; panels beyond the count must be empty.
            EXPECT_EQ(texts[i], i < c.texts.size() ? c.texts[i] : "") << "result " << i + 1;
        }
    }
}

// With a single month there is no amortisation, so the payment is the principal plus one month's
// interest in cents. For example, 1000 at 12 % gives 1000 + 10 = 1,010, and the regular and last
// payments read the same.
TEST(CalcOptions, LoanOverOneMonthPaysBackPrincipalAndOneMonthsInterest) {
    for (double p : {1000.0, 1234.57, 99999.99}) {
        for (double rate : {0.0001, 7.5, 99.9999}) {
            SCOPED_TRACE(Describe(1, In(p, rate, 1)));
            const CalculatorResults r = CalculateOption(1, In(p, rate, 1));
            ASSERT_TRUE(r.ok);
            // Compared exactly as doubles, so the calculator must add the principal and the
            // rounded interest in this same way.
            EXPECT_EQ(r.values[1], p + RoundToCents(p * (rate / 1200)));
            EXPECT_EQ(ResultText(r.values[0], '$'), ResultText(r.values[1], '$'));
        }
    }
}

// Option 7 rounds the required deposit to whole cents and builds the other figures from that
// rounded deposit. Contributions are exactly t x deposit with t = 97 / 12 x m, for example t = 97
// for monthly deposits. Interest is the target minus that, and the total is the target itself.
TEST(CalcOptions, DepositRequiredIsWholeCents) {
    for (double f : {10000.0, 12345.67, 1000000.0}) {
        for (double rate : {0.5, 6.0, 13.3333}) {
            for (double m : {1.0, 4.0, 12.0, 52.0}) {
                const CalculatorInputs in = In(f, rate, 97, m);
                SCOPED_TRACE(Describe(7, in));
                const CalculatorResults r = CalculateOption(7, in);
                ASSERT_TRUE(r.ok);
                const double deposit = r.values[0];
                // The check uses a tolerance in cents because a double cannot hold most cent
                // amounts exactly.
                EXPECT_NEAR(deposit * 100, std::nearbyint(deposit * 100), 1e-6);
                const double t = 97.0 / 12 * m;
                EXPECT_EQ(r.values[1], t * deposit);
                EXPECT_EQ(r.values[2], f - t * deposit);
                EXPECT_EQ(r.values[3], f);
            }
        }
    }
}

// These inputs can pass CheckInputs but not the formulas. Option 4 with 0 compound periods passes
// the rule table yet fails here. Field 2 or 4 is blamed when an input makes a formula undefined,
// such as a 0 rate dividing by i or fewer than one period a year. Field 0 is reported for a result
// that overflows or an unknown option. Every failure must leave all result texts empty.
TEST(CalcOptions, InputsTheFormulasCannotTakeGiveNoFigures) {
    struct Case {
        const char* what;
        int option;
        CalculatorInputs in;
        int input;
        const char* messagePart;
    };
    const std::vector<Case> cases = {
        {"deposits at 0 %", 5, In(100, 0, 120, 12), 2, "greater than 0"},
        {"deposits required at 0 %", 7, In(10000, 0, 120, 12), 2, "greater than 0"},
        {"no compound periods", 4, In(1000, 6, 120, 0), 4, "Compound Periods per Year must be"},
        {"less than one deposit a year", 5, In(100, 6, 120, 0.5), 4, "Deposits per Year must be"},
        {"no compound periods, lump sum required", 6, In(1000, 6, 120, 0), 4, "1 or more"},
        {"no deposits, deposits required", 7, In(1000, 0, 120, 0), 4, "1 or more"},
        {"length below one month", 1, In(1000, 6, 0.5), 3, "at least 1 month"},
        {"loan too long to work month by month", 1, In(1000, 6, 5e6), 3, "too long"},
        {"power overflows", 4, In(1e300, 99, 1e10, 12), 0, "too large"},
        {"deposits overflow", 5, In(1000, 99.9999, 1e8, 365), 0, "too large"},
        {"price overflows", 2, In(1e300, 0, 1e10), 0, "too large"},
        {"an input too large to be a number", 6, In(HUGE_VAL, 5, 12, 12), 0, "too large"},
        {"a failing input rule", 3, In(1000, 6, 36, 36), 4, "out of range"},
        {"no such option", 8, In(1000, 6, 36, 12), 0, "no calculator"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": " + Describe(c.option, c.in));
        const CalculatorResults r = CalculateOption(c.option, c.in);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.input, c.input);
        EXPECT_NE(r.message.find(c.messagePart), std::string::npos) << r.message;
        for (const std::string& text : ResultTexts(r, '$')) EXPECT_EQ(text, "");
    }
}

// Even with inputs near the double limit, no panel may print an infinity or NaN, in either letter
// case. A figure that cannot be given must instead fail with a message.
TEST(CalcOptions, LargeButFiniteFiguresNeverShowInfinityOrNan) {
    const std::vector<std::pair<int, CalculatorInputs>> cases = {
        {4, In(1e300, 99.9999, 1200, 12)}, {6, In(1e300, 99.9999, 1e12, 12)},
        {7, In(1e300, 99.9999, 1e12, 12)}, {2, In(1e300, 99.9999, 1e12)},
        {1, In(1e300, 99.9999, 1000)},
    };
    for (const auto& [option, in] : cases) {
        SCOPED_TRACE(Describe(option, in));
        const CalculatorResults r = CalculateOption(option, in);
        for (const std::string& text : ResultTexts(r, '$')) {
            EXPECT_EQ(text.find("inf"), std::string::npos) << text;
            EXPECT_EQ(text.find("INF"), std::string::npos) << text;
            EXPECT_EQ(text.find("nan"), std::string::npos) << text;
            EXPECT_EQ(text.find("NAN"), std::string::npos) << text;
        }
        if (!r.ok) {
            EXPECT_FALSE(r.message.empty());
        }
    }
}

// The calculators against the textbook formulas, computed here with std::pow in extended
// precision: payment PMT = P r / (1 - (1 + r)^-n), present value of an annuity
// M (1 - (1 + r)^-n) / r, future value of a sum D (1 + i)^t, of an annuity
// R ((1 + i)^t - 1) / i, present value of a sum F (1 + i)^-t and the sinking-fund deposit
// F i / ((1 + i)^t - 1), with r = rate / 1200, i = rate / 100 / m, t = months / 12 x m.
TEST(CalcOptions, AgreeWithTimeValueOfMoneyFormulasToTheCent) {
    struct Case {
        double amount;
        double rate;
        double months;
        double m;
    };
    const std::vector<Case> cases = {
        {10000, 6, 36, 12},   {250000, 4.5, 360, 12},   {5000, 18, 24, 12},
        {1000, 0.5, 12, 4},   {750, 12, 7, 1},          {20000, 99.9999, 60, 12},
        {123456.78, 7.25, 180, 2}, {300, 3, 480, 52},   {1, 10, 1, 365},
        {980000, 2.9, 84, 6}, {42.5, 21.9, 13, 3},
    };
    // Rounds the long double reference through the same ResultText formatting, so both sides are
    // compared as cent texts.
    const auto cents = [](long double x) { return ResultText(static_cast<double>(x), '$'); };
    for (const Case& c : cases) {
        SCOPED_TRACE("amount " + std::to_string(c.amount) + " rate " + std::to_string(c.rate) +
                     " months " + std::to_string(c.months) + " m " + std::to_string(c.m));
        const long double a = c.amount;
        // The loan formulas use the monthly rate r. The investment formulas use the per-period
        // rate i and the period count t. For example, 6 % with m = 12 over 36 months gives r = i =
        // 0.005 and t = 36.
        const long double r = static_cast<long double>(c.rate) / 1200;
        const long double i = static_cast<long double>(c.rate) / 100 / c.m;
        const long double t = static_cast<long double>(c.months) / 12 * c.m;
        const long double pmt = a * r / (1 - std::pow(1 + r, -static_cast<long double>(c.months)));
        const long double pvAnnuity =
            a * (1 - std::pow(1 + r, -static_cast<long double>(c.months))) / r;
        const long double fvSum = a * std::pow(1 + i, t);
        const long double fvAnnuity = a * (std::pow(1 + i, t) - 1) / i;
        const long double pvSum = a / std::pow(1 + i, t);
        const long double sinking = a * i / (std::pow(1 + i, t) - 1);

        // Runs one option on the case's four inputs and returns the text of its 1-based result.
        // The test expects m, passed as in4, to have no effect on options 1 and 2.
        const auto value = [&](int option, int result) {
            const CalculatorResults res =
                CalculateOption(option, In(c.amount, c.rate, c.months, c.m));
            EXPECT_TRUE(res.ok) << "option " << option << ": " << res.message;
            return ResultText(res.values[static_cast<std::size_t>(result - 1)], '$');
        };
        // These cases expect option 1's regular payment to equal the textbook payment rounded to
        // cents.
        EXPECT_EQ(value(1, 1), cents(pmt)) << "payment";
        EXPECT_EQ(value(2, 1), cents(pvAnnuity)) << "present value of an annuity";
        EXPECT_EQ(value(4, 3), cents(fvSum)) << "future value of a sum";
        EXPECT_EQ(value(5, 3), cents(fvAnnuity)) << "future value of an annuity";
        EXPECT_EQ(value(6, 1), cents(pvSum)) << "present value of a sum";
        EXPECT_EQ(value(7, 1), cents(sinking)) << "sinking-fund deposit";

        // The loan's figures hold together: n - 1 payments and the last one make the total,
        // and the interest is the total less the principal.
        const CalculatorResults loan = CalculateOption(1, In(c.amount, c.rate, c.months));
        ASSERT_TRUE(loan.ok);
        const double n = c.months;
        // The regular payment times n - 1, plus the last payment, makes the total, checked in
        // cents.
        EXPECT_EQ(cents(loan.values[3]), cents((n - 1) * loan.values[0] + loan.values[1]));
        EXPECT_EQ(cents(loan.values[2]), cents(loan.values[3] - c.amount));
    }
}

// Leaving a field rewrites its text. The amount field shows two decimals and the rate four. Length
// and periods are whole numbers, with 12.5 becoming 13. An empty field becomes zero in that
// field's format, and a negative number becomes "0.0000" in any field. "1.999995" is rounded to
// four decimals first, giving 2.0000, and then shows as "2.00". A 401-digit number, beyond the
// range of a double, is kept exactly as typed.
TEST(CalcInputFields, TextShownWhenLeavingAField) {
    struct Case {
        int input;
        std::string typed;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {1, "1.05", "1.05"},
        {1, "1.999995", "2.00"},  // four decimals first: 2.0000
        {1, "1234567.891", "1234567.89"},
        {2, "7.25", "7.2500"},
        {2, "0.03125", "0.0313"},  // an exact tie goes away from zero
        {2, "99.99999", "100.0000"},
        {3, "360", "360"},
        {3, "12.5", "13"},
        {4, "", "0"},
        {1, "", "0.00"},
        {1, "-5", "0.0000"},  // a negative number becomes 0 with four decimals, in any field
        {3, "-12", "0.0000"},
        {1, std::string("1") + std::string(400, '0'), std::string("1") + std::string(400, '0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("in" + std::to_string(c.input) + " typed '" + c.typed + "'");
        EXPECT_EQ(NormaliseInputText(c.input, c.typed), c.shown);
    }
    EXPECT_EQ(ReadInputText(""), 0);
    EXPECT_EQ(ReadInputText("7.2500"), 7.25);
}

TEST(CalcNames, LabelsAndCounts) {
    // Names keep their surrounding spaces. Option 0, or a field or result the option does not
    // have, gives an empty label.
    EXPECT_EQ(CalculatorName(1), " Calculate a Loan Payment ");
    EXPECT_EQ(CalculatorName(7), " Regular Deposits Required for FV ");
    EXPECT_EQ(CalculatorName(0), "");
    EXPECT_EQ(InputLabel(3, 4), "Monthly Payments Made");
    EXPECT_EQ(InputLabel(1, 4), "");
    EXPECT_EQ(ResultLabel(4, 1), "Investor's Contribution");
    EXPECT_EQ(ResultLabel(7, 2), "Investor's Contribution");
    EXPECT_EQ(ResultLabel(6, 4), "");
    const std::vector<int> counts = {4, 1, 4, 3, 3, 3, 4};
    for (int option = 1; option <= 7; ++option) {
        EXPECT_EQ(ResultCount(option), counts[static_cast<std::size_t>(option - 1)]);
        EXPECT_EQ(InputCount(option), option <= 2 ? 3 : 4);
        EXPECT_EQ(CalculatorGroupHeading(option),
                  option <= 3 ? "Loan Information" : "Investment Information");
    }
}

using CalcMgrSum = analysistest::Scratch;

// Mimics the window. Each typed field is normalised, then read back, so the calculator works on
// the shown value: "6" becomes "6.0000" and then 6. Only the option's InputCount fields are read,
// so typed must have at least that many. in1 is kept as a number, while the other inputs are kept
// as the shown texts.
CalculatorScreen Screen(int option, const std::vector<std::string>& typed, char currency = '$') {
    CalculatorScreen screen;
    screen.option = option;
    std::array<std::string, 4> fields;
    CalculatorInputs in;
    for (int i = 1; i <= InputCount(option); ++i) {
        fields[static_cast<std::size_t>(i - 1)] =
            NormaliseInputText(i, typed[static_cast<std::size_t>(i - 1)]);
        in[i] = ReadInputText(fields[static_cast<std::size_t>(i - 1)]);
    }
    screen.in1 = in[1];
    screen.in2Text = fields[1];
    screen.in3Text = fields[2];
    screen.in4Text = fields[3];
    screen.resultTexts = ResultTexts(CalculateOption(option, in), currency);
    return screen;
}

TEST_F(CalcMgrSum, LinesOfALoanPayment) {
    const CalculatorScreen screen = Screen(1, {"10000", "6", "36"});
    // The 19 lines are as follows. The name comes first, with its leading space dropped, followed
    // by the group heading. Then come four result label/value pairs and the "Results From
    // Calculation" line. Last are four input label/value pairs, with the amount in currency and
    // the other inputs as shown. The fourth input, absent for option 1, becomes two " " lines.
    const std::vector<std::string> expected = {
        "Calculate a Loan Payment ", "Loan Information",
        "Monthly Payment", "$304.22", "Last Payment", "$304.18",
        "Interest Paid", "$951.88", "Total Money Paid", "$10,951.88",
        "Results From Calculation",
        "Principal Amount", "$10,000.00", "Annual Interest Rate", "6.0000",
        "Length in Months", "36", " ", " ",
    };
    EXPECT_EQ(CalcMgrSumLines(screen, '$'), expected);
    ASSERT_TRUE(WriteCalcMgrSumTo(dir_ / "out", screen, '$').ok());
    EXPECT_EQ(analysistest::CrLfLines(analysistest::Slurp(dir_ / "out" / "calcmgr.sum")),
              expected);
}

TEST_F(CalcMgrSum, BlankLinesForMissingResultsAndInputs) {
    const auto price = CalcMgrSumLines(Screen(2, {"500", "6", "360"}, kPound), kPound);
    ASSERT_EQ(price.size(), 19u);
    EXPECT_EQ(price[0], "Price Range You Can Afford ");
    EXPECT_EQ(price[2], "Price Range You Can Afford");
    EXPECT_EQ(price[3], "\xA3" "83,395.81");
    for (int line : {5, 6, 7, 8, 9, 10, 18, 19}) {
        EXPECT_EQ(price[static_cast<std::size_t>(line - 1)], " ") << "line " << line;
    }
    EXPECT_EQ(price[12], "\xA3" "500.00");

    const auto lump = CalcMgrSumLines(Screen(4, {"1000", "12", "7", "1"}), '$');
    ASSERT_EQ(lump.size(), 19u);
    EXPECT_EQ(lump[1], "Investment Information");
    EXPECT_EQ(lump[7], "$1,068.34");
    // Option 4 has three results, so only the fourth result pair is blank. Its fourth input is
    // present and is shown as "1".
    EXPECT_EQ(lump[8], " ");
    EXPECT_EQ(lump[9], " ");
    EXPECT_EQ(lump[14], "12.0000");
    EXPECT_EQ(lump[16], "7");
    EXPECT_EQ(lump[17], "Number of Compound Periods per Year");
    EXPECT_EQ(lump[18], "1");

    // Into the program's data directory, created first.
    const Status s = WriteCalcMgrSum(dir_, Screen(7, {"10000", "6", "120", "12"}), '$');
    ASSERT_TRUE(s.ok()) << s.message();
    const auto lines =
        analysistest::CrLfLines(analysistest::Slurp(dir_ / "ketrodat" / "calcmgr.sum"));
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines[0], "Regular Deposits Required for FV ");
    EXPECT_EQ(lines[9], "$10,000.00");
}

TEST_F(CalcMgrSum, AFolderThatCannotBeMadeIsReported) {
    std::ofstream(dir_ / "plain-file") << "x";
    const CalculatorScreen screen = Screen(1, {"1000", "6", "12"});
    // Creating the data folder under a regular file fails, and the write must report that instead
    // of succeeding.
    EXPECT_FALSE(WriteCalcMgrSum(dir_ / "plain-file", screen, '$').ok());
    const Status s = WriteCalcMgrSumTo(dir_ / "plain-file" / "sub", screen, '$');
    EXPECT_FALSE(s.ok());
    EXPECT_FALSE(s.message().empty());
}

}  // namespace
}  // namespace ketro
