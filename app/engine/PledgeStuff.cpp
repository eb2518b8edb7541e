/*
 * Turns the pledge box's typed text into a whole 32-bit amount or a refusal, and sizes the month
 * counter from the pledge-0 run. It also searches for the pledge that meets a target month count.
 * The search calls RunAccelerated again and again through a helper that counts runs, reports each
 * one through the hooks, and stops on the run limit or a cancel; `result` holds the figures of the
 * last run. The pledge is bracketed between 0 and the pledge that clears everything in month one.
 */
#include "PledgeStuff.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "Strstuff.h"

namespace ketro {

namespace {

using Ld = long double;

// A plain decimal number: optional sign, digits, optional point and digits, at least one
// digit. Read without the locale (the program runs with the user's locale set).
bool ReadDecimal(const std::string& text, double& value) {
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t start = i;
    std::size_t digits = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i, ++digits;
    }
    if (digits == 0 || i != text.size())
        return false;
    double magnitude = 0;
    auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + text.size(), magnitude,
                                     std::chars_format::fixed);
    if (ptr != text.data() + text.size())
        return false;
    if (ec == std::errc::result_out_of_range)
        magnitude = std::numeric_limits<double>::max();
    else if (ec != std::errc())
        return false;
    value = negative ? -magnitude : magnitude;
    return true;
}

}  // namespace

PledgeEntry ReadPledgeEntry(std::string_view text, char currency) {
    PledgeEntry entry;
    std::string cleaned;
    for (char c : text) {
        if (c != ' ' && c != ',')
            cleaned += c;
    }
    // Blanks are removed first, and then only one currency character at the very front is dropped:
    // with currency '$', " $ 1,500" reads as 1500.
    if (!cleaned.empty() && cleaned.front() == currency)
        cleaned.erase(0, 1);

    double value = 0;
    if (!ReadDecimal(cleaned, value)) {
        entry.kind = PledgeEntry::Kind::NotANumber;
        const std::string shown = TrimBlanks(text);
        entry.message = (shown.empty() ? std::string() : "\"" + shown + "\" is not an amount.  ") +
                        "Please enter the pledge money as a whole amount, for example 150.";
        return entry;
    }
    if (value < 0) {
        entry.kind = PledgeEntry::Kind::Negative;
        entry.message = "The pledge money cannot be less than 0.";
        return entry;
    }
    const double whole = std::trunc(value);
    // The check is made on the truncated value, so 2147483647.9 is still accepted as 2147483647.
    if (whole > static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
        entry.kind = PledgeEntry::Kind::TooLarge;
        entry.message = "The pledge money cannot be more than " +
                        FormatWholeCurrency(std::numeric_limits<std::int32_t>::max(), currency) +
                        ".";
        return entry;
    }
    entry.kind = PledgeEntry::Kind::Accepted;
    entry.amount = static_cast<std::int32_t>(whole);
    // The confirmation test uses the untruncated value, so 250.5 truncates to 250 but still asks.
    if (value > kLargePledge) {
        entry.needsConfirmation = true;
        entry.confirmationText =
            FormatWholeCurrency(entry.amount, currency) +
            " is a large amount.\n\nAre you sure you want to pledge this much extra money each "
            "and every month?";
    }
    return entry;
}

TargetMonthsRange TargetMonthsFor(int m0) {
    TargetMonthsRange range;
    if (m0 <= 1)
        return range;  // 1..1, starting at 1
    // For example, M0 = 40 gives maximum 39 and start 12, M0 = 8 gives maximum 7 and start 7, and
    // M0 = 200 gives maximum 150.
    range.maximum = m0 - 1 < kTargetMonthsCeiling ? m0 - 1 : kTargetMonthsCeiling;
    range.start = m0 > 12 ? 12 : m0 - 1;
    return range;
}

PledgeSearchResult FindPledgeForMonths(const CreditorList& list, const PlanSettings& settings,
                                       int targetMonths, const PayoffRun& normal,
                                       const DebtSummary& summary, AcceleratedResult& result,
                                       const PledgeSearchHooks& hooks, int maxRuns) {
    using Kind = PledgeSearchResult::Kind;
    PledgeSearchResult out;
    const int target = targetMonths < 1 ? 1 : targetMonths;  // N
    const int beyond = target + 1;                           // T = N + 1
    int months = 0;                                          // M of the last run

    // One accelerated run with pledge p; false when the search must end now.
    auto run = [&](double p) {
        if (maxRuns > 0 && out.runs >= maxRuns) {
            out.kind = Kind::RunLimitReached;
            return false;
        }
        RunAccelerated(list, settings, p, normal, summary, false, hooks.observer, result);
        ++out.runs;
        months = result.run.monthsRequired;
        if (hooks.afterRun)
            hooks.afterRun(p, result);
        if (hooks.cancelRequested && hooks.cancelRequested()) {
            out.kind = Kind::Aborted;
            return false;
        }
        return true;
    };
    auto fail = [&]() {
        result.run.monthRecords.clear();
        out.pledge = 0;
        return out;
    };

    // The pledge that clears every debt in the first month.
    double firstInterest = 0;
    const int n = list.count < 0 ? 0 : (list.count > kMaxEntries ? kMaxEntries : list.count);
    for (int i = 0; i < n; ++i) {
        const CreditorEntry& e = list.entries[i];
        firstInterest = static_cast<double>(static_cast<Ld>(firstInterest) +
                                            static_cast<Ld>(e.balance) * e.apr / 1200);
    }
    // The upper bound is total balance plus one month's interest, less the regular payments,
    // truncated, plus 1. For example, balances 1000 at 12% and 500 at 24% earn 10 + 10, so with
    // payments of 100 the bound is 1520 + 20 - 100 + 1 = 1421.
    double high = std::trunc(static_cast<Ld>(summary.totalBalance) + firstInterest -
                             static_cast<Ld>(summary.totalPayments)) +
                  1;

    if (target == 1) {
        if (!run(high))
            return fail();
        out.kind = Kind::Found;
        out.pledge = high;
        return out;
    }

    // Whole-unit halving until a pledge needs exactly N + 1 months.
    double low = 0;
    double m = 0;
    if (!run(m))
        return fail();
    // Starting from pledge 0, a run needing fewer than N + 1 months moves high down to it and any
    // other moves low up, until a whole midpoint needs exactly N + 1.
    while (months != beyond) {
        if (months < beyond)
            high = m;
        else
            low = m;
        m = std::trunc((static_cast<Ld>(high) + low) / 2);
        if (!run(m))
            return fail();
    }
    // Fine halving of the edge between N + 1 months and fewer.
    while (high - low > 9) {
        m = static_cast<double>((static_cast<Ld>(high) + low) / 2);
        if (!run(m))
            return fail();
        if (months < beyond)
            high = m;
        else
            low = m;
    }
    // The larger bound is rounded, then stepped down or up by 1 until a run again needs exactly N
    // + 1 months.
    m = high > low ? Round(high) : Round(low);
    if (!run(m))
        return fail();
    while (months != beyond) {
        m = months < beyond ? m - 1 : m + 1;
        if (!run(m))
            return fail();
    }
    // Step up by whole units until exactly N months.
    do {
        m = m + 1;
        if (!run(m))
            return fail();
    } while (months != target);
    out.kind = Kind::Found;
    out.pledge = m;
    return out;
}

}  // namespace ketro
