// ketro run, ketro data and ketro target on real plan files.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "CreateData.h"
#include "PlanFile.h"
#include "PledgeStuff.h"
#include "SortStuff.h"
#include "Strstuff.h"
#include "payoff_fixtures.h"

namespace ketro {
namespace {

namespace fs = std::filesystem;

// out takes both streams, because the command ends in 2>&1, in the order the tool wrote them.
struct Outcome {
    int status = -1;
    std::string out;  // stdout and stderr together
};

// Wraps s in single quotes for a POSIX shell. An embedded quote closes the quoting, adds an
// escaped quote and reopens it, so it's becomes 'it'\''s'.
std::string Quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        if (c == '\'')
            q += "'\\''";
        else
            q += c;
    }
    return q + "'";
}

// Every word, the tool path included, is quoted, so paths with spaces reach the tool as one
// argument. The read loop drains the pipe until end of file, and pclose then waits for the tool
// and yields its wait status.
Outcome Ketro(const std::vector<std::string>& args) {
    std::string command = Quote(KETRO_CLI);
    for (const std::string& a : args) command += " " + Quote(a);
    command += " 2>&1";
    Outcome o;
    FILE* pipe = ::popen(command.c_str(), "r");
    // If the shell cannot be started, the result keeps status -1 and no output.
    if (pipe == nullptr)
        return o;
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        o.out.append(buffer.data(), n);
    const int raw = ::pclose(pipe);
    o.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return o;
}

// Each test gets its own folder named by process id and test name, so tests in parallel processes
// do not share files. The folder is emptied first in case an earlier crash left it behind, and
// removed again afterwards.
class CliPayoff : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("ketro-cli-payoff-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A saved plan: three debts, start April 2003, strategy APR, pledge 100.
    std::string SavePlanFile(double pledge = 100, const char* name = "house.KPF") {
        Plan plan = NewPlan(4, 2003);
        // Each entry is name, APR, balance, payment and, for a loan, the kind. The run test's
        // totals come from these: 900 + 4,200 + 14,500 = 19,600 and 35 + 126 + 345 = 506.
        plan.list = testing::MakeList({{"Store", 21, 900, 35},
                                       {"Visa", 19.8, 4200, 126},
                                       {"Car", 7.5, 14500, 345, kLoanMortgage}});
        plan.settings.pledge = pledge;
        // The texts are title, first name, middle initial, last name and then three address lines.
        // client.dat leaves out the empty middle initial when it joins the name.
        plan.client.texts = {"Mrs.", "Ana", "", "Silva", "12 Rua Nova", "", ""};
        const std::string path = (dir_ / name).string();
        EXPECT_TRUE(SavePlan(plan, path));
        return path;
    }

    // What the window computes for the same plan.
    static Plan Sorted(const std::string& path) {
        // Reads the saved file back and sorts it by its strategy, so the expected figures start
        // from the same debts in the same order as the tool's.
        Plan plan = NewPlan();
        EXPECT_TRUE(OpenPlan(plan, path));
        SortByStrategy(plan);
        return plan;
    }

    fs::path dir_;
};

TEST_F(CliPayoff, RunPrintsTheWindowsFigures) {
    const std::string path = SavePlanFile();
    const Plan plan = Sorted(path);
    // The expected lines are built with the engine's own runs and formatting functions. The test
    // therefore checks that the tool prints those results, not any figure computed by hand.
    const PayoffRun normal = RunNormal(plan.list, plan.settings);
    const DebtSummary summary = ComputeDebtSummary(plan.list, 100);
    const AcceleratedResult accel = RunAccelerated(plan.list, plan.settings, 100, normal, summary);

    const Outcome o = Ketro({"run", path});
    ASSERT_EQ(o.status, 0) << o.out;
    const std::vector<std::string> expected = {
        "Complete Debt Summary",
        "  No. of Debts:     3",
        "  Start Month:      Apr  2003",
        "  Plan:             Immediate",
        "  Strategy:         APR",
        "  Balance:          $19,600",
        "  Payments:         $506",
        "  Pledge Money:     $100",
        "  Pmts + Pledge:    $606",
        "Normal Payoff Method",
        "  Debt Free Date:   " + MonthLabel(plan.settings, normal.monthsRequired),
        "  Total Interest:   " + FormatWholeCurrency(normal.totalInterest, '$'),
        "Accelerated Payoff Method",
        "  Debt Free Date:   " + MonthLabel(plan.settings, accel.run.monthsRequired),
        "  Months Required:  " + FormatWhole(accel.run.monthsRequired),
        "  Money Saved *:    " + FormatWholeCurrency(accel.comparison.moneySaved, '$'),
        "Time saved:        \"" +
            TimeSavedShort(accel.comparison.yearsSaved, accel.comparison.monthsSaved),
    };
    // Each line is searched for anywhere in the output. The last one stops after the opening quote
    // and the short time-saved text.
    for (const std::string& line : expected) {
        EXPECT_NE(o.out.find(line), std::string::npos) << "missing: " << line << "\n" << o.out;
    }

    // --pledge replaces the plan's pledge; the summary shows it.
    const Outcome more = Ketro({"run", path, "--pledge", "300"});
    ASSERT_EQ(more.status, 0) << more.out;
    // $506 of payments plus the $300 pledge gives $806.
    EXPECT_NE(more.out.find("  Pledge Money:     $300\n"), std::string::npos) << more.out;
    EXPECT_NE(more.out.find("  Pmts + Pledge:    $806\n"), std::string::npos) << more.out;
}

TEST_F(CliPayoff, DataWritesEveryFileTheReportsRead) {
    const std::string path = SavePlanFile();
    const fs::path out = dir_ / "data";
    // The currency arrives as a two-byte UTF-8 sequence, and info.sum below must hold it as a
    // single byte.
    const Outcome o = Ketro({"data", path, "--out", out.string(), "--currency", "\xC2\xA3"});
    ASSERT_EQ(o.status, 0) << o.out;
    std::vector<std::string> names = {"client.dat", "info.sum",   "cname.sum", "apr.sum",
                                      "bal.sum",    "pmt.sum",    "min.sum",   "int.sum",
                                      "Year01.TXT", "Year02.TXT", "CName.TXT", "wealth.dat",
                                      "taglist.dat"};
    // Twelve payment and twelve balance files, one pair per month, plus the 13 names above make
    // 37. The count check below proves no other file was written.
    for (int m = 1; m <= 12; ++m) {
        names.push_back(PaymentFileName(m));
        names.push_back(BalanceFileName(m));
    }
    for (const std::string& n : names) EXPECT_TRUE(fs::exists(out / n)) << n;
    EXPECT_EQ(std::distance(fs::directory_iterator(out), fs::directory_iterator()), 37);

    // Reads in binary so the CR LF line ends reach the comparison unchanged.
    auto read = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    };
    // client.dat joins the nonempty title, first and last names with single spaces. It then writes
    // the address texts one per CR LF line, empty ones included.
    EXPECT_EQ(read(out / "client.dat"), "Mrs. Ana Silva\r\n12 Rua Nova\r\n\r\n\r\n");
    const std::string info = read(out / "info.sum");
    // rfind from position 0 returns 0 only when info starts with the given text.
    EXPECT_EQ(info.rfind("Payoff Strategy:  Annual Percentage Rate\r\nPledge Money:  \xA3"
                         "100\r\n",
                         0),
              0u);

    // The same figures as the engine with the default rate as the preferences hold it.
    const Plan plan = Sorted(path);
    PayoffResults r;
    r.pledge = 100;
    r.summary = ComputeDebtSummary(plan.list, 100);
    r.normal = RunNormal(plan.list, plan.settings);
    RunAccelerated(plan.list, plan.settings, 100, r.normal, r.summary, true, {}, r.accelerated);
    // The rate goes through DoubleToReal48 and back, so the expected values use the rate after
    // that round trip rather than the literal 7.9.
    const auto values =
        WealthValues(r.summary.paymentsPlusPledge, Real48ToDouble(DoubleToReal48(7.9)),
                     r.accelerated.comparison.yearsSaved);
    std::string wealth;
    // wealth.dat holds each value as a plain integer on its own CR LF line.
    for (auto v : values) wealth += std::to_string(v) + "\r\n";
    EXPECT_EQ(read(out / "wealth.dat"), wealth);
}

TEST_F(CliPayoff, DataOptionsAreChecked) {
    const std::string path = SavePlanFile();
    struct Case {
        std::vector<std::string> args;
        int status;
    };
    // Status 2 covers a missing --out or folder, a three-letter currency, a rate of 0 or text, and
    // a negative pledge. Status 1 covers a plan file that is not there. The last case shows that a
    // one-character currency and a decimal rate are accepted.
    const std::vector<Case> cases = {
        {{"data", path}, 2},           // no --out
        {{"data", path, "--out"}, 2},  // no folder
        {{"data", path, "--out", (dir_ / "x").string(), "--currency", "EUR"}, 2},
        {{"data", path, "--out", (dir_ / "x").string(), "--rate", "0"}, 2},
        {{"data", path, "--out", (dir_ / "x").string(), "--rate", "abc"}, 2},
        {{"data", path, "--out", (dir_ / "x").string(), "--pledge", "-3"}, 2},
        {{"data", (dir_ / "missing.KPF").string(), "--out", (dir_ / "x").string()}, 1},
        {{"data", path, "--out", (dir_ / "r").string(), "--currency", "R", "--rate", "12.5"}, 0},
    };
    for (const Case& c : cases) {
        const Outcome o = Ketro(c.args);
        std::string shown;
        for (const auto& a : c.args) shown += a + " ";
        EXPECT_EQ(o.status, c.status) << shown << "\n" << o.out;
        // Both streams are captured together, so the output of a failure must begin with the error
        // prefix: nothing may be printed before the message.
        if (c.status != 0) {
            EXPECT_EQ(o.out.rfind("ketro: ", 0), 0u) << o.out;
        }
    }
}

TEST_F(CliPayoff, TargetFindsThePledge) {
    const std::string path = SavePlanFile(0);
    const Plan plan = Sorted(path);
    const PayoffRun normal = RunNormal(plan.list, plan.settings);
    const DebtSummary summary = ComputeDebtSummary(plan.list, 0);
    // The plan is saved with no pledge, so m0 is the accelerated run's length without extra money.
    // TargetMonthsFor(m0) gives the range of targets the tool accepts.
    const int m0 = RunAccelerated(plan.list, plan.settings, 0, normal, summary).run.monthsRequired;
    const TargetMonthsRange range = TargetMonthsFor(m0);

    const Outcome o = Ketro({"target", path, "--months", "24"});
    ASSERT_EQ(o.status, 0) << o.out;
    // Month 1 of the plan is Apr 2003, so month 12 is Mar 2004, as the message states.
    EXPECT_NE(o.out.find("Months from now: 1 to " + std::to_string(range.maximum) +
                         " (the month counter starts at 12, Mar  2004)\n"),
              std::string::npos)
        << o.out;
    AcceleratedResult result;
    // The engine's own search for 24 months must succeed. The tool must then print that pledge
    // with its fraction cut off by the cast.
    const PledgeSearchResult found =
        FindPledgeForMonths(plan.list, plan.settings, 24, normal, summary, result);
    ASSERT_EQ(found.kind, PledgeSearchResult::Kind::Found);
    EXPECT_NE(o.out.find("  Pledge Money:     $" +
                         FormatWhole(static_cast<std::int64_t>(found.pledge)) + "\n"),
              std::string::npos)
        << o.out;
    // Month 24 counted from Apr 2003 is Mar 2005.
    EXPECT_NE(o.out.find("  Debt Free Date:   Mar  2005\n"), std::string::npos) << o.out;

    // One month past the maximum is a rejected value with status 1. A missing or non-numeric
    // --months is a usage error with status 2.
    const Outcome outside = Ketro({"target", path, "--months", std::to_string(range.maximum + 1)});
    EXPECT_EQ(outside.status, 1) << outside.out;
    EXPECT_NE(outside.out.find("--months must be from 1 to " + std::to_string(range.maximum)),
              std::string::npos)
        << outside.out;
    EXPECT_EQ(Ketro({"target", path}).status, 2);
    EXPECT_EQ(Ketro({"target", path, "--months", "x"}).status, 2);
}

TEST_F(CliPayoff, PlanThatIsNeverPaidOff) {
    Plan plan = NewPlan(1, 2010);
    // 24 % a year on 10,000 is 200 of interest a month, more than the 150 payment, so the balance
    // never falls.
    plan.list = testing::MakeList({{"Loan", 24, 10000, 150, kLoanMortgage}});
    const std::string path = (dir_ / "never.KPF").string();
    ASSERT_TRUE(SavePlan(plan, path));
    const Outcome run = Ketro({"run", path});
    EXPECT_EQ(run.status, 0) << run.out;
    // run still succeeds and prints the not-paid-off text, while data fails with status 1 and
    // leaves info.sum unwritten.
    EXPECT_NE(run.out.find(NotPaidOffText()), std::string::npos) << run.out;
    const Outcome data = Ketro({"data", path, "--out", (dir_ / "d").string()});
    EXPECT_EQ(data.status, 1) << data.out;
    EXPECT_FALSE(fs::exists(dir_ / "d" / "info.sum"));
}

}  // namespace
}  // namespace ketro
