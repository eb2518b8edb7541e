// The working form of the plan: normalisation, list edits, totals, names and the packed form.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Plan.h"
#include "PlanRecord.h"
#include "Real48.h"
#include "Strstuff.h"
#include "plan_test_support.h"

namespace ketro {
namespace {

using testing::Bytes;
using testing::Entry;

// Collects the names of the first count entries only, so slots past the count never take part in
// the order comparisons below.
std::vector<std::string> Names(const CreditorList& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.count; ++i) names.push_back(list.entries[i].name);
    return names;
}

// NewPlan takes the start month and year as given and leaves every setting at 0, with no file name
// and the plan not modified.
TEST(PlanModel, NewPlanIsEmptyAndDated) {
    Plan plan = NewPlan(3, 2024);
    EXPECT_EQ(plan.list.count, 0);
    EXPECT_EQ(plan.settings.startMonth, 3);
    EXPECT_EQ(plan.settings.startYear, 2024);
    EXPECT_EQ(plan.settings.strategy, 0);
    EXPECT_EQ(plan.settings.pledge, 0);
    EXPECT_EQ(plan.settings.repaymentPlan, 0);
    EXPECT_TRUE(plan.fileName.empty());
    EXPECT_FALSE(plan.modified);
    // Walks the whole entry array, not just the first count slots, so each fixed slot must start
    // with an empty name and kind 0.
    for (const auto& e : plan.list.entries) {
        EXPECT_TRUE(e.name.empty());
        EXPECT_EQ(e.kind, 0);
    }
    // A later clock extends the year chooser: a new plan starts in the current year.
    EXPECT_EQ(NewPlan(1, 2031).settings.startYear, 2031);
    // An empty file name still gives two blanks, because PlanName pads the name with one blank on
    // each side, as " budget " shows further down.
    EXPECT_EQ(PlanName(plan.fileName), "  ");
}

// Zero means not set and becomes the current year; any other year outside the chooser's range
// falls back to 1995. The range starts at 1990 and its top follows the current year: with 2019,
// 2025 is kept and 2026 refused, while with 2031 the top is 2036.
TEST(PlanModel, NormaliseStartYear) {
    struct Case {
        std::int32_t year;
        int currentYear;
        std::int32_t expected;
    };
    const std::vector<Case> cases = {
        {0, 2019, 2019},          {1989, 2019, 1995}, {1990, 2019, 1990},  {2025, 2019, 2025},
        {2026, 2019, 1995},       {2030, 2019, 1995}, {2031, 2019, 1995},
        // From 2021 on the chooser runs to five years after the current year.
        {0, 2031, 2031},          {2036, 2031, 2036}, {2037, 2031, 1995},  {2029, 2024, 2029},
        {-1990, 2024, 1995},      {199, 2024, 1995},  {19901, 2024, 1990},  // only the first four
                                                                            // characters of the
                                                                            // text are looked up
        {2147483647, 2024, 1995},
    };
    // Each case starts from a fresh PlanSettings so no year carries over between cases.
    for (const auto& c : cases) {
        PlanSettings s;
        s.startYear = c.year;
        NormaliseStartYear(s, c.currentYear);
        EXPECT_EQ(s.startYear, c.expected) << "year " << c.year << " today " << c.currentYear;
    }
}

TEST(PlanModel, NormaliseEntriesBringsValuesToWhatTheListShows) {
    struct Case {
        CreditorEntry in;
        std::string name;
        double apr, balance, payment, minPayment, ratio;
    };
    const std::vector<Case> cases = {
        {Entry("Visa", 19.875, 2.125, 1.005, kLoanMortgage), "Visa", 19.88, 2.13, 1.0, 1.0,
         1.0 / 2.13},
        {Entry("A very long creditor", 18.004, 1234.5678, 50.555), "A very long ", 18.0, 1234.57,
         50.55, 15.0, 50.55 / 1234.57},                      // 50.555 is stored just below the tie
        {Entry("Zero", 0, 0, 25), "Zero", 0, 0, 25, 15, 0},  // no division by a 0 balance
        {Entry("Huge", 29.995, 12345678.905, 999.999), "Huge", 30.0, 12345678.90, 1000.0, 15,
         1000.0 / 12345678.90},
    };
    for (const auto& c : cases) {
        CreditorList list;
        // Only slot 0 is in use; slot 1 holds a stale entry past the count so the test can see
        // what happens to slots beyond it.
        list.entries[0] = c.in;
        list.count = 1;
        list.entries[1] = Entry("stale", 1, 2, 3, kLoanMortgage);
        NormaliseEntries(list);
        const CreditorEntry& e = list.entries[0];
        SCOPED_TRACE(c.in.name);
        EXPECT_EQ(e.name, c.name);
        // Exact comparisons: the rounded value must be the very double the literal gives, not
        // merely a close one.
        EXPECT_EQ(e.apr, c.apr);
        EXPECT_EQ(e.balance, c.balance);
        EXPECT_EQ(e.payment, c.payment);
        EXPECT_EQ(e.minPayment, c.minPayment);
        EXPECT_EQ(e.paymentRatio, c.ratio);
        EXPECT_EQ(e.kind, c.in.kind);
        // Slots beyond the count are emptied, their kinds kept.
        EXPECT_TRUE(list.entries[1].name.empty());
        EXPECT_EQ(list.entries[1].balance, 0);
        EXPECT_EQ(list.entries[1].paymentRatio, 0);
        EXPECT_EQ(list.entries[1].kind, kLoanMortgage);
    }
}

// The list holds 30 entries; a further add is refused and must leave the list as it was.
TEST(PlanModel, AddRefusesTheThirtyFirstEntry) {
    CreditorList list;
    for (int i = 0; i < 30; ++i) {
        ASSERT_EQ(AddEntry(list, Entry("C" + std::to_string(i), 10, 100 + i, 10)), EditResult::Done)
            << i;
    }
    EXPECT_EQ(list.count, 30);
    // A copy taken before the refused add lets all names be compared afterwards.
    const CreditorList before = list;
    EXPECT_EQ(AddEntry(list, Entry("One more", 10, 100, 10)), EditResult::Refused);
    EXPECT_EQ(list.count, 30);
    EXPECT_EQ(Names(list), Names(before));
}

// Entry En has rate n, balance 100·n and payment 10·n, and is a credit card for odd n and a loan
// for even n, so each entry's kind and balance follow from its name alone.
CreditorList FiveEntries() {
    CreditorList list;
    for (int i = 1; i <= 5; ++i) {
        AddEntry(list, Entry("E" + std::to_string(i), i, 100 * i, 10 * i,
                             i % 2 ? kCreditCard : kLoanMortgage));
    }
    return list;
}

// A delete accepts indexes 0 to count-1, a move up 1 to count-1 and a move down 0 to count-2;
// anything else is refused and keeps the order. ReplaceEntry takes an extra argument, so it is
// tested apart from this table.
TEST(PlanModel, EditsMoveWholeEntriesWithTheirKinds) {
    struct Case {
        const char* what;
        EditResult (*edit)(CreditorList&, int);
        int index;
        EditResult result;
        std::vector<std::string> order;
    };
    const std::vector<Case> cases = {
        {"delete 3rd", DeleteEntry, 2, EditResult::Done, {"E1", "E2", "E4", "E5"}},
        {"delete first", DeleteEntry, 0, EditResult::Done, {"E2", "E3", "E4", "E5"}},
        {"delete last", DeleteEntry, 4, EditResult::Done, {"E1", "E2", "E3", "E4"}},
        {"delete past end", DeleteEntry, 5, EditResult::Refused, {"E1", "E2", "E3", "E4", "E5"}},
        {"delete negative", DeleteEntry, -1, EditResult::Refused, {"E1", "E2", "E3", "E4", "E5"}},
        {"up 2nd", MoveEntryUp, 1, EditResult::Done, {"E2", "E1", "E3", "E4", "E5"}},
        {"up first", MoveEntryUp, 0, EditResult::Refused, {"E1", "E2", "E3", "E4", "E5"}},
        {"up past end", MoveEntryUp, 5, EditResult::Refused, {"E1", "E2", "E3", "E4", "E5"}},
        {"down first", MoveEntryDown, 0, EditResult::Done, {"E2", "E1", "E3", "E4", "E5"}},
        {"down last", MoveEntryDown, 4, EditResult::Refused, {"E1", "E2", "E3", "E4", "E5"}},
        {"down negative", MoveEntryDown, -1, EditResult::Refused, {"E1", "E2", "E3", "E4", "E5"}},
    };
    for (const auto& c : cases) {
        CreditorList list = FiveEntries();
        EXPECT_EQ(c.edit(list, c.index), c.result) << c.what;
        EXPECT_EQ(Names(list), c.order) << c.what;
        for (int i = 0; i < list.count; ++i) {
            // Names are E1 to E5, one digit each, so the second character gives n; an entry whose
            // kind or balance no longer matches its digit was moved in pieces.
            const int n = list.entries[i].name[1] - '0';  // entry En has kind by parity
            EXPECT_EQ(list.entries[i].kind, n % 2 ? kCreditCard : kLoanMortgage) << c.what;
            EXPECT_EQ(list.entries[i].balance, 100.0 * n) << c.what;
        }
        // After a delete the list has four entries and the old last slot, index 4, must be cleared
        // rather than left as a copy of E5.
        if (list.count == 4) {
            EXPECT_TRUE(list.entries[4].name.empty()) << c.what;
            EXPECT_EQ(list.entries[4].balance, 0) << c.what;
        }
    }
    // An empty list refuses every edit at index 0, since no slot there is in use.
    CreditorList empty;
    EXPECT_EQ(MoveEntryDown(empty, 0), EditResult::Refused);
    EXPECT_EQ(MoveEntryUp(empty, 0), EditResult::Refused);
    EXPECT_EQ(DeleteEntry(empty, 0), EditResult::Refused);
    EXPECT_EQ(ReplaceEntry(empty, 0, Entry("x", 1, 1, 1)), EditResult::Refused);
}

// ReplaceEntry normalises the new entry: "Replaced name!" is cut to its first 12 characters and
// 19.875 and 2.125 round to 19.88 and 2.13.
TEST(PlanModel, ReplaceNormalisesAndDeletingTheThirtiethOnlyEmptiesIt) {
    CreditorList list = FiveEntries();
    ASSERT_EQ(ReplaceEntry(list, 1, Entry("Replaced name!", 19.875, 2.125, 1)), EditResult::Done);
    EXPECT_EQ(list.entries[1].name, "Replaced nam");
    EXPECT_EQ(list.entries[1].apr, 19.88);
    EXPECT_EQ(list.entries[1].balance, 2.13);

    CreditorList full;
    for (int i = 0; i < 30; ++i) AddEntry(full, Entry("C" + std::to_string(i), 10, 100, 10));
    full.entries[0].apr = 19.875;  // as read from a file: not yet normalised
    // Deleting the last of 30 entries only empties slot 29; the un-normalised 19.875 in slot 0
    // shows the other entries are left untouched.
    ASSERT_EQ(DeleteEntry(full, 29), EditResult::Done);
    EXPECT_EQ(full.count, 29);
    EXPECT_EQ(full.entries[0].apr, 19.875);
    EXPECT_TRUE(full.entries[29].name.empty());
    // Deleting index 0 shifts C1 into slot 0, whose rate was 10 from the start.
    ASSERT_EQ(DeleteEntry(full, 0), EditResult::Done);
    EXPECT_EQ(full.entries[0].apr, 10.0);
}

// Totals sum balances and payments over the entries in use; the amount text puts the given
// currency character first, groups thousands with commas, keeps two decimals and ends in one
// blank, so 12000.5 + 345.17 gives "$12,345.67 ".
TEST(PlanModel, TotalsAndTheirTexts) {
    CreditorList list;
    AddEntry(list, Entry("A", 10, 12000.5, 100.25));
    AddEntry(list, Entry("B", 10, 345.17, 50));
    const PlanTotalsResult totals = PlanTotals(list);
    EXPECT_EQ(totals.count, 2);
    EXPECT_EQ(totals.totalBalance, 12000.5 + 345.17);
    EXPECT_EQ(totals.totalPayment, 150.25);
    EXPECT_EQ(TotalCountText(totals), "2");
    EXPECT_EQ(TotalAmountText(totals.totalBalance, '$'), "$12,345.67 ");
    // The literal is split because a hex escape takes every hex digit that follows it; written as
    // one piece, the 150 would become part of the escape.
    EXPECT_EQ(TotalAmountText(totals.totalPayment, kPound),
              "\xA3"
              "150.25 ");

    // Deleting index 0 twice empties the list; the zero totals must still format as "0" and "$0.00
    // ".
    ASSERT_EQ(DeleteEntry(list, 0), EditResult::Done);
    ASSERT_EQ(DeleteEntry(list, 0), EditResult::Done);
    const PlanTotalsResult none = PlanTotals(list);
    EXPECT_EQ(TotalCountText(none), "0");
    EXPECT_EQ(TotalAmountText(none.totalBalance, '$'), "$0.00 ");
    EXPECT_EQ(TotalAmountText(none.totalPayment, '$'), "$0.00 ");
}

// PlanName keeps only the last path part, drops its extension and pads the rest with one blank on
// each side; dots in folder names or earlier in the file name stay, as " x.y " shows.
TEST(PlanModel, PlanNameAndClientName) {
    const std::vector<std::pair<std::string, std::string>> names = {
        {"", "  "},
        {"/home/ann/plans/budget.KPF", " budget "},
        {"/home/ann/my.plans/x.y.KPF", " x.y "},
        {"budget.KPF", " budget "},
        {"/tmp/abc", "  "},  // shorter than an extension: nothing left
    };
    for (const auto& [file, expected] : names) {
        EXPECT_EQ(PlanName(file), expected) << file;
    }

    struct Case {
        std::vector<std::string> texts;
        bool empty;
    };
    // Texts from index 4 on never make the client name non-empty, and texts made only of blanks
    // count as empty.
    const std::vector<Case> clients = {
        {{"", "", "", "", "", "", ""}, true},
        {{"", "", "", "", "1 Main St", "Town", "Zip"}, true},
        {{"Mr.", "", "", "", "", "", ""}, false},
        {{"", "", "", "Smith", "", "", ""}, false},
        {{" ", "  ", "", " ", "x", "", ""}, true},  // blanks only
    };
    for (const auto& c : clients) {
        ClientInfo info;
        for (std::size_t i = 0; i < 7; ++i) info.texts[i] = c.texts[i];
        EXPECT_EQ(ClientNameIsEmpty(info), c.empty) << c.texts[0] << "|" << c.texts[3];
    }
}

TEST(PlanModel, ClearPlanRecordLayout) {
    PlanRecord record;
    // The record is filled with 0xEE first so that any byte ClearPlanRecord leaves untouched
    // stands out.
    record.bytes.fill(0xEE);
    ClearPlanRecord(record);
    using namespace planoffset;
    for (std::size_t i = 0; i < kMarker; ++i) EXPECT_EQ(record.bytes[i], 0) << i;
    // The marker is written in lower case; the file tests refuse a marker in any other case.
    EXPECT_EQ(std::memcmp(&record.bytes[kMarker], "kpf", 3), 0);
    for (std::size_t i = 0; i < 30; ++i) {
        // Each of the 30 name slots starts with length 12 and twelve blanks, not with length 0.
        EXPECT_EQ(record.bytes[kNames + i * kNameSlot], 12);
        EXPECT_EQ(record.Text(kNames + i * kNameSlot, 12), std::string(12, ' '));
        EXPECT_EQ(record.Real(kApr + i * 6), 0);
        EXPECT_EQ(record.bytes[kKind + i], 0);
    }
    for (std::size_t i = kApr; i < kKind + 30; ++i) EXPECT_EQ(record.bytes[i], 0) << i;
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(record.bytes[kClient + i * kClientSlot], 0);
    // The trailer becomes 21, while the reserved area before it keeps whatever the record held,
    // here 0xEE.
    EXPECT_EQ(record.I32(kTrailer), 21);
    for (std::size_t i = kReserved; i < kTrailer; ++i) EXPECT_EQ(record.bytes[i], 0xEE) << i;
}

// ListToRecord packs settings, client texts and entries into the record bytes; RecordToList
// unpacks them into another plan.
TEST(PlanModel, RecordRoundTripAndStaleBytes) {
    Plan plan = NewPlan(11, 2023);
    plan.settings.strategy = kStrategyLowBalance;
    plan.settings.pledge = 250;
    plan.settings.repaymentPlan = kDeferred;
    plan.client.texts[kTitle] = "Mrs.";
    // Ninety characters; the packed slot keeps the first 80, as the check on kLastName below
    // shows.
    plan.client.texts[kLastName] = std::string(90, 'L');  // longer than a client slot
    AddEntry(plan.list, Entry("Mastercard Gold", 21.9, 5432.1, 150));
    AddEntry(plan.list, Entry("Car loan", 6.5, 12000, 310, kLoanMortgage));
    ListToRecord(plan);

    using namespace planoffset;
    const PlanRecord& r = plan.record;
    EXPECT_EQ(r.U8(kStartMonth), 11);
    EXPECT_EQ(r.I32(kStartYear), 2023);
    // kStrategyLowBalance is stored as 3 and kDeferred as 1.
    EXPECT_EQ(r.U8(kStrategy), 3);
    EXPECT_EQ(r.Real(kPledge), 250);
    EXPECT_EQ(r.U8(kRepaymentPlan), 1);
    EXPECT_EQ(r.I32(kCount), 2);
    EXPECT_EQ(r.Text(kNames, 12), "Mastercard G");
    EXPECT_EQ(r.Text(kNames + kNameSlot, 12), "Car loan");
    // The name slot keeps the blanks of the new record after the characters in use.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&r.bytes[kNames + kNameSlot + 1]), 12),
              "Car loan    ");
    EXPECT_EQ(r.Text(kNames + 2 * kNameSlot, 12), "");
    EXPECT_EQ(r.U8(kKind + 1), kLoanMortgage);
    EXPECT_EQ(r.Text(kClient + kLastName * kClientSlot, 80), std::string(80, 'L'));
    EXPECT_EQ(r.I32(kTrailer), 21);

    // Unpacking into a plan with other settings shows every checked field comes from the record.
    Plan back = NewPlan(1, 2000);
    RecordToList(plan.record, back);
    EXPECT_EQ(back.settings.startMonth, 11);
    EXPECT_EQ(back.settings.startYear, 2023);
    EXPECT_EQ(back.settings.strategy, 3);
    EXPECT_EQ(back.settings.pledge, 250);
    EXPECT_EQ(back.list.count, 2);
    EXPECT_EQ(back.list.entries[1].name, "Car loan");
    EXPECT_EQ(back.list.entries[1].balance, 12000);
    EXPECT_EQ(back.list.entries[1].payment, 310);
    // The expected rate goes through the same 6-byte conversion, since 21.9 need not come back
    // from it as the very same double.
    EXPECT_EQ(back.list.entries[0].apr, Real48ToDouble(DoubleToReal48(21.9)));
    EXPECT_EQ(back.client.texts[kTitle], "Mrs.");

    // Shortening a name rewrites only the length byte and the characters in use.
    plan.list.entries[1].name = "Car";
    ListToRecord(plan);
    // The length byte drops to 3; r refers to plan.record, so the next line reads the repacked
    // bytes.
    EXPECT_EQ(plan.record.bytes[kNames + kNameSlot], 3);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&r.bytes[kNames + kNameSlot + 1]), 12),
              "Car loan    ");  // "Car" then the stale " loan"
    // Packing twice changes nothing.
    const std::string once = Bytes(plan.record);
    ListToRecord(plan);
    EXPECT_EQ(Bytes(plan.record), once);
}

// SetReal and SetText leave the bytes alone when the field already reads as the value being set,
// so foreign but equal bytes survive; they write only when the value differs.
TEST(PlanModel, RecordFieldsKeepEquivalentForeignBytes) {
    PlanRecord r;
    ClearPlanRecord(r);
    using namespace planoffset;
    // A zero with stray fraction bits, and a name whose length byte says more than 12.
    const std::uint8_t zeroish[6] = {0, 9, 8, 7, 6, 0x85};
    std::memcpy(&r.bytes[kApr], zeroish, 6);
    r.bytes[kNames] = 200;
    std::memcpy(&r.bytes[kNames + 1], "ABCDEFGHIJKL", 12);
    // Setting 0.0 over a zero with other fraction bits keeps those bits, and setting the same
    // twelve characters keeps the length byte of 200.
    r.SetReal(kApr, 0.0);
    r.SetText(kNames, 12, "ABCDEFGHIJKL");
    EXPECT_EQ(std::memcmp(&r.bytes[kApr], zeroish, 6), 0);
    EXPECT_EQ(r.bytes[kNames], 200);
    // A different text rewrites the length byte, here to 3.
    r.SetText(kNames, 12, "ABC");
    EXPECT_EQ(r.bytes[kNames], 3);
    // A different real is written in full, so the first and last of its six bytes change.
    r.SetReal(kApr, 1.0);
    EXPECT_EQ(r.bytes[kApr], 0x81);
    EXPECT_EQ(r.bytes[kApr + 5], 0);
}

// RecordToList clamps the stored count into 0 to 30, so a damaged count can never index past the
// slots.
TEST(PlanModel, RecordToListHoldsTheCountToTheThirtySlots) {
    const std::vector<std::pair<std::int32_t, int>> cases = {
        {0, 0}, {30, 30}, {31, 30}, {1000000, 30}, {-1, 0}, {-2147483647 - 1, 0}};
    for (const auto& [stored, expected] : cases) {
        PlanRecord r;
        ClearPlanRecord(r);
        r.SetI32(planoffset::kCount, stored);
        Plan plan = NewPlan(1, 2020);
        RecordToList(r, plan);
        EXPECT_EQ(plan.list.count, expected) << "stored count " << stored;
    }
}

// Each lookup returns an empty string for a value it does not know, such as kind 0 or repayment
// plan 7.
TEST(PlanModel, ChooserTexts) {
    EXPECT_STREQ(CreditorKindText(kCreditCard), "Credit Card");
    EXPECT_STREQ(CreditorKindText(kLoanMortgage), "Loan/Mortgage");
    EXPECT_STREQ(CreditorKindText(0), "");
    EXPECT_STREQ(RepaymentPlanName(kImmediate), "Immediate");
    EXPECT_STREQ(RepaymentPlanName(kDeferred), "Deferred");
    EXPECT_STREQ(RepaymentPlanName(7), "");
    EXPECT_STREQ(RepaymentPlanHint(kImmediate), "Pledge Money used immediately");
    EXPECT_STREQ(RepaymentPlanHint(kDeferred), "Pledge Money use deferred by one month");
    EXPECT_STREQ(RepaymentPlanHint(2), "");
}

}  // namespace
}  // namespace ketro
