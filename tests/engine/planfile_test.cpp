// Plan files: recognising them, opening, saving byte for byte, and failing safely.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Plan.h"
#include "PlanFile.h"
#include "PlanRecord.h"
#include "SortStuff.h"
#include "Strstuff.h"
#include "plan_test_support.h"

namespace ketro {
namespace {

namespace fs = std::filesystem;
using namespace planoffset;
using testing::Bytes;
using testing::Entry;
using testing::Put;
using testing::Slurp;

// Each test of this fixture works in its own dir_.
class PlanFileTest : public testing::ScratchFolder {};

// Three entries of both kinds, client texts holding non-ASCII bytes, and modified set so a save
// can be seen to clear it.
Plan SamplePlan() {
    Plan plan = NewPlan(4, 2024);
    plan.settings.strategy = kStrategyQuick;
    plan.settings.pledge = 125;
    plan.settings.repaymentPlan = kDeferred;
    plan.client.texts[kTitle] = "Mr. & Mrs.";
    plan.client.texts[kFirstName] = "Jos\xE9";
    // Split because "a" is a hex digit and would be swallowed by the escape.
    plan.client.texts[kLastName] =
        "Garc\xED"
        "a";
    plan.client.texts[kLine2] = "12 High Street";
    AddEntry(plan.list, Entry("Visa", 19.8, 3500.25, 105));
    AddEntry(plan.list, Entry("Home loan", 5.25, 150000, 1100.5, kLoanMortgage));
    AddEntry(plan.list, Entry("Store card", 24.99, 640, 35));
    plan.modified = true;
    return plan;
}

// A plan file as another program or an older version might leave it: foreign bytes in the
// reserved area and trailer, stale characters after names, values never normalised, zeros
// with stray fraction bits, an over-long client text length.
std::string ForeignFile() {
    PlanRecord r;
    ClearPlanRecord(r);
    // Every reserved byte gets i*7+3 cut to 8 bits, so the area differs from a new record's zeros
    // and any rewrite of it would show.
    for (std::size_t i = kReserved; i < kTrailer; ++i) {
        r.bytes[i] = static_cast<std::uint8_t>(i * 7 + 3);
    }
    // A trailer other than the 21 a cleared record gets.
    r.SetI32(kTrailer, -123456);
    r.SetU8(kStartMonth, 6);
    r.SetI32(kStartYear, 2019);
    r.SetU8(kStrategy, kStrategyHighBalance);
    r.SetReal(kPledge, 77.777);
    r.SetI32(kCount, 2);
    r.SetText(kNames, 12, "Mastercard X");
    r.SetText(kNames, 12, "MC");  // leaves "stercard X" behind
    r.SetText(kNames + kNameSlot, 12, "Dept store");
    r.SetReal(kApr, 19.875);
    r.SetReal(kBalance, 2.125);
    // A third has no exact cent value, so an un-normalised value stays visible after opening.
    r.SetReal(kPayment, 1.0 / 3.0);
    r.SetReal(kMinPayment, 15);
    r.SetReal(kPaymentRatio, 0.123456789);
    r.SetReal(kApr + 6, 12.5);
    r.SetReal(kBalance + 6, 1000.004);
    r.SetReal(kPayment + 6, 40);
    const std::uint8_t strayZero[6] = {0, 1, 2, 3, 4, 0x80};
    std::memcpy(&r.bytes[kMinPayment + 6], strayZero, 6);
    std::memcpy(&r.bytes[kApr + 29 * 6], strayZero, 6);
    r.SetU8(kKind, kCreditCard);
    r.SetU8(kKind + 1, kLoanMortgage);
    r.SetU8(kKind + 17, 9);                               // a stale kind in an unused slot
    r.SetText(kNames + 20 * kNameSlot, 12, "old entry");  // an unused slot with a name
    r.bytes[kClient] = 250;                               // title: length byte beyond 80
    std::memset(&r.bytes[kClient + 1], 'T', 80);
    r.SetText(kClient + kLastName * kClientSlot, 80, "Brown");
    return Bytes(r);
}

// A save clears modified, records the file name and writes exactly kPlanFileSize bytes; opening
// that file and saving it elsewhere must give the same bytes.
TEST_F(PlanFileTest, SaveOpenSaveGivesIdenticalBytes) {
    Plan plan = SamplePlan();
    const fs::path first = dir_ / "first.KPF";
    const fs::path second = dir_ / "second.KPF";
    ASSERT_TRUE(SavePlan(plan, first.string()).ok());
    EXPECT_FALSE(plan.modified);
    EXPECT_EQ(plan.fileName, first.string());
    EXPECT_EQ(PlanName(plan.fileName), " first ");
    EXPECT_EQ(fs::file_size(first), kPlanFileSize);
    EXPECT_TRUE(IsPlanFile(first));

    // Opening into a plan with a different start date shows that every setting comes from the
    // file.
    Plan opened = NewPlan(1, 2020);
    ASSERT_TRUE(OpenPlan(opened, first.string()).ok());
    ASSERT_TRUE(SavePlan(opened, second.string()).ok());
    EXPECT_EQ(Slurp(first), Slurp(second));

    EXPECT_EQ(opened.list.count, 3);
    EXPECT_EQ(opened.list.entries[1].name, "Home loan");
    EXPECT_EQ(opened.list.entries[1].kind, kLoanMortgage);
    EXPECT_EQ(opened.list.entries[1].balance, 150000);
    EXPECT_EQ(opened.settings.startMonth, 4);
    EXPECT_EQ(opened.settings.startYear, 2024);
    EXPECT_EQ(opened.settings.strategy, kStrategyQuick);
    EXPECT_EQ(opened.settings.pledge, 125);
    EXPECT_EQ(opened.settings.repaymentPlan, kDeferred);
    EXPECT_EQ(opened.client, plan.client);
    // The new plan's reserved area is zeros and its trailer 21.
    const std::string bytes = Slurp(first);
    EXPECT_EQ(bytes.substr(kReserved, 2000), std::string(2000, '\0'));
    // The trailer is stored low byte first: 21 is 0x15 followed by three zero bytes.
    EXPECT_EQ(bytes.substr(kTrailer), std::string("\x15\0\0\0", 4));
}

// Saving an opened file without edits writes back the exact bytes read, with stale name
// characters, foreign zeros, odd length bytes and the trailer included.
TEST_F(PlanFileTest, ForeignFileIsWrittenBackByteForByte) {
    const fs::path path = dir_ / "foreign.KPF";
    const std::string original = ForeignFile();
    Put(path, original);
    Plan plan = NewPlan(1, 2020);
    ASSERT_TRUE(OpenPlan(plan, path.string()).ok());
    // Opening does not normalise: full precision until the first edit or sort.
    EXPECT_EQ(plan.list.entries[0].apr, 19.875);
    EXPECT_EQ(plan.list.entries[0].balance, 2.125);
    EXPECT_EQ(plan.list.entries[0].name, "MC");
    // The title's length byte of 250 is read as the 80 characters the slot holds.
    EXPECT_EQ(plan.client.texts[kTitle], std::string(80, 'T'));
    ASSERT_TRUE(SavePlan(plan, path.string()).ok());
    EXPECT_EQ(Slurp(path), original);

    // Save As to another name also keeps the reserved area and trailer.
    const fs::path copy = dir_ / "copy.KPF";
    ASSERT_TRUE(SavePlan(plan, copy.string()).ok());
    EXPECT_EQ(Slurp(copy), original);

    // The first sort normalises: 19.875 and 2.125 become 19.88 and 2.13.
    SortByStrategy(plan);
    bool found = false;
    // The sort may reorder entries, so MC is found by name.
    for (int i = 0; i < plan.list.count; ++i) {
        if (plan.list.entries[i].name != "MC")
            continue;
        found = true;
        EXPECT_EQ(FormatAmount(plan.list.entries[i].apr), "19.88");
        // The balance is 2.13 after one trip through the 6-byte format.
        EXPECT_EQ(plan.list.entries[i].balance, Real48ToDouble(DoubleToReal48(2.13)));
    }
    EXPECT_TRUE(found);
    // Reserved area and trailer survive the sort and the next save too.
    ASSERT_TRUE(SavePlan(plan, path.string()).ok());
    const std::string after = Slurp(path);
    // From kReserved to the end, so the foreign trailer of -123456 must survive too.
    EXPECT_EQ(after.substr(kReserved), original.substr(kReserved));
    // Unused slots are emptied by the sort: empty names, zero numbers.
    EXPECT_EQ(after[kNames + 20 * kNameSlot], 0);
}

// RenewPlan empties the list, file name, modified flag and client texts and sets the new date, but
// the reserved area of the opened file goes into the next save while the trailer goes back to 21.
TEST_F(PlanFileTest, NewKeepsTheReservedAreaOfTheLastFileOpened) {
    const fs::path path = dir_ / "foreign.KPF";
    const std::string original = ForeignFile();
    Put(path, original);
    Plan plan = NewPlan(1, 2020);
    ASSERT_TRUE(OpenPlan(plan, path.string()).ok());
    plan.modified = true;
    RenewPlan(plan, 5, 2024);
    EXPECT_EQ(plan.list.count, 0);
    EXPECT_TRUE(plan.fileName.empty());
    EXPECT_FALSE(plan.modified);
    EXPECT_EQ(plan.settings.startMonth, 5);
    EXPECT_EQ(plan.settings.startYear, 2024);
    EXPECT_EQ(plan.list.entries[1].kind, kLoanMortgage);  // kinds are not cleared by New
    EXPECT_TRUE(plan.client.texts[kLastName].empty());
    AddEntry(plan.list, Entry("Fresh", 10, 100, 10));
    const fs::path saved = dir_ / "fresh.KPF";
    ASSERT_TRUE(SavePlan(plan, saved.string()).ok());
    const std::string bytes = Slurp(saved);
    EXPECT_EQ(bytes.substr(kReserved, 2000), original.substr(kReserved, 2000));
    EXPECT_EQ(bytes.substr(kTrailer), std::string("\x15\0\0\0", 4));      // New resets it to 21
    // Slot 1 held "Dept store" in the opened file; after New and one added entry its length byte
    // is 0.
    EXPECT_EQ(static_cast<unsigned char>(bytes[kNames + kNameSlot]), 0);  // emptied slot
}

// A plan file must have exactly the record's size, so one byte less or more is refused, and must
// carry the marker in lower case, matched character for character.
TEST_F(PlanFileTest, RecognisesOnlyExactPlanFiles) {
    const std::string good = ForeignFile();
    std::string upper = good;
    upper.replace(kMarker, 3, "KPF");
    std::string partial = good;
    partial[kMarker + 2] = 'F';
    struct Case {
        const char* what;
        std::string bytes;
        bool isPlan;
    };
    const std::vector<Case> cases = {
        {"valid", good, true},
        {"3910 bytes", good.substr(0, 3910), false},
        {"3912 bytes", good + "x", false},
        {"empty", "", false},
        {"marker in upper case", upper, false},
        {"marker partly upper case", partial, false},
    };
    for (const auto& c : cases) {
        const fs::path path = dir_ / "case.KPF";
        Put(path, c.bytes);
        EXPECT_EQ(IsPlanFile(path), c.isPlan) << c.what;
        // CheckPlanFile gives the reason; for a refused file it must mention "not a plan file".
        const Status why = CheckPlanFile(path);
        EXPECT_EQ(why.ok(), c.isPlan) << c.what;
        if (!c.isPlan) {
            EXPECT_NE(why.message().find("not a plan file"), std::string::npos)
                << c.what << ": " << why.message();
        }
        // A refused file leaves the open plan exactly as it was.
        Plan plan = SamplePlan();
        const Plan before = plan;
        const Status opened = OpenPlan(plan, path.string());
        EXPECT_EQ(opened.ok(), c.isPlan) << c.what;
        if (!c.isPlan) {
            EXPECT_EQ(Bytes(plan.record), Bytes(before.record)) << c.what;
            EXPECT_EQ(plan.fileName, before.fileName) << c.what;
            EXPECT_EQ(plan.list.count, before.list.count) << c.what;
            EXPECT_EQ(plan.client, before.client) << c.what;
            // SamplePlan set modified, and a refused open must not clear it.
            EXPECT_TRUE(plan.modified) << c.what;
        }
    }
    // A missing file and a folder are neither recognised nor opened.
    EXPECT_FALSE(IsPlanFile(dir_ / "missing.KPF"));
    EXPECT_FALSE(IsPlanFile(dir_));
    Plan plan = SamplePlan();
    EXPECT_FALSE(OpenPlan(plan, (dir_ / "missing.KPF").string()).ok());
    EXPECT_FALSE(OpenPlan(plan, dir_.string()).ok());
}

// Each case edits one field of the foreign file, opens it and checks how the value is taken:
// counts are clamped to 0 to 30, years outside the chooser become 1995, while strategy, repayment
// plan and month are kept as stored.
TEST_F(PlanFileTest, OutOfRangeValuesOpenSafely) {
    struct Case {
        const char* what;
        void (*edit)(PlanRecord&);
        void (*check)(const Plan&);
    };
    const std::vector<Case> cases = {
        {"count above 30", [](PlanRecord& r) { r.SetI32(kCount, 31); },
         [](const Plan& p) { EXPECT_EQ(p.list.count, 30); }},
        {"count far above 30", [](PlanRecord& r) { r.SetI32(kCount, 0x7FFFFFFF); },
         [](const Plan& p) { EXPECT_EQ(p.list.count, 30); }},
        {"negative count", [](PlanRecord& r) { r.SetI32(kCount, -5); },
         [](const Plan& p) { EXPECT_EQ(p.list.count, 0); }},
        {"strategy 9 is kept as not chosen", [](PlanRecord& r) { r.SetU8(kStrategy, 9); },
         [](const Plan& p) {
             EXPECT_EQ(p.settings.strategy, 9);
             EXPECT_EQ(StrategyName(p.settings.strategy), "");
         }},
        {"repayment plan 7 is kept as not chosen",
         [](PlanRecord& r) { r.SetU8(kRepaymentPlan, 7); },
         [](const Plan& p) {
             EXPECT_EQ(p.settings.repaymentPlan, 7);
             EXPECT_STREQ(RepaymentPlanName(p.settings.repaymentPlan), "");
         }},
        {"month 0", [](PlanRecord& r) { r.SetU8(kStartMonth, 0); },
         [](const Plan& p) { EXPECT_EQ(p.settings.startMonth, 0); }},
        {"month 13", [](PlanRecord& r) { r.SetU8(kStartMonth, 13); },
         [](const Plan& p) { EXPECT_EQ(p.settings.startMonth, 13); }},
        {"year 2999", [](PlanRecord& r) { r.SetI32(kStartYear, 2999); },
         [](const Plan& p) { EXPECT_EQ(p.settings.startYear, 1995); }},
        {"year 1989", [](PlanRecord& r) { r.SetI32(kStartYear, 1989); },
         [](const Plan& p) { EXPECT_EQ(p.settings.startYear, 1995); }},
        {"reals with exponent 255",
         [](PlanRecord& r) {
             const std::uint8_t huge[6] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
             for (std::size_t base :
                  {kPledge, kApr, kBalance, kPayment, kMinPayment, kPaymentRatio}) {
                 std::memcpy(&r.bytes[base], huge, 6);
             }
         },
         [](const Plan& p) {
             // The largest 6-byte reals are ordinary (finite) doubles near 1.7e38.
             EXPECT_TRUE(std::isfinite(p.settings.pledge));
             // The all-0xFF bytes read back as a large negative value, not as infinity or NaN.
             EXPECT_LT(p.settings.pledge, -1e38);
             EXPECT_GT(p.list.entries[0].balance, -1.8e38);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PlanRecord r;
        const std::string base = ForeignFile();
        // ForeignFile returns a full record, so the copy fills every byte before the single edit.
        std::memcpy(r.bytes.data(), base.data(), kPlanFileSize);
        c.edit(r);
        const fs::path path = dir_ / "odd.KPF";
        Put(path, Bytes(r));
        Plan plan = NewPlan(1, 2020);
        ASSERT_TRUE(OpenPlan(plan, path.string()).ok());
        c.check(plan);
        // Everything the program does with the plan still works.
        const PlanTotalsResult totals = PlanTotals(plan.list);
        EXPECT_FALSE(TotalAmountText(totals.totalBalance, '$').empty());
        for (int i = 0; i < plan.list.count; ++i) {
            EXPECT_FALSE(FormatGridAmount(plan.list.entries[i].balance).empty());
        }
        // The sort runs on a copy so the save below writes the values as opened.
        Plan sorted = plan;
        SortByStrategy(sorted);
        EXPECT_LE(sorted.list.count, 30);
        ASSERT_TRUE(SavePlan(plan, (dir_ / "odd-saved.KPF").string()).ok());
        Plan again = NewPlan(1, 2020);
        ASSERT_TRUE(OpenPlan(again, (dir_ / "odd-saved.KPF").string()).ok());
        // Kept out-of-range strategy and repayment values and the clamped count must survive a
        // save and reopen.
        EXPECT_EQ(again.settings.strategy, plan.settings.strategy);
        EXPECT_EQ(again.settings.repaymentPlan, plan.settings.repaymentPlan);
        EXPECT_EQ(again.list.count, plan.list.count);
    }
}

// Three targets cannot be written: a path under a plain file, a path in a missing folder, and a
// folder named like a plan file. Each failed save returns a message and leaves modified, the file
// name and the packed record as they were.
TEST_F(PlanFileTest, FailedSaveKeepsTheOldFileAndThePlan) {
    const fs::path path = dir_ / "plan.KPF";
    Plan plan = SamplePlan();
    ASSERT_TRUE(SavePlan(plan, path.string()).ok());
    const std::string saved = Slurp(path);
    AddEntry(plan.list, Entry("New debt", 9.9, 999, 20));
    plan.modified = true;
    const std::string recordBefore = Bytes(plan.record);

    Put(dir_ / "plainfile", "x");
    fs::create_directories(dir_ / "folder.KPF");
    for (const fs::path& target :
         {dir_ / "plainfile" / "plan.KPF", dir_ / "missing" / "plan.KPF", dir_ / "folder.KPF"}) {
        const Status s = SavePlan(plan, target.string());
        EXPECT_FALSE(s.ok()) << target;
        EXPECT_FALSE(s.message().empty()) << target;
        EXPECT_TRUE(plan.modified) << target;
        EXPECT_EQ(plan.fileName, path.string()) << target;
        EXPECT_EQ(Bytes(plan.record), recordBefore) << target;
    }

    // A write that fails part-way (as on a full disk) leaves the previous file whole.
    rlimit limit{};
    // A file-size limit of 1000 bytes makes the save fail part-way; SIGXFSZ is ignored so the
    // write returns an error instead of the signal ending the process.
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    auto handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = limit;
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const Status full = SavePlan(plan, path.string());
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, handler);
    EXPECT_FALSE(full.ok());
    // The old file keeps its bytes, and the folder listing below shows no extra file left behind
    // by the failed save.
    EXPECT_EQ(Slurp(path), saved);
    EXPECT_TRUE(plan.modified);
    EXPECT_EQ(Bytes(plan.record), recordBefore);
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir_)) left.push_back(e.path().filename());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"folder.KPF", "plainfile", "plan.KPF"}));
}

TEST_F(PlanFileTest, ReadOnlyFolderRefusesTheSave) {
    const fs::path path = dir_ / "plan.KPF";
    Plan plan = SamplePlan();
    ASSERT_TRUE(SavePlan(plan, path.string()).ok());
    const std::string saved = Slurp(path);
    AddEntry(plan.list, Entry("New debt", 9.9, 999, 20));
    plan.modified = true;
    // With the folder's write right removed, the save is tried only when access also reports no
    // write right, since some users' rights ignore folder permissions.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    const bool canStillWrite = ::access(dir_.c_str(), W_OK) == 0;
    const Status ro = canStillWrite ? Status::Ok() : SavePlan(plan, path.string());
    // Rights are restored before the checks and the skip, so the folder can be removed afterwards.
    fs::permissions(dir_, fs::perms::owner_all);
    if (canStillWrite)
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    EXPECT_FALSE(ro.ok());
    EXPECT_EQ(Slurp(path), saved);
    EXPECT_TRUE(plan.modified);
}

// SaveAsFileName replaces any extension, in any case, with ".KPF" and adds it when none is there;
// "plan." becomes "plan.KPF", and dots in folder names are not taken as extensions.
TEST(PlanFileNames, SaveAsExtensionRule) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"budget", "budget.KPF"},
        {"budget.kpf", "budget.KPF"},
        {"budget.KPF", "budget.KPF"},
        {"plan.txt", "plan.KPF"},
        {"plan.Kpf", "plan.KPF"},
        {"a.b.kpf", "a.b.KPF"},
        {"plan.", "plan.KPF"},
        {"/home/ann/my.plans/budget", "/home/ann/my.plans/budget.KPF"},
        {"/home/ann/my.plans/budget.kpf", "/home/ann/my.plans/budget.KPF"},
    };
    for (const auto& [chosen, expected] : cases) {
        EXPECT_EQ(SaveAsFileName(chosen), expected) << chosen;
    }
    EXPECT_EQ(PlanName(SaveAsFileName("/x/budget")), " budget ");
    EXPECT_EQ(PlanName(SaveAsFileName("/x/budget.kpf")), " budget ");
}

// The question is due only when the plan is modified and holds at least one entry; its text names
// the file's last path part when there is a file name, and is generic otherwise.
TEST(PlanFileNames, SaveQuestion) {
    Plan plan = NewPlan(1, 2024);
    plan.modified = true;
    EXPECT_FALSE(SaveQuestionDue(plan));  // nothing to lose without entries
    AddEntry(plan.list, Entry("A", 1, 1, 1));
    EXPECT_TRUE(SaveQuestionDue(plan));
    EXPECT_EQ(SaveQuestionText(plan),
              "Changes have been made.  Do you wish to save these changes?");
    plan.fileName = "/home/ann/budget.KPF";
    EXPECT_EQ(SaveQuestionText(plan), "Save changes to budget.KPF?");
    plan.modified = false;
    EXPECT_FALSE(SaveQuestionDue(plan));
}

}  // namespace
}  // namespace ketro
