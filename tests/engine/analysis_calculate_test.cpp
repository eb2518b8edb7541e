// The four payment plans of the debt analysis: month-by-month figures, savings against
// Statement Payment, publications, and the guards for debts that can never be paid off.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "DebtAnalysis.h"
#include "Strstuff.h"
#include "analysis_support.h"

namespace ketro {
namespace {

using analysistest::Debt;
using analysistest::RunAll;

// Gives the short plan code used in the trace labels.
const char* Name(AnalysisPlan p) { return PlanCode(p); }

// One expected outcome for one plan on one debt. months is the number of payments; yearsSaved,
// monthsSaved and moneySaved are measured against Statement Payment; average is only checked for
// SP.
struct RunCase {
    const char* what;
    CreditorEntry debt;
    int plus;
    AnalysisPlan plan;
    int months;
    double interest;
    double paid;
    double average;  // SP only
    int yearsSaved;
    int monthsSaved;
    double moneySaved;
};

// Worked by hand. Card 100.00 at 12 % paying 40.00 (ratio 0.4), plus 5:
//   SP : 40 | 24.40 (cents(61 x 0.4)) | 15 (14.88 below the floor) | 15 | 7.89 (last)
//        interest 1.00 + 0.61 + 0.37 + 0.23 + 0.08; average trunc(102.29 / 5) = 20.45
//   SPP: 45 | 22.40 + 5 | 15 + 5 | 7.89 + ... last 9.54; interest 1.00 + 0.56 + 0.29 + 0.09
//   CP : 40 | 40 | 21.83;  CPP: 45 | 45 | 11.68
//   CPP money saved: nearest(102.29) - nearest(101.68) = 102 - 102 = 0.
const std::vector<RunCase> kRunCases = {
    {"card statement rule and floor", Debt(12, 100, 40), 5, AnalysisPlan::SP, 5, 2.29, 102.29,
     20.45, 0, 0, 0},
    {"card statement plus", Debt(12, 100, 40), 5, AnalysisPlan::SPP, 4, 1.94, 101.94, 0, 0, 1,
     0.35},
    {"card constant", Debt(12, 100, 40), 5, AnalysisPlan::CP, 3, 1.83, 101.83, 0, 0, 2, 0.46},
    {"card constant plus", Debt(12, 100, 40), 5, AnalysisPlan::CPP, 3, 1.68, 101.68, 0, 0, 2, 0},
    // Plus 0: SPP repeats SP, CPP repeats CP.
    {"plus 0, SPP", Debt(12, 100, 40), 0, AnalysisPlan::SPP, 5, 2.29, 102.29, 0, 0, 0, 0},
    {"plus 0, CPP", Debt(12, 100, 40), 0, AnalysisPlan::CPP, 3, 1.83, 101.83, 0, 0, 2, 0},
    // Payment covering balance plus the first interest: one month, last payment 1010.
    {"one month, SP", Debt(12, 1000, 1010), 5, AnalysisPlan::SP, 1, 10, 1010, 1010, 0, 0, 0},
    {"one month, SPP", Debt(12, 1000, 1010), 5, AnalysisPlan::SPP, 1, 10, 1010, 0, 0, 0, 0},
    {"one month, CP", Debt(12, 1000, 1010), 5, AnalysisPlan::CP, 1, 10, 1010, 0, 0, 0, 0},
    {"one month, CPP", Debt(12, 1000, 1010), 5, AnalysisPlan::CPP, 1, 10, 1010, 0, 0, 0, 0},
    // APR 0 loan: 24 x 100; with the plus 22 x 105 + 90.
    {"APR 0, SP", Debt(0, 2400, 100, kLoanMortgage), 5, AnalysisPlan::SP, 24, 0, 2400, 100, 0, 0,
     0},
    {"APR 0, SPP", Debt(0, 2400, 100, kLoanMortgage), 5, AnalysisPlan::SPP, 23, 0, 2400, 0, 0, 1,
     0},
    {"APR 0, CP", Debt(0, 2400, 100, kLoanMortgage), 5, AnalysisPlan::CP, 24, 0, 2400, 0, 0, 0, 0},
    {"1,000 payments", Debt(0, 15000, 15, kLoanMortgage), 0, AnalysisPlan::SP, 1000, 0, 15000, 15,
     0, 0, 0},
    // Worked month by month by a separate script. Loan 1,200.00 at 9 % paying 110.00, plus 5:
    // CPP saves nearest(1256.74) - nearest(1254.28) = 3, where the exact difference is 2.46.
    {"loan with interest, SP", Debt(9, 1200, 110, kLoanMortgage), 5, AnalysisPlan::SP, 12, 56.74,
     1256.74, 104.72, 0, 0, 0},
    {"loan with interest, SPP", Debt(9, 1200, 110, kLoanMortgage), 5, AnalysisPlan::SPP, 11, 54.28,
     1254.28, 0, 0, 1, 2.46},
    {"loan with interest, CP", Debt(9, 1200, 110, kLoanMortgage), 5, AnalysisPlan::CP, 12, 56.74,
     1256.74, 0, 0, 0, 0},
    {"loan with interest, CPP", Debt(9, 1200, 110, kLoanMortgage), 5, AnalysisPlan::CPP, 11, 54.28,
     1254.28, 0, 0, 1, 3},
    // Card 500.00 at 18 % paying 25.00 (ratio 0.05), plus 5: the floor of 15.00 takes over,
    // and the alternatives save a year or more.
    {"card over three years, SP", Debt(18, 500, 25), 5, AnalysisPlan::SP, 39, 145.02, 645.02,
     16.53, 0, 0, 0},
    {"card over three years, SPP", Debt(18, 500, 25), 5, AnalysisPlan::SPP, 28, 105.69, 605.69, 0,
     0, 11, 39.33},
    {"card over three years, CP", Debt(18, 500, 25), 5, AnalysisPlan::CP, 24, 98.92, 598.92, 0, 1,
     3, 46.10},
    {"card over three years, CPP", Debt(18, 500, 25), 5, AnalysisPlan::CPP, 20, 79.72, 579.72, 0,
     1, 7, 65},
};

// SP always runs first with an empty PlanResult, and its result is handed to the other plans,
// which compute their savings from it. For example, "card constant" pays off in 3 months against
// SP's 5, saving 0 years and 2 months and 102.29 - 101.83 = 0.46.
TEST(AnalysisRun, HandWorkedFigures) {
    for (const RunCase& c : kRunCases) {
        SCOPED_TRACE(std::string(c.what) + " (" + Name(c.plan) + ")");
        const PlanResult sp = CalculatePlan(AnalysisPlan::SP, c.debt, c.plus, PlanResult{});
        const PlanResult r =
            c.plan == AnalysisPlan::SP ? sp : CalculatePlan(c.plan, c.debt, c.plus, sp);
        // Stopping here on a failed run keeps the later checks from reporting meaningless figures;
        // the plan's message is printed instead.
        ASSERT_EQ(r.state, PlanState::Completed) << r.message;
        EXPECT_EQ(r.months, c.months);
        EXPECT_NEAR(r.totalInterest, c.interest, 1e-9);
        EXPECT_NEAR(r.totalPaid, c.paid, 1e-9);
        // A completed run reports progress 100, whatever its length.
        EXPECT_EQ(r.progress, 100);
        if (c.plan == AnalysisPlan::SP) {
            EXPECT_NEAR(r.averagePayment, c.average, 1e-9);
            // SP is the baseline, so it carries an average payment but never savings.
            EXPECT_FALSE(r.savingsKnown);
        } else {
            ASSERT_TRUE(r.savingsKnown);
            EXPECT_EQ(r.yearsSaved, c.yearsSaved);
            EXPECT_EQ(r.monthsSaved, c.monthsSaved);
            EXPECT_NEAR(r.moneySaved, c.moneySaved, 1e-9);
        }
    }
}

// Two plans that must give identical figures, and the savings the second shows.
struct SameCase {
    // Label for the trace, naming which pair should coincide and why.
    const char* what;
    CreditorEntry debt;
    int plus;
    // Indexes into RunAll's four results by plan value, as used below.
    AnalysisPlan a;
    AnalysisPlan b;
};

// More than 12 months are required so that the two plans have to agree over more than a year, not
// just over a one-month payoff.
TEST(AnalysisRun, PlansThatCoincide) {
    const std::vector<SameCase> cases = {
        {"loan: SP is CP", Debt(9, 5000, 150, kLoanMortgage), 25, AnalysisPlan::SP,
         AnalysisPlan::CP},
        {"loan: SPP is CPP", Debt(9, 5000, 150, kLoanMortgage), 25, AnalysisPlan::SPP,
         AnalysisPlan::CPP},
        {"card paying its minimum: SP pays 15.00 every month", Debt(18, 300, 15), 5,
         AnalysisPlan::SP, AnalysisPlan::CP},
        {"plus 0: SPP is SP", Debt(21.9, 2500, 80), 0, AnalysisPlan::SP, AnalysisPlan::SPP},
        {"plus 0: CPP is CP", Debt(21.9, 2500, 80), 0, AnalysisPlan::CP, AnalysisPlan::CPP},
    };
    for (const SameCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = RunAll(c.debt, c.plus);
        const PlanResult& a = r[static_cast<std::size_t>(c.a)];
        const PlanResult& b = r[static_cast<std::size_t>(c.b)];
        ASSERT_EQ(a.state, PlanState::Completed);
        ASSERT_EQ(b.state, PlanState::Completed);
        EXPECT_GT(a.months, 12);
        EXPECT_EQ(a.months, b.months);
        // Exact equality is used, not a tolerance, because coinciding plans must take the same
        // arithmetic steps.
        EXPECT_EQ(a.totalInterest, b.totalInterest);
        EXPECT_EQ(a.totalPaid, b.totalPaid);
    }
    // The loan's CP saves nothing against SP.
    const auto loan = RunAll(Debt(9, 5000, 150, kLoanMortgage), 25);
    const PlanResult& cp = loan[static_cast<std::size_t>(AnalysisPlan::CP)];
    EXPECT_EQ(cp.yearsSaved, 0);
    EXPECT_EQ(cp.monthsSaved, 0);
    EXPECT_EQ(cp.moneySaved, 0);
    // Money saved is shown in whole currency units, so a zero saving still prints as "$0" and not
    // as an empty text.
    EXPECT_EQ(PlanTexts(AnalysisPlan::CP, cp, '$').moneySaved, "$0");
}

TEST(AnalysisRun, ConstantPlusRoundsBothTotalsBeforeSubtracting) {
    // Found by search: SP pays 719.29 in all, CPP 663.64. Rounded first: 719 - 664 = 55;
    // rounding the difference would give nearest(55.65) = 56.
    const CreditorEntry card = Debt(12, 574, 18);
    const auto r = RunAll(card, 5);
    const PlanResult& sp = r[0];
    const PlanResult& spp = r[1];
    const PlanResult& cpp = r[3];
    EXPECT_NEAR(sp.totalPaid, 719.29, 1e-9);
    EXPECT_NEAR(cpp.totalPaid, 663.64, 1e-9);
    EXPECT_EQ(cpp.moneySaved, 55);
    // Rounding the difference would give 56, which is why the expected 55 proves that both totals
    // are rounded before subtracting.
    EXPECT_EQ(Round(sp.totalPaid - cpp.totalPaid), 56);
    EXPECT_EQ(PlanTexts(AnalysisPlan::CPP, cpp, '$').moneySaved, "$55");
    // SPP subtracts the exact totals.
    EXPECT_EQ(spp.moneySaved, sp.totalPaid - spp.totalPaid);
}

// Without an SP result, a completed CP run still shows its own totals but leaves the savings texts
// empty.
TEST(AnalysisRun, SavingsNeedTheStatementPaymentResult) {
    const CreditorEntry card = Debt(12, 100, 40);
    const PlanResult cp = CalculatePlan(AnalysisPlan::CP, card, 5, PlanResult{});
    EXPECT_EQ(cp.state, PlanState::Completed);
    EXPECT_FALSE(cp.savingsKnown);
    const PlanTextSet t = PlanTexts(AnalysisPlan::CP, cp, '$');
    EXPECT_EQ(t.totalPayments, "3");
    EXPECT_EQ(t.moneySaved, "");
    EXPECT_EQ(t.yearsSaved, "");
}

// One call of the publication callback: the kind and gauge it was given, and a copy of the running
// figures at that moment.
struct Published {
    Publication kind;
    int gauge;
    int months;
    double paid;
    PlanState state;
};

// Runs a plan and keeps every publication in the order made, so tests can check when, and with
// what progress, the caller is told.
std::vector<Published> Record(AnalysisPlan plan, const CreditorEntry& debt, int plus,
                              const PlanResult& sp = PlanResult{}) {
    std::vector<Published> seen;
    CalculatePlan(plan, debt, plus, sp, [&](Publication kind, int gauge, const PlanResult& r) {
        seen.push_back({kind, gauge, r.months, r.totalPaid, r.state});
    });
    return seen;
}

// Month 1 is published as Progress and every twelfth month as Figures. The gauge is months done
// over months needed, 1/24 giving 4 and 12/24 giving 50. A non-final publication shows at most 99,
// so only the Final one reaches 100.
TEST(AnalysisRun, PublishesAfterMonthOneEveryTwelfthMonthAndAtTheEnd) {
    // 24 payments of 100: progress 4 after month 1, 50 after 12, 100 shown as 99 after 24.
    const auto seen = Record(AnalysisPlan::CP, Debt(0, 2400, 100, kLoanMortgage), 5);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].kind, Publication::Progress);
    EXPECT_EQ(seen[0].gauge, 4);
    EXPECT_EQ(seen[0].months, 1);
    EXPECT_EQ(seen[1].kind, Publication::Figures);
    EXPECT_EQ(seen[1].gauge, 50);
    EXPECT_EQ(seen[1].months, 12);
    EXPECT_EQ(seen[1].paid, 1200);
    EXPECT_EQ(seen[1].state, PlanState::Running);
    EXPECT_EQ(seen[2].kind, Publication::Figures);
    EXPECT_EQ(seen[2].gauge, 99);
    EXPECT_EQ(seen[2].months, 24);
    EXPECT_EQ(seen[3].kind, Publication::Final);
    EXPECT_EQ(seen[3].gauge, 100);
    EXPECT_EQ(seen[3].state, PlanState::Completed);

    // A one-month payoff publishes month 1 (as 99 at most) and the end only.
    const auto once = Record(AnalysisPlan::SP, Debt(12, 1000, 1010), 5);
    ASSERT_EQ(once.size(), 2u);
    EXPECT_EQ(once[0].kind, Publication::Progress);
    EXPECT_EQ(once[0].gauge, 99);
    EXPECT_EQ(once[1].kind, Publication::Final);
    EXPECT_EQ(once[1].gauge, 100);
}

TEST(AnalysisRun, RunningFiguresCarryNoSavings) {
    const CreditorEntry loan = Debt(0, 2400, 100, kLoanMortgage);
    const PlanResult sp = CalculatePlan(AnalysisPlan::SP, loan, 5, PlanResult{});
    std::vector<PlanTextSet> partial;
    // With 105 a month (100 plus 5), 22 payments and a last one of 90 clear 2,400 in month 23. So
    // only month 12 is a Figures publication, at 12 x 105 = 1,260.
    CalculatePlan(AnalysisPlan::SPP, loan, 5, sp, [&](Publication kind, int, const PlanResult& r) {
        if (kind == Publication::Figures) partial.push_back(PlanTexts(AnalysisPlan::SPP, r, '$'));
    });
    ASSERT_EQ(partial.size(), 1u);  // month 12 only: paid off in month 23
    EXPECT_EQ(partial[0].totalPayments, "12");
    EXPECT_EQ(partial[0].moneyPaid, "$1,260");
    // Running figures leave money saved empty even though the SP result was passed in.
    EXPECT_EQ(partial[0].moneySaved, "");
}

// Debts that only a damaged or foreign plan file can hold.
struct GuardCase {
    // Label for the trace, naming the kind of debt that cannot be paid off.
    const char* what;
    CreditorEntry debt;
    int plus;
    AnalysisPlan plan;
    // A part of the message that the stopped run must contain.
    const char* messagePart;
};

TEST(AnalysisRun, DebtsThatCanNeverBePaidOffStopWithAMessage) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    CreditorEntry noNumber = Debt(12, 1000, 50);
    // An APR that is not a number must be caught with its own message instead of looping on NaN
    // balances.
    noNumber.apr = nan;
    // At 12 % the monthly interest on 1,000 is 10.00, so a payment of 10 never lowers the balance.
    // At 24 % the interest is 20.00, above the payment. On the card, 3,000 at 12 % gives a
    // statement payment equal to its 30.00 interest.
    const std::vector<GuardCase> cases = {
        {"balance 0", Debt(12, 0, 50), 5, AnalysisPlan::SP, "no balance"},
        {"negative balance", Debt(12, -100, 50), 5, AnalysisPlan::CP, "no balance"},
        {"payment equals the interest", Debt(12, 1000, 10, kLoanMortgage), 5, AnalysisPlan::SP,
         "never pays off"},
        {"payment below the interest", Debt(24, 1000, 10, kLoanMortgage), 5, AnalysisPlan::CPP,
         "never pays off"},
        {"card whose statement payment is its interest", Debt(12, 3000, 30), 5, AnalysisPlan::SP,
         "never pays off"},
        {"negative payment", Debt(12, 1000, -10, kLoanMortgage), 0, AnalysisPlan::CP,
         "never pays off"},
        {"APR not a number", noNumber, 5, AnalysisPlan::SP, "not valid numbers"},
    };
    for (const GuardCase& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " (" + Name(c.plan) + ")");
        // The plan runs twice: once through Record to check the publications, and once directly to
        // check the returned result.
        const auto seen = Record(c.plan, c.debt, c.plus);
        const PlanResult r = CalculatePlan(c.plan, c.debt, c.plus, PlanResult{});
        EXPECT_EQ(r.state, PlanState::Stopped);
        EXPECT_NE(r.message.find(c.messagePart), std::string::npos) << r.message;
        // The guards stop the run within the first two months rather than after a long run.
        EXPECT_LE(r.months, 2);
        EXPECT_FALSE(r.savingsKnown);
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back().kind, Publication::Final);
        EXPECT_EQ(seen.back().state, PlanState::Stopped);
        // A stopped run's final publication keeps the gauge between 0 and 99; 100 is reserved for
        // a completed run.
        EXPECT_GE(seen.back().gauge, 0);
        EXPECT_LE(seen.back().gauge, 99);
        const PlanTextSet t = PlanTexts(c.plan, r, '$');
        EXPECT_EQ(t.totalPayments, "");
        EXPECT_EQ(t.moneyPaid, "");
        // Only the stopped plan's slot is filled; the chart must show 0 months for it rather than
        // its partial count.
        std::array<PlanResult, 4> all{};
        all[static_cast<std::size_t>(c.plan)] = r;
        EXPECT_EQ(ChartValues(all, ChartView::LengthInMonths)[static_cast<std::size_t>(c.plan)],
                  0);
    }
}

// SP and CP stay at the 30.00 that only covers the interest, so both stop. SPP and CPP add the
// plus amount and complete, but SPP cannot show savings because its baseline never finished.
TEST(AnalysisRun, AStoppedStatementPaymentLeavesTheOtherSavingsUnknown) {
    // 30.00 a month on 3,000 at 12 % only pays the interest; the plus amount pays it off.
    const auto r = RunAll(Debt(12, 3000, 30), 5);
    EXPECT_EQ(r[0].state, PlanState::Stopped);
    EXPECT_EQ(r[1].state, PlanState::Completed);
    EXPECT_EQ(r[2].state, PlanState::Stopped);
    EXPECT_EQ(r[3].state, PlanState::Completed);
    EXPECT_FALSE(r[1].savingsKnown);
    const PlanTextSet t = PlanTexts(AnalysisPlan::SPP, r[1], '$');
    EXPECT_NE(t.totalPayments, "");
    EXPECT_EQ(t.moneySaved, "");
    EXPECT_EQ(t.yearsSaved, "");
}

}  // namespace
}  // namespace ketro
