// The normal and accelerated payoff runs, the debt summary, the comparison figures and the
// month labels, checked against hand-worked figures.

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "PayoffRun.h"
#include "payoff_fixtures.h"

namespace ketro {
namespace {

using testing::Debt;
using testing::MakeList;
using testing::MakeSettings;

// --- Normal run, month by month ---------------------------------------------------------

struct ScheduleCase {
    const char* what;
    Debt debt;
    std::vector<NormalMonth> firstMonths;  // payment, interest, balance after payment
};

TEST(PayoffNormal, WorkedSchedules) {
    const std::vector<ScheduleCase> cases = {
        {"18% card, payment follows the balance",
         {"Card", 18, 2000, 60},
         {{60, 30.00, 1970.00}, {59, 29.55, 1940.55}, {58, 29.11, 1911.66}, {57, 28.67, 1883.33}}},
        {"12% loan keeps its payment",
         {"Loan", 12, 1000, 100, kLoanMortgage},
         {{100, 10.00, 910.00}, {100, 9.10, 819.10}, {100, 8.19, 727.29}, {100, 7.27, 634.56}}},
        // 9.375 % a year is exactly 1/128 a month, so these products are exact half cents;
        // the tie goes to the even cent.
        {"half cent 0.125 rounds down to even",
         {"Tie1", 9.375, 16, 100, kLoanMortgage},
         {{16.12, 0.12, 0}}},
        {"half cent 0.375 rounds up to even",
         {"Tie2", 9.375, 48, 100, kLoanMortgage},
         {{48.38, 0.38, 0}}},
    };
    // Each case is run as a one-entry list, so MakeList's minimum and ratio rules apply just as
    // they would in a real list.
    for (const ScheduleCase& c : cases) {
        const CreditorList list = MakeList({c.debt});
        const std::vector<NormalMonth> got = NormalSchedule(list.entries[0]);
        // ASSERT rather than EXPECT, because the loop below indexes got up to the number of
        // expected months; a failure here ends the whole test.
        ASSERT_GE(got.size(), c.firstMonths.size()) << c.what;
        for (std::size_t m = 0; m < c.firstMonths.size(); ++m) {
            const NormalMonth& want = c.firstMonths[m];
            // Payment and interest are cent-rounded values and must match to within floating-point
            // ulps; the balance is a running sum and gets an absolute tolerance instead.
            EXPECT_DOUBLE_EQ(got[m].payment, want.payment) << c.what << ", month " << m + 1;
            EXPECT_DOUBLE_EQ(got[m].interest, want.interest) << c.what << ", month " << m + 1;
            EXPECT_NEAR(got[m].balance, want.balance, 1e-9) << c.what << ", month " << m + 1;
        }
    }
}

// After ten payments the balance is 58.40; its 0.58 interest is added and the last payment is
// exactly 58.98, leaving 0 rather than a negative balance.
TEST(PayoffNormal, LoanEndsWithTheExactBalance) {
    // 1,000.00 at 12 %: ten payments of 100.00, then 58.98 (58.40 + 0.58 interest).
    const CreditorList list = MakeList({{"Loan", 12, 1000, 100, kLoanMortgage}});
    const auto months = NormalSchedule(list.entries[0]);
    ASSERT_EQ(months.size(), 11u);
    for (std::size_t m = 0; m + 1 < months.size(); ++m) EXPECT_EQ(months[m].payment, 100);
    EXPECT_NEAR(months.back().payment, 58.98, 1e-9);
    EXPECT_EQ(months.back().balance, 0);

    // RunNormal must agree with the per-debt schedule: months from its length, totals rounded to
    // whole units, and debtInterest kept unrounded.
    const PayoffRun run = RunNormal(list, MakeSettings(1, 2001));
    EXPECT_EQ(run.monthsRequired, 11);
    EXPECT_EQ(run.totalInterest, 59);  // Round(58.98)
    EXPECT_EQ(run.totalPaid, 1059);    // Round(1,058.98)
    EXPECT_NEAR(run.debtInterest[0], 58.98, 1e-9);
    EXPECT_TRUE(run.paidOff);
}

// MakeList gives every card a minimum of 15.00. The last month is left out of the loop because it
// only clears what is left and may be smaller.
TEST(PayoffNormal, CardPaymentNeverBelowMinimum) {
    const CreditorList list = MakeList({{"Card", 18, 2000, 60}});
    const auto months = NormalSchedule(list.entries[0]);
    ASSERT_GT(months.size(), 100u);
    for (std::size_t m = 0; m + 1 < months.size(); ++m) {
        EXPECT_GE(months[m].payment, 15.0) << "month " << m + 1;
    }
    // Near the end the card pays exactly the minimum.
    EXPECT_EQ(months[months.size() - 2].payment, 15.0);
}

// The expected totals are rebuilt from the schedules: the month count is the longest single
// schedule, not a sum, and interest and payments are summed unrounded over all debts, then rounded
// once with std::nearbyint, which ties to even in the default rounding mode.
TEST(PayoffNormal, TotalsAreLongestDebtAndRoundedSums) {
    const CreditorList list = MakeList({{"Card", 18, 2000, 60},
                                        {"Loan", 12, 1000, 100, kLoanMortgage},
                                        {"Tie1", 9.375, 16, 100, kLoanMortgage}});
    const PayoffRun run = RunNormal(list, MakeSettings(1, 2001));
    double interest = 0;
    double paid = 0;
    std::size_t longest = 0;
    for (int d = 0; d < list.count; ++d) {
        const auto months = NormalSchedule(list.entries[d]);
        longest = std::max(longest, months.size());
        double debtInterest = 0;
        for (const NormalMonth& m : months) {
            debtInterest += m.interest;
            paid += m.payment;
        }
        // The tolerance allows for a different summing order; the per-debt figure itself stays
        // unrounded.
        EXPECT_NEAR(run.debtInterest[d], debtInterest, 1e-6) << "debt " << d;
        interest += debtInterest;
    }
    EXPECT_EQ(run.monthsRequired, static_cast<int>(longest));
    EXPECT_EQ(run.totalInterest, static_cast<std::int64_t>(std::nearbyint(interest)));
    EXPECT_EQ(run.totalPaid, static_cast<std::int64_t>(std::nearbyint(paid)));
}

// The two swaps turn Card, Loan, Twin, Twin into Twin, Twin, Loan, Card. The identical Twin
// entries cannot be told apart by their fields, and since they yield the same interest, either
// pairing passes. ReorderDebtInterest must leave normal.debtInterest in the same order as a fresh
// run over the reordered list.
TEST(PayoffNormal, DebtInterestFollowsAReorderedList) {
    const CreditorList before = MakeList({{"Card", 18, 2000, 60},
                                          {"Loan", 12, 1000, 100, kLoanMortgage},
                                          {"Twin", 21, 500, 25},
                                          {"Twin", 21, 500, 25}});
    const PlanSettings settings = MakeSettings(1, 2001);
    PayoffRun normal = RunNormal(before, settings);
    CreditorList after = before;
    std::swap(after.entries[0], after.entries[3]);
    std::swap(after.entries[1], after.entries[2]);
    ReorderDebtInterest(before, after, normal);
    const PayoffRun rerun = RunNormal(after, settings);
    for (int d = 0; d < after.count; ++d) {
        // Exact equality holds because the moved values and the recomputed values come from the
        // same arithmetic.
        EXPECT_EQ(normal.debtInterest[d], rerun.debtInterest[d]) << "debt " << d;
    }
}

// --- Accelerated run --------------------------------------------------------------------

AcceleratedResult Accelerate(const CreditorList& list, const PlanSettings& settings,
                             double pledge) {
    // RunAccelerated needs the normal run and the debt summary for its comparison figures, so the
    // helper builds both from the same list and pledge.
    const PayoffRun normal = RunNormal(list, settings);
    return RunAccelerated(list, settings, pledge, normal, ComputeDebtSummary(list, pledge));
}

TEST(PayoffAccelerated, PaymentsAreRoundedToWholeUnitsTiesToEven) {
    struct Case {
        double payment;
        std::int32_t kept;
    };
    const std::vector<Case> cases = {{84.50, 84}, {85.50, 86}, {84.49, 84}, {84.51, 85}};
    for (const Case& c : cases) {
        const CreditorList list = MakeList({{"Loan", 0, 1000, c.payment, kLoanMortgage}});
        const AcceleratedResult r = Accelerate(list, MakeSettings(1, 2001), 0);
        // Checked first because the record of month one is read by index.
        ASSERT_FALSE(r.run.monthRecords.empty());
        EXPECT_EQ(r.run.monthRecords[0].payments[0], c.kept) << "payment " << c.payment;
        EXPECT_EQ(ComputeDebtSummary(list, 0).totalPayments, c.kept) << "payment " << c.payment;
    }
}

TEST(PayoffAccelerated, PledgeByRepaymentPlan) {
    // 0 % so every figure is exact: payment 100, pledge 50.
    const CreditorList list = MakeList({{"Loan", 0, 1000, 100, kLoanMortgage}});
    struct Case {
        std::uint8_t plan;
        std::vector<std::int32_t> payments;  // first months
        std::int32_t months;
    };
    // Immediate adds the pledge from month one; Deferred pays only the regular 100 in month one.
    // Both end in month 7 with 1,000 paid, because at 0 % only the timing changes.
    const std::vector<Case> cases = {
        {kImmediate, {150, 150, 150}, 7},  // 6 x 150 = 900, then 100
        {kDeferred, {100, 150, 150}, 7},   // 100 + 5 x 150 = 850, then 150
        {7, {150, 150, 150}, 7},           // a foreign byte counts as Immediate
    };
    for (const Case& c : cases) {
        // The pledge is passed twice, in the settings and as an argument; the two are kept equal
        // here.
        const AcceleratedResult r = Accelerate(list, MakeSettings(1, 2001, 50, c.plan), 50);
        for (std::size_t m = 0; m < c.payments.size(); ++m) {
            EXPECT_EQ(r.run.monthRecords[m].payments[0], c.payments[m])
                << "plan " << int(c.plan) << ", month " << m + 1;
        }
        EXPECT_EQ(r.run.monthsRequired, c.months) << "plan " << int(c.plan);
        EXPECT_EQ(r.run.totalPaid, 1000) << "plan " << int(c.plan);
        EXPECT_EQ(r.run.totalInterest, 0) << "plan " << int(c.plan);
    }
}

// The second debt needs only 30 of its 50, so 20 goes to the first debt in the same month. From
// month two its whole payment joins the first debt's, which then gets 150.
TEST(PayoffAccelerated, DebtPaidInMonthOneRollsItsRestToTheFirstDebt) {
    const CreditorList list =
        MakeList({{"First", 0, 1000, 100, kLoanMortgage}, {"Second", 0, 30, 50, kLoanMortgage}});
    const AcceleratedResult r = Accelerate(list, MakeSettings(1, 2001), 0);
    ASSERT_GE(r.run.monthRecords.size(), 2u);
    const MonthRecord& m1 = r.run.monthRecords[0];
    EXPECT_EQ(m1.payments[0], 120);  // its own 100 plus the 20 the second debt did not need
    EXPECT_EQ(m1.balances[0], 880);
    EXPECT_EQ(m1.payments[1], 30);
    EXPECT_EQ(m1.balances[1], 0);
    const MonthRecord& m2 = r.run.monthRecords[1];
    EXPECT_EQ(m2.payments[0], 150);  // both payments from now on
    EXPECT_EQ(m2.payments[1], 0);
    EXPECT_EQ(m2.balances[1], 0);
    // Slots past the list's count stay zero in every record, up to kMaxEntries.
    for (int i = 2; i < kMaxEntries; ++i) {
        EXPECT_EQ(m1.payments[i], 0);
        EXPECT_EQ(m1.balances[i], 0);
    }
}

TEST(PayoffAccelerated, TwoDebtsWithPledgeMonthByMonth) {
    // Worked by hand (and by an exact model of the rules outside this code): an 18 % card of
    // 2,000 paying 60 ahead of a 9.5 % loan of 5,000 paying 250 (r = 0.0079167), pledge 100.
    // Month 1: the card owes 2,030.00 and gets 60 + 100, leaving 1,870; the loan owes
    // 5,039.5835 and pays 250. In month 14 the card's 149.xx is cleared and the rest of the
    // pool goes to the loan; from month 15 the loan gets all 410.
    const CreditorList list =
        MakeList({{"Visa", 18, 2000, 60}, {"Car", 9.5, 5000, 250, kLoanMortgage}});
    // Start October 2001. Adding 18 months gives April 2003 for the 19-month accelerated run, and
    // 138 months gives April 2013 for the normal run's 139.
    const PlanSettings settings = MakeSettings(10, 2001, 100, kImmediate, kStrategyCustom);
    const PayoffRun normal = RunNormal(list, settings);
    // The normal run has no pledge; its figures feed the comparison checked below.
    EXPECT_EQ(normal.monthsRequired, 139);
    EXPECT_EQ(normal.totalInterest, 2165);
    EXPECT_EQ(normal.totalPaid, 9165);
    EXPECT_NEAR(normal.debtInterest[0], 1700.51, 1e-6);
    EXPECT_NEAR(normal.debtInterest[1], 464.94, 1e-6);

    const AcceleratedResult r =
        RunAccelerated(list, settings, 100, normal, ComputeDebtSummary(list, 100));
    struct Month {
        int month;
        std::int32_t pay0, bal0, pay1, bal1;
    };
    // Records are whole units of an unrounded balance: 5,039.5835 − 250 = 4,789.58 is shown as
    // 4,790. In month 14 the card takes 151 and the loan the remaining 259 of the 410.
    const std::vector<Month> months = {
        {1, 160, 1870, 250, 4790}, {2, 160, 1738, 250, 4578}, {3, 160, 1604, 250, 4364},
        {4, 160, 1468, 250, 4148}, {13, 160, 149, 250, 2131}, {14, 151, 0, 259, 1889},
        {15, 0, 0, 410, 1494},     {18, 0, 0, 410, 290},      {19, 0, 0, 292, 0},
    };
    ASSERT_EQ(r.run.monthsRequired, 19);
    for (const Month& m : months) {
        const MonthRecord& got = r.run.monthRecords[static_cast<std::size_t>(m.month - 1)];
        EXPECT_EQ(got.payments[0], m.pay0) << "month " << m.month;
        EXPECT_EQ(got.balances[0], m.bal0) << "month " << m.month;
        EXPECT_EQ(got.payments[1], m.pay1) << "month " << m.month;
        EXPECT_EQ(got.balances[1], m.bal1) << "month " << m.month;
    }
    EXPECT_EQ(r.run.totalPaid, 7672);
    EXPECT_EQ(r.run.totalInterest, 672);  // 7,672 - 7,000
    // Money saved is 9,165 − 7,672 = 1,493, and 139 − 19 = 120 months splits into 10 years and 0
    // months.
    EXPECT_EQ(r.comparison.moneySaved, 1493);
    EXPECT_EQ(r.comparison.yearsSaved, 10);  // 120 months
    EXPECT_EQ(r.comparison.monthsSaved, 0);
    EXPECT_EQ(r.comparison.savingPerMonth, 78);  // 1,493 / 19, truncated
    // The label shows the last month of each run, counting the start month as month 1.
    EXPECT_EQ(MonthLabel(settings, r.run.monthsRequired), "Apr  2003");
    EXPECT_EQ(MonthLabel(settings, normal.monthsRequired), "Apr  2013");
}

TEST(PayoffAccelerated, ResidueBelowHalfACentTakesAnotherMonth) {
    // 99.01 at 12 %: 100.0001 owed, which rounds to 100.00 and so counts as paid by the
    // payment of 100; the 0.0001 left is paid from the pool in month 2. The normal run
    // rounds the interest first and ends in month 1.
    const CreditorList list = MakeList({{"Loan", 12, 99.01, 100, kLoanMortgage}});
    const AcceleratedResult r = Accelerate(list, MakeSettings(1, 2001), 0);
    ASSERT_EQ(r.run.monthsRequired, 2);
    EXPECT_EQ(r.run.monthRecords[0].payments[0], 100);
    EXPECT_EQ(r.run.monthRecords[0].balances[0], 0);
    EXPECT_EQ(r.run.monthRecords[1].payments[0], 0);
    EXPECT_EQ(r.run.monthRecords[1].balances[0], 0);
    // The normal run rounds 0.9901 interest to 0.99, so 100.00 is owed and one payment of 100
    // clears it.
    EXPECT_EQ(RunNormal(list, MakeSettings(1, 2001)).monthsRequired, 1);
}

// With one loan and no pledge there is nothing to roll over, so the accelerated run follows the
// normal schedule. Only its last payment uses unrounded interest, 58.984, which still rounds to
// the normal run's 1,059.
TEST(PayoffAccelerated, SingleLoanWithoutPledgeMatchesTheNormalRun) {
    const CreditorList list = MakeList({{"Loan", 12, 1000, 100, kLoanMortgage}});
    const AcceleratedResult r = Accelerate(list, MakeSettings(1, 2001), 0);
    EXPECT_EQ(r.run.monthsRequired, 11);
    EXPECT_EQ(r.run.totalPaid, 1059);  // ten payments of 100 and Round(58.984)
    EXPECT_EQ(r.run.totalInterest, 59);
    EXPECT_EQ(r.comparison.moneySaved, 0);
    EXPECT_EQ(r.comparison.yearsSaved, 0);
    EXPECT_EQ(r.comparison.monthsSaved, 0);
}

// Thirty debts with a 250 pledge starting March 2010. Checks that the totals are the sums of the
// recorded whole-unit payments, that interest is whatever was paid above the summary's total
// balance, and that there is one record per month.
TEST(PayoffAccelerated, FiguresAddUp) {
    const CreditorList list = testing::ThirtyDebts();
    const PlanSettings settings = MakeSettings(3, 2010, 250);
    const DebtSummary summary = ComputeDebtSummary(list, 250);
    const PayoffRun normal = RunNormal(list, settings);
    const AcceleratedResult r = RunAccelerated(list, settings, 250, normal, summary);
    ASSERT_TRUE(r.run.paidOff);
    ASSERT_EQ(r.run.monthRecords.size(), static_cast<std::size_t>(r.run.monthsRequired));
    std::int64_t paid = 0;
    for (const MonthRecord& m : r.run.monthRecords) {
        paid += std::accumulate(m.payments.begin(), m.payments.end(), std::int64_t{0});
    }
    EXPECT_EQ(r.run.totalPaid, paid);
    EXPECT_EQ(r.run.totalInterest, r.run.totalPaid - summary.totalBalance);
    // Every slot of the last record is checked, including unused ones, which must be 0.
    for (std::int32_t b : r.run.monthRecords.back().balances) EXPECT_EQ(b, 0);
    EXPECT_LT(r.run.monthsRequired, normal.monthsRequired);
    EXPECT_GT(r.comparison.moneySaved, 0);
}

// The overload that takes the result by reference fills it in place. The run with no pledge is
// done first because it is the longest, close to 360 months; the shorter run with 500 then fits
// the vector's existing capacity, and the records shrink to its month count without a new buffer.
TEST(PayoffAccelerated, RecordStorageIsReused) {
    const CreditorList list = testing::ThirtyDebts();
    const PlanSettings settings = MakeSettings(1, 2001);
    const PayoffRun normal = RunNormal(list, settings);
    const DebtSummary summary = ComputeDebtSummary(list, 0);
    AcceleratedResult r;
    RunAccelerated(list, settings, 0, normal, summary, true, {}, r);
    const MonthRecord* storage = r.run.monthRecords.data();
    const std::int32_t longRun = r.run.monthsRequired;
    RunAccelerated(list, settings, 500, normal, summary, true, {}, r);
    EXPECT_LT(r.run.monthsRequired, longRun);
    EXPECT_EQ(r.run.monthRecords.size(), static_cast<std::size_t>(r.run.monthsRequired));
    EXPECT_EQ(r.run.monthRecords.data(), storage);  // no new allocation
}

// With zero balance there is nothing to pay, so the run has no month and no record. Saving per
// month divides by the accelerated month count, so this covers a count of 0.
TEST(PayoffAccelerated, NoBalanceMeansNoMonth) {
    const CreditorList list = MakeList({{"Zero", 10, 0, 50, kLoanMortgage}});
    const AcceleratedResult r = Accelerate(list, MakeSettings(1, 2001), 0);
    EXPECT_EQ(r.run.monthsRequired, 0);
    EXPECT_TRUE(r.run.monthRecords.empty());
    EXPECT_EQ(r.comparison.savingPerMonth, 0);  // no division by zero months
}

// --- Plans that never end ---------------------------------------------------------------

TEST(PayoffGuard, RunsStopAtTheMonthLimit) {
    // Each case adds a small loan that does end, so a plan is reported unpaid as long as a single
    // debt never clears.
    struct Case {
        const char* what;
        Debt debt;
    };
    const std::vector<Case> cases = {
        {"payment below the interest", {"Loan", 24, 10000, 150, kLoanMortgage}},
        // Accepted by the entry dialog (500 > 499.80 interest), but the card's rounded
        // payment never gets ahead of the interest.
        {"card stalled by rounding", {"Card", 29.99, 20000, 500}},
    };
    for (const Case& c : cases) {
        const CreditorList list = MakeList({c.debt, {"Small", 10, 500, 50, kLoanMortgage}});
        const PlanSettings settings = MakeSettings(1, 2001);
        // A run that stops at the limit reports kPayoffMonthLimit as its month count and paidOff
        // false.
        const PayoffRun normal = RunNormal(list, settings);
        EXPECT_FALSE(normal.paidOff) << c.what;
        EXPECT_EQ(normal.monthsRequired, kPayoffMonthLimit) << c.what;
        // Only the loan case is checked in the accelerated run as well; the card ends there
        // because its payment is held, as the check at the end shows.
        if (c.debt.kind == kLoanMortgage) {
            const AcceleratedResult r =
                RunAccelerated(list, settings, 0, normal, ComputeDebtSummary(list, 0));
            EXPECT_FALSE(r.run.paidOff) << c.what;
            EXPECT_EQ(r.run.monthsRequired, kPayoffMonthLimit) << c.what;
            // One record per month is kept even when the run is cut off.
            EXPECT_EQ(r.run.monthRecords.size(), static_cast<std::size_t>(kPayoffMonthLimit));
        }
    }
    // The same card is paid off when the payment is kept constant.
    const CreditorList card = MakeList({{"Card", 29.99, 20000, 500}});
    const AcceleratedResult r = Accelerate(card, MakeSettings(1, 2001), 0);
    EXPECT_TRUE(r.run.paidOff);
    EXPECT_LT(r.run.monthsRequired, kPayoffMonthLimit);
}

// --- Observers --------------------------------------------------------------------------

TEST(PayoffObserver, NormalRunReportsFirstAndEvery36thMonthOfEachDebt) {
    // Loan A takes 11 months, card B more than 72.
    const CreditorList list = MakeList({{"A", 12, 1000, 100, kLoanMortgage}, {"B", 18, 2000, 60}});
    // Debts are run one after the other, the whole loan and then the card. A figure is reported in
    // each debt's first month and in every 36th month, so the 11-month loan reports once and the
    // card 1 + its months / 36 times.
    std::vector<RunningFigures> seen;
    const PayoffRun run =
        RunNormal(list, MakeSettings(1, 2001), [&](const RunningFigures& f) { seen.push_back(f); });
    const int cardMonths = static_cast<int>(NormalSchedule(list.entries[1]).size());
    ASSERT_EQ(seen.size(), 2u + static_cast<std::size_t>(cardMonths / 36));
    EXPECT_EQ(seen[0].months, 1);
    EXPECT_EQ(seen[0].interest, 10);
    EXPECT_EQ(seen[0].paid, 100);
    // The card's first month: the largest count so far is still the loan's 11; the running
    // figures start from the loan's exact sums.
    EXPECT_EQ(seen[1].months, 11);
    // Whole-unit running figures: the loan's rounded 59 and 1,059 plus the card's first-month
    // interest of 30 and its payment of 60.
    EXPECT_EQ(seen[1].interest, 59 + 30);
    EXPECT_EQ(seen[1].paid, 1059 + 60);
    EXPECT_EQ(seen[2].months, 36);
    // The last running figure may exceed the rounded total by one unit from rounding.
    EXPECT_LE(seen.back().paid, run.totalPaid + 1);
}

// The sixth argument is the silent flag. When it is false the observer is called after every 7th
// month, so a final partial group of fewer than seven months gives no report.
TEST(PayoffObserver, AcceleratedRunReportsEvery7thMonthUnlessSilent) {
    const CreditorList list = MakeList({{"Loan", 12, 1000, 30, kLoanMortgage}});
    const PlanSettings settings = MakeSettings(1, 2001);
    const PayoffRun normal = RunNormal(list, settings);
    const DebtSummary summary = ComputeDebtSummary(list, 0);
    std::vector<RunningFigures> seen;
    auto observer = [&](const RunningFigures& f) { seen.push_back(f); };
    const AcceleratedResult r = RunAccelerated(list, settings, 0, normal, summary, false, observer);
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(r.run.monthsRequired / 7));
    for (std::size_t k = 0; k < seen.size(); ++k) {
        EXPECT_EQ(seen[k].months, static_cast<int>(7 * (k + 1)));
        // The payment of 30 stays fixed, so after 7k months 210 × k has been paid.
        EXPECT_EQ(seen[k].paid, 30 * 7 * static_cast<int>(k + 1));
    }
    // Monthly interest 10.00, 9.80, 9.60, 9.39, 9.19, 8.98, 8.77, each rounded.
    EXPECT_EQ(seen[0].interest, 10 + 10 + 10 + 9 + 9 + 9 + 9);
    seen.clear();
    // With silent true the same run calls the observer not at all.
    RunAccelerated(list, settings, 0, normal, summary, true, observer);
    EXPECT_TRUE(seen.empty());
}

// --- Summary, comparison, labels --------------------------------------------------------

TEST(PayoffSummary, WholeUnits) {
    // Every figure is rounded on its own, ties to even. The balances total 3,000.90, giving 3,001.
    // The payments 84.50, 85.50 and 15.20 give 84, 86 and 15, and the pledge of 200.5 gives 200,
    // so payments plus pledge is 185 + 200 = 385.
    const CreditorList list = MakeList({{"A", 10, 1000.40, 84.50, kLoanMortgage},
                                        {"B", 18, 2000.20, 85.50},
                                        {"C", 18, 0.30, 15.20}});
    const DebtSummary s = ComputeDebtSummary(list, 200.5);
    EXPECT_EQ(s.debtCount, 3);
    EXPECT_EQ(s.totalBalance, 3001);           // Round(3,000.90)
    EXPECT_EQ(s.totalPayments, 84 + 86 + 15);  // each payment rounded
    EXPECT_EQ(s.pledgeWhole, 200);             // ties to even
    EXPECT_EQ(s.paymentsPlusPledge, 385);
}

// Money saved is normal paid minus accelerated paid. The month difference is split into years and
// months, saving per month is money saved divided by the accelerated months, truncated toward
// zero, and saving per year is that truncated figure times 12.
TEST(PayoffComparison, TruncatingDivision) {
    struct Case {
        std::int32_t normalMonths, accelMonths;
        std::int64_t normalPaid, accelPaid;
        Comparison want;
    };
    // First row: 81 months saved is 6 years 9 months, and 8,024 / 54 = 148.59 gives 148 and 148 ×
    // 12 = 1,776. Last row: −1,000 / 7 = −142.86 truncates toward zero to −142, and × 12 gives
    // −1,704. In the fourth, 7 / 12 gives 0.
    const std::vector<Case> cases = {
        {135, 54, 45678, 37654, {8024, 6, 9, 148, 1776}},
        {10, 11, 1000, 1003, {-3, 0, -1, 0, 0}},  // one month longer: 0 years, -1 month
        {30, 1, 5000, 4000, {1000, 2, 5, 1000, 12000}},
        {12, 12, 1007, 1000, {7, 0, 0, 0, 0}},
        {40, 7, 2000, 3000, {-1000, 2, 9, -142, -1704}},
    };
    for (const Case& c : cases) {
        // Only months and totals are set on each run; each expected figure in the table follows
        // from these alone.
        PayoffRun normal, accel;
        normal.monthsRequired = c.normalMonths;
        normal.totalPaid = c.normalPaid;
        accel.monthsRequired = c.accelMonths;
        accel.totalPaid = c.accelPaid;
        const Comparison got = Compare(normal, accel);
        const std::string in =
            std::to_string(c.normalMonths) + "/" + std::to_string(c.accelMonths) + " months";
        EXPECT_EQ(got.moneySaved, c.want.moneySaved) << in;
        EXPECT_EQ(got.yearsSaved, c.want.yearsSaved) << in;
        EXPECT_EQ(got.monthsSaved, c.want.monthsSaved) << in;
        EXPECT_EQ(got.savingPerMonth, c.want.savingPerMonth) << in;
        EXPECT_EQ(got.savingPerYear, c.want.savingPerYear) << in;
    }
}

// Month 1 is the start month itself and month 0 is the one before it, so the year changes where
// the count crosses December. For example, June 2020 plus 134 months is August 2031. The label is
// three letters, two spaces and the year.
TEST(PayoffLabels, MonthLabel) {
    struct Case {
        int month, year, n;
        const char* want;
    };
    const std::vector<Case> cases = {
        {1, 2001, 1, "Jan  2001"},  {1, 2001, 12, "Dec  2001"},  {1, 2001, 13, "Jan  2002"},
        {10, 2001, 3, "Dec  2001"}, {10, 2001, 4, "Jan  2002"},  {12, 1999, 1, "Dec  1999"},
        {12, 1999, 2, "Jan  2000"}, {6, 2020, 135, "Aug  2031"}, {1, 2001, 0, "Dec  2000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MonthLabel(c.month, c.year, c.n), c.want)
            << "start " << c.month << "/" << c.year << ", month " << c.n;
    }
}

// The rate is APR / 1200 kept to seven decimals: 19.99 / 1200 = 0.01665833 gives 0.0166583, and
// 29.99 / 1200 = 0.02499167 gives 0.0249917. Rates of 18 and 12 divide exactly.
TEST(PayoffLabels, MonthlyRateHasSevenDecimals) {
    EXPECT_DOUBLE_EQ(MonthlyRate(18), 0.015);
    EXPECT_DOUBLE_EQ(MonthlyRate(12), 0.01);
    EXPECT_DOUBLE_EQ(MonthlyRate(19.99), 0.0166583);  // 19.99 / 12 = 0.016658333...
    EXPECT_DOUBLE_EQ(MonthlyRate(29.99), 0.0249917);
}

}  // namespace
}  // namespace ketro
