#include "PayoffRun.h"

#include <cmath>
#include <limits>

#include "Datelib.h"
#include "Strstuff.h"

namespace ketro {

namespace {

using Ld = long double;

// A whole-unit double to a 64-bit integer; values beyond the range (only from absurd file
// data) are held at the ends of the range instead of overflowing.
std::int64_t ToInt64(double whole) {
    constexpr double kLimit = 9.2e18;
    if (std::isnan(whole))
        return 0;
    if (whole >= kLimit)
        return std::numeric_limits<std::int64_t>::max();
    if (whole <= -kLimit)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(whole);
}

std::int32_t ToInt32(double whole) {
    if (std::isnan(whole))
        return 0;
    if (whole >= 2147483647.0)
        return std::numeric_limits<std::int32_t>::max();
    if (whole <= -2147483648.0)
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(whole);
}

// The runs' roundings, Round and CentRound of Strstuff, evaluated with std::rint. In the
// default rounding mode (the program never changes it) rint and nearbyint give the same
// value, ties to even; nearbyint also saves and restores the floating-point environment,
// which costs about 100 ns a call and made those calls nine tenths of a run's time. The
// pledge search reruns the accelerated run dozens of times while the user waits.
inline double RunRound(long double x) {
    return static_cast<double>(std::rint(x));
}
inline double RunCentRound(long double x) {
    return static_cast<double>(std::rint(x * 100.0L) / 100.0L);
}
inline double RunRound(double x) {
    return std::rint(x);
}

int DebtCount(const CreditorList& list) {
    if (list.count < 0)
        return 0;
    return list.count > kMaxEntries ? kMaxEntries : list.count;
}

// Floor division and modulo, so that a month before month 1 still gets a label.
int FloorDiv(int a, int b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}
int FloorMod(int a, int b) {
    return a - FloorDiv(a, b) * b;
}

}  // namespace

double MonthlyRate(double apr) {
    return static_cast<double>(static_cast<Ld>(RunRound(static_cast<Ld>(apr) / 12 * 100000)) /
                               10000000);
}

DebtSummary ComputeDebtSummary(const CreditorList& list, double pledge) {
    DebtSummary s;
    const int n = DebtCount(list);
    s.debtCount = n;
    double balance = 0;
    for (int i = 0; i < n; ++i) {
        balance = static_cast<double>(static_cast<Ld>(balance) + list.entries[i].balance);
        s.totalPayments += ToInt64(Round(list.entries[i].payment));
    }
    s.totalBalance = ToInt64(Round(balance));
    s.pledgeWhole = ToInt64(Round(pledge));
    s.paymentsPlusPledge = s.totalPayments + s.pledgeWhole;
    return s;
}

namespace {

// One debt of the normal run, a month at a time.
class NormalDebt {
public:
    explicit NormalDebt(const CreditorEntry& e)
        : p_(e.payment),
          q_(e.minPayment),
          k_(e.paymentRatio),
          r_(MonthlyRate(e.apr)),
          b_(e.balance) {}

    // Simulates the next month; afterwards Done() says whether the debt is finished.
    NormalMonth Step() {
        double pay = p_;
        if (m_ > 0) {
            // A loan keeps its payment; a card's payment follows the balance.
            if (p_ != q_)
                pay = RunRound(static_cast<Ld>(b_) * k_);
            if (pay < q_)
                pay = q_;
        }
        const double i = RunCentRound(static_cast<Ld>(b_) * r_);
        b_ = static_cast<double>(static_cast<Ld>(b_) + i);
        if (!(pay < b_))
            pay = b_;
        b_ = static_cast<double>(static_cast<Ld>(b_) - pay);
        interestSum_ = static_cast<double>(static_cast<Ld>(interestSum_) + i);
        paidSum_ = static_cast<double>(static_cast<Ld>(paidSum_) + pay);
        ++m_;
        return {pay, i, b_};
    }
    bool Done() const { return !(b_ > 0) || m_ >= kPayoffMonthLimit; }
    bool PaidOff() const { return !(b_ > 0); }
    std::int32_t Months() const { return m_; }
    double InterestSum() const { return interestSum_; }
    double PaidSum() const { return paidSum_; }

private:
    double p_, q_, k_, r_, b_;
    double interestSum_ = 0;
    double paidSum_ = 0;
    std::int32_t m_ = 0;
};

}  // namespace

std::vector<NormalMonth> NormalSchedule(const CreditorEntry& entry) {
    std::vector<NormalMonth> months;
    NormalDebt debt(entry);
    do {
        months.push_back(debt.Step());
    } while (!debt.Done());
    return months;
}

PayoffRun RunNormal(const CreditorList& list, const PlanSettings&, const PayoffObserver& observer) {
    PayoffRun run;
    const int n = DebtCount(list);
    const bool observed = static_cast<bool>(observer);
    double interestTotal = 0;  // exact sums of the debts finished so far
    double paidTotal = 0;
    std::int32_t largest = 0;
    for (int d = 0; d < n; ++d) {
        NormalDebt debt(list.entries[d]);
        // Running display: rounded monthly figures on top of the finished debts' exact sums.
        std::int64_t runInterest = ToInt64(Round(interestTotal));
        std::int64_t runPaid = ToInt64(Round(paidTotal));
        do {
            const NormalMonth month = debt.Step();
            if (observed) {
                runInterest += ToInt64(RunRound(month.interest));
                runPaid += ToInt64(RunRound(month.payment));
                const std::int32_t m = debt.Months();
                if (m == 1 || m % 36 == 0) {
                    observer({m > largest ? m : largest, runInterest, runPaid});
                }
            }
        } while (!debt.Done());
        if (!debt.PaidOff())
            run.paidOff = false;
        if (debt.Months() > largest)
            largest = debt.Months();
        run.debtInterest[d] = debt.InterestSum();
        interestTotal = static_cast<double>(static_cast<Ld>(interestTotal) + debt.InterestSum());
        paidTotal = static_cast<double>(static_cast<Ld>(paidTotal) + debt.PaidSum());
    }
    run.monthsRequired = largest;
    run.totalInterest = ToInt64(Round(interestTotal));
    run.totalPaid = ToInt64(Round(paidTotal));
    return run;
}

void RunAccelerated(const CreditorList& list, const PlanSettings& settings, double pledge,
                    const PayoffRun& normal, const DebtSummary& summary, bool silent,
                    const PayoffObserver& observer, AcceleratedResult& result) {
    const int n = DebtCount(list);
    const bool observed = !silent && static_cast<bool>(observer);
    const bool deferred = settings.repaymentPlan == kDeferred;

    PayoffRun& run = result.run;
    run.monthsRequired = 0;
    run.totalInterest = 0;
    run.totalPaid = 0;
    run.debtInterest.fill(0);
    run.paidOff = true;
    run.monthRecords.clear();  // keeps its storage for the next run

    double rate[kMaxEntries];
    double own[kMaxEntries];  // P(i): the whole-unit payment each debt keeps
    double bal[kMaxEntries];  // B(i)
    double pay[kMaxEntries];  // A(i)
    double remaining = 0;
    for (int i = 0; i < n; ++i) {
        const CreditorEntry& e = list.entries[i];
        rate[i] = MonthlyRate(e.apr);
        own[i] = RunRound(e.payment);
        bal[i] = e.balance;
        remaining = static_cast<double>(static_cast<Ld>(remaining) + bal[i]);
    }

    std::int32_t m = 0;
    std::int64_t totalPaid = 0;
    std::int64_t interestSoFar = 0;
    while (remaining > 0) {
        if (m == kPayoffMonthLimit) {
            run.paidOff = false;
            break;
        }
        ++m;
        const double pledgeOfMonth = (m == 1 && deferred) ? 0.0 : pledge;
        double pool = 0;
        double opening[kMaxEntries];

        // First pass, to the cent: which debts their own payment finishes this month.
        for (int i = 0; i < n; ++i) {
            const double o = bal[i];
            opening[i] = o;
            if (o > 0) {
                const double t = RunCentRound(static_cast<Ld>(o) + static_cast<Ld>(o) * rate[i]);
                if (t > own[i]) {
                    pay[i] = own[i];
                } else {
                    pool = static_cast<double>(static_cast<Ld>(pool) + own[i] - t);
                    pay[i] = t;
                }
            } else {
                pay[i] = 0;
                pool = static_cast<double>(static_cast<Ld>(pool) + own[i]);
            }
        }
        pool = static_cast<double>(static_cast<Ld>(pool) + pledgeOfMonth);

        // Second pass, unrounded: the pool goes to the first debt that still owes.
        double monthInterest = 0;
        for (int i = 0; i < n; ++i) {
            const double o = opening[i];
            if (observed) {
                monthInterest = static_cast<double>(static_cast<Ld>(monthInterest) +
                                                    static_cast<Ld>(o) * rate[i]);
            }
            const double owed =
                static_cast<double>(static_cast<Ld>(o) + static_cast<Ld>(o) * rate[i]);
            if (owed > 0) {
                pool = static_cast<double>(static_cast<Ld>(pool) + pay[i]);
                pay[i] = pool;
                if (owed > pay[i]) {
                    pool = 0;
                    bal[i] = static_cast<double>(static_cast<Ld>(owed) - pay[i]);
                } else {
                    pay[i] = owed;
                    pool = static_cast<double>(static_cast<Ld>(pool) - owed);
                    bal[i] = 0;
                }
            } else {
                bal[i] = 0;
            }
        }

        MonthRecord& record = run.monthRecords.emplace_back();
        remaining = 0;
        for (int i = 0; i < n; ++i) {
            const std::int32_t paid = pay[i] == 0 ? 0 : ToInt32(RunRound(pay[i]));
            record.payments[i] = paid;
            record.balances[i] = bal[i] == 0 ? 0 : ToInt32(RunRound(bal[i]));
            totalPaid += paid;
            remaining = static_cast<double>(static_cast<Ld>(remaining) + bal[i]);
        }

        if (observed) {
            interestSoFar += ToInt64(RunRound(monthInterest));
            if (m % 7 == 0)
                observer({m, interestSoFar, totalPaid});
        }
    }

    run.monthsRequired = m;
    run.totalPaid = totalPaid;
    run.totalInterest = totalPaid - summary.totalBalance;
    result.comparison = Compare(normal, run);
}

AcceleratedResult RunAccelerated(const CreditorList& list, const PlanSettings& settings,
                                 double pledge, const PayoffRun& normal, const DebtSummary& summary,
                                 bool silent, const PayoffObserver& observer) {
    AcceleratedResult result;
    RunAccelerated(list, settings, pledge, normal, summary, silent, observer, result);
    return result;
}

Comparison Compare(const PayoffRun& normal, const PayoffRun& accelerated) {
    Comparison c;
    c.moneySaved = normal.totalPaid - accelerated.totalPaid;
    const std::int32_t monthsDiff = normal.monthsRequired - accelerated.monthsRequired;
    c.yearsSaved = monthsDiff / 12;   // C++ division truncates toward zero
    c.monthsSaved = monthsDiff % 12;  // and the remainder takes the dividend's sign
    // A plan with nothing to pay has no accelerated month; there is no saving per month.
    c.savingPerMonth =
        accelerated.monthsRequired > 0 ? c.moneySaved / accelerated.monthsRequired : 0;
    c.savingPerYear = c.savingPerMonth * 12;
    return c;
}

void ReorderDebtInterest(const CreditorList& before, const CreditorList& after, PayoffRun& normal) {
    const int n = DebtCount(before);
    const std::array<double, kMaxEntries> old = normal.debtInterest;
    std::array<bool, kMaxEntries> taken{};
    auto same = [](const CreditorEntry& a, const CreditorEntry& b) {
        return a.name == b.name && a.apr == b.apr && a.balance == b.balance &&
               a.payment == b.payment && a.minPayment == b.minPayment &&
               a.paymentRatio == b.paymentRatio && a.kind == b.kind;
    };
    for (int i = 0; i < DebtCount(after); ++i) {
        for (int j = 0; j < n; ++j) {
            if (!taken[j] && same(after.entries[i], before.entries[j])) {
                taken[j] = true;
                normal.debtInterest[i] = old[j];
                break;
            }
        }
    }
}

std::string MonthLabel(int startMonth, int startYear, int n) {
    const int a = startMonth + n - 1;
    const int rest = FloorMod(a, 12);
    const int year = startYear + FloorDiv(a, 12) - (rest == 0 ? 1 : 0);
    return MonthAbbreviation(rest == 0 ? 12 : rest) + "  " + std::to_string(year);
}

std::string NotPaidOffText() {
    return "The debts are not paid off within 1,200 months (100 years): the payments do not "
           "get ahead of the interest.";
}

}  // namespace ketro
