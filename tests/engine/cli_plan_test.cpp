// The built ketro tool's show and sort commands on generated plans.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "Plan.h"
#include "PlanFile.h"
#include "SortStuff.h"
#include "plan_test_support.h"

namespace ketro {
namespace {

namespace fs = std::filesystem;
using testing::Entry;
using testing::Put;
using testing::Slurp;

// Exit code -1 stands for a tool that did not exit normally. out and err hold the whole captured
// streams.
struct ToolRun {
    int exitCode = -1;
    std::string out, err;
};

class CliPlan : public testing::ScratchFolder {
protected:
    // The tool path and both capture files are single-quoted here, but the arguments are passed as
    // written, so callers quote paths with Quote. Each call overwrites the previous captures.
    ToolRun Ketro(const std::string& arguments) {
        const fs::path out = dir_ / "stdout.txt";
        const fs::path err = dir_ / "stderr.txt";
        const std::string command = std::string("'") + KETRO_CLI + "' " + arguments + " >'" +
                                    out.string() + "' 2>'" + err.string() + "'";
        const int status = std::system(command.c_str());
        ToolRun run;
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = Slurp(out);
        run.err = Slurp(err);
        return run;
    }
    std::string Quote(const fs::path& p) { return "'" + p.string() + "'"; }

    // Quick Elimination, pledge 125 and deferred repayment are set so that show and sort can be
    // checked for carrying them. The debts are added in the order 19.80 %, 5.25 % and 24.99 %.
    fs::path MakePlan(const std::string& name) {
        Plan plan = NewPlan(4, 2024);
        plan.settings.strategy = kStrategyQuick;
        plan.settings.pledge = 125;
        plan.settings.repaymentPlan = kDeferred;
        plan.client.texts[kTitle] = "Mr.";
        plan.client.texts[kFirstName] = "Jos\xE9";
        plan.client.texts[kLastName] = "Brown";
        AddEntry(plan.list, Entry("Visa", 19.8, 3500.25, 105));
        AddEntry(plan.list, Entry("Home loan", 5.25, 150000, 1100.5, kLoanMortgage));
        AddEntry(plan.list, Entry("Store card", 24.99, 640, 35));
        const fs::path path = dir_ / name;
        EXPECT_TRUE(SavePlan(plan, path.string()).ok());
        return path;
    }
};

// Splits on LF only. A last line without LF is still kept, and a trailing LF adds no empty line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Compares whole lines, so trailing spaces in an expected line must match exactly.
bool HasLine(const std::string& text, const std::string& line) {
    for (const auto& l : Lines(text)) {
        if (l == line)
            return true;
    }
    return false;
}

TEST_F(CliPlan, ShowListsSettingsClientDebtsAndTotals) {
    // The plan line shows the file's name without .KPF. The first name is stored as one byte and
    // must come out converted.
    const ToolRun run = Ketro("show " + Quote(MakePlan("budget.KPF")));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;
    // 3,500.25 + 150,000 + 640 = 154,140.25 and 105 + 1,100.50 + 35 = 1,240.50. Both total lines
    // end in one space, which HasLine requires.
    const std::vector<std::string> expected = {
        "Plan:             budget",
        "Start month:      4 (Apr)",
        "Start year:       2024",
        "Strategy:         1 Quick Elimination",
        "Pledge money:     $125.00",
        "Repayment plan:   1 Deferred",
        "Title:            Mr.",
        "First name:       Jos\xC3\xA9",  // UTF-8 on the terminal
        "Middle initial:",
        "Last name:        Brown",
        "Line 2:",
        "  1  Visa          Credit Card      19.80        3,500.25          105.00           15.00",
        "  2  Home loan     Loan/Mortgage     5.25      150,000.00        1,100.50        1,100.50",
        "  3  Store card    Credit Card      24.99          640.00           35.00           15.00",
        "Count:            3",
        "Total balance:    $154,140.25 ",
        "Total payment:    $1,240.50 ",
    };
    for (const auto& line : expected) {
        EXPECT_TRUE(HasLine(run.out, line)) << "missing line \"" << line << "\" in\n" << run.out;
    }
}

TEST_F(CliPlan, SortWritesThePlanInStrategyOrder) {
    const fs::path in = MakePlan("budget.KPF");
    const std::string before = Slurp(in);
    const fs::path out = dir_ / "sorted.KPF";

    struct Case {
        std::string option;
        std::uint8_t strategy;
        std::vector<std::string> order;
    };
    // With no --strategy the plan's own Quick Elimination is kept. The store card comes first by
    // APR (24.99 %) and by balance (640), and the home loan first by payment (1,100.50). Custom
    // keeps the order in which the debts were added.
    const std::vector<Case> cases = {
        {"", kStrategyQuick, {"Store card", "Visa", "Home loan"}},  // the plan's own strategy
        {"--strategy 0", kStrategyApr, {"Store card", "Visa", "Home loan"}},
        {"--strategy 3", kStrategyLowBalance, {"Store card", "Visa", "Home loan"}},
        {"--strategy 6", kStrategyHighPayment, {"Home loan", "Visa", "Store card"}},
        {"--strategy 2", kStrategyCustom, {"Visa", "Home loan", "Store card"}},
    };
    for (const auto& c : cases) {
        // The same output path is reused, so each pass reads only what its own sort wrote.
        const ToolRun run = Ketro("sort " + Quote(in) + " " + c.option + " -o " + Quote(out));
        ASSERT_EQ(run.exitCode, 0) << c.option << ": " << run.err;
        Plan plan = NewPlan(1, 2020);
        // The file's contents replace NewPlan's start of 1/2020. The first name must come back as
        // the stored single byte, not converted.
        ASSERT_TRUE(OpenPlan(plan, out.string()).ok()) << c.option;
        EXPECT_EQ(plan.settings.strategy, c.strategy) << c.option;
        std::vector<std::string> order;
        for (int i = 0; i < plan.list.count; ++i) order.push_back(plan.list.entries[i].name);
        EXPECT_EQ(order, c.order) << c.option;
        EXPECT_EQ(plan.client.texts[kFirstName], "Jos\xE9") << c.option;
    }
    EXPECT_EQ(Slurp(in), before);  // the input is never touched
}

TEST_F(CliPlan, ErrorsAreOneLineWithTheRightExitCode) {
    const fs::path plan = MakePlan("budget.KPF");
    // short.KPF is too short to be a plan, and blocker is a regular file, so no file can be
    // created below it.
    Put(dir_ / "short.KPF", "not a plan");
    Put(dir_ / "blocker", "x");
    struct Case {
        std::string arguments;
        int exitCode;
        std::string mention;
    };
    // Status 2 marks a bad command line, and status 1 a file that is missing, not a plan or not
    // writable. Every message is one line starting with ketro: and naming what was wrong.
    const std::vector<Case> cases = {
        {"show", 2, "plan file"},
        {"show " + Quote(plan) + " extra", 2, "extra"},
        {"show " + Quote(dir_ / "missing.KPF"), 1, "missing.KPF"},
        {"show " + Quote(dir_ / "short.KPF"), 1, "not a plan file"},
        {"sort " + Quote(plan), 2, "-o"},
        {"sort " + Quote(plan) + " -o", 2, "-o"},
        {"sort " + Quote(plan) + " --strategy 7 -o x.KPF", 2, "0 to 6"},
        {"sort " + Quote(plan) + " --strategy two -o x.KPF", 2, "two"},
        {"sort " + Quote(plan) + " --bogus -o x.KPF", 2, "--bogus"},
        {"sort " + Quote(dir_ / "short.KPF") + " -o " + Quote(dir_ / "o.KPF"), 1,
         "not a plan file"},
        {"sort " + Quote(plan) + " -o " + Quote(dir_ / "blocker" / "o.KPF"), 1, "o.KPF"},
    };
    for (const auto& c : cases) {
        const ToolRun run = Ketro(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments << "\n" << run.err;
        const auto lines = Lines(run.err);
        ASSERT_EQ(lines.size(), 1u) << c.arguments << "\n" << run.err;
        EXPECT_EQ(lines[0].rfind("ketro: ", 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(c.mention), std::string::npos) << c.arguments << "\n" << lines[0];
    }
    // The failed sort of short.KPF must not have created its output file.
    EXPECT_FALSE(fs::exists(dir_ / "o.KPF"));
}

}  // namespace
}  // namespace ketro
