/*
 * Names and applies the payoff strategies. Each strategy code indexes one table of full names,
 * short names and hints, and a code out of range gives an empty string. OrderByStrategy reorders
 * the list with a stable neighbour exchange sort. The balance and payment strategies sort twice,
 * first by a tie-break key and then by the main key, so equal main keys stay in tie-break order.
 * SortByStrategy sends the plan through its packed record before sorting.
 */
#include "SortStuff.h"

#include <utility>

namespace ketro {

namespace {

struct StrategyTexts {
    const char* name;
    const char* shortName;
    const char* hint;
};

// The strategy code is used directly as the row index into this table.
constexpr StrategyTexts kStrategies[kStrategyCount] = {
    {"Annual Percentage Rate", "APR", "Entries sorted by annual percentage rate"},
    {"Quick Elimination", "Quick", "Entries sorted by how fast they can be paid off"},
    {"Custom Arrangement", "Custom", "Entries not sorted.  You determine the order"},
    {"Lowest Balance First", "LowBal", "Entries sorted from lowest to highest balance"},
    {"Highest Balance First", "HiBal", "Entries sorted from highest to lowest balance"},
    {"Lowest Payment First", "LowPmt", "Entries sorted from lowest to highest payment"},
    {"Highest Payment First", "HiPmt", "Entries sorted from highest to lowest payment"},
};

// Neighbour exchange sort: n-1 passes, an entry moves behind its right-hand neighbour only
// when `movesBehind` holds strictly, so equal keys keep their order. With at most 30
// entries the quadratic cost is nothing, and it stays well defined for any stored value.
template <typename MovesBehind>
void ExchangeSort(CreditorList& list, MovesBehind movesBehind) {
    const int n = list.count;
    // All n - 1 passes are made with no early exit; a count of 0 or 1 runs no pass.
    for (int pass = 0; pass < n - 1; ++pass) {
        for (int i = 0; i + 1 < n; ++i) {
            auto& left = list.entries[static_cast<std::size_t>(i)];
            auto& right = list.entries[static_cast<std::size_t>(i + 1)];
            if (movesBehind(left, right))
                std::swap(left, right);
        }
    }
}

void ByAprThenRatio(CreditorList& list) {
    ExchangeSort(list, [](const CreditorEntry& a, const CreditorEntry& b) {
        // Swapping when the left APR is smaller puts the highest APR first; among equal APRs, the
        // higher payment ratio comes first.
        return a.apr < b.apr || (a.apr == b.apr && a.paymentRatio < b.paymentRatio);
    });
}

void ByRatio(CreditorList& list) {
    ExchangeSort(list, [](const CreditorEntry& a, const CreditorEntry& b) {
        // This puts the highest payment ratio first.
        return a.paymentRatio < b.paymentRatio;
    });
}

}  // namespace

std::string StrategyName(std::uint8_t code) {
    return code < kStrategyCount ? kStrategies[code].name : "";
}

std::string StrategyShortName(std::uint8_t code) {
    return code < kStrategyCount ? kStrategies[code].shortName : "";
}

std::string StrategyReportLine(std::uint8_t code) {
    return "Payoff Strategy:  " + StrategyName(code);
}

std::string StrategyHint(std::uint8_t code) {
    return code < kStrategyCount ? kStrategies[code].hint : "";
}

void OrderByStrategy(CreditorList& list, std::uint8_t code) {
    if (list.count < 2 || list.count > kMaxEntries)
        return;
    switch (code) {
        case kStrategyApr:
            ByAprThenRatio(list);
            break;
        case kStrategyQuick:
            ByRatio(list);
            break;
        case kStrategyLowBalance:
            // The ratio sort runs first, and the balance sort is stable, so equal balances keep
            // the higher ratio first.
            ByRatio(list);
            ExchangeSort(list, [](const CreditorEntry& a, const CreditorEntry& b) {
                return a.balance > b.balance;
            });
            break;
        case kStrategyHighBalance:
            // Equal balances keep the APR-then-ratio order from the first sort.
            ByAprThenRatio(list);
            ExchangeSort(list, [](const CreditorEntry& a, const CreditorEntry& b) {
                return a.balance < b.balance;
            });
            break;
        case kStrategyLowPayment:
            ByRatio(list);
            ExchangeSort(list, [](const CreditorEntry& a, const CreditorEntry& b) {
                return a.payment > b.payment;
            });
            break;
        case kStrategyHighPayment:
            ByAprThenRatio(list);
            ExchangeSort(list, [](const CreditorEntry& a, const CreditorEntry& b) {
                return a.payment < b.payment;
            });
            break;
        default:  // Custom Arrangement, or no strategy chosen: the user's order
            break;
    }
}

void SortByStrategy(Plan& plan) {
    NormaliseEntries(plan.list);
    // Sort on the values as packed (6-byte reals), as every later user of the plan sees them.
    ListToRecord(plan);
    RecordToList(plan);
    OrderByStrategy(plan.list, plan.settings.strategy);
    // The plan is packed again so that the record holds the new order.
    ListToRecord(plan);
}

}  // namespace ketro
