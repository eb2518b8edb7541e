// The report data files: their lines, the time-saved texts, the wealth values, the monthly
// tables, and the bytes the writers put on disk.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "CreateData.h"
#include "FileIo.h"
#include "KglobalsPro.h"
#include "Strstuff.h"
#include "payoff_fixtures.h"

namespace ketro {
namespace {

namespace fs = std::filesystem;
using testing::MakeList;
using testing::MakeSettings;

using Lines = std::vector<std::string>;

// A fresh folder under the system temporary directory for one test. It is removed at construction
// if present and again on destruction.
class TempFolder {
public:
    TempFolder() {
        path_ = fs::temp_directory_path() /
                ("ketro-createdata-" + std::to_string(::getpid()) + "-" + std::to_string(next_++));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

private:
    // Counts folders made in this process, so several TempFolders in one process get different
    // names.
    static inline int next_ = 0;
    fs::path path_;
};

// Binary mode keeps every CR and LF byte as written.
std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// A file's lines, requiring that every line ends with CR LF.
Lines ReadCrLfLines(const fs::path& path) {
    const std::string bytes = ReadBytes(path);
    Lines lines;
    std::size_t start = 0;
    // Walks the bytes one CR LF at a time, so two lines each ending in CR LF give two entries and
    // an empty file gives none. A tail without CR LF fails the test and is dropped.
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        EXPECT_NE(end, std::string::npos) << path << ": last line without CR LF";
        if (end == std::string::npos)
            break;
        const std::string line = bytes.substr(start, end - start);
        // A lone CR or LF inside a line fails the test as well.
        EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << path << ": stray line break";
        lines.push_back(line);
        start = end + 2;
    }
    return lines;
}

// --- Time saved -------------------------------------------------------------------------

TEST(CreateDataTexts, TimeSaved) {
    struct Case {
        int years, months;
        const char* shortForm;
        const char* longForm;
    };
    // The short form uses Yr/Yrs and Mo/Mos and starts with a space when there are no years. The
    // long form joins both parts with "and". 0 and 0 give two empty texts, and a negative month
    // count passes through with the plural.
    const std::vector<Case> cases = {
        {2, 1, "2 Yrs 1 Mo", "2 years and 1 month"},
        {0, 5, " 5 Mos", "5 months"},
        {1, 0, "1 Yr", "1 year"},
        {0, 0, "", ""},
        {6, 9, "6 Yrs 9 Mos", "6 years and 9 months"},
        {22, 3, "22 Yrs 3 Mos", "22 years and 3 months"},
        {0, 1, " 1 Mo", "1 month"},
        {1, 1, "1 Yr 1 Mo", "1 year and 1 month"},
        {2, 0, "2 Yrs", "2 years"},
        {0, -1, " -1 Mos", "-1 months"},  // one month longer than the normal run
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeSavedShort(c.years, c.months), c.shortForm)
            << c.years << " years, " << c.months << " months";
        EXPECT_EQ(TimeSavedLong(c.years, c.months), c.longForm)
            << c.years << " years, " << c.months << " months";
    }
}

// --- Wealth -----------------------------------------------------------------------------

TEST(CreateDataWealth, LineCountFollowsYearsSavedWithin10To30) {
    // The line count is the years saved held to 10 through 30: -3 and 9 give 10, 12 gives 12, and
    // 31 and 40 give 30.
    const std::vector<std::pair<int, std::size_t>> cases = {
        {-3, 10}, {0, 10}, {5, 10}, {9, 10}, {10, 10}, {12, 12}, {30, 30}, {31, 30}, {40, 30}};
    for (const auto& [years, lines] : cases) {
        EXPECT_EQ(WealthValues(1000, 7.9, years).size(), lines) << "years saved " << years;
    }
}

TEST(CreateDataWealth, FutureValueOfMonthlyDeposits) {
    // 1,000 a month at 12 % (1 % a month): 12 deposits grow to 12,682.50, 24 to 26,973.46.
    const std::vector<std::int32_t> v = WealthValues(1000, 12, 0);
    // Entry k is the value after 12 × (k + 1) deposits, cut toward zero, so 12,682.50 gives 12682.
    EXPECT_EQ(v[0], 12682);
    EXPECT_EQ(v[1], 26973);
    EXPECT_EQ(v[9], 230038);  // 120 months: 1000 * (1.01^120 - 1) / 0.01 = 230,038.69
    for (std::size_t k = 1; k < v.size(); ++k) EXPECT_GT(v[k], v[k - 1]);
    // A rate of 0 only adds the deposits.
    EXPECT_EQ(WealthValues(500, 0, 0)[2], 500 * 36);
}

TEST(CreateDataWealth, ValuesBeyond32BitsAreHeldAtTheLimit) {
    // At 99.99 % over 360 months the sum passes the int32_t range. The last entry is therefore
    // held at the largest value, and for a negative deposit at the smallest.
    const std::vector<std::int32_t> v = WealthValues(5'000'000, 99.99, 30);
    EXPECT_EQ(v.size(), 30u);
    EXPECT_EQ(v.back(), 2147483647);
    EXPECT_EQ(WealthValues(-5'000'000, 99.99, 30).back(), -2147483647 - 1);
}

// --- info.sum and taglist.dat -----------------------------------------------------------

PayoffResults Results(const CreditorList& list, const PlanSettings& settings, double pledge) {
    // The engine runs in the order the later steps need: the summary and the normal run come
    // first, because RunAccelerated takes both.
    PayoffResults r;
    r.pledge = pledge;
    r.summary = ComputeDebtSummary(list, pledge);
    r.normal = RunNormal(list, settings);
    RunAccelerated(list, settings, pledge, r.normal, r.summary, true, {}, r.accelerated);
    return r;
}

TEST(CreateDataSummary, InfoSumLines) {
    // Figures set by hand, so every line can be checked.
    PayoffResults r;
    r.pledge = 200;
    r.summary.paymentsPlusPledge = 1150;
    r.normal.monthsRequired = 135;
    r.normal.totalInterest = 12345;
    r.normal.totalPaid = 45678;
    r.accelerated.run.monthsRequired = 54;
    r.accelerated.run.totalInterest = 4321;
    r.accelerated.run.totalPaid = 37654;
    // Compare derives the savings from the two runs: 135 − 54 = 81 months and 45,678 − 37,654 =
    // 8,024. These appear below as $8,024, 81 and 6 Yrs 9 Mos.
    r.accelerated.comparison = Compare(r.normal, r.accelerated.run);
    // From Jan 2001, month 135 is Mar 2012 and month 54 is Jun 2005. After the text lines come the
    // payments plus pledge, then the interest and month figures again as plain numbers.
    const Lines want = {"Payoff Strategy:  Quick Elimination",
                        "Pledge Money:  $200",
                        "Start Month:  Jan  2001",
                        "Mar  2012",
                        "$12,345",
                        "$45,678",
                        "135",
                        "Jun  2005",
                        "$4,321",
                        "$37,654",
                        "54",
                        "$8,024",
                        "81",
                        "6 Yrs 9 Mos",
                        "$1,150",
                        "12345",
                        "4321",
                        "135",
                        "54"};
    EXPECT_EQ(InfoSumLines(MakeSettings(1, 2001, 200, kImmediate, kStrategyQuick), r, '$'), want);
}

TEST(CreateDataSummary, InfoSumAlwaysHas19Lines) {
    struct Case {
        const char* what;
        CreditorList list;
        PlanSettings settings;
        double pledge;
    };
    // The cases are a single loan, thirty debts on a deferred plan, and a card whose payment
    // exceeds its balance so that nothing is saved. Each must still give 19 lines.
    const std::vector<Case> cases = {
        {"one loan", MakeList({{"Loan", 12, 1000, 100, kLoanMortgage}}), MakeSettings(1, 2001), 0},
        {"thirty debts", testing::ThirtyDebts(), MakeSettings(11, 2024, 300, kDeferred), 300},
        {"nothing saved", MakeList({{"Card", 18, 100, 200}}), MakeSettings(6, 1999), 0},
    };
    for (const Case& c : cases) {
        const Lines lines = InfoSumLines(c.settings, Results(c.list, c.settings, c.pledge), '$');
        EXPECT_EQ(lines.size(), 19u) << c.what;
    }
}

TEST(CreateDataSummary, Plain32BitLinesAreClamped) {
    PayoffResults r;
    r.normal.totalInterest = 5'000'000'000;
    r.accelerated.run.totalInterest = -5'000'000'000;
    const Lines lines = InfoSumLines(MakeSettings(1, 2001), r, '$');
    EXPECT_EQ(lines[4], "$5,000,000,000");  // the money text shows the whole figure
    EXPECT_EQ(lines[15], "2147483647");
    EXPECT_EQ(lines[16], "-2147483648");
}

TEST(CreateDataSummary, TagListLines) {
    PayoffResults r;
    r.normal.monthsRequired = 300;
    r.normal.totalInterest = 40000;
    r.normal.totalPaid = 100000;
    r.accelerated.run.monthsRequired = 33;
    r.accelerated.run.totalInterest = 9000;
    r.accelerated.run.totalPaid = 69000;
    r.accelerated.comparison = Compare(r.normal, r.accelerated.run);
    ClientInfo client;
    client.texts = {"Mr.", "John", "Q", "Public", "1 Main St", "", ""};
    // The order is first name, last name, middle initial and title, then the wealth figure passed
    // in, accelerated and normal interest, and interest saved (40,000 − 9,000 = 31,000). Both
    // month counts and months saved follow (300 − 33 = 267, which is 22 years and 3 months). Each
    // money text starts with the currency byte passed in.
    const Lines want = {"John",
                        "Public",
                        "Q",
                        "Mr.",
                        "\xA3"
                        "123,456",
                        "\xA3"
                        "9,000",
                        "\xA3"
                        "40,000",
                        "\xA3"
                        "31,000",
                        "33",
                        "300",
                        "267",
                        "\xA3"
                        "939",
                        "\xA3"
                        "11,268",
                        "22 years and 3 months"};
    EXPECT_EQ(TagListLines(client, r, 123456, '\xA3'), want);
}

// --- Monthly files ----------------------------------------------------------------------

MonthRecord Record(std::int32_t pay0, std::int32_t bal0, std::int32_t pay1, std::int32_t bal1) {
    MonthRecord m;
    m.payments[0] = pay0;
    m.balances[0] = bal0;
    m.payments[1] = pay1;
    m.balances[1] = bal1;
    return m;
}

TEST(CreateDataMonthly, OctoberPlanOfFiveMonths) {
    const CreditorList list = MakeList({{"Quick", 0, 700, 400}, {"Slow", 0, 5000, 1100}});
    // Quick is paid off in November, Slow in February.
    const std::vector<MonthRecord> records = {
        Record(400, 300, 1100, 3900), Record(300, 0, 1200, 2700), Record(0, 0, 1500, 1200),
        Record(0, 0, 1000, 1200 - 1000), Record(0, 0, 200, 0)};
    // Starting in October, the five records fall in Oct, Nov and Dec 2001 and Jan and Feb 2002.
    const MonthlyFiles f = BuildMonthlyFiles(list, MakeSettings(10, 2001), records);

    EXPECT_EQ(f.year01, (Lines{"2001", "2002"}));
    // Each year lists a row for every debt not paid off in an earlier year. Every monthly file has
    // one entry per row, with *** where that year and month lie outside the run.
    EXPECT_EQ(f.year02, (Lines{"2001", "2001", "2002"}));  // Quick has no row in 2002
    EXPECT_EQ(f.cname, (Lines{"Quick", "Slow", "Slow"}));
    struct Cell {
        int month;  // 1..12
        Lines payments, balances;
    };
    // Month 12 of 2001 shows Quick as 0 and 0 because it was paid off earlier that year. Months 3
    // to 9 fall outside the run for every row.
    const std::vector<Cell> cells = {
        {1, {"***", "***", "1,000"}, {"***", "***", "200"}},
        {2, {"***", "***", "200"}, {"***", "***", "0"}},
        {3, {"***", "***", "***"}, {"***", "***", "***"}},
        {9, {"***", "***", "***"}, {"***", "***", "***"}},
        {10, {"400", "1,100", "***"}, {"300", "3,900", "***"}},
        {11, {"300", "1,200", "***"}, {"0", "2,700", "***"}},
        {12, {"0", "1,500", "***"}, {"0", "1,200", "***"}},  // paid off: 0 and 0
    };
    for (const Cell& c : cells) {
        EXPECT_EQ(f.payments[c.month - 1], c.payments) << "payments, month " << c.month;
        EXPECT_EQ(f.balances[c.month - 1], c.balances) << "balances, month " << c.month;
    }
    for (int m = 0; m < 12; ++m) {
        EXPECT_EQ(f.payments[m].size(), 3u);
        EXPECT_EQ(f.balances[m].size(), 3u);
    }
}

TEST(CreateDataMonthly, EveryDebtHasARowInTheFirstYearAndUntilItsPayoffYear) {
    const CreditorList list = MakeList({{"Big", 9, 9000, 300, kLoanMortgage},
                                        {"Small", 18, 400, 200},
                                        {"Mid", 12, 3000, 150, kLoanMortgage}});
    const PlanSettings settings = MakeSettings(1, 2010);
    const PayoffResults r = Results(list, settings, 100);
    const auto& records = r.accelerated.run.monthRecords;
    const MonthlyFiles f = BuildMonthlyFiles(list, settings, records);
    // Expected rows from the records: a debt has a row in every year up to the year in
    // which its balance first shows 0.
    const int years = (static_cast<int>(records.size()) + 11) / 12;
    Lines year02, cname;
    for (int y = 0; y < years; ++y) {
        for (int d = 0; d < list.count; ++d) {
            int firstZero = -1;
            for (std::size_t m = 0; m < records.size(); ++m) {
                if (records[m].balances[d] == 0) {
                    firstZero = static_cast<int>(m);
                    break;
                }
            }
            // A debt is dropped only from years after the one where its balance first reads 0. A
            // debt that never reads 0 keeps a row in every year.
            if (firstZero >= 0 && firstZero / 12 < y)
                continue;
            year02.push_back(std::to_string(2010 + y));
            cname.push_back(list.entries[d].name);
        }
    }
    EXPECT_EQ(f.year02, year02);
    EXPECT_EQ(f.cname, cname);
    EXPECT_EQ(f.year01.size(), static_cast<std::size_t>(years));
}

TEST(CreateDataMonthly, RunStartingInOctoberWithAPayoffInTheSecondYear) {
    // The accelerated run worked month by month in the payoff tests: 19 months from Oct 2001
    // to Apr 2003; the card is paid off in Nov 2002 (month 14), so it has no row in 2003.
    const CreditorList list =
        MakeList({{"Visa", 18, 2000, 60}, {"Car", 9.5, 5000, 250, kLoanMortgage}});
    // With an October start the 19 records span three calendar years, though (19 + 11) / 12 is 2.
    // The January-based check above would not fit, so this case is checked cell by cell.
    const PlanSettings settings = MakeSettings(10, 2001, 100, kImmediate, kStrategyCustom);
    const PayoffResults r = Results(list, settings, 100);
    ASSERT_EQ(r.accelerated.run.monthsRequired, 19);
    const MonthlyFiles f = BuildMonthlyFiles(list, settings, r.accelerated.run.monthRecords);
    EXPECT_EQ(f.year01, (Lines{"2001", "2002", "2003"}));
    EXPECT_EQ(f.year02, (Lines{"2001", "2001", "2002", "2002", "2003"}));
    EXPECT_EQ(f.cname, (Lines{"Visa", "Car", "Visa", "Car", "Car"}));
    struct Cell {
        int month;  // 1..12
        Lines payments, balances;
    };
    // The card pays its 60 plus the 100 pledge, which is 160. In Nov 2002 it needs only 151, and
    // the remaining 259 goes to the car. From December the car gets 160 + 250 = 410, until its
    // last payment of 292 in Apr 2003 brings it to 0.
    const std::vector<Cell> cells = {
        {1, {"***", "***", "160", "250", "410"}, {"***", "***", "1,468", "4,148", "1,096"}},
        {4, {"***", "***", "160", "250", "292"}, {"***", "***", "1,048", "3,492", "0"}},
        {5, {"***", "***", "160", "250", "***"}, {"***", "***", "904", "3,269", "***"}},
        {10, {"160", "250", "160", "250", "***"}, {"1,870", "4,790", "149", "2,131", "***"}},
        {11, {"160", "250", "151", "259", "***"}, {"1,738", "4,578", "0", "1,889", "***"}},
        {12, {"160", "250", "0", "410", "***"}, {"1,604", "4,364", "0", "1,494", "***"}},
    };
    for (const Cell& c : cells) {
        EXPECT_EQ(f.payments[c.month - 1], c.payments) << "payments, month " << c.month;
        EXPECT_EQ(f.balances[c.month - 1], c.balances) << "balances, month " << c.month;
    }

    const Lines info = InfoSumLines(settings, r, '$');
    // From Oct 2001, month 139 is Apr 2013 and month 19 is Apr 2003. 139 − 19 = 120 months is
    // exactly 10 Yrs, and 9,165 − 7,672 = 1,493 is the money saved.
    const Lines want = {"Payoff Strategy:  Custom Arrangement",
                        "Pledge Money:  $100",
                        "Start Month:  Oct  2001",
                        "Apr  2013",
                        "$2,165",
                        "$9,165",
                        "139",
                        "Apr  2003",
                        "$672",
                        "$7,672",
                        "19",
                        "$1,493",
                        "120",
                        "10 Yrs",
                        "$410",
                        "2165",
                        "672",
                        "139",
                        "19"};
    EXPECT_EQ(info, want);
}

// --- The writers ------------------------------------------------------------------------

TEST(CreateDataWriters, WriteEveryFileWithCrLfIntoTheDataDirectory) {
    TempFolder program;
    const CreditorList list = MakeList({{"Visa", 19.8, 4200, 126},
                                        {"Car", 7.5, 14500, 345, kLoanMortgage},
                                        {"Store", 21, 900, 35}});
    const PlanSettings settings = MakeSettings(10, 2001, 150);
    const PayoffResults r = Results(list, settings, 150);
    ClientInfo client;
    client.texts = {"Ms.", "Ann", "", "Lee", "", "", ""};

    // The three writers take the program folder and put their files into DataDirectory of it. A
    // failed status from any of them stops the test.
    ASSERT_TRUE(WriteSummaryFiles(program.path(), list, settings, r, '\xA3'));
    ASSERT_TRUE(WriteMonthlyFiles(program.path(), list, settings, r.accelerated.run));
    ASSERT_TRUE(WriteWealthFiles(program.path(), client, r, '\xA3', 7.9));

    const fs::path dir = DataDirectory(program.path());
    const Lines info = ReadCrLfLines(dir / "info.sum");
    ASSERT_EQ(info.size(), 19u);
    EXPECT_EQ(info[1],
              "Pledge Money:  \xA3"
              "150");
    EXPECT_EQ(info[2], "Start Month:  Oct  2001");
    for (const char* name : {"cname.sum", "apr.sum", "bal.sum", "pmt.sum", "min.sum", "int.sum"}) {
        EXPECT_EQ(ReadCrLfLines(dir / name).size(), 3u) << name;
    }
    EXPECT_EQ(ReadCrLfLines(dir / "cname.sum"), (Lines{"Visa", "Car", "Store"}));
    // Rates have two decimals, and balances have separators and cents. min.sum shows 15.00 for
    // each card but 345.00 for the loan, which is its own payment.
    EXPECT_EQ(ReadCrLfLines(dir / "apr.sum"), (Lines{"19.80", "7.50", "21.00"}));
    EXPECT_EQ(ReadCrLfLines(dir / "bal.sum"), (Lines{"4,200.00", "14,500.00", "900.00"}));
    EXPECT_EQ(ReadCrLfLines(dir / "min.sum"), (Lines{"15.00", "345.00", "15.00"}));

    const Lines year02 = ReadCrLfLines(dir / "Year02.TXT");
    // Every monthly file has one line per Year02 row.
    EXPECT_EQ(ReadCrLfLines(dir / "CName.TXT").size(), year02.size());
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(ReadCrLfLines(dir / PaymentFileName(m)).size(), year02.size());
        EXPECT_EQ(ReadCrLfLines(dir / BalanceFileName(m)).size(), year02.size());
    }
    EXPECT_TRUE(fs::exists(dir / "JANPMT.TXT"));
    EXPECT_TRUE(fs::exists(dir / "DECBAL.TXT"));
    EXPECT_TRUE(fs::exists(dir / "Year01.TXT"));

    const Lines wealth = ReadCrLfLines(dir / "wealth.dat");
    EXPECT_EQ(wealth.size(),
              static_cast<std::size_t>(WealthLineCount(r.accelerated.comparison.yearsSaved)));
    const Lines tags = ReadCrLfLines(dir / "taglist.dat");
    ASSERT_EQ(tags.size(), 14u);
    // The fifth tag is the last wealth value as whole currency, using the byte passed in.
    EXPECT_EQ(tags[4], FormatWholeCurrency(std::stoll(wealth.back()), '\xA3'));
    EXPECT_EQ(tags[0], "Ann");
    EXPECT_EQ(tags[3], "Ms.");
}

TEST(CreateDataWriters, LineBreaksInTextsCannotShiftLines) {
    TempFolder dir;
    CreditorList list = MakeList({{"Bad\r\nName", 10, 100, 20}});
    const PlanSettings settings = MakeSettings(1, 2001);
    const PayoffResults r = Results(list, settings, 0);
    ClientInfo client;
    client.texts = {"Mr.", "Jo\nhn", "", "Doe", "", "", ""};
    // The In variants write straight into the given folder rather than into its data directory.
    ASSERT_TRUE(WriteSummaryFilesIn(dir.path(), list, settings, r, '$'));
    ASSERT_TRUE(WriteWealthFilesIn(dir.path(), client, r, '$', 7.9));
    // CR and LF in a name each become a space, so the name stays on one line. The LF in the first
    // name must not add a line to taglist.dat.
    EXPECT_EQ(ReadCrLfLines(dir.path() / "cname.sum"), (Lines{"Bad  Name"}));
    EXPECT_EQ(ReadCrLfLines(dir.path() / "taglist.dat").size(), 14u);
}

TEST(CreateDataWriters, ErrorNamesTheFolder) {
    TempFolder program;
    // A file where the data directory should be.
    std::ofstream(program.path() / kDataDirectoryName) << "x";
    const CreditorList list = MakeList({{"Loan", 12, 1000, 100, kLoanMortgage}});
    const PlanSettings settings = MakeSettings(1, 2001);
    const PayoffResults r = Results(list, settings, 0);
    // With a regular file in its place, the data directory cannot be made, and the failure message
    // names it. The In variant fails the same way when it is handed that file as its folder.
    const Status st = WriteSummaryFiles(program.path(), list, settings, r, '$');
    EXPECT_FALSE(st);
    EXPECT_NE(st.message().find(kDataDirectoryName), std::string::npos) << st.message();
    const Status in =
        WriteMonthlyFilesIn(program.path() / kDataDirectoryName, list, settings, r.accelerated.run);
    EXPECT_FALSE(in);
    EXPECT_NE(in.message().find(kDataDirectoryName), std::string::npos) << in.message();
}

}  // namespace
}  // namespace ketro
