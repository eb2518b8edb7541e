#pragma once
// Payoff strategies: the order in which the accelerated run spends freed money.

#include <cstdint>
#include <string>

#include "Plan.h"

namespace ketro {

constexpr int kStrategyCount = 7;

// Name, short name, report line and hint of a strategy code; "" for codes above 6.
std::string StrategyName(std::uint8_t code);
std::string StrategyShortName(std::uint8_t code);
std::string StrategyReportLine(std::uint8_t code);  // "Payoff Strategy:  " + name
std::string StrategyHint(std::uint8_t code);

// Reorders entries [0, count) stably by the strategy's keys; code 2 and codes above 6 leave
// the list as it is. Entries move whole; no value changes.
void OrderByStrategy(CreditorList& list, std::uint8_t code);

// The main window's sort: NormaliseEntries, ListToRecord, OrderByStrategy on the packed
// values with the plan's strategy, RecordToList.
void SortByStrategy(Plan& plan);

}  // namespace ketro
