#pragma once
// Pledge money: the number rule of the pledge amount box, the range of the debt-free-date
// month counter, and the search for the whole pledge that pays the plan off in a chosen
// number of months.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "PayoffRun.h"

namespace ketro {

// The pledge amount box.
constexpr const char* kPledgeBoxTitle = "New Pledge Money";
constexpr const char* kPledgeBoxPrompt = "Enter Pledge Money Amount";
// Amounts above this ask for confirmation.
constexpr double kLargePledge = 250.0;

// What the box makes of the text the user typed.
struct PledgeEntry {
    enum class Kind {
        Accepted,    // amount holds Trunc(value)
        NotANumber,  // the text does not read as an amount; message says so
        Negative,    // a negative amount; message says so
        TooLarge,    // beyond what a 32-bit pledge holds; message says so
    };
    Kind kind = Kind::NotANumber;
    std::int32_t amount = 0;
    bool needsConfirmation = false;  // the value is above 250: ask Yes/No first
    std::string confirmationText;    // the question, when needsConfirmation
    std::string message;             // why the text was refused (ask again)
};

// Reads the box's text: blanks and thousands commas anywhere and a leading currency
// character are ignored; then a decimal number. Accepted amounts are truncated to whole
// units (99.99 gives 99); above 250 the confirmation text is
// "$300 is a large amount.\n\nAre you sure you want to pledge this much extra money each and
// every month?" with the money text of the truncated amount.
PledgeEntry ReadPledgeEntry(std::string_view text, char currency);

// The month counter of the pledge panel (1 = the start month), from M0, the months of a
// silent accelerated run with pledge 0.
constexpr int kTargetMonthsCeiling = 150;
struct TargetMonthsRange {
    int minimum = 1;
    int maximum = 1;  // M0 - 1, at most 150; 1 when M0 is 1 or less
    int start = 1;    // 12 when M0 > 12, otherwise M0 - 1; 1 when M0 is 1 or less
};
TargetMonthsRange TargetMonthsFor(int m0);

// The search's connection to its window.
struct PledgeSearchHooks {
    // Running figures inside each run (the runs of the search are not silent).
    PayoffObserver observer;
    // After every run: the pledge tried and the run's figures (the accelerated panel).
    std::function<void(double pledge, const AcceleratedResult&)> afterRun;
    // After every run, once the figures are reported: true stops the search at once with no
    // result (the window processes pending input here and reads its Abort flag).
    std::function<bool()> cancelRequested;
};

struct PledgeSearchResult {
    enum class Kind {
        Found,            // pledge pays the plan off in exactly the target months
        Aborted,          // cancelRequested said stop
        RunLimitReached,  // maxRuns runs without an answer: no whole pledge gives exactly N
    };
    Kind kind = Kind::Found;
    double pledge = 0;  // the whole pledge found (Found only)
    int runs = 0;       // accelerated runs made
};

// Finds the smallest whole pledge, stepping up by 1 from one that needs targetMonths + 1
// months, with which the plan needs exactly targetMonths months (a target of 1 is solved
// directly: the pledge that clears everything in the first month). `result` holds the last
// run's records and figures; after Aborted or RunLimitReached its month records are
// discarded. maxRuns = 0 means no limit: the search then ends only when it finds the pledge
// or is cancelled, as in the window, where Abort is always available. A target below 1 is
// treated as 1.
PledgeSearchResult FindPledgeForMonths(const CreditorList& list, const PlanSettings& settings,
                                       int targetMonths, const PayoffRun& normal,
                                       const DebtSummary& summary, AcceleratedResult& result,
                                       const PledgeSearchHooks& hooks = {}, int maxRuns = 0);

}  // namespace ketro
