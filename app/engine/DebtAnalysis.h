#pragma once
// Debt analysis: one debt of the plan paid off month by month under four payment plans
// (Statement Payment, Statement Payment Plus, Constant Payment, Constant Payment Plus),
// the alternatives measured against Statement Payment. Money is in currency units (doubles),
// rates in percent a year. Nothing here changes the plan. Texts are Windows-1252 bytes.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Plan.h"
#include "Status.h"

namespace ketro {

// AnalysisPlan, in the order of the window's panels, the chart's bars and analysis.sum.
enum class AnalysisPlan { SP = 0, SPP = 1, CP = 2, CPP = 3 };
constexpr std::array<AnalysisPlan, 4> kAnalysisPlans = {AnalysisPlan::SP, AnalysisPlan::SPP,
                                                        AnalysisPlan::CP, AnalysisPlan::CPP};
constexpr int kDefaultPlusAmount = 5;
constexpr int kMaxPlusAmount = 9999;
// A run that has not paid the debt off after this many months is stopped. Debts accepted by
// the creditor entry dialog end far sooner (about 1.5 million months at the very worst).
constexpr int kMaxAnalysisMonths = 12'000'000;
constexpr const char* kAnalysisSumFileName = "analysis.sum";

// "SP", "SPP", "CP", "CPP" (the chart's bar labels).
const char* PlanCode(AnalysisPlan plan);
// The panel title in the window: "Statement Payment", "Statement Pmt Plus " + plus text, ...
std::string PlanTitle(AnalysisPlan plan, const std::string& plusAmountText);
// The heading in analysis.sum: "Statement Payment", "Statement Payment Plus " + plus text, ...
std::string PlanFileTitle(AnalysisPlan plan, const std::string& plusAmountText);
// The plus amount as shown on its button: currency + grouped amount ("$5", "$1,000").
std::string PlusAmountText(int plusAmount, char currency);

enum class PlanState {
    Cleared,    // never run for this debt, or cleared since: every text empty, chart value 0
    Running,    // only while publishing partial figures
    Completed,  // paid off
    Stopped,    // the debt can never be paid off this way; `message` says why
};

struct PlanResult {
    PlanState state = PlanState::Cleared;
    int months = 0;             // payments made
    double totalInterest = 0;   // interest charged over all months
    double totalPaid = 0;       // all payments ("Money Paid")
    double averagePayment = 0;  // SP only: total paid / months, truncated to cents
    int progress = 0;           // 0..100: principal repaid against the starting balance
    // Savings against SP (SPP, CP, CPP only). Known when both this plan and SP were paid off.
    bool savingsKnown = false;
    int yearsSaved = 0;
    int monthsSaved = 0;
    double moneySaved = 0;
    std::string message;  // Stopped only
};

// What a run publishes for its window: Progress after month 1 (gauge only), Figures after
// every 12th month (gauge and the four running figures), Final once at the end (100, or the
// progress reached when the run was stopped, and every figure).
enum class Publication { Progress, Figures, Final };
using AnalysisObserver =
    std::function<void(Publication kind, int gauge, const PlanResult& partial)>;

// Runs one plan for `debt`. `plusAmount` (0..9999) is used by SPP and CPP; `sp` is the SP
// result of the same debt, read by SPP, CP and CPP for their savings (ignored for SP).
// Before any publication the gauge value is capped at 99.
// A debt with no balance, figures that are not numbers, or payments that never bring the
// balance down end as Stopped with a message instead of running forever.
PlanResult CalculatePlan(AnalysisPlan plan, const CreditorEntry& debt, int plusAmount,
                         const PlanResult& sp, const AnalysisObserver& observer = nullptr);

// The header of the debt panel.
struct DebtHeaderTextSet {
    std::string name;
    std::string apr;      // "18.00%"
    std::string balance;  // currency + grouped whole units, e.g. "$4,321"
    std::string payment;
    std::string minPayment;
    std::string paymentPercent;  // "1.99%"
};
DebtHeaderTextSet DebtHeaderTexts(const CreditorEntry& debt, char currency);

// The figures of one plan panel. Empty texts for a cleared or stopped plan; the savings
// texts are empty until the savings are known (they are not shown for SP at all).
struct PlanTextSet {
    std::string totalPayments;  // SP: plain digits ("1234"); the others grouped ("1,234")
    std::string interestPaid;   // currency + grouped nearest whole
    std::string moneyPaid;
    std::string averagePayment;  // SP only
    std::string moneySaved;      // SPP, CP, CPP only
    std::string yearsSaved;
    std::string monthsSaved;
};
PlanTextSet PlanTexts(AnalysisPlan plan, const PlanResult& result, char currency);

enum class ChartView { LengthInMonths, InterestCost };
const char* ChartTitle(ChartView view);  // "Length in Months", "Interest Cost"
// One value per plan in the order SP, SPP, CP, CPP: months, or trunc(total interest);
// 0 for a plan that is cleared or stopped.
std::array<double, 4> ChartValues(const std::array<PlanResult, 4>& results, ChartView view);

// The 30 lines of analysis.sum from the texts on screen.
std::vector<std::string> AnalysisSumLines(const DebtHeaderTextSet& header,
                                          const std::array<PlanTextSet, 4>& plans,
                                          const std::string& plusAmountText);
// Writes analysis.sum into DataDirectory(programFolder), creating the folder first.
Status WriteAnalysisSum(const std::filesystem::path& programFolder,
                        const std::vector<std::string>& lines);
// Writes analysis.sum into `directory` (created when missing).
Status WriteAnalysisSumTo(const std::filesystem::path& directory,
                          const std::vector<std::string>& lines);

}  // namespace ketro
