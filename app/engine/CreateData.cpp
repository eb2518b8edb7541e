/*
 * Turns a finished payoff plan into the line-per-value text files that other readers parse. Each
 * public Write*Files function makes the data directory under the program folder and calls its *In
 * variant. That variant makes the target folder and writes its files in a fixed order, stopping at
 * the first failing write. The summary files come from the settings, the debt list and both runs,
 * and the monthly files lay the accelerated run's month records out as year-by-month tables. The
 * wealth files project saved payments forward with WealthValues and add a tag list for the client.
 */
#include "CreateData.h"

#include <cmath>
#include <limits>
#include <system_error>

#include "Datelib.h"
#include "FileIo.h"
#include "KglobalsPro.h"
#include "SortStuff.h"
#include "Strstuff.h"

namespace ketro {

namespace fs = std::filesystem;

namespace {

// Indexed by month - 1 to build the monthly payment and balance file names.
constexpr const char* kMonthFilePrefixes[12] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};

// The readers parse these values as 32-bit integers.
std::int32_t Clamp32(long double v) {
    // NaN becomes 0, values beyond either bound saturate, and anything else truncates toward zero,
    // e.g. 3e10 gives 2147483647.
    if (std::isnan(v))
        return 0;
    if (v >= std::numeric_limits<std::int32_t>::max()) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (v <= std::numeric_limits<std::int32_t>::min()) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(v);
}

// A text from a plan file could hold a line break, which would shift every later line of a
// line-per-value file; it becomes a blank.
std::string OneLine(const std::string& text) {
    std::string line = text;
    for (char& c : line) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    return line;
}

// Clamps the list's count into 0..kMaxEntries, the size of every per-debt array used here.
int DebtCount(const CreditorList& list) {
    if (list.count < 0)
        return 0;
    return list.count > kMaxEntries ? kMaxEntries : list.count;
}

Status MakeDirectory(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // create_directories reports no error when the path already exists, so is_directory is what
    // catches a plain file of that name.
    if (ec || !fs::is_directory(folder)) {
        return Status::Error("Cannot create the folder \"" + folder.string() +
                             "\": " + (ec ? ec.message() : "a file of that name exists") + ".");
    }
    return Status::Ok();
}

}  // namespace

std::string TimeSavedShort(int years, int months) {
    std::string text;
    // The months part carries its own leading space: 2 and 1 give "2 Yrs 1 Mo", 0 and 3 give " 3
    // Mos", and 0 and 0 give an empty text.
    if (years == 1)
        text = "1 Yr";
    else if (years != 0)
        text = std::to_string(years) + " Yrs";
    if (months == 1)
        text += " 1 Mo";
    else if (months != 0)
        text += " " + std::to_string(months) + " Mos";
    return text;
}

std::string TimeSavedLong(int years, int months) {
    std::string text;
    if (years == 1)
        text = "1 year";
    else if (years != 0)
        text = std::to_string(years) + " years";
    // E.g. 0 and 1 give "1 month", and 2 and 5 give "2 years and 5 months".
    if (months == 1) {
        text += text.empty() ? "1 month" : " and 1 month";
    } else if (months != 0) {
        text += (text.empty() ? "" : " and ") + std::to_string(months) + " months";
    }
    return text;
}

int WealthLineCount(int yearsSaved) {
    // Clamps to 10..30 lines: 5 years gives 10, 17 gives 17 and 42 gives 30.
    if (yearsSaved < 10)
        return 10;
    return yearsSaved > 30 ? 30 : yearsSaved;
}

std::vector<std::int32_t> WealthValues(std::int64_t deposit, double ratePercent, int yearsSaved) {
    const int count = WealthLineCount(yearsSaved);
    std::vector<std::int32_t> values;
    values.reserve(static_cast<std::size_t>(count));
    const long double i = static_cast<long double>(ratePercent) / 100 / 12;
    const long double d = static_cast<long double>(deposit);
    // Line k is the value after k years of monthly deposits at monthly rate i, cut to whole units
    // and clamped to 32 bits; e.g. 100 a month at 12 % gives 1268 for k = 1.
    for (int k = 1; k <= count; ++k) {
        const long double n = 12.0L * k;
        long double value;
        // An exact zero rate is handled apart because the formula divides by i.
        if (i == 0) {
            value = d * n;  // the limit of the future value as the rate goes to 0
        } else {
            value = d * (std::exp(n * std::log(1 + i)) - 1) / i;
        }
        values.push_back(Clamp32(std::trunc(value)));
    }
    return values;
}

std::vector<std::string> InfoSumLines(const PlanSettings& settings, const PayoffResults& results,
                                      char currency) {
    const PayoffRun& normal = results.normal;
    const PayoffRun& accel = results.accelerated.run;
    const Comparison& cmp = results.accelerated.comparison;
    auto money = [currency](std::int64_t v) { return FormatWholeCurrency(v, currency); };
    // The pledge is cut to whole units before formatting.
    const double pledge = std::trunc(results.pledge);
    // Nineteen lines in a fixed order: strategy, pledge and start month. Then label, interest,
    // total paid and months for the normal run and the accelerated run, followed by money saved,
    // months saved (taken in 64 bits) and time saved. Payments plus pledge come next, and last
    // four plain std::to_string integers.
    return {
        StrategyReportLine(settings.strategy),
        "Pledge Money:  " + money(static_cast<std::int64_t>(pledge)),
        "Start Month:  " + MonthAbbreviation(settings.startMonth) + "  " +
            std::to_string(settings.startYear),
        MonthLabel(settings, normal.monthsRequired),
        money(normal.totalInterest),
        money(normal.totalPaid),
        FormatWhole(normal.monthsRequired),
        MonthLabel(settings, accel.monthsRequired),
        money(accel.totalInterest),
        money(accel.totalPaid),
        FormatWhole(accel.monthsRequired),
        money(cmp.moneySaved),
        FormatWhole(static_cast<std::int64_t>(normal.monthsRequired) - accel.monthsRequired),
        TimeSavedShort(cmp.yearsSaved, cmp.monthsSaved),
        money(results.summary.paymentsPlusPledge),
        std::to_string(Clamp32(normal.totalInterest)),
        std::to_string(Clamp32(accel.totalInterest)),
        std::to_string(normal.monthsRequired),
        std::to_string(accel.monthsRequired),
    };
}

std::vector<std::string> TagListLines(const ClientInfo& client, const PayoffResults& results,
                                      std::int32_t futureWealth, char currency) {
    const PayoffRun& normal = results.normal;
    const PayoffRun& accel = results.accelerated.run;
    const Comparison& cmp = results.accelerated.comparison;
    auto money = [currency](std::int64_t v) { return FormatWholeCurrency(v, currency); };
    // Fourteen lines: the client's name parts and title, each kept on one line, the final wealth
    // value, then interest, months and savings of the two runs and the long form of the time
    // saved.
    return {
        OneLine(client.firstName()),
        OneLine(client.lastName()),
        OneLine(client.middleInitial()),
        OneLine(client.title()),
        money(futureWealth),
        money(accel.totalInterest),
        money(normal.totalInterest),
        money(cmp.moneySaved),
        FormatWhole(accel.monthsRequired),
        FormatWhole(normal.monthsRequired),
        FormatWhole(static_cast<std::int64_t>(normal.monthsRequired) - accel.monthsRequired),
        money(cmp.savingPerMonth),
        money(cmp.savingPerYear),
        TimeSavedLong(cmp.yearsSaved, cmp.monthsSaved),
    };
}

std::string PaymentFileName(int month) {
    // Months 1..12 map to JAN..DEC, and 13 wraps back to JAN.
    return std::string(kMonthFilePrefixes[(month - 1) % 12]) + "PMT.TXT";
}

std::string BalanceFileName(int month) {
    return std::string(kMonthFilePrefixes[(month - 1) % 12]) + "BAL.TXT";
}

MonthlyFiles BuildMonthlyFiles(const CreditorList& list, const PlanSettings& settings,
                               const std::vector<MonthRecord>& records) {
    MonthlyFiles files;
    const int n = DebtCount(list);
    const long long s = settings.startMonth;
    const long long recordCount = static_cast<long long>(records.size());
    // The calendar year (counted from the start year) of the run's last month. Record
    // 12y + c - s is month c of year y; a start month outside 1..12 from a foreign file
    // only shifts the table.
    long long lastYear = 0;
    // E.g. 14 records starting in month 11 give a = 23 and lastYear 1: records 0 and 1 are NOV and
    // DEC of the start year, and records 2 to 13 fill the next year. With no records lastYear
    // stays 0, so one year of "***" rows is still written for every debt.
    if (recordCount > 0) {
        const long long a = recordCount - 1 + s - 1;  // = 12y + (c - 1)
        lastYear = a >= 0 ? a / 12 : 0;
    }
    // Marks debts whose balance reached 0 in an earlier year; their rows are left out of later
    // years.
    std::array<bool, kMaxEntries> paidOff{};
    std::string lastYearWritten;
    // One year's cells per month and debt, overwritten for every debt on each pass of y.
    std::array<std::array<std::string, kMaxEntries>, 12> payCells;
    std::array<std::array<std::string, kMaxEntries>, 12> balCells;
    for (long long y = 0; y <= lastYear; ++y) {
        const std::string yearText = std::to_string(settings.startYear + y);
        std::array<bool, kMaxEntries> marks{};
        for (int c = 1; c <= 12; ++c) {
            const long long index = 12 * y + c - s;
            // Months before the start month in the first year and months past the last record show
            // "***".
            const bool exists = !(y == 0 && c < s) && index >= 0 && index < recordCount;
            for (int d = 0; d < n; ++d) {
                if (exists) {
                    const MonthRecord& rec = records[static_cast<std::size_t>(index)];
                    payCells[c - 1][d] = FormatWhole(rec.payments[d]);
                    balCells[c - 1][d] = FormatWhole(rec.balances[d]);
                    if (rec.balances[d] == 0)
                        marks[d] = true;
                } else {
                    payCells[c - 1][d] = "***";
                    balCells[c - 1][d] = "***";
                }
            }
        }
        // One row per debt not yet paid off, so line j of every payment, balance, Year02 and CName
        // list belongs to the same debt and year.
        for (int d = 0; d < n; ++d) {
            if (paidOff[d])
                continue;
            // Year01 gets each year once, and only when at least one row is written for that year.
            if (yearText != lastYearWritten) {
                files.year01.push_back(yearText);
                lastYearWritten = yearText;
            }
            files.year02.push_back(yearText);
            files.cname.push_back(OneLine(list.entries[d].name));
            for (int c = 0; c < 12; ++c) {
                files.payments[c].push_back(payCells[c][d]);
                files.balances[c].push_back(balCells[c][d]);
            }
        }
        // Marks are applied after the rows, so the year a debt reaches 0 is still written and only
        // later years drop it.
        for (int d = 0; d < n; ++d) paidOff[d] = paidOff[d] || marks[d];
    }
    return files;
}

Status WriteSummaryFilesIn(const fs::path& dir, const CreditorList& list,
                           const PlanSettings& settings, const PayoffResults& results,
                           char currency) {
    if (Status st = MakeDirectory(dir); !st)
        return st;
    // info.sum is written first; a failure there stops before the per-debt files.
    if (Status st = WriteTextLines(dir / "info.sum", InfoSumLines(settings, results, currency));
        !st) {
        return st;
    }
    const int n = DebtCount(list);
    std::array<std::vector<std::string>, 6> lines;
    for (auto& l : lines) l.reserve(static_cast<std::size_t>(n));
    // Six parallel lists with one line per debt in list order; int.sum takes each debt's interest
    // from the normal run.
    for (int d = 0; d < n; ++d) {
        const CreditorEntry& e = list.entries[d];
        lines[0].push_back(OneLine(e.name));
        lines[1].push_back(FormatAmount(e.apr));
        lines[2].push_back(FormatAmount(e.balance));
        lines[3].push_back(FormatAmount(e.payment));
        lines[4].push_back(FormatAmount(e.minPayment));
        lines[5].push_back(FormatAmount(results.normal.debtInterest[d]));
    }
    static const char* const kNames[6] = {"cname.sum", "apr.sum", "bal.sum",
                                          "pmt.sum",   "min.sum", "int.sum"};
    for (int f = 0; f < 6; ++f) {
        if (Status st = WriteTextLines(dir / kNames[f], lines[f]); !st)
            return st;
    }
    return Status::Ok();
}

Status WriteMonthlyFilesIn(const fs::path& dir, const CreditorList& list,
                           const PlanSettings& settings, const PayoffRun& accelerated) {
    if (Status st = MakeDirectory(dir); !st)
        return st;
    const MonthlyFiles files = BuildMonthlyFiles(list, settings, accelerated.monthRecords);
    // The twelve payment files, then the twelve balance files, then the year and name lists; the
    // first failure stops the rest and leaves the files already written.
    for (int c = 0; c < 12; ++c) {
        if (Status st = WriteTextLines(dir / PaymentFileName(c + 1), files.payments[c]); !st) {
            return st;
        }
    }
    for (int c = 0; c < 12; ++c) {
        if (Status st = WriteTextLines(dir / BalanceFileName(c + 1), files.balances[c]); !st) {
            return st;
        }
    }
    if (Status st = WriteTextLines(dir / "Year01.TXT", files.year01); !st)
        return st;
    if (Status st = WriteTextLines(dir / "Year02.TXT", files.year02); !st)
        return st;
    return WriteTextLines(dir / "CName.TXT", files.cname);
}

Status WriteWealthFilesIn(const fs::path& dir, const ClientInfo& client,
                          const PayoffResults& results, char currency, double wealthRate) {
    if (Status st = MakeDirectory(dir); !st)
        return st;
    // The deposit is payments plus pledge and the number of years follows the years saved, so
    // values holds 10 to 30 lines.
    const std::vector<std::int32_t> values = WealthValues(
        results.summary.paymentsPlusPledge, wealthRate, results.accelerated.comparison.yearsSaved);
    std::vector<std::string> lines;
    lines.reserve(values.size());
    for (std::int32_t v : values) lines.push_back(std::to_string(v));
    if (Status st = WriteTextLines(dir / "wealth.dat", lines); !st)
        return st;
    // values has at least 10 entries, so back() exists; the tag list's wealth figure is the value
    // for the last projected year.
    return WriteTextLines(dir / "taglist.dat",
                          TagListLines(client, results, values.back(), currency));
}

Status WriteSummaryFiles(const fs::path& programFolder, const CreditorList& list,
                         const PlanSettings& settings, const PayoffResults& results,
                         char currency) {
    // The data directory is made here, and the *In variant checks the same folder again before
    // writing.
    if (Status st = EnsureDataDirectory(programFolder); !st)
        return st;
    return WriteSummaryFilesIn(DataDirectory(programFolder), list, settings, results, currency);
}

Status WriteMonthlyFiles(const fs::path& programFolder, const CreditorList& list,
                         const PlanSettings& settings, const PayoffRun& accelerated) {
    if (Status st = EnsureDataDirectory(programFolder); !st)
        return st;
    return WriteMonthlyFilesIn(DataDirectory(programFolder), list, settings, accelerated);
}

Status WriteWealthFiles(const fs::path& programFolder, const ClientInfo& client,
                        const PayoffResults& results, char currency, double wealthRate) {
    if (Status st = EnsureDataDirectory(programFolder); !st)
        return st;
    return WriteWealthFilesIn(DataDirectory(programFolder), client, results, currency, wealthRate);
}

}  // namespace ketro
