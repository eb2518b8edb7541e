#pragma once
// The seven loan and investment calculators: their names and labels, the input rules in
// the order the calculator window applies them, the formulas with their roundings, the
// result texts and the report file calcmgr.sum. Money in currency units, rates in percent
// a year, lengths in months. Texts are Windows-1252 bytes.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Status.h"

namespace ketro {

// CalculatorKind: 1..3 loan options, 4..7 investment options.
constexpr int kCalculatorCount = 7;
constexpr int kLoanPayment = 1;
constexpr int kPriceRange = 2;
constexpr int kRemainingBalance = 3;
constexpr int kFutureValueLumpSum = 4;
constexpr int kFutureValueDeposits = 5;
constexpr int kLumpSumRequired = 6;
constexpr int kDepositsRequired = 7;
// Options 1 and 3 work month by month; longer loans are refused with a message.
constexpr double kMaxLoanMonths = 1'200'000;
constexpr const char* kCalcMgrSumFileName = "calcmgr.sum";

bool IsValidCalculator(int option);  // 1..7
bool IsLoanCalculator(int option);   // 1..3
// The option name with its leading and trailing blank, e.g. " Calculate a Loan Payment ".
std::string CalculatorName(int option);
// "Loan Information" or "Investment Information".
std::string CalculatorGroupHeading(int option);
// Labels of inputs 1..4 and results 1..4; "" where the option has none.
std::string InputLabel(int option, int input);
std::string ResultLabel(int option, int result);
int InputCount(int option);   // 3 for options 1 and 2, else 4
int ResultCount(int option);  // 4, 1, 4, 3, 3, 3, 4

// in1..in4 as read from the input fields; in4 is 0 for options 1 and 2.
struct CalculatorInputs {
    std::array<double, 4> in{};
    double& operator[](int input) { return in[static_cast<std::size_t>(input - 1)]; }
    double operator[](int input) const { return in[static_cast<std::size_t>(input - 1)]; }
};

// Input fields. Leaving a field turns its text into the field's form: a negative number
// becomes 0 shown with four decimals; any other number is rounded to four decimals and shown
// with two decimals (in1), four (in2) or none (in3, in4). An empty field reads as 0. A text
// too large to be a number is left as it is (the calculation then says it is too large).
std::string NormaliseInputText(int input, std::string_view text);
// The number a (committed) field text stands for; empty reads as 0.
double ReadInputText(std::string_view text);

// The first failing input rule: its message and the input (1..4) to return to.
struct InputCheck {
    bool ok = true;
    int input = 0;
    std::string message;
};
InputCheck CheckInputs(int option, const CalculatorInputs& inputs);

// The results of a calculation, or no figures and the message why (a rate or period count
// the formula cannot use, figures too large); `input` is the input to return to, 0 for none.
struct CalculatorResults {
    bool ok = false;
    int count = 0;
    std::array<double, 4> values{};
    std::string message;
    int input = 0;
};
// Computes an option from inputs that passed CheckInputs.
CalculatorResults CalculateOption(int option, const CalculatorInputs& inputs);

// A result as shown: currency + FormatAmount.
std::string ResultText(double value, char currency);
// The texts shown in the result panels: results 1..count, "" for the rest (or all "" when
// the calculation gave no figures).
std::array<std::string, 4> ResultTexts(const CalculatorResults& results, char currency);

// What the calculator window shows after a successful calculation, for calcmgr.sum.
struct CalculatorScreen {
    int option = kLoanPayment;
    double in1 = 0;       // in1 as read at the calculation
    std::string in2Text;  // the input fields' texts
    std::string in3Text;
    std::string in4Text;  // ignored for options 1 and 2
    std::array<std::string, 4> resultTexts;
};
// The 19 lines of calcmgr.sum; a "blank" line holds one space.
std::vector<std::string> CalcMgrSumLines(const CalculatorScreen& screen, char currency);
// Writes calcmgr.sum into DataDirectory(programFolder), creating the folder first.
Status WriteCalcMgrSum(const std::filesystem::path& programFolder, const CalculatorScreen& screen,
                       char currency);
// Writes calcmgr.sum into `directory` (created when missing).
Status WriteCalcMgrSumTo(const std::filesystem::path& directory, const CalculatorScreen& screen,
                         char currency);

}  // namespace ketro
