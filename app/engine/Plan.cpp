/*
 * Builds, resets and edits the one open plan and moves it between its working form and its packed
 * record. NewPlan and RenewPlan both run ClearPlanRecord, ResetPlan and NormaliseStartYear, then
 * clear the document state; only NewPlan zeroes the slot kinds first. Each list edit checks its
 * index, changes the fixed 30-slot array, then calls NormaliseEntries. That call rounds the
 * entries in use to the values the list shows, recomputes each payment ratio and empties the
 * unused slots. ListToRecord and RecordToList copy settings, count, client texts and all 30 slots
 * at fixed offsets in the record.
 */
#include "Plan.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "Datelib.h"
#include "Strstuff.h"

namespace ketro {

// Any byte other than the two kind codes gives the empty text, including 0 and the stale values
// that slots without an entry may hold.
const char* CreditorKindText(std::uint8_t kind) {
    switch (kind) {
        case kCreditCard:
            return "Credit Card";
        case kLoanMortgage:
            return "Loan/Mortgage";
        default:
            return "";
    }
}

const char* RepaymentPlanName(std::uint8_t plan) {
    switch (plan) {
        case kImmediate:
            return "Immediate";
        case kDeferred:
            return "Deferred";
        default:
            return "";
    }
}

const char* RepaymentPlanHint(std::uint8_t plan) {
    switch (plan) {
        case kImmediate:
            return "Pledge Money used immediately";
        case kDeferred:
            return "Pledge Money use deferred by one month";
        default:
            return "";
    }
}

Plan NewPlan(int month, int year) {
    Plan plan;
    // Kinds are zeroed here because ResetPlan and EmptySlot leave kinds alone; RenewPlan skips
    // this, so the kinds of the last opened file survive.
    for (auto& entry : plan.list.entries) entry.kind = 0;
    ClearPlanRecord(plan.record);
    ResetPlan(plan, month, year);
    // ResetPlan stores the given year as it is; this then maps it into the chooser's range. For
    // example, 1980 with current year 1980 is outside 1990..2025 and becomes 1995.
    NormaliseStartYear(plan.settings, year);
    plan.fileName.clear();
    plan.modified = false;
    plan.clientInfoChanged = false;
    return plan;
}

Plan NewPlan() {
    return NewPlan(CurrentMonth(), CurrentYear());
}

void RenewPlan(Plan& plan, int month, int year) {
    ClearPlanRecord(plan.record);
    ResetPlan(plan, month, year);
    NormaliseStartYear(plan.settings, year);
    plan.fileName.clear();
    plan.modified = false;
    plan.clientInfoChanged = false;
}

void RenewPlan(Plan& plan) {
    RenewPlan(plan, CurrentMonth(), CurrentYear());
}

void ResetPlan(Plan& plan, int month, int year) {
    plan.list.count = 0;
    for (auto& entry : plan.list.entries) EmptySlot(entry);
    plan.settings.startMonth = month;
    plan.settings.startYear = year;
    plan.settings.strategy = kStrategyApr;
    plan.settings.pledge = 0;
    plan.settings.repaymentPlan = kImmediate;
    for (auto& text : plan.client.texts) text.clear();
}

void ResetPlan(Plan& plan) {
    ResetPlan(plan, CurrentMonth(), CurrentYear());
}

// For example, current year 2018 gives max(2025, 2023) = 2025, and 2024 gives 2029.
int LastStartYear(int currentYear) {
    return std::max(2025, currentYear + 5);
}

void NormaliseStartYear(PlanSettings& settings, int currentYear) {
    if (settings.startYear == 0)
        settings.startYear = currentYear;
    // The year's text, cut to four characters, must be one of the year chooser's entries
    // (so 19901 reads as 1990); anything else selects its sixth entry, 1995.
    const std::string text = std::to_string(settings.startYear).substr(0, 4);
    // Matching is by text, so a negative year never matches: -1990 cuts to "-199" and becomes
    // 1995.
    for (int year = kFirstStartYear; year <= LastStartYear(currentYear); ++year) {
        if (text == std::to_string(year)) {
            settings.startYear = year;
            return;
        }
    }
    settings.startYear = 1995;
}

void NormaliseStartYear(PlanSettings& settings) {
    NormaliseStartYear(settings, CurrentYear());
}

void EmptySlot(CreditorEntry& entry) {
    entry.name.clear();
    entry.apr = 0;
    entry.balance = 0;
    entry.payment = 0;
    entry.minPayment = 0;
    entry.paymentRatio = 0;
}

namespace {
// The value the creditor list shows for an amount.
double GridValue(double x) {
    // Formatting and parsing back makes the stored amount equal to the figure the list shows.
    return ParseAmount(FormatGridAmount(x));
}
}  // namespace

void NormaliseEntries(CreditorList& list) {
    // The count is clamped first so that both loops stay inside the 30-slot array.
    list.count = std::clamp(list.count, 0, kMaxEntries);
    for (int i = 0; i < list.count; ++i) {
        CreditorEntry& e = list.entries[static_cast<std::size_t>(i)];
        if (e.name.size() > kNameLength)
            e.name.resize(kNameLength);
        e.apr = ParseAmount(TwoDecimalText(e.apr));
        e.balance = GridValue(e.balance);
        e.payment = GridValue(e.payment);
        e.minPayment = GridValue(e.minPayment);
        // The ratio uses the amounts already rounded above, and a zero balance gives 0 instead of
        // a division by zero; the normal run multiplies the balance by this ratio to get a card's
        // payment.
        e.paymentRatio = e.balance == 0 ? 0.0 : e.payment / e.balance;
    }
    for (int i = list.count; i < kMaxEntries; ++i) {
        EmptySlot(list.entries[static_cast<std::size_t>(i)]);
    }
}

EditResult AddEntry(CreditorList& list, const CreditorEntry& entry) {
    if (list.count >= kMaxEntries)
        return EditResult::Refused;
    // A negative count is raised to 0 so that the new entry goes to slot 0 rather than before the
    // array.
    list.count = std::max(list.count, 0);
    list.entries[static_cast<std::size_t>(list.count)] = entry;
    ++list.count;
    // Normalising here also rounds the entry just added.
    NormaliseEntries(list);
    return EditResult::Done;
}

EditResult ReplaceEntry(CreditorList& list, int index, const CreditorEntry& entry) {
    if (index < 0 || index >= list.count)
        return EditResult::Refused;
    list.entries[static_cast<std::size_t>(index)] = entry;
    NormaliseEntries(list);
    return EditResult::Done;
}

EditResult DeleteEntry(CreditorList& list, int index) {
    if (index < 0 || index >= list.count)
        return EditResult::Refused;
    // Shifts the later entries one slot down. For example, with count 3, deleting index 0 moves
    // entries 1 and 2 to slots 0 and 1, then the count becomes 2 and slot 2 is emptied.
    for (int i = index; i + 1 < list.count; ++i) {
        list.entries[static_cast<std::size_t>(i)] = list.entries[static_cast<std::size_t>(i + 1)];
    }
    --list.count;
    EmptySlot(list.entries[static_cast<std::size_t>(list.count)]);
    // Deleting the 30th slot only empties it; every other delete renormalises.
    if (index != kMaxEntries - 1)
        NormaliseEntries(list);
    return EditResult::Done;
}

EditResult MoveEntryUp(CreditorList& list, int index) {
    // Index 0 cannot move up; std::swap moves whole entries, kind included.
    if (index <= 0 || index >= list.count)
        return EditResult::Refused;
    std::swap(list.entries[static_cast<std::size_t>(index - 1)],
              list.entries[static_cast<std::size_t>(index)]);
    NormaliseEntries(list);
    return EditResult::Done;
}

EditResult MoveEntryDown(CreditorList& list, int index) {
    // The last entry in use cannot move down, and an empty list refuses every index.
    if (index < 0 || index >= list.count - 1)
        return EditResult::Refused;
    std::swap(list.entries[static_cast<std::size_t>(index)],
              list.entries[static_cast<std::size_t>(index + 1)]);
    NormaliseEntries(list);
    return EditResult::Done;
}

PlanTotalsResult PlanTotals(const CreditorList& list) {
    PlanTotalsResult totals;
    // Only entries in use are summed, as plain doubles in list order.
    totals.count = std::clamp(list.count, 0, kMaxEntries);
    for (int i = 0; i < totals.count; ++i) {
        totals.totalBalance += list.entries[static_cast<std::size_t>(i)].balance;
        totals.totalPayment += list.entries[static_cast<std::size_t>(i)].payment;
    }
    return totals;
}

std::string TotalCountText(const PlanTotalsResult& totals) {
    return std::to_string(totals.count);
}

std::string TotalAmountText(double sum, char currency) {
    return std::string(1, currency) + FormatAmount(sum) + " ";
}

std::string PlanName(const std::string& fileName) {
    if (fileName.empty())
        return "  ";
    std::string name = std::filesystem::path(fileName).filename().string();
    // The last four characters are dropped whatever they are. For example, "smith.abc" gives "
    // smith ", and a file name of four characters or fewer gives two blanks.
    name.resize(name.size() > 4 ? name.size() - 4 : 0);
    return " " + name + " ";
}

void ListToRecord(const Plan& plan, PlanRecord& record) {
    using namespace planoffset;
    record.bytes[kMarker] = 'k';
    record.bytes[kMarker + 1] = 'p';
    record.bytes[kMarker + 2] = 'f';
    const PlanSettings& s = plan.settings;
    // The start month takes one byte, so it is masked: 13 stays 13, 256 becomes 0.
    record.SetU8(kStartMonth, static_cast<std::uint8_t>(s.startMonth & 0xFF));
    record.SetI32(kStartYear, s.startYear);
    record.SetU8(kStrategy, s.strategy);
    record.SetReal(kPledge, s.pledge);
    record.SetU8(kRepaymentPlan, s.repaymentPlan);
    record.SetI32(kCount, plan.list.count);
    // Seven client texts, one every kClientSlot bytes. Each slot's five reals are six bytes apart,
    // so the same field of successive slots lies in one run.
    for (std::size_t i = 0; i < 7; ++i) {
        record.SetText(kClient + i * kClientSlot, kClientTextLength, plan.client.texts[i]);
    }
    // All 30 slots are written whatever the count, so emptied slots are packed as empty.
    for (std::size_t i = 0; i < static_cast<std::size_t>(kMaxEntries); ++i) {
        const CreditorEntry& e = plan.list.entries[i];
        record.SetText(kNames + i * kNameSlot, kNameLength, e.name);
        record.SetReal(kApr + i * 6, e.apr);
        record.SetReal(kBalance + i * 6, e.balance);
        record.SetReal(kPayment + i * 6, e.payment);
        record.SetReal(kMinPayment + i * 6, e.minPayment);
        record.SetReal(kPaymentRatio + i * 6, e.paymentRatio);
        record.SetU8(kKind + i, e.kind);
    }
}

void RecordToList(const PlanRecord& record, Plan& plan) {
    using namespace planoffset;
    PlanSettings& s = plan.settings;
    s.startMonth = record.U8(kStartMonth);
    s.startYear = record.I32(kStartYear);
    s.strategy = record.U8(kStrategy);
    s.pledge = record.Real(kPledge);
    s.repaymentPlan = record.U8(kRepaymentPlan);
    // The list has 30 slots: a count from another writer is held to 0..30.
    plan.list.count = std::clamp<std::int32_t>(record.I32(kCount), 0, kMaxEntries);
    for (std::size_t i = 0; i < 7; ++i) {
        plan.client.texts[i] = record.Text(kClient + i * kClientSlot, kClientTextLength);
    }
    // All 30 slots are read regardless of the count, so slots past the count keep whatever the
    // record held until NormaliseEntries empties them.
    for (std::size_t i = 0; i < static_cast<std::size_t>(kMaxEntries); ++i) {
        CreditorEntry& e = plan.list.entries[i];
        e.name = record.Text(kNames + i * kNameSlot, kNameLength);
        e.apr = record.Real(kApr + i * 6);
        e.balance = record.Real(kBalance + i * 6);
        e.payment = record.Real(kPayment + i * 6);
        e.minPayment = record.Real(kMinPayment + i * 6);
        e.paymentRatio = record.Real(kPaymentRatio + i * 6);
        e.kind = record.U8(kKind + i);
    }
}

bool ClientNameIsEmpty(const ClientInfo& client) {
    // A name made only of blanks strips to the empty text and counts as empty.
    return StripLeadingBlanks(client.title() + client.firstName() + client.middleInitial() +
                              client.lastName())
        .empty();
}

}  // namespace ketro
