// The pledge amount rule, the month counter's range and the search for the pledge that pays
// a plan off in a chosen number of months.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PledgeStuff.h"
#include "payoff_fixtures.h"

namespace ketro {
namespace {

using testing::MakeList;
using testing::MakeSettings;

// --- The pledge amount box ---------------------------------------------------------------

TEST(PledgeEntryRule, ReadsTheTypedAmount) {
    using Kind = PledgeEntry::Kind;
    // Each row gives the typed text, the currency character in use, the expected kind and, for
    // accepted rows only, the whole amount and whether a confirmation is asked for.
    struct Case {
        const char* text;
        char currency;
        Kind kind;
        std::int32_t amount;
        bool confirm;
    };
    // Fractions are cut off, not rounded: 99.99 gives 99 and .5 gives 0. Yet 250.01 gives 250 and
    // asks for confirmation while 250 does not, so the large-amount check looks at the typed value
    // and not the cut-off one. 3000000000 does not fit a std::int32_t, whose largest value is
    // 2147483647, so it is TooLarge.
    const std::vector<Case> cases = {
        {"250", '$', Kind::Accepted, 250, false},
        {"250.01", '$', Kind::Accepted, 250, true},
        {"99.99", '$', Kind::Accepted, 99, false},
        {"0", '$', Kind::Accepted, 0, false},
        {"  150 ", '$', Kind::Accepted, 150, false},
        {"1,000", '$', Kind::Accepted, 1000, true},
        {"$300", '$', Kind::Accepted, 300, true},
        {"\xA3"
         "75",
         '\xA3', Kind::Accepted, 75, false},
        {".5", '$', Kind::Accepted, 0, false},
        {"+20", '$', Kind::Accepted, 20, false},
        {"", '$', Kind::NotANumber, 0, false},
        {"abc", '$', Kind::NotANumber, 0, false},
        {"12abc", '$', Kind::NotANumber, 0, false},
        {"1e3", '$', Kind::NotANumber, 0, false},
        {"R300", '$', Kind::NotANumber, 0, false},  // not the currency in use
        {"-5", '$', Kind::Negative, 0, false},
        {"3000000000", '$', Kind::TooLarge, 0, false},
    };
    for (const Case& c : cases) {
        const PledgeEntry e = ReadPledgeEntry(c.text, c.currency);
        EXPECT_EQ(e.kind, c.kind) << "text \"" << c.text << "\"";
        // Only accepted entries carry an amount and a confirmation flag. Every rejected kind must
        // bring a message and must never ask for confirmation.
        if (c.kind == Kind::Accepted) {
            EXPECT_EQ(e.amount, c.amount) << "text \"" << c.text << "\"";
            EXPECT_EQ(e.needsConfirmation, c.confirm) << "text \"" << c.text << "\"";
            EXPECT_TRUE(e.message.empty());
        } else {
            EXPECT_FALSE(e.message.empty()) << "text \"" << c.text << "\"";
            EXPECT_FALSE(e.needsConfirmation);
        }
    }
}

// The confirmation text quotes the cut-off amount with thousands separators, so 1234.9 appears as
// 1,234. The rfind with position 0 only checks that the text starts with that prefix.
TEST(PledgeEntryRule, ConfirmationText) {
    EXPECT_EQ(ReadPledgeEntry("250.01", '$').confirmationText,
              "$250 is a large amount.\n\nAre you sure you want to pledge this much extra money "
              "each and every month?");
    EXPECT_EQ(ReadPledgeEntry("1234.9", '\xA3')
                  .confirmationText.rfind("\xA3"
                                          "1,234 is a large amount.\n\nAre you sure",
                                          0),
              0u);
    EXPECT_EQ(ReadPledgeEntry("abc", '$').message,
              "\"abc\" is not an amount.  Please enter the pledge money as a whole amount, for "
              "example 150.");
}

// --- The month counter ------------------------------------------------------------------

TEST(PledgeTargetMonths, RangeAndStartFromM0) {
    struct Case {
        int m0, maximum, start;
    };
    // The maximum is M0 - 1, capped at 150 and never below 1: 5 gives 4, 152 gives 150, and 0, 1
    // and 2 all give 1. The start is that maximum capped at 12, so 40 gives a maximum of 39 and a
    // start of 12.
    const std::vector<Case> cases = {
        {0, 1, 1},    {1, 1, 1},    {2, 1, 1},      {5, 4, 4},      {12, 11, 11},
        {13, 12, 12}, {40, 39, 12}, {151, 150, 12}, {152, 150, 12}, {1200, 150, 12},
    };
    for (const Case& c : cases) {
        const TargetMonthsRange r = TargetMonthsFor(c.m0);
        EXPECT_EQ(r.minimum, 1) << "M0 " << c.m0;
        EXPECT_EQ(r.maximum, c.maximum) << "M0 " << c.m0;
        EXPECT_EQ(r.start, c.start) << "M0 " << c.m0;
    }
}

// --- The search -------------------------------------------------------------------------

struct SearchPlan {
    CreditorList list;
    PlanSettings settings;
    PayoffRun normal;
    DebtSummary summary;
    int m0 = 0;

    // The normal run and the summary are built once from the plan's own pledge, and Months needs
    // both, so M0 must be computed after them. M0 is the month count with no extra pledge.
    SearchPlan(const CreditorList& l, const PlanSettings& s) : list(l), settings(s) {
        normal = RunNormal(list, settings);
        summary = ComputeDebtSummary(list, settings.pledge);
        m0 = Months(0);
    }
    // Each call reruns the whole accelerated payoff for the given extra pledge and keeps only its
    // month count.
    int Months(double pledge) const {
        return RunAccelerated(list, settings, pledge, normal, summary).run.monthsRequired;
    }
};

SearchPlan Household() {
    return SearchPlan(MakeList({{"Visa", 19.8, 4200, 126},
                                {"Store", 21, 900, 35},
                                {"Car", 7.5, 14500, 345, kLoanMortgage},
                                {"Student", 5.25, 21000, 225, kLoanMortgage}}),
                      MakeSettings(4, 2003));
}

TEST(PledgeSearch, FindsTheSmallestWholePledgeForEachTarget) {
    const SearchPlan plan = Household();
    ASSERT_GT(plan.m0, 40);
    // Every target lies between 2 and M0 - 2, which the range rule allows because M0 is above 40.
    for (int target : {2, 6, 12, 24, 36, plan.m0 - 2}) {
        AcceleratedResult result;
        std::vector<double> tried;
        PledgeSearchHooks hooks;
        hooks.afterRun = [&](double p, const AcceleratedResult& r) {
            tried.push_back(p);
            // The hook is handed the caller's own result object, so each run writes straight into
            // it.
            EXPECT_EQ(&r, &result);
        };
        const PledgeSearchResult found = FindPledgeForMonths(
            plan.list, plan.settings, target, plan.normal, plan.summary, result, hooks, 0);
        ASSERT_EQ(found.kind, PledgeSearchResult::Kind::Found) << "target " << target;
        EXPECT_EQ(found.pledge, std::trunc(found.pledge)) << "target " << target;
        // The pledge is minimal: one unit less needs one more month than the target.
        EXPECT_EQ(plan.Months(found.pledge), target) << "target " << target;
        EXPECT_EQ(plan.Months(found.pledge - 1), target + 1) << "target " << target;
        // The result holds the run of the pledge found, and every run was reported.
        EXPECT_EQ(result.run.monthsRequired, target);
        EXPECT_EQ(result.run.monthRecords.size(), static_cast<std::size_t>(target));
        EXPECT_EQ(static_cast<int>(tried.size()), found.runs);
        // The last pledge tried is the one found, which is why the result ends up holding that
        // pledge's run.
        EXPECT_EQ(tried.back(), found.pledge);
        EXPECT_LT(found.runs, 80) << "target " << target;
    }
}

// The exact list of pledges tried pins down every phase of the search, not just its answer.
TEST(PledgeSearch, TriesEachPledgeOfTheSearchInOrder) {
    // Worked outside this code by an exact model of the search. The first-month pledge is
    // Trunc(7,000 + 69.58... - 310) + 1 = 6,760; M0 is 26 months; the target is 12 (T = 13).
    const SearchPlan plan(
        MakeList({{"Visa", 18, 2000, 60}, {"Car", 9.5, 5000, 250, kLoanMortgage}}),
        MakeSettings(10, 2001, 0, kImmediate, kStrategyCustom));
    // M0 must equal the value worked out by hand, or the expected list below does not apply.
    ASSERT_EQ(plan.m0, 26);
    // No pledge: 0. Whole-unit halving until 13 months: 3,380 to 289. Unrounded halving
    // between 263 and 316: 289.5, 302.75, 309.375. The rounded upper bound: 309. Down until
    // 13 months again: 308, 307. Up until 12 months: 308.
    const std::vector<double> want = {0,   3380,  1690,   845,     422, 211, 316, 263,
                                      289, 289.5, 302.75, 309.375, 309, 308, 307, 308};
    std::vector<double> tried;
    PledgeSearchHooks hooks;
    hooks.afterRun = [&](double p, const AcceleratedResult&) { tried.push_back(p); };
    AcceleratedResult result;
    const PledgeSearchResult found =
        FindPledgeForMonths(plan.list, plan.settings, 12, plan.normal, plan.summary, result, hooks);
    ASSERT_EQ(found.kind, PledgeSearchResult::Kind::Found);
    EXPECT_EQ(found.pledge, 308);
    // The first halving value, 3,380, is half of the first-month pledge 6,760 that the one-month
    // case below returns.
    EXPECT_EQ(tried, want);
    EXPECT_EQ(found.runs, static_cast<int>(want.size()));

    // With no hooks passed, a target of one month still returns the directly computed first-month
    // pledge.
    const PledgeSearchResult oneMonth =
        FindPledgeForMonths(plan.list, plan.settings, 1, plan.normal, plan.summary, result);
    EXPECT_EQ(oneMonth.pledge, 6760);
}

// The one-month pledge comes from a formula, so the search makes exactly one run to fill the
// result.
TEST(PledgeSearch, OneMonthIsComputedWithoutSearch) {
    const SearchPlan plan = Household();
    // Whole debt plus one month's interest less the payments, plus 1.
    double interest = 0;
    for (int i = 0; i < plan.list.count; ++i) {
        // Dividing by 1200 turns an annual percentage into one month's rate: 4,200 at 19.8 gives
        // 69.3 of interest.
        interest += plan.list.entries[i].balance * plan.list.entries[i].apr / 1200;
    }
    const double expected =
        std::trunc(plan.summary.totalBalance + interest - plan.summary.totalPayments) + 1;
    AcceleratedResult result;
    const PledgeSearchResult found =
        FindPledgeForMonths(plan.list, plan.settings, 1, plan.normal, plan.summary, result);
    EXPECT_EQ(found.kind, PledgeSearchResult::Kind::Found);
    EXPECT_EQ(found.runs, 1);
    EXPECT_EQ(found.pledge, expected);
    EXPECT_EQ(result.run.monthsRequired, 1);
}

// The largest allowed target needs just one month less than no pledge at all.
TEST(PledgeSearch, LargestTargetSkipsTheWholeUnitHalving) {
    const SearchPlan plan = Household();
    const int target = TargetMonthsFor(plan.m0).maximum;
    // This holds only because Household's M0 is at most 151, so the cap of 150 does not apply.
    ASSERT_EQ(target, plan.m0 - 1);
    std::vector<double> tried;
    PledgeSearchHooks hooks;
    hooks.afterRun = [&](double p, const AcceleratedResult&) { tried.push_back(p); };
    AcceleratedResult result;
    const PledgeSearchResult found = FindPledgeForMonths(plan.list, plan.settings, target,
                                                         plan.normal, plan.summary, result, hooks);
    ASSERT_EQ(found.kind, PledgeSearchResult::Kind::Found);
    // Pledge 0 already needs N + 1 months, so the second run is the first fine halving:
    // the unrounded middle between 0 and the first-month pledge.
    ASSERT_GE(tried.size(), 2u);
    EXPECT_EQ(tried[0], 0);
    double interest = 0;
    for (int i = 0; i < plan.list.count; ++i) {
        interest += plan.list.entries[i].balance * plan.list.entries[i].apr / 1200;
    }
    const double high =
        std::trunc(plan.summary.totalBalance + interest - plan.summary.totalPayments) + 1;
    // The middle is not rounded, so an odd first-month pledge gives a value ending in .5.
    EXPECT_EQ(tried[1], high / 2);
    EXPECT_EQ(plan.Months(found.pledge), target);
}

// Cancellation is asked after each reported run. It answers yes once three runs are counted, so
// the search stops with exactly three runs.
TEST(PledgeSearch, AbortStopsAtOnceWithoutResult) {
    const SearchPlan plan = Household();
    AcceleratedResult result;
    int runs = 0;
    PledgeSearchHooks hooks;
    hooks.afterRun = [&](double, const AcceleratedResult&) { ++runs; };
    hooks.cancelRequested = [&] { return runs == 3; };
    const PledgeSearchResult found =
        FindPledgeForMonths(plan.list, plan.settings, 12, plan.normal, plan.summary, result, hooks);
    EXPECT_EQ(found.kind, PledgeSearchResult::Kind::Aborted);
    EXPECT_EQ(found.runs, 3);
    EXPECT_EQ(runs, 3);
    // An aborted search leaves no month records in the caller's result.
    EXPECT_TRUE(result.run.monthRecords.empty());  // the records are discarded
}

TEST(PledgeSearch, RunLimitEndsASearchThatCannotSucceed) {
    // Pledge 0 already pays off in fewer than N + 1 months (after a strategy change in the
    // window): the halving can never meet N + 1, so only the limit (or Abort) ends it.
    const SearchPlan plan = Household();
    AcceleratedResult result;
    // A target above M0 can never be met. The empty braces pass no hooks, and the last argument
    // caps the search at 200 runs.
    const PledgeSearchResult found = FindPledgeForMonths(
        plan.list, plan.settings, plan.m0 + 5, plan.normal, plan.summary, result, {}, 200);
    EXPECT_EQ(found.kind, PledgeSearchResult::Kind::RunLimitReached);
    EXPECT_EQ(found.runs, 200);
    EXPECT_TRUE(result.run.monthRecords.empty());
}

// The observer receives the running figures of the accelerated runs that the search makes.
TEST(PledgeSearch, ObserverSeesTheRunsOfTheSearch) {
    const SearchPlan plan = Household();
    AcceleratedResult result;
    int figures = 0;
    PledgeSearchHooks hooks;
    hooks.observer = [&](const RunningFigures&) { ++figures; };
    FindPledgeForMonths(plan.list, plan.settings, 24, plan.normal, plan.summary, result, hooks);
    EXPECT_GT(figures, 0);  // the runs of the search are not silent
}

}  // namespace
}  // namespace ketro
