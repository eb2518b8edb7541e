// ketro analysis and ketro calc, run as a user would run them.

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Plan.h"
#include "PlanFile.h"
#include "analysis_support.h"

namespace ketro {
namespace {

using analysistest::CrLfLines;
using analysistest::Debt;
using analysistest::Slurp;

// Each test runs the built tool through the shell inside the scratch folder dir_, and writes there
// the plan file the tool reads and the report files it writes.
class CliAnalysis : public analysistest::Scratch {
protected:
    // The result of one run: status stays -1 unless the tool exited normally, and out and err hold
    // everything it wrote to each stream.
    struct Outcome {
        int status = -1;
        std::string out;
        std::string err;
    };

    // Both streams go to fixed files in dir_, so each call overwrites the previous run's captures.
    // The files are read back only after std::system has waited for the tool to finish.
    Outcome Ketro(const std::string& arguments) {
        const std::string command = std::string(KETRO_CLI) + " " + arguments + " >" +
                                    (dir_ / "stdout").string() + " 2>" +
                                    (dir_ / "stderr").string();
        const int raw = std::system(command.c_str());
        Outcome o;
        // A tool ended by a signal gives -1, and no expected status in these tests matches that
        // value.
        o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        o.out = Slurp(dir_ / "stdout");
        o.err = Slurp(dir_ / "stderr");
        return o;
    }

    // Two debts in the user's order; the APR strategy puts the 12 % card first.
    std::string WritePlan(const std::vector<CreditorEntry>& debts) {
        Plan plan = NewPlan(1, 2020);
        // The strategy is saved with the plan, so the tool's record numbers follow APR order
        // rather than the order of the vector.
        plan.settings.strategy = kStrategyApr;
        for (const CreditorEntry& d : debts) AddEntry(plan.list, d);
        const std::string path = (dir_ / "plan.KPF").string();
        // A failed save is only recorded, not fatal. The path is still returned, and the tool run
        // that follows also reports the file as missing.
        const Status s = SavePlan(plan, path);
        EXPECT_TRUE(s.ok()) << s.message();
        return path;
    }

    std::string StandardPlan() {
        // Debt takes APR, balance and payment first, as the first test shows: 12, 100 and 40 come
        // back as 12.00%, $100 and $40. Under APR the 12 % card is record 1 and the 9 % loan is
        // record 2.
        return WritePlan({Debt(9, 5000, 150, kLoanMortgage, "Car loan"),
                          Debt(12, 100, 40, kCreditCard, "Caf\xE9 Card")});
    }
};

// Plain substring test. The expected texts carry their own newlines, so they pin whole lines.
bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST_F(CliAnalysis, AllFourPlansOfADebtInStrategyOrder) {
    const std::string plan = StandardPlan();
    // --out names a folder that receives analysis.sum in addition to the text on stdout.
    const Outcome o = Ketro("analysis " + plan + " --debt 1 --out " + (dir_ / "out").string());
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_TRUE(Has(o.out, "Record 1 of 2\n")) << o.out;
    // The plan holds the name as one byte per character. Stdout shows it converted, while the
    // report file checked below keeps the stored byte.
    EXPECT_TRUE(Has(o.out, "Name             Caf\xC3\xA9 Card\n")) << o.out;  // UTF-8
    EXPECT_TRUE(Has(o.out, "APR              12.00%\n")) << o.out;
    // Without --plus the extra amount is $5, which the Plus plans below add to the payment.
    EXPECT_TRUE(Has(o.out, "Plus Amount      $5\n")) << o.out;
    // $102 paid is the $100 balance plus $2 of interest. Over 5 payments that averages $20.40,
    // shown as a whole $20.
    EXPECT_TRUE(Has(o.out, "Statement Payment\n  Total Payments 5\n  Interest Paid  $2\n"
                           "  Money Paid     $102\n  Avg. Pmt.      $20\n"))
        << o.out;
    // $40 + $5 = $45 a month clears $102 in 3 payments, against 5 for the statement payment.
    EXPECT_TRUE(Has(o.out, "Constant Pmt Plus $5\n  Total Payments 3\n")) << o.out;
    // 5 payments less 3 gives the 2 months saved.
    EXPECT_TRUE(Has(o.out, "  Time Saved     0 Yr 2 Mo\n")) << o.out;

    // The report file as the window writes it after all four plans were calculated.
    const std::vector<std::string> expected = {
        "Individual Debt Summary", "Caf\xE9 Card", "12.00%", "$100", "$40", "$15", "40.00%",
        "Statement Payment", "5", "$2", "$102", "$20",
        "Statement Payment Plus $5", "4", "$2", "$102", "$0", "0yr 1mo",
        "Constant Payment", "3", "$2", "$102", "$0", "0yr 2mo",
        "Constant Payment Plus $5", "3", "$2", "$102", "$0", "0yr 2mo",
    };
    // CrLfLines splits the file on CR LF. The values follow the four plans in strategy order, each
    // with its count, interest and money paid. The later plans also carry time saved against the
    // statement payment: 5 − 4 = 1 month and 5 − 3 = 2 months.
    EXPECT_EQ(CrLfLines(Slurp(dir_ / "out" / "analysis.sum")), expected);
}

TEST_F(CliAnalysis, SecondDebtAndPlusAmount) {
    // --plus replaces the default $5, and an amount of 1,000 gets a thousands separator in the
    // plan label.
    const Outcome o = Ketro("analysis " + StandardPlan() + " --debt 2 --plus 1000");
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_TRUE(Has(o.out, "Record 2 of 2\n")) << o.out;
    EXPECT_TRUE(Has(o.out, "Name             Car loan\n")) << o.out;
    EXPECT_TRUE(Has(o.out, "Statement Pmt Plus $1,000\n")) << o.out;
}

TEST_F(CliAnalysis, ADebtThatIsNeverPaidOffIsReportedNotLoopedOver) {
    // 10.00 a month against 20.00 of interest: only a foreign file can hold this.
    const std::string plan = WritePlan({Debt(24, 1000, 10, kLoanMortgage, "Stuck")});
    // The tool must end with status 0 and print the never-paid-off text under the plan's heading,
    // rather than iterating on a balance that never falls.
    const Outcome o = Ketro("analysis " + plan + " --debt 1 --plus 0");
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_TRUE(Has(o.out, "Statement Payment\n  The payment never pays off this debt")) << o.out;
}

TEST_F(CliAnalysis, AnalysisMistakes) {
    const std::string plan = StandardPlan();
    struct Case {
        std::string arguments;
        int status;
        const char* errPart;
    };
    // Status 1 marks a well-formed command that the plan or the file system rejects: a record
    // number outside the two debts, a missing plan, or an output folder below the plan file, which
    // cannot be made because the plan is a regular file. Status 2 marks a missing or unreadable
    // option, with --plus held to 0 through 9999.
    const std::vector<Case> cases = {
        {"analysis " + plan + " --debt 3", 1, "--debt must be from 1 to 2"},
        {"analysis " + plan + " --debt 0", 1, "--debt must be from 1 to 2"},
        {"analysis " + plan, 2, "--debt"},
        {"analysis " + plan + " --debt x", 2, "--debt"},
        {"analysis " + plan + " --debt 1 --plus 10000", 2, "0 to 9999"},
        {"analysis " + plan + " --debt 1 --plus -1", 2, "0 to 9999"},
        {"analysis " + (dir_ / "missing.KPF").string() + " --debt 1", 1, "missing.KPF"},
        {"analysis " + plan + " --debt 1 --out " + plan + "/sub", 1, "sub"},
    };
    for (const Case& c : cases) {
        // SCOPED_TRACE names the command in every failure from this pass of the loop.
        SCOPED_TRACE(c.arguments);
        const Outcome o = Ketro(c.arguments);
        EXPECT_EQ(o.status, c.status);
        EXPECT_TRUE(Has(o.err, c.errPart)) << o.err;
    }
}

TEST_F(CliAnalysis, CalculatorResults) {
    // Option 1 takes amount, annual rate and months. 10,000 at 6 % for 36 months gives 35 payments
    // of 304.22 and a last one of 304.18, and 35 × 304.22 + 304.18 = 10,951.88, of which 951.88 is
    // interest.
    const Outcome o = Ketro("calc 1 10000 6 36");
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out,
              "Calculate a Loan Payment\n"
              "Monthly Payment             $304.22\n"
              "Last Payment                $304.18\n"
              "Interest Paid               $951.88\n"
              "Total Money Paid            $10,951.88\n");
    // At a rate of 0 the affordable price is just the payment times the months: 500 × 360 =
    // 180,000.
    const Outcome price = Ketro("calc 2 500 0 360");
    ASSERT_EQ(price.status, 0) << price.err;
    EXPECT_EQ(price.out, "Price Range You Can Afford\nPrice Range You Can Afford  $180,000.00\n");
}

TEST_F(CliAnalysis, CalculatorWritesItsReportFileFromTheFieldTexts) {
    // Option 7 takes four inputs. The report file holds 19 CR LF lines whose input fields keep
    // their display form: the amount as currency, the rate with four decimals, and the months and
    // periods as whole numbers.
    const Outcome o = Ketro("calc 7 10000 6.25 120 12 --out " + (dir_ / "out").string());
    ASSERT_EQ(o.status, 0) << o.err;
    const auto lines = CrLfLines(Slurp(dir_ / "out" / "calcmgr.sum"));
    ASSERT_EQ(lines.size(), 19u);
    EXPECT_EQ(lines[0], "Regular Deposits Required for FV ");
    EXPECT_EQ(lines[12], "$10,000.00");
    EXPECT_EQ(lines[14], "6.2500");
    EXPECT_EQ(lines[16], "120");
    EXPECT_EQ(lines[18], "12");
    EXPECT_TRUE(Has(o.out, "Regular Deposit Required    " + lines[3] + "\n")) << o.out;
}

TEST_F(CliAnalysis, CalculatorMistakes) {
    struct Case {
        std::string arguments;
        int status;
        std::string errPart;
    };
    // Status 1 means the inputs parsed but failed a range check. The first case compares the whole
    // message, blank line and ten trailing spaces included. Status 2 means the command line itself
    // is unusable: a non-number, an unknown option or the wrong count of inputs for the option.
    // 1e400 lies beyond double's range and is reported as too large.
    const std::vector<Case> cases = {
        {"calc 3 1000 6 36 36", 1,
         "IN4: Then number entered is out of range.\n\nPlease enter a number from 1 thru 35" +
             std::string(10, ' ') + "\n"},
        {"calc 1 0 6 36", 1, "IN1: This number must be greater than 0 (zero)."},
        {"calc 1 1000 100 36", 1, "IN2: Then number entered is out of range."},
        {"calc 5 100 0 120 12", 1, "IN2: The Annual Interest Rate Expected must be greater"},
        {"calc 4 1000 5 36", 1, "IN4: The Number of Compound Periods per Year must be 1"},
        {"calc 4 1e400 5 36 12", 1, "too large"},
        {"calc 1 abc 6 36", 2, "IN1 is not a number"},
        {"calc 9 1000 6 36", 2, "OPTION"},
        {"calc 1 1000 6 36 5", 2, "three inputs"},
        {"calc 1 1000 6", 2, "OPTION IN1 IN2 IN3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome o = Ketro(c.arguments);
        EXPECT_EQ(o.status, c.status);
        EXPECT_TRUE(Has(o.err, c.errPart)) << o.err;
        // No case may print a partial result before failing.
        EXPECT_EQ(o.out, "");
    }
}

}  // namespace
}  // namespace ketro
