// The texts of the debt analysis (debt header, plan panels), its chart values and the
// report file analysis.sum.

#include <string>
#include <vector>

#include "DebtAnalysis.h"
#include "KglobalsPro.h"
#include "Strstuff.h"
#include "analysis_support.h"

namespace ketro {
namespace {

using analysistest::CrLfLines;
using analysistest::Debt;
using analysistest::RunAll;
using analysistest::Slurp;

TEST(AnalysisTexts, DebtHeader) {
    struct Case {
        const char* what;
        CreditorEntry debt;
        char currency;
        DebtHeaderTextSet expected;
    };
    // 19.875 sits exactly halfway between two-decimal values, and the expected "19.88%" shows the
    // tie rounded away from zero. The balance and payment, 999.99 and 50, show whole units
    // truncated to R999 and R50.
    CreditorEntry tie = Debt(19.875, 999.99, 50);  // as read from a file, not yet normalised
    // The percent field is payment over balance times 100. For example, 86.44 / 4321.99 gives
    // 2.00% and 1580.17 / 250000 gives 0.632, shown as 0.63%. A zero balance gives 0.00%, not a
    // division failure. The minimum payment is $15 for the cards and the payment itself for the
    // mortgage.
    const std::vector<Case> cases = {
        {"card", Debt(18, 4321.99, 86.44), '$',
         {"Visa", "18.00%", "$4,321", "$86", "$15", "2.00%"}},
        {"loan in pounds", Debt(6.5, 250000, 1580.17, kLoanMortgage, "Mortgage"), kPound,
         {"Mortgage", "6.50%", "\xA3" "250,000", "\xA3" "1,580", "\xA3" "1,580", "0.63%"}},
        {"APR tie goes away from zero, whole units are truncated", tie, kRand,
         {"Visa", "19.88%", "R999", "R50", "R15", "5.00%"}},
        {"balance 0 from a foreign file", Debt(0, 0, 20), '$',
         {"Visa", "0.00%", "$0", "$20", "$15", "0.00%"}},
    };
    for (const Case& c : cases) {
        // Labels any failing expectation with the case's description so the failing row can be
        // identified.
        SCOPED_TRACE(c.what);
        const DebtHeaderTextSet t = DebtHeaderTexts(c.debt, c.currency);
        EXPECT_EQ(t.name, c.expected.name);
        EXPECT_EQ(t.apr, c.expected.apr);
        EXPECT_EQ(t.balance, c.expected.balance);
        EXPECT_EQ(t.payment, c.expected.payment);
        EXPECT_EQ(t.minPayment, c.expected.minPayment);
        EXPECT_EQ(t.paymentPercent, c.expected.paymentPercent);
    }
}

// Builds a finished result with progress 100; every other field keeps its default, so savings and
// average payment stay unset unless a test assigns them.
PlanResult Completed(int months, double interest, double paid) {
    PlanResult r;
    r.state = PlanState::Completed;
    r.months = months;
    r.totalInterest = interest;
    r.totalPaid = paid;
    r.progress = 100;
    return r;
}

// PlanTexts turns one plan's result into its panel strings. The cases pin the following rules.
// SP's payment count has no thousands separator while the other plans' counts do. Savings texts
// appear only when savingsKnown is set. A running result still shows its figures. A default result
// gives every text empty.
TEST(AnalysisTexts, PlanPanels) {
    struct Case {
        const char* what;
        AnalysisPlan plan;
        PlanResult result;
        PlanTextSet expected;
    };
    // The small interest and paid values are chosen to land exactly on halves, so the rounding
    // direction is visible.
    PlanResult sp = Completed(1234, 2.5, 3.5);
    sp.averagePayment = 1234.5;
    // The halves 123456.5 and 1234.5 round to the even neighbours 123,456 and 1,234. The years and
    // months saved are shown as bare counts "1" and "2".
    PlanResult spp = Completed(1220, 1500.49, 123456.5);
    spp.savingsKnown = true;
    spp.yearsSaved = 1;
    spp.monthsSaved = 2;
    spp.moneySaved = 1234.5;
    PlanResult running = Completed(12, 100.4, 1200);
    // Overriding the state after Completed leaves progress at 100, so only the state differs from
    // a finished plan; 100.4 still shows as $100.
    running.state = PlanState::Running;
    const std::vector<Case> cases = {
        // Whole amounts round halves to even: 2.5 -> 2, 3.5 -> 4, 1234.5 -> 1234.
        {"SP counts without a separator", AnalysisPlan::SP, sp,
         {"1234", "$2", "$4", "$1,234", "", "", ""}},
        {"the others group their count", AnalysisPlan::CP, Completed(1234, 0, 15000),
         {"1,234", "$0", "$15,000", "", "", "", ""}},
        {"savings", AnalysisPlan::SPP, spp,
         {"1,220", "$1,500", "$123,456", "", "$1,234", "1", "2"}},
        {"running figures", AnalysisPlan::CPP, running, {"12", "$100", "$1,200", "", "", "", ""}},
        {"cleared", AnalysisPlan::SP, PlanResult{}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const PlanTextSet t = PlanTexts(c.plan, c.result, '$');
        EXPECT_EQ(t.totalPayments, c.expected.totalPayments);
        EXPECT_EQ(t.interestPaid, c.expected.interestPaid);
        EXPECT_EQ(t.moneyPaid, c.expected.moneyPaid);
        EXPECT_EQ(t.averagePayment, c.expected.averagePayment);
        EXPECT_EQ(t.moneySaved, c.expected.moneySaved);
        EXPECT_EQ(t.yearsSaved, c.expected.yearsSaved);
        EXPECT_EQ(t.monthsSaved, c.expected.monthsSaved);
    }
}

TEST(AnalysisTexts, ThousandPaymentsFromARealRun) {
    // At 0 % with 15 paid a month, 15000 / 15 gives exactly 1000 payments and no interest. With a
    // plus amount of 0, all plans pay the same, so only the separator distinguishes SP's "1000"
    // from the others' "1,000".
    const auto r = RunAll(Debt(0, 15000, 15, kLoanMortgage), 0);
    EXPECT_EQ(PlanTexts(AnalysisPlan::SP, r[0], '$').totalPayments, "1000");
    EXPECT_EQ(PlanTexts(AnalysisPlan::SPP, r[1], '$').totalPayments, "1,000");
    EXPECT_EQ(PlanTexts(AnalysisPlan::CP, r[2], '$').totalPayments, "1,000");
    EXPECT_EQ(PlanTexts(AnalysisPlan::SP, r[0], '$').interestPaid, "$0");
}

TEST(AnalysisTexts, TitlesAndPlusAmount) {
    // The plus amount is a whole currency amount with a thousands separator. Screen titles
    // abbreviate to "Pmt" while file titles spell "Payment"; both simply append the given plus
    // text.
    EXPECT_EQ(PlusAmountText(5, '$'), "$5");
    EXPECT_EQ(PlusAmountText(1000, '$'), "$1,000");
    EXPECT_EQ(PlanTitle(AnalysisPlan::SPP, "$1,000"), "Statement Pmt Plus $1,000");
    EXPECT_EQ(PlanTitle(AnalysisPlan::CPP, "$5"), "Constant Pmt Plus $5");
    EXPECT_EQ(PlanFileTitle(AnalysisPlan::SPP, "$5"), "Statement Payment Plus $5");
    EXPECT_EQ(PlanFileTitle(AnalysisPlan::CPP, "$5"), "Constant Payment Plus $5");
    EXPECT_STREQ(PlanCode(AnalysisPlan::CPP), "CPP");
}

TEST(AnalysisTexts, ChartValuesOfBothViews) {
    // Value-initialised, so r[1] stays a default, never-calculated result.
    std::array<PlanResult, 4> r{};
    r[0] = Completed(63, 1234.99, 5000);
    // r[1] cleared
    r[2] = Completed(40, 0.99, 4000);
    r[2].state = PlanState::Stopped;
    r[3] = Completed(40, 0.99, 4000);
    // Only completed plans contribute: the cleared r[1] and the stopped r[2] give 0 in both views.
    // Interest is truncated to whole units, so 1234.99 becomes 1234 and 0.99 becomes 0.
    const auto months = ChartValues(r, ChartView::LengthInMonths);
    const auto interest = ChartValues(r, ChartView::InterestCost);
    const std::array<double, 4> expectedMonths = {63, 0, 0, 40};
    const std::array<double, 4> expectedInterest = {1234, 0, 0, 0};
    EXPECT_EQ(months, expectedMonths);
    EXPECT_EQ(interest, expectedInterest);
    EXPECT_STREQ(ChartTitle(ChartView::LengthInMonths), "Length in Months");
    EXPECT_STREQ(ChartTitle(ChartView::InterestCost), "Interest Cost");
}

// Formats all four results in dollars, indexing both arrays by the plan's enum value, the same
// indexing RunAll uses.
std::array<PlanTextSet, 4> TextsOf(const std::array<PlanResult, 4>& r) {
    std::array<PlanTextSet, 4> t;
    for (AnalysisPlan p : kAnalysisPlans) {
        t[static_cast<std::size_t>(p)] = PlanTexts(p, r[static_cast<std::size_t>(p)], '$');
    }
    return t;
}

using AnalysisSum = analysistest::Scratch;

TEST_F(AnalysisSum, AllFourPlans) {
    // The hand-worked card of the run tests.
    const CreditorEntry card = Debt(12, 100, 40);
    // For a 12 % card with balance 100 and payment 40, plus 5, the report has 30 lines. These are
    // a title and six header lines, SP's title and four figures, and the other three plans' titles
    // with five figures each. The payment percent is 40 / 100 = 40 %. SP's average of $20 is 102 /
    // 5 = 20.4, truncated. The savings lines count months saved against SP's 5 payments: 4 gives
    // "0yr 1mo" and 3 gives "0yr 2mo".
    const auto lines = AnalysisSumLines(DebtHeaderTexts(card, '$'), TextsOf(RunAll(card, 5)),
                                        PlusAmountText(5, '$'));
    const std::vector<std::string> expected = {
        "Individual Debt Summary", "Visa", "12.00%", "$100", "$40", "$15", "40.00%",
        "Statement Payment", "5", "$2", "$102", "$20",
        "Statement Payment Plus $5", "4", "$2", "$102", "$0", "0yr 1mo",
        "Constant Payment", "3", "$2", "$102", "$0", "0yr 2mo",
        "Constant Payment Plus $5", "3", "$2", "$102", "$0", "0yr 2mo",
    };
    EXPECT_EQ(lines, expected);

    ASSERT_TRUE(WriteAnalysisSumTo(dir_ / "out", lines).ok());
    // CrLfLines fails the test on any line lacking a trailing CR LF, so this also checks that the
    // last line is terminated.
    EXPECT_EQ(CrLfLines(Slurp(dir_ / "out" / "analysis.sum")), expected);

    // Into the program's data directory, which is created first.
    const Status s = WriteAnalysisSum(dir_, lines);
    ASSERT_TRUE(s.ok()) << s.message();
    EXPECT_EQ(CrLfLines(Slurp(DataDirectory(dir_) / "analysis.sum")), expected);
}

TEST_F(AnalysisSum, PlansNotCalculatedGiveEmptyLines) {
    const CreditorEntry card = Debt(12, 100, 40);
    std::array<PlanResult, 4> r{};
    // Only SP is calculated, so the plus amount of 1000 appears only in titles; SP's own count is
    // still 5, since SP is computed without it.
    r[0] = CalculatePlan(AnalysisPlan::SP, card, 1000, PlanResult{});
    const auto lines =
        AnalysisSumLines(DebtHeaderTexts(card, '$'), TextsOf(r), PlusAmountText(1000, '$'));
    // Asserted first because the checks below index up to position 29.
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[8], "5");
    EXPECT_EQ(lines[12], "Statement Payment Plus $1,000");
    EXPECT_EQ(lines[24], "Constant Payment Plus $1,000");
    for (int line : {14, 15, 16, 17, 20, 21, 22, 23, 26, 27, 28, 29}) {
        // The numbers are 1-based line positions in the file, hence the minus one.
        EXPECT_EQ(lines[static_cast<std::size_t>(line - 1)], "") << "line " << line;
    }
    for (int line : {18, 24, 30}) {
        // The savings line of an uncalculated plan keeps its "yr"/"mo" frame with no numbers.
        EXPECT_EQ(lines[static_cast<std::size_t>(line - 1)], "yr mo") << "line " << line;
    }
    ASSERT_TRUE(WriteAnalysisSum(dir_, lines).ok());
    // Empty lines are still written with their CR LF, so the file keeps all 30 lines.
    EXPECT_EQ(CrLfLines(Slurp(DataDirectory(dir_) / "analysis.sum")).size(), 30u);
}

TEST_F(AnalysisSum, AFolderThatCannotBeMadeIsReported) {
    // A regular file where a folder is expected makes any folder below it impossible to create.
    std::ofstream(dir_ / "plain-file") << "x";
    const std::vector<std::string> lines(30, "x");
    const Status inProgram = WriteAnalysisSum(dir_ / "plain-file", lines);
    EXPECT_FALSE(inProgram.ok());
    EXPECT_FALSE(inProgram.message().empty());
    const Status inFolder = WriteAnalysisSumTo(dir_ / "plain-file" / "sub", lines);
    EXPECT_FALSE(inFolder.ok());
    // The failure message must name the offending path so the user can find it.
    EXPECT_NE(inFolder.message().find("plain-file"), std::string::npos) << inFolder.message();
}

}  // namespace
}  // namespace ketro
