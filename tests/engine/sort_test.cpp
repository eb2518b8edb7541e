// Payoff strategies: names, and the exact order each one gives.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "Plan.h"
#include "SortStuff.h"
#include "plan_test_support.h"

namespace ketro {
namespace {

using testing::Entry;

std::string Order(const CreditorList& list) {
    std::string out;
    for (int i = 0; i < list.count; ++i) out += list.entries[i].name;
    return out;
}

CreditorList ListOf(const std::vector<CreditorEntry>& entries) {
    CreditorList list;
    for (const auto& e : entries) {
        list.entries[static_cast<std::size_t>(list.count++)] = e;
    }
    return list;
}

TEST(SortStrategy, NamesHintsAndReportLines) {
    struct Case {
        std::uint8_t code;
        const char *name, *shortName, *hint;
    };
    const std::vector<Case> cases = {
        {0, "Annual Percentage Rate", "APR", "Entries sorted by annual percentage rate"},
        {1, "Quick Elimination", "Quick", "Entries sorted by how fast they can be paid off"},
        {2, "Custom Arrangement", "Custom", "Entries not sorted.  You determine the order"},
        {3, "Lowest Balance First", "LowBal", "Entries sorted from lowest to highest balance"},
        {4, "Highest Balance First", "HiBal", "Entries sorted from highest to lowest balance"},
        {5, "Lowest Payment First", "LowPmt", "Entries sorted from lowest to highest payment"},
        {6, "Highest Payment First", "HiPmt", "Entries sorted from highest to lowest payment"},
        {7, "", "", ""},
        {255, "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StrategyName(c.code), c.name) << int(c.code);
        EXPECT_EQ(StrategyShortName(c.code), c.shortName) << int(c.code);
        EXPECT_EQ(StrategyHint(c.code), c.hint) << int(c.code);
        if (c.code < 7) {
            EXPECT_EQ(StrategyReportLine(c.code), std::string("Payoff Strategy:  ") + c.name);
        }
    }
}

TEST(SortStrategy, OrdersAndTieBreaks) {
    // name, APR, balance, payment (ratio = payment / balance)
    const CreditorList mixed = ListOf({
        Entry("A", 18, 1000, 50),   // ratio .05
        Entry("B", 22, 500, 50),    // ratio .10
        Entry("C", 18, 2000, 200),  // ratio .10
        Entry("D", 9, 500, 100),    // ratio .20
        Entry("E", 22, 3000, 30),   // ratio .01
        Entry("F", 0, 0, 25),       // balance 0: ratio 0
    });
    struct Case {
        std::uint8_t code;
        CreditorList list;
        std::string expected;
    };
    const std::vector<Case> cases = {
        // APR high first, equal APRs by ratio high first.
        {0, mixed, "BECADF"},
        // Ratio high first; B and C tie and keep their order; F (balance 0) last.
        {1, mixed, "DBCAEF"},
        {2, mixed, "ABCDEF"},
        // Balance low first; B and D (500) by ratio: D (.20) before B (.10).
        {3, mixed, "FDBACE"},
        // Balance high first; equal balances by APR, then ratio.
        {4, mixed, "ECABDF"},
        // Payment low first; F 25, E 30, A and B (50) by ratio: B first.
        {5, mixed, "FEBADC"},
        // Payment high first; A and B (50): B has the higher APR.
        {6, mixed, "CDBAEF"},
        {7, mixed, "ABCDEF"},  // no strategy chosen: untouched
        {255, mixed, "ABCDEF"},
        // Identical keys keep their order under every strategy.
        {0, ListOf({Entry("x", 5, 100, 10), Entry("y", 5, 100, 10), Entry("z", 5, 100, 10)}),
         "xyz"},
        {4, ListOf({Entry("x", 5, 100, 10), Entry("y", 5, 100, 10), Entry("z", 5, 100, 10)}),
         "xyz"},
        // Under code 4, equal balances go by APR before ratio.
        {4, ListOf({Entry("p", 10, 100, 90), Entry("q", 20, 100, 10)}), "qp"},
        // Under code 3, equal balances go by ratio, not by their previous order.
        {3, ListOf({Entry("p", 10, 100, 10), Entry("q", 20, 100, 90)}), "qp"},
        {0, ListOf({Entry("only", 5, 1, 1)}), "only"},
        {3, ListOf({}), ""},
    };
    for (const auto& c : cases) {
        CreditorList list = c.list;
        OrderByStrategy(list, c.code);
        EXPECT_EQ(Order(list), c.expected) << "strategy " << int(c.code) << " on " << Order(c.list);
    }
}

TEST(SortStrategy, EntriesMoveWholeAndUnusedSlotsStay) {
    CreditorList list = ListOf({Entry("low", 5, 100, 10, kLoanMortgage), Entry("high", 25, 50, 5)});
    list.entries[2] = Entry("unused", 99, 1, 1);
    OrderByStrategy(list, kStrategyApr);
    ASSERT_EQ(Order(list), "highlow");
    EXPECT_EQ(list.entries[1].kind, kLoanMortgage);
    EXPECT_EQ(list.entries[1].balance, 100);
    EXPECT_EQ(list.entries[1].minPayment, 10);
    EXPECT_EQ(list.entries[0].minPayment, 15);
    EXPECT_EQ(list.entries[2].name, "unused");
}

// The same orders from a plain stable sort on compound keys.
bool ReferenceBefore(std::uint8_t code, const CreditorEntry& a, const CreditorEntry& b) {
    auto key = [code](const CreditorEntry& e) {
        switch (code) {
            case 0:
                return std::make_tuple(-e.apr, -e.paymentRatio, 0.0);
            case 1:
                return std::make_tuple(-e.paymentRatio, 0.0, 0.0);
            case 3:
                return std::make_tuple(e.balance, -e.paymentRatio, 0.0);
            case 4:
                return std::make_tuple(-e.balance, -e.apr, -e.paymentRatio);
            case 5:
                return std::make_tuple(e.payment, -e.paymentRatio, 0.0);
            case 6:
                return std::make_tuple(-e.payment, -e.apr, -e.paymentRatio);
            default:
                return std::make_tuple(0.0, 0.0, 0.0);
        }
    };
    return key(a) < key(b);
}

TEST(SortStrategy, AgreesWithAStableSortOnCompoundKeys) {
    std::mt19937 rng(2024);
    // Few distinct values, so that ties on every key are common.
    std::uniform_int_distribution<int> pick(0, 3);
    const double aprs[] = {0, 9.9, 18, 24.99};
    const double balances[] = {0, 500, 1000, 2500};
    const double payments[] = {15, 25, 50, 100};
    for (int round = 0; round < 3000; ++round) {
        std::vector<CreditorEntry> entries;
        const int n = 1 + static_cast<int>(rng() % 30);
        for (int i = 0; i < n; ++i) {
            entries.push_back(Entry(std::string(1, static_cast<char>('A' + i)), aprs[pick(rng)],
                                    balances[pick(rng)], payments[pick(rng)]));
        }
        for (std::uint8_t code : {0, 1, 2, 3, 4, 5, 6}) {
            CreditorList list = ListOf(entries);
            OrderByStrategy(list, code);
            std::vector<CreditorEntry> expected = entries;
            std::stable_sort(expected.begin(), expected.end(),
                             [code](const CreditorEntry& a, const CreditorEntry& b) {
                                 return ReferenceBefore(code, a, b);
                             });
            ASSERT_EQ(Order(list), Order(ListOf(expected)))
                << "strategy " << int(code) << " on " << Order(ListOf(entries));
        }
    }
}

TEST(SortStrategy, SortByStrategyComparesThePackedValues) {
    // 10000000000.01 and 10000000000.02 are the same 6-byte real: the balances tie as the
    // packed plan holds them, and the tie goes to the higher payment ratio.
    Plan plan = NewPlan(1, 2024);
    AddEntry(plan.list, Entry("first", 10, 10000000000.01, 100));
    AddEntry(plan.list, Entry("second", 10, 10000000000.02, 200));
    plan.settings.strategy = kStrategyLowBalance;
    CreditorList asDoubles = plan.list;
    OrderByStrategy(asDoubles, kStrategyLowBalance);
    EXPECT_EQ(Order(asDoubles), "firstsecond");
    SortByStrategy(plan);
    EXPECT_EQ(Order(plan.list), "secondfirst");
    // The packed form follows the new order.
    EXPECT_EQ(plan.record.Text(planoffset::kNames, 12), "second");
}

TEST(SortStrategy, SortByStrategyNormalisesAndLeavesCustomAlone) {
    Plan plan = NewPlan(1, 2024);
    AddEntry(plan.list, Entry("low", 5, 100, 10));
    AddEntry(plan.list, Entry("high", 25, 100, 10));
    plan.list.entries[0].apr = 19.875;  // as a file may hold it
    plan.settings.strategy = kStrategyCustom;
    SortByStrategy(plan);
    EXPECT_EQ(Order(plan.list), "lowhigh");
    EXPECT_EQ(plan.list.entries[0].apr, Real48ToDouble(DoubleToReal48(19.88)));
    plan.settings.strategy = kStrategyApr;
    SortByStrategy(plan);
    EXPECT_EQ(Order(plan.list), "highlow");
    plan.settings.strategy = 9;  // from a foreign file: no strategy chosen
    std::swap(plan.list.entries[0], plan.list.entries[1]);
    SortByStrategy(plan);
    EXPECT_EQ(Order(plan.list), "lowhigh");
}

}  // namespace
}  // namespace ketro
