// ketro analysis: the four payment plans of one debt, as the Debt Analysis window shows them
// once all four are calculated. ketro calc: the loan and investment calculators.

#include <array>
#include <iostream>
#include <string>

#include "CalcFormulas.h"
#include "Commands.h"
#include "DebtAnalysis.h"
#include "Plan.h"
#include "PlanFile.h"
#include "SortStuff.h"
#include "Strstuff.h"
#include "Win1252.h"

namespace ketro::cli {

namespace {

// Pads the label with spaces to width; a label already that wide or wider gets just one space, so
// it never runs into the text. For example, "APR" at width 17 gets 14 spaces.
std::string Padded(const std::string& label, std::size_t width) {
    return label.size() >= width ? label + " " : label + std::string(width - label.size(), ' ');
}

void PrintRow(const std::string& label, const std::string& text, std::size_t width) {
    // Label and text are joined as Windows-1252 bytes and converted to UTF-8 only when printed.
    std::cout << Win1252ToUtf8(Padded(label, width) + text) << "\n";
}

// Sign, digits with at most one point, optional exponent: what a field can be given.
bool IsNumberText(const std::string& text) {
    // Accepts, for example, "-12.5e+3", ".5" and "5."; rejects ".", "1e", "1.2.3" and "12abc",
    // because the scan must reach the end of the text.
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (text[i] >= '0' && text[i] <= '9') {
            ++digits;
        } else if (text[i] == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digits == 0)
        return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            ++i;
        const std::size_t start = i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        if (i == start)
            return false;
    }
    return i == text.size();
}

bool TakeOut(Args& args, std::string& out, bool& given, int& status) {
    bool missing = false;
    // given reports whether --out appeared at all; missing means it appeared without a folder,
    // which becomes a usage error through status.
    given = TakeOption(args, "--out", out, missing);
    if (missing) {
        status = Usage("--out needs a folder");
        return false;
    }
    return true;
}

}  // namespace

int CmdAnalysis(const Args& arguments) {
    // Works on a copy because TakeOption removes what it takes; after the options, the only
    // argument left must be the plan file.
    Args args = arguments;
    int status = 0;
    std::string out;
    bool wantOut = false;
    if (!TakeOut(args, out, wantOut, status))
        return status;

    bool missing = false;
    std::string debtText;
    if (!TakeOption(args, "--debt", debtText, missing)) {
        return Usage(missing ? "--debt needs a number" : "analysis needs --debt N");
    }
    long long debtNumber = 0;
    if (!ReadInt(debtText, debtNumber))
        return Usage("--debt must be a whole number");

    // --plus is optional and falls back to kDefaultPlusAmount; "given without a value" is told
    // apart from "absent" through missing.
    long long plus = kDefaultPlusAmount;
    std::string plusText;
    if (TakeOption(args, "--plus", plusText, missing)) {
        if (!ReadInt(plusText, plus) || plus < 0 || plus > kMaxPlusAmount) {
            return Usage("--plus must be a whole number from 0 to 9999");
        }
    } else if (missing) {
        return Usage("--plus needs a number");
    }
    if (args.size() != 1)
        return Usage("analysis takes one plan file");

    Plan plan = NewPlan();
    if (Status s = OpenPlan(plan, args[0]); !s)
        return Fail(s.message());
    // The main window hands the debts over in strategy order.
    SortByStrategy(plan);
    const int count = plan.list.count;
    if (count == 0)
        return Fail("the plan has no debts");
    // --debt counts from 1: with 5 debts, values 1 to 5 are accepted, and --debt 3 picks
    // entries[2] of the sorted list.
    if (debtNumber < 1 || debtNumber > count) {
        return Fail("--debt must be from 1 to " + std::to_string(count));
    }
    const CreditorEntry& debt = plan.list.entries[static_cast<std::size_t>(debtNumber - 1)];
    const char currency = CurrencySymbol();
    const int plusAmount = static_cast<int>(plus);
    const std::string plusAmountText = PlusAmountText(plusAmount, currency);

    // SP first: the other three measure their savings against it.
    std::array<PlanResult, 4> results;
    // SP is calculated against an empty PlanResult; SPP, CP and CPP each get results[0] as the
    // base for their savings.
    results[0] = CalculatePlan(AnalysisPlan::SP, debt, plusAmount, PlanResult{});
    for (AnalysisPlan p : {AnalysisPlan::SPP, AnalysisPlan::CP, AnalysisPlan::CPP}) {
        // Each plan is stored at the index of its enum value, the same index the text and print
        // loops use.
        results[static_cast<std::size_t>(p)] = CalculatePlan(p, debt, plusAmount, results[0]);
    }

    const DebtHeaderTextSet header = DebtHeaderTexts(debt, currency);
    std::array<PlanTextSet, 4> texts;
    for (AnalysisPlan p : kAnalysisPlans) {
        const auto i = static_cast<std::size_t>(p);
        texts[i] = PlanTexts(p, results[i], currency);
    }

    constexpr std::size_t kWidth = 17;
    std::cout << "Record " << debtNumber << " of " << count << "\n";
    PrintRow("Name", header.name, kWidth);
    PrintRow("APR", header.apr, kWidth);
    PrintRow("Balance", header.balance, kWidth);
    PrintRow("Payment", header.payment, kWidth);
    PrintRow("Min Pmt", header.minPayment, kWidth);
    PrintRow("Pmt %", header.paymentPercent, kWidth);
    PrintRow("Plus Amount", plusAmountText, kWidth);
    for (AnalysisPlan p : kAnalysisPlans) {
        const auto i = static_cast<std::size_t>(p);
        const PlanTextSet& t = texts[i];
        std::cout << "\n" << Win1252ToUtf8(PlanTitle(p, plusAmountText)) << "\n";
        // A stopped plan prints only its message, with none of its figures.
        if (results[i].state == PlanState::Stopped) {
            std::cout << "  " << Win1252ToUtf8(results[i].message) << "\n";
            continue;
        }
        PrintRow("  Total Payments", t.totalPayments, kWidth);
        PrintRow("  Interest Paid", t.interestPaid, kWidth);
        PrintRow("  Money Paid", t.moneyPaid, kWidth);
        // Only SP shows an average payment; the other plans show money and time saved against SP,
        // as in "2 Yr 5 Mo".
        if (p == AnalysisPlan::SP) {
            PrintRow("  Avg. Pmt.", t.averagePayment, kWidth);
        } else {
            PrintRow("  Money Saved", t.moneySaved, kWidth);
            PrintRow("  Time Saved", t.yearsSaved + " Yr " + t.monthsSaved + " Mo", kWidth);
        }
    }

    // The summary file is written only after all the printing, from the same header and texts.
    if (wantOut) {
        if (Status s = WriteAnalysisSumTo(out, AnalysisSumLines(header, texts, plusAmountText));
            !s) {
            return Fail(s.message());
        }
    }
    return 0;
}

int CmdCalc(const Args& arguments) {
    Args args = arguments;
    int status = 0;
    std::string out;
    bool wantOut = false;
    if (!TakeOut(args, out, wantOut, status))
        return status;
    // One option number followed by three or four inputs.
    if (args.size() < 4 || args.size() > 5) {
        return Usage("calc takes OPTION IN1 IN2 IN3 [IN4]");
    }
    long long optionNumber = 0;
    // The last comparison rejects values that change when narrowed to int.
    if (!ReadInt(args[0], optionNumber) || !IsValidCalculator(static_cast<int>(optionNumber)) ||
        optionNumber != static_cast<int>(optionNumber)) {
        return Usage("OPTION must be a number from 1 to 7");
    }
    const int option = static_cast<int>(optionNumber);
    const int inputCount = InputCount(option);
    // Giving more inputs than the option takes is refused. Giving fewer is allowed, and each
    // missing input goes in as empty text.
    if (static_cast<int>(args.size()) - 1 > inputCount) {
        return Usage("option " + std::to_string(option) + " takes three inputs");
    }

    // Each input goes through its field as if typed and left: the field's text is what the
    // window shows and what the calculation reads.
    std::array<std::string, 4> fieldTexts;
    CalculatorInputs inputs;
    for (int input = 1; input <= inputCount; ++input) {
        const std::size_t index = static_cast<std::size_t>(input);
        std::string text = index < args.size() ? args[index] : std::string();
        // Empty text skips the number check and is normalised like a blank field.
        if (!text.empty() && !IsNumberText(text)) {
            return Usage("IN" + std::to_string(input) + " is not a number: " + text);
        }
        // fieldTexts counts from 0, while inputs is indexed from 1.
        fieldTexts[index - 1] = NormaliseInputText(input, text);
        inputs[input] = ReadInputText(fieldTexts[index - 1]);
    }

    // The inputs are checked before the calculation, and a failing input is named by its IN
    // number.
    if (InputCheck check = CheckInputs(option, inputs); !check.ok) {
        return Fail("IN" + std::to_string(check.input) + ": " + check.message);
    }
    const CalculatorResults results = CalculateOption(option, inputs);
    if (!results.ok) {
        // Errors tied to one input carry its IN prefix; an input of 0 or less means the failure
        // belongs to no single field.
        const std::string where =
            results.input > 0 ? "IN" + std::to_string(results.input) + ": " : std::string();
        return Fail(where + results.message);
    }

    const char currency = CurrencySymbol();
    const std::array<std::string, 4> texts = ResultTexts(results, currency);
    std::cout << Win1252ToUtf8(TrimBlanks(CalculatorName(option))) << "\n";
    for (int r = 1; r <= results.count; ++r) {
        // Result r is printed from texts[r - 1]; Padded still gives one separating space to labels
        // of 28 characters or more.
        PrintRow(ResultLabel(option, r), texts[static_cast<std::size_t>(r - 1)], 28);
    }

    if (wantOut) {
        CalculatorScreen screen;
        screen.option = option;
        // IN1 is stored as its read value, and IN2 to IN4 as their normalised field texts.
        screen.in1 = inputs[1];
        screen.in2Text = fieldTexts[1];
        screen.in3Text = fieldTexts[2];
        screen.in4Text = fieldTexts[3];
        screen.resultTexts = texts;
        if (Status s = WriteCalcMgrSumTo(out, screen, currency); !s)
            return Fail(s.message());
    }
    return 0;
}

}  // namespace ketro::cli
