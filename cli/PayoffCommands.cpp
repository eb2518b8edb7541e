// ketro run, ketro data, ketro target: the debt reduction window's figures, its report data
// files and its pledge search, without a window.

#include <filesystem>
#include <iostream>
#include <string>

#include "Commands.h"
#include "CreateData.h"
#include "Datelib.h"
#include "FileIo.h"
#include "KglobalsPro.h"
#include "PayoffRun.h"
#include "PlanFile.h"
#include "PledgeStuff.h"
#include "Real48.h"
#include "SortStuff.h"
#include "Strstuff.h"
#include "Win1252.h"

namespace ketro::cli {

namespace {

namespace fs = std::filesystem;

// A search with no whole answer runs until the user aborts it in the window; here it stops
// after this many runs (a search that succeeds needs well under a hundred).
constexpr int kSearchRunLimit = 2000;

// The plan as the debt reduction window receives it, with its runs.
struct Session {
    // Loaded by OpenPlan and then reordered in place by SortByStrategy, so every later run and
    // printout reads the sorted list.
    Plan plan;
    DebtSummary summary;
    // The run without pledge money, filled by OpenSession. RunAccelerated takes it as its baseline
    // and PrintNormal prints it.
    PayoffRun normal;
};

// Opens and sorts the plan; returns 0 or the exit status of the failure.
int OpenSession(const std::string& path, Session& s) {
    if (Status st = OpenPlan(s.plan, path); !st)
        return Fail(Win1252ToUtf8(st.message()));
    // Sorting comes before the checks and the normal run, so each run walks the debts in the
    // plan's strategy order.
    SortByStrategy(s.plan);
    if (s.plan.list.count == 0)
        return Fail("the plan \"" + path + "\" has no debts");
    // When the balances sum to zero or less, there is nothing to pay off and no run is made. The
    // negated comparison also catches a NaN sum.
    double balance = 0;
    for (int i = 0; i < s.plan.list.count; ++i) balance += s.plan.list.entries[i].balance;
    if (!(balance > 0))
        return Fail("the plan \"" + path + "\" has no balance to pay off");
    s.normal = RunNormal(s.plan.list, s.plan.settings);
    return 0;
}

// The one plan argument after the options were taken out.
int TakePlanPath(const Args& rest, std::string& path) {
    // Called after every TakeOption, so rest should hold only the plan path.
    if (rest.empty())
        return Usage("missing PLAN.KPF");
    // Leftover text starting with '-' and longer than one character is an unknown option, because
    // the known ones are already gone. A lone "-" passes as a path.
    for (const std::string& a : rest) {
        if (a.size() > 1 && a[0] == '-')
            return Usage("unknown option '" + a + "'");
    }
    if (rest.size() > 1)
        return Usage("unexpected argument '" + rest[1] + "'");
    path = rest[0];
    return 0;
}

// --pledge P, read by the pledge box's own rule (whole units; no confirmation here).
int ParsePledge(const std::string& text, double& pledge) {
    // ReadPledgeEntry applies the pledge box's rules with '$' as the symbol. Any kind other than
    // Accepted becomes a usage error carrying the box's own message, converted to UTF-8.
    const PledgeEntry entry = ReadPledgeEntry(text, '$');
    if (entry.kind != PledgeEntry::Kind::Accepted) {
        return Usage("--pledge: " + Win1252ToUtf8(entry.message));
    }
    pledge = entry.amount;
    return 0;
}

// Formats in Windows-1252, as the program's text is held, then converts for the terminal.
std::string Money(std::int64_t v, char currency = '$') {
    return Win1252ToUtf8(FormatWholeCurrency(v, currency));
}

void PrintRow(const std::string& label, const std::string& value) {
    std::string padded = "  " + label + ":";
    // Two blanks, the label and a colon are padded to 20 columns, e.g. "  Balance:" gains 10
    // blanks. A longer label is left as it is.
    if (padded.size() < 20)
        padded.resize(20, ' ');
    std::cout << padded << value << "\n";
}

// The summary is passed in because it depends on the pledge in use. The start month, plan and
// strategy come from the session's settings.
void PrintSummary(const Session& s, const DebtSummary& summary) {
    const PlanSettings& st = s.plan.settings;
    std::cout << "Complete Debt Summary\n";
    PrintRow("No. of Debts", std::to_string(summary.debtCount));
    PrintRow("Start Month", MonthAbbreviation(st.startMonth) + "  " + std::to_string(st.startYear));
    PrintRow("Plan", RepaymentPlanName(st.repaymentPlan));
    PrintRow("Strategy", StrategyShortName(st.strategy));
    PrintRow("Balance", Money(summary.totalBalance));
    PrintRow("Payments", Money(summary.totalPayments));
    PrintRow("Pledge Money", Money(summary.pledgeWhole));
    PrintRow("Pmts + Pledge", Money(summary.paymentsPlusPledge));
}

void PrintNormal(const Session& s) {
    const PayoffRun& n = s.normal;
    std::cout << "\nNormal Payoff Method\n";
    PrintRow("Debt Free Date", MonthLabel(s.plan.settings, n.monthsRequired));
    PrintRow("Months Required", FormatWhole(n.monthsRequired));
    // 43 months prints as "3 Yr 7 Mo".
    PrintRow("Time Required", std::to_string(n.monthsRequired / 12) + " Yr " +
                                  std::to_string(n.monthsRequired % 12) + " Mo");
    PrintRow("Total Interest", Money(n.totalInterest));
    PrintRow("Total Money", Money(n.totalPaid));
    if (!n.paidOff)
        std::cout << "  " << NotPaidOffText() << "\n";
}

void PrintAccelerated(const Session& s, const AcceleratedResult& a) {
    const Comparison& c = a.comparison;
    std::cout << "\nAccelerated Payoff Method\n";
    PrintRow("Debt Free Date", MonthLabel(s.plan.settings, a.run.monthsRequired));
    PrintRow("Months Required", FormatWhole(a.run.monthsRequired));
    PrintRow("Total Interest", Money(a.run.totalInterest));
    PrintRow("Total Money", Money(a.run.totalPaid));
    PrintRow("Money Saved *", Money(c.moneySaved));
    PrintRow("Time Saved *",
             std::to_string(c.yearsSaved) + " Yr " + std::to_string(c.monthsSaved) + " Mo");
    if (!a.run.paidOff)
        std::cout << "  " << NotPaidOffText() << "\n";
    std::cout << "\nTime saved:        \"" << TimeSavedShort(c.yearsSaved, c.monthsSaved)
              << "\", \"" << TimeSavedLong(c.yearsSaved, c.monthsSaved) << "\"\n";
    std::cout << "Saving per month:  " << Money(c.savingPerMonth) << "\n";
    std::cout << "Saving per year:   " << Money(c.savingPerYear) << "\n";
}

// Totals the sorted list with the given pledge. Each command decides whether that is the option's
// pledge or the plan's saved one.
DebtSummary SummaryWithPledge(const Session& s, double pledge) {
    return ComputeDebtSummary(s.plan.list, pledge);
}

// The pound sign is accepted in two byte forms. Any other text leaves currency unchanged and
// returns false.
bool ReadCurrency(const std::string& text, char& currency) {
    if (text == "$")
        currency = kDollar;
    else if (text == "\xC2\xA3" || text == "\xA3")
        currency = kPound;
    else if (text == "R")
        currency = kRand;
    else
        return false;
    return true;
}

}  // namespace

// The option and the path are checked and the pledge parsed before the plan is opened, so a bad
// --pledge exits with 2 without reading the file.
int CmdRun(const Args& input) {
    Args args = input;
    Session s;
    bool missing = false;
    std::string pledgeText;
    const bool pledgeGiven = TakeOption(args, "--pledge", pledgeText, missing);
    if (missing)
        return Usage("--pledge needs an amount");
    std::string path;
    if (int rc = TakePlanPath(args, path))
        return rc;
    double pledgeArg = 0;
    if (pledgeGiven) {
        if (int rc = ParsePledge(pledgeText, pledgeArg))
            return rc;
    }
    if (int rc = OpenSession(path, s))
        return rc;
    // Without --pledge, the pledge saved in the plan is used for both the summary and the
    // accelerated run.
    const double pledge = pledgeGiven ? pledgeArg : s.plan.settings.pledge;
    const DebtSummary summary = SummaryWithPledge(s, pledge);
    const AcceleratedResult accel =
        RunAccelerated(s.plan.list, s.plan.settings, pledge, s.normal, summary);
    PrintSummary(s, summary);
    PrintNormal(s);
    PrintAccelerated(s, accel);
    return 0;
}

// All options are taken out and validated before the plan is opened, so usage errors never depend
// on the file. The defaults are the dollar and a 7.9 percent rate.
int CmdData(const Args& input) {
    Args args = input;
    std::string outText, pledgeText, currencyText, rateText;
    bool missing = false;
    const bool outGiven = TakeOption(args, "--out", outText, missing);
    if (missing)
        return Usage("--out needs a folder");
    const bool pledgeGiven = TakeOption(args, "--pledge", pledgeText, missing);
    if (missing)
        return Usage("--pledge needs an amount");
    const bool currencyGiven = TakeOption(args, "--currency", currencyText, missing);
    if (missing)
        return Usage("--currency needs '$', '\xC2\xA3' or 'R'");
    const bool rateGiven = TakeOption(args, "--rate", rateText, missing);
    if (missing)
        return Usage("--rate needs a rate in percent");
    std::string path;
    if (int rc = TakePlanPath(args, path))
        return rc;
    // Checked after the path, so a missing plan path is reported first.
    if (!outGiven)
        return Usage("data needs --out DIR");

    char currency = kDollar;
    if (currencyGiven && !ReadCurrency(currencyText, currency)) {
        return Usage("--currency must be '$', '\xC2\xA3' or 'R'");
    }
    // The wealth rate as the preferences hold it: two decimals in a 6-byte real.
    double rate = 7.9;
    if (rateGiven) {
        // Example: 12.345 passes the range and is then kept to two decimals. 0 or 100 fails with
        // status 2.
        if (!ReadDouble(rateText, rate) || rate < 0.01 || rate > 99.99) {
            return Usage("--rate must be a rate in percent from 0.01 to 99.99");
        }
        rate = RoundToCents(rate);
    }
    // The default 7.9 goes through the same 6-byte round trip as a given rate, so every rate
    // carries the stored precision.
    rate = Real48ToDouble(DoubleToReal48(rate));
    double pledgeArg = 0;
    if (pledgeGiven) {
        if (int rc = ParsePledge(pledgeText, pledgeArg))
            return rc;
    }

    Session s;
    if (int rc = OpenSession(path, s))
        return rc;
    const double pledge = pledgeGiven ? pledgeArg : s.plan.settings.pledge;

    PayoffResults results;
    results.pledge = pledge;
    results.summary = SummaryWithPledge(s, pledge);
    results.normal = s.normal;
    // The results are filled into results.accelerated in place.
    RunAccelerated(s.plan.list, s.plan.settings, pledge, s.normal, results.summary, true, {},
                   results.accelerated);
    // When the accelerated run leaves debt unpaid, nothing is written and the output folder is not
    // even created.
    if (!results.accelerated.run.paidOff) {
        return Fail(NotPaidOffText() + " No report data written.");
    }

    const fs::path dir = outText;
    std::error_code ec;
    fs::create_directories(dir, ec);
    // is_directory is checked as well, so the command fails unless a folder exists at the path
    // afterwards.
    if (ec || !fs::is_directory(dir)) {
        return Fail("cannot create the folder \"" + outText + "\"" +
                    (ec ? ": " + ec.message() : std::string()));
    }
    const ClientInfo& client = s.plan.client;
    // The client file comes first. Each later writer runs only while st reports success, so the
    // first failure skips the rest and its message is the one printed.
    Status st = WriteTextLines(dir / kClientFileName, {ClientNameLine(client), client.texts[kLine2],
                                                       client.texts[kLine3], client.texts[kLine4]});
    if (st)
        st = WriteSummaryFilesIn(dir, s.plan.list, s.plan.settings, results, currency);
    if (st)
        st = WriteMonthlyFilesIn(dir, s.plan.list, s.plan.settings, results.accelerated.run);
    if (st)
        st = WriteWealthFilesIn(dir, client, results, currency, rate);
    if (!st)
        return Fail(Win1252ToUtf8(st.message()));
    // An unpaid normal run does not stop the command. It gets a note on stderr after the files are
    // written, and the status stays 0.
    if (!s.normal.paidOff)
        std::cerr << "ketro: note: normal run: " << NotPaidOffText() << "\n";
    std::cout << "Wrote client.dat, the summary files, the 27 monthly files, wealth.dat and "
                 "taglist.dat into "
              << outText << "\n";
    return 0;
}

// Searches for a whole pledge that makes the accelerated run finish in exactly the given number of
// months.
int CmdTarget(const Args& input) {
    Args args = input;
    std::string monthsText;
    bool missing = false;
    const bool monthsGiven = TakeOption(args, "--months", monthsText, missing);
    if (missing)
        return Usage("--months needs a number of months");
    std::string path;
    if (int rc = TakePlanPath(args, path))
        return rc;
    if (!monthsGiven)
        return Usage("target needs --months N");
    long long months = 0;
    // The value stays a long long until the range check, so the int cast below only sees values
    // inside the range.
    if (!ReadInt(monthsText, months))
        return Usage("--months must be a whole number");

    Session s;
    if (int rc = OpenSession(path, s))
        return rc;
    const DebtSummary summary = SummaryWithPledge(s, s.plan.settings.pledge);
    AcceleratedResult result;
    // A run with zero pledge sets the allowed month range. The same result is then handed to the
    // search and printed on success.
    RunAccelerated(s.plan.list, s.plan.settings, 0, s.normal, summary, true, {}, result);
    // The range is printed before it is checked, so the user sees the valid span even when
    // --months falls outside it.
    const TargetMonthsRange range = TargetMonthsFor(result.run.monthsRequired);
    std::cout << "Months from now: " << range.minimum << " to " << range.maximum
              << " (the month counter starts at " << range.start << ", "
              << MonthLabel(s.plan.settings, range.start) << ")\n";
    if (months < range.minimum || months > range.maximum) {
        return Fail("--months must be from " + std::to_string(range.minimum) + " to " +
                    std::to_string(range.maximum) + " for this plan");
    }
    const int target = static_cast<int>(months);
    // The search stops after kSearchRunLimit runs. Any kind other than Found is reported with the
    // number of runs made.
    const PledgeSearchResult found = FindPledgeForMonths(
        s.plan.list, s.plan.settings, target, s.normal, summary, result, {}, kSearchRunLimit);
    if (found.kind != PledgeSearchResult::Kind::Found) {
        return Fail("no whole pledge pays the plan off in exactly " + std::to_string(target) +
                    (target == 1 ? " month" : " months") + " (by " +
                    MonthLabel(s.plan.settings, target) + "); the search stopped after " +
                    FormatWhole(found.runs) + " runs");
    }
    // The pledge is cut to a whole amount. With 150 and total payments of 1200, Pmts + Pledge
    // shows 1350.
    const auto pledge = static_cast<std::int64_t>(found.pledge);
    std::cout << "Target: " << target << (target == 1 ? " month" : " months") << ", by "
              << MonthLabel(s.plan.settings, target) << "\n";
    PrintRow("Pledge Money", Money(pledge));
    PrintRow("Pmts + Pledge", Money(pledge + summary.totalPayments));
    PrintAccelerated(s, result);
    std::cout << "Runs: " << found.runs << "\n";
    return 0;
}

}  // namespace ketro::cli
