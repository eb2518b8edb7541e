#pragma once
// The payoff runs: the normal run (each debt paid on its own, a card's payment following its
// balance) and the accelerated run (payments kept constant, pledge money added, freed money
// rolled over to the first debt in list order that still owes). Pure computations on the
// plan's list and settings; the debt reduction window only observes them.
//
// Money is in currency units. Formulas are evaluated in long double and stored as double, so
// the month counts agree with the figures users have always seen, to the cent.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Plan.h"

namespace ketro {

// A run stops after this many months and reports that the plan is not paid off. A plan from
// a file may carry payments that never exceed the interest (or that stall on the rounding of
// a card's payment), and such a run would never end. 1,200 months is a hundred years: no
// borrower repays over a longer time, every plan that ends in a lifetime fits well inside,
// and the accelerated run's month records stay small (1,200 x 240 bytes).
constexpr std::int32_t kPayoffMonthLimit = 1200;

// The debt summary panel's figures (whole units).
struct DebtSummary {
    std::int32_t debtCount = 0;
    std::int64_t totalBalance = 0;        // Round(sum of the balances)
    std::int64_t totalPayments = 0;       // sum of Round(payment)
    std::int64_t pledgeWhole = 0;         // Round(pledge)
    std::int64_t paymentsPlusPledge = 0;  // totalPayments + pledgeWhole
};

// One month of the accelerated run, whole units; index = position in the list, entries
// beyond the number of debts are 0.
struct MonthRecord {
    std::array<std::int32_t, kMaxEntries> payments{};
    std::array<std::int32_t, kMaxEntries> balances{};
};

// The result of one run. Totals are held in 64 bits so that no plan, however large, wraps
// around; the data files decide how they write values beyond 32 bits.
struct PayoffRun {
    std::int32_t monthsRequired = 0;
    std::int64_t totalInterest = 0;  // whole units
    std::int64_t totalPaid = 0;      // whole units
    // Normal run only: each debt's interest, the sum of its cent-rounded monthly interest.
    std::array<double, kMaxEntries> debtInterest{};
    // Accelerated run only: one record per month, month 1 first.
    std::vector<MonthRecord> monthRecords;
    // False when the month limit ended the run before every debt was paid.
    bool paidOff = true;
};

// How the accelerated run compares with the normal run.
struct Comparison {
    std::int64_t moneySaved = 0;      // normal totalPaid - accelerated totalPaid
    std::int32_t yearsSaved = 0;      // month difference / 12, truncated toward zero
    std::int32_t monthsSaved = 0;     // its remainder (sign of the difference)
    std::int64_t savingPerMonth = 0;  // moneySaved / accelerated months, truncated; 0 when
                                      // the accelerated run has no month
    std::int64_t savingPerYear = 0;   // savingPerMonth * 12
};

struct AcceleratedResult {
    PayoffRun run;
    Comparison comparison;
};

// Running figures shown while a run is under way. Normal run: the largest month count so
// far, with the interest and money paid so far; accelerated run: the month just simulated,
// the sum of its rounded monthly interest and the money paid so far.
struct RunningFigures {
    std::int32_t months = 0;
    std::int64_t interest = 0;
    std::int64_t paid = 0;
};
// Called after the first month of each debt and every 36th month of that debt (normal run),
// and after every 7th month (accelerated run). An empty function observes nothing.
using PayoffObserver = std::function<void(const RunningFigures&)>;

// APR in percent to the monthly rate, rounded to seven decimals.
double MonthlyRate(double apr);

DebtSummary ComputeDebtSummary(const CreditorList& list, double pledge);
inline DebtSummary ComputeDebtSummary(const CreditorList& list, const PlanSettings& settings) {
    return ComputeDebtSummary(list, settings.pledge);
}

// One month of one debt in the normal run.
struct NormalMonth {
    double payment = 0;
    double interest = 0;  // cent-rounded
    double balance = 0;   // after the payment
};
// One debt's normal run month by month, exactly as RunNormal runs it (up to the month limit).
std::vector<NormalMonth> NormalSchedule(const CreditorEntry& entry);

PayoffRun RunNormal(const CreditorList& list, const PlanSettings& settings,
                    const PayoffObserver& observer = {});

// Runs the accelerated plan with `pledge` (the plan's own pledge is not read). `result` is
// overwritten; its month record storage is reused, so repeated runs allocate nothing once it
// has grown. A silent run calls no observer.
void RunAccelerated(const CreditorList& list, const PlanSettings& settings, double pledge,
                    const PayoffRun& normal, const DebtSummary& summary, bool silent,
                    const PayoffObserver& observer, AcceleratedResult& result);
AcceleratedResult RunAccelerated(const CreditorList& list, const PlanSettings& settings,
                                 double pledge, const PayoffRun& normal, const DebtSummary& summary,
                                 bool silent = true, const PayoffObserver& observer = {});

Comparison Compare(const PayoffRun& normal, const PayoffRun& accelerated);

// After the window reorders its list (a strategy change), moves each debt's normal-run
// interest with its debt; the run's totals stay as computed. Entries move whole and equal
// entries have equal interest, so matching by value is exact.
void ReorderDebtInterest(const CreditorList& before, const CreditorList& after, PayoffRun& normal);

// The calendar month of plan month n (month 1 is the start month): "Jan  2001".
std::string MonthLabel(int startMonth, int startYear, int n);
inline std::string MonthLabel(const PlanSettings& settings, int n) {
    return MonthLabel(settings.startMonth, settings.startYear, n);
}

// The text the window and the command-line tool show for a run the month limit ended.
std::string NotPaidOffText();

}  // namespace ketro
