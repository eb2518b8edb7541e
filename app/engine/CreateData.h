#pragma once
// The report data files of the debt reduction window: the summary files ("info.sum" and the
// six per-debt files), the 27 monthly files of the payment schedule and balance report, and
// "wealth.dat" with "taglist.dat" for the financial profile. Lines of Windows-1252 text, each
// ended by CR LF; the report library reads them back.
//
// Values that the reports parse as 32-bit integers ("info.sum" lines 15 to 18 and every line
// of "wealth.dat") are clamped to -2,147,483,648..2,147,483,647 so that any reader can parse
// them; the future wealth is the clamped last line. Money texts show full 64-bit values.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "PayoffRun.h"
#include "Plan.h"
#include "Status.h"

namespace ketro {

// The figures of the window's last runs, as its report commands hand them to the writers.
struct PayoffResults {
    DebtSummary summary;  // paymentsPlusPledge of the pledge in effect
    double pledge = 0;    // the pledge in effect
    PayoffRun normal;
    AcceleratedResult accelerated;
};

// "6 Yrs 9 Mos", "1 Yr", " 5 Mos" (leading blank), "" for 0 and 0.
std::string TimeSavedShort(int years, int months);
// "22 years and 3 months", "1 year", "5 months", "" for 0 and 0.
std::string TimeSavedLong(int years, int months);

// The wealth building: the lines of "wealth.dat", one per year. Their count is the years
// saved held to 10..30. `ratePercent` is the preferences' rate (a rate of 0 grows nothing:
// the deposits are simply summed).
int WealthLineCount(int yearsSaved);
std::vector<std::int32_t> WealthValues(std::int64_t deposit, double ratePercent, int yearsSaved);

// The 19 lines of "info.sum".
std::vector<std::string> InfoSumLines(const PlanSettings& settings, const PayoffResults& results,
                                      char currency);
// The 14 lines of "taglist.dat", in the order of the message tags.
std::vector<std::string> TagListLines(const ClientInfo& client, const PayoffResults& results,
                                      std::int32_t futureWealth, char currency);

// The 27 monthly files' lines.
struct MonthlyFiles {
    std::vector<std::string> year01;                    // one line per year with rows
    std::vector<std::string> year02;                    // one line per row: the row's year
    std::vector<std::string> cname;                     // one line per row: the debt's name
    std::array<std::vector<std::string>, 12> payments;  // JANPMT..DECPMT
    std::array<std::vector<std::string>, 12> balances;  // JANBAL..DECBAL
};
MonthlyFiles BuildMonthlyFiles(const CreditorList& list, const PlanSettings& settings,
                               const std::vector<MonthRecord>& records);
// "JANPMT.TXT".."DECPMT.TXT", "JANBAL.TXT".."DECBAL.TXT" for month 1..12.
std::string PaymentFileName(int month);
std::string BalanceFileName(int month);

// The writers. Each first makes sure the data directory exists (DataDirectory(programFolder))
// and stops at the first file it cannot write, with a message naming it.
Status WriteSummaryFiles(const std::filesystem::path& programFolder, const CreditorList& list,
                         const PlanSettings& settings, const PayoffResults& results, char currency);
Status WriteMonthlyFiles(const std::filesystem::path& programFolder, const CreditorList& list,
                         const PlanSettings& settings, const PayoffRun& accelerated);
// "wealth.dat" then "taglist.dat". `wealthRate` is the preferences' rate in percent a year.
Status WriteWealthFiles(const std::filesystem::path& programFolder, const ClientInfo& client,
                        const PayoffResults& results, char currency, double wealthRate);

// The same writers aimed at a given folder, which is used as the data directory itself
// (created when missing). The command-line tool writes through these.
Status WriteSummaryFilesIn(const std::filesystem::path& dataDirectory, const CreditorList& list,
                           const PlanSettings& settings, const PayoffResults& results,
                           char currency);
Status WriteMonthlyFilesIn(const std::filesystem::path& dataDirectory, const CreditorList& list,
                           const PlanSettings& settings, const PayoffRun& accelerated);
Status WriteWealthFilesIn(const std::filesystem::path& dataDirectory, const ClientInfo& client,
                          const PayoffResults& results, char currency, double wealthRate);

}  // namespace ketro
