// ketro show / ketro sort: a plan file as the main window lists it, and put in strategy order.

#include <iostream>
#include <string>

#include "Commands.h"
#include "Datelib.h"
#include "Plan.h"
#include "PlanFile.h"
#include "SortStuff.h"
#include "Strstuff.h"
#include "Win1252.h"

namespace ketro::cli {

namespace {

// Pads a Windows-1252 text to a width in characters (one byte, one character), then converts.
std::string Cell(const std::string& text, std::size_t width, bool right = false) {
    // Padding comes before conversion because the width counts Windows-1252 bytes, and after
    // conversion one character can take two bytes. A text longer than width is kept whole and
    // widens its row.
    std::string padded = text;
    if (padded.size() < width) {
        const std::string blanks(width - padded.size(), ' ');
        // Right alignment puts the blanks in front, e.g. "7" at width 3 becomes "  7".
        padded = right ? blanks + padded : padded + blanks;
    }
    return Win1252ToUtf8(padded);
}

// An empty value prints the bare label without padding. Otherwise the label and colon fill 17
// columns, followed by a blank.
void Field(const std::string& label, const std::string& value) {
    if (value.empty()) {
        std::cout << label << ":\n";
    } else {
        std::cout << Cell(label + ":", 17) << " " << Win1252ToUtf8(value) << "\n";
    }
}

std::string MonthText(int month) {
    const std::string name = MonthAbbreviation(month);
    // The number is always shown. When MonthAbbreviation gives an empty name, a note replaces the
    // name.
    return std::to_string(month) + (name.empty() ? " (not a month)" : " (" + name + ")");
}

std::string StrategyText(std::uint8_t code) {
    const std::string name = StrategyName(code);
    return std::to_string(code) + " " + (name.empty() ? "(not chosen: no reordering)" : name);
}

std::string RepaymentText(std::uint8_t plan) {
    const std::string name = RepaymentPlanName(plan);
    return std::to_string(plan) + " " + (name.empty() ? "(not chosen: runs as Immediate)" : name);
}

// The grid's amount text without its margin.
std::string GridText(double value) {
    return TrimBlanks(FormatGridAmount(value));
}

// Unlike the payoff commands' session, this neither sorts nor checks balances. So show lists debts
// in file order, and sort accepts a plan with no debts.
int OpenFor(const std::string& path, Plan& plan) {
    Status opened = OpenPlan(plan, path);
    if (!opened)
        return Fail(opened.message());
    return 0;
}

}  // namespace

int CmdShow(const Args& input) {
    Args args = input;
    if (args.empty())
        return Usage("show needs a plan file");
    if (args.size() > 1)
        return Usage("show takes one plan file, not '" + args[1] + "'");
    // show takes no options, so anything starting with '-' is refused.
    if (!args[0].empty() && args[0][0] == '-')
        return Usage("unknown option '" + args[0] + "'");

    Plan plan = NewPlan();
    if (int failed = OpenFor(args[0], plan))
        return failed;
    const PlanSettings& s = plan.settings;
    // The program's current symbol is used for the pledge and totals.
    const char currency = CurrencySymbol();

    Field("Plan", TrimBlanks(PlanName(plan.fileName)));
    Field("Start month", MonthText(s.startMonth));
    Field("Start year", std::to_string(s.startYear));
    Field("Strategy", StrategyText(s.strategy));
    Field("Pledge money", std::string(1, currency) + FormatAmount(s.pledge));
    Field("Repayment plan", RepaymentText(s.repaymentPlan));
    static const char* const kClientLabels[7] = {
        "Title", "First name", "Middle initial", "Last name", "Line 2", "Line 3", "Line 4"};
    // Seven client texts are shown, labelled in the order of kClientLabels.
    for (std::size_t i = 0; i < 7; ++i) Field(kClientLabels[i], plan.client.texts[i]);

    std::cout << "\n"
              << Cell(" #", 3) << "  " << Cell("Creditor", 12) << "  " << Cell("Kind", 13) << "  "
              << Cell("APR", 7, true) << "  " << Cell("Balance", 14, true) << "  "
              << Cell("Payment", 14, true) << "  " << Cell("Minimum", 14, true) << "\n";
    for (int i = 0; i < plan.list.count; ++i) {
        const CreditorEntry& e = plan.list.entries[static_cast<std::size_t>(i)];
        std::cout << Cell(std::to_string(i + 1), 3, true) << "  " << Cell(e.name, 12) << "  "
                  << Cell(CreditorKindText(e.kind), 13) << "  "
                  << Cell(TwoDecimalText(e.apr), 7, true) << "  "
                  << Cell(GridText(e.balance), 14, true) << "  "
                  << Cell(GridText(e.payment), 14, true) << "  "
                  << Cell(GridText(e.minPayment), 14, true) << "\n";
    }
    const PlanTotalsResult totals = PlanTotals(plan.list);
    std::cout << "\n";
    Field("Count", TotalCountText(totals));
    Field("Total balance", TotalAmountText(totals.totalBalance, currency));
    Field("Total payment", TotalAmountText(totals.totalPayment, currency));
    return 0;
}

int CmdSort(const Args& input) {
    Args args = input;
    std::string out;
    std::string strategyText;
    bool missing = false;
    // Both options come out before the leftover check. Unlike TakePlanPath, a lone "-" is refused
    // here too.
    const bool haveOut = TakeOption(args, "-o", out, missing);
    if (missing)
        return Usage("-o needs a file name");
    const bool haveStrategy = TakeOption(args, "--strategy", strategyText, missing);
    if (missing)
        return Usage("--strategy needs a number from 0 to 6");
    for (const auto& a : args) {
        if (!a.empty() && a[0] == '-')
            return Usage("unknown option '" + a + "'");
    }
    if (args.empty())
        return Usage("sort needs a plan file");
    if (args.size() > 1)
        return Usage("sort takes one plan file, not '" + args[1] + "'");
    if (!haveOut || out.empty())
        return Usage("sort needs -o OUT.KPF");
    long long code = 0;
    // Checked only when given. Without --strategy, the plan's saved strategy decides the order.
    if (haveStrategy && (!ReadInt(strategyText, code) || code < 0 || code > 6)) {
        return Usage("--strategy must be a number from 0 to 6, not '" + strategyText + "'");
    }

    Plan plan = NewPlan();
    if (int failed = OpenFor(args[0], plan))
        return failed;
    if (haveStrategy)
        plan.settings.strategy = static_cast<std::uint8_t>(code);
    SortByStrategy(plan);
    // The sorted plan, with any new strategy, is saved to the -o file. The input is rewritten only
    // if -o names it.
    Status saved = SavePlan(plan, out);
    if (!saved)
        return Fail(saved.message());
    // An empty strategy name is reported as the order being kept.
    const std::string name = StrategyName(plan.settings.strategy);
    std::cout << "Sorted " << plan.list.count << (plan.list.count == 1 ? " debt" : " debts")
              << " by " << (name.empty() ? "no strategy (order kept)" : name) << " into " << out
              << "\n";
    return 0;
}

}  // namespace ketro::cli
