#pragma once
// The working form of the one open plan: up to 30 debts in list order, the settings that
// steer the payoff runs, the client's texts and the plan's document state. Every number is
// a double; texts are Windows-1252 bytes.

#include <array>
#include <cstdint>
#include <string>

#include "PlanRecord.h"

namespace ketro {

constexpr int kMaxEntries = 30;
constexpr std::size_t kNameLength = 12;
constexpr std::size_t kClientTextLength = 80;

// CreditorKind byte values. Slots without an entry may hold 0 or a stale value.
constexpr std::uint8_t kCreditCard = 1;
constexpr std::uint8_t kLoanMortgage = 2;
const char* CreditorKindText(std::uint8_t kind);  // "Credit Card", "Loan/Mortgage", ""

struct CreditorEntry {
    std::string name;  // at most 12 characters once normalised
    double apr = 0;    // percent a year
    double balance = 0;
    double payment = 0;       // monthly payment
    double minPayment = 0;    // 15.00 for a card, the payment for a loan
    double paymentRatio = 0;  // payment / balance, 0 when the balance is 0
    std::uint8_t kind = kCreditCard;
};

struct CreditorList {
    std::array<CreditorEntry, kMaxEntries> entries{};
    int count = 0;  // 0..30; entries [0, count) are in use
};

// Strategy codes 0..6 (names in SortStuff.h). A byte above 6 read from a foreign file is
// kept as it is so that a save writes it back, and counts as "no strategy chosen".
constexpr std::uint8_t kStrategyApr = 0;
constexpr std::uint8_t kStrategyQuick = 1;
constexpr std::uint8_t kStrategyCustom = 2;
constexpr std::uint8_t kStrategyLowBalance = 3;
constexpr std::uint8_t kStrategyHighBalance = 4;
constexpr std::uint8_t kStrategyLowPayment = 5;
constexpr std::uint8_t kStrategyHighPayment = 6;

// RepaymentPlan codes. A byte above 1 from a foreign file counts as "not chosen" and is
// treated by the runs as Immediate.
constexpr std::uint8_t kImmediate = 0;
constexpr std::uint8_t kDeferred = 1;
const char* RepaymentPlanName(std::uint8_t plan);  // "Immediate", "Deferred", ""
const char* RepaymentPlanHint(std::uint8_t plan);  // the chooser's hint, "" when not chosen

struct PlanSettings {
    int startMonth = 1;             // 1..12 normally; a file may hold any byte 0..255
    std::int32_t startYear = 1995;  // in the year chooser's range after NormaliseStartYear
    std::uint8_t strategy = 0;
    double pledge = 0;  // extra money each month
    std::uint8_t repaymentPlan = kImmediate;
};

// Seven texts of at most 80 characters, in this order.
enum ClientField { kTitle = 0, kFirstName, kMiddleInitial, kLastName, kLine2, kLine3, kLine4 };
struct ClientInfo {
    std::array<std::string, 7> texts;
    const std::string& title() const { return texts[kTitle]; }
    const std::string& firstName() const { return texts[kFirstName]; }
    const std::string& middleInitial() const { return texts[kMiddleInitial]; }
    const std::string& lastName() const { return texts[kLastName]; }
    bool operator==(const ClientInfo&) const = default;
};

// The one open plan: working form, packed form and document state.
struct Plan {
    CreditorList list;
    PlanSettings settings;
    ClientInfo client;
    PlanRecord record;               // the packed form; carries reserved area and trailer
    std::string fileName;            // PlanFileName: full path, empty for a new plan
    bool modified = false;           // PlanModified
    bool clientInfoChanged = false;  // ClientInfoChanged
};

// A new plan as at start-up: kinds 0, ClearPlanRecord, ResetPlan, NormaliseStartYear,
// no file name, not modified. month/year default to today's date.
Plan NewPlan();
Plan NewPlan(int month, int year);
// The New command on the open plan: ClearPlanRecord, ResetPlan, NormaliseStartYear, no file
// name, not modified. Unlike start-up it keeps the slot kinds and the reserved area of the
// last file opened (they are written back by the next save).
void RenewPlan(Plan& plan, int month, int year);
void RenewPlan(Plan& plan);

// Count 0, start month and year given (today's by default), strategy, pledge and repayment
// plan 0, client texts empty, every slot emptied. Kinds are not touched.
void ResetPlan(Plan& plan, int month, int year);
void ResetPlan(Plan& plan);
// The start year chooser lists kFirstStartYear..LastStartYear(current year): 1990 to 2025,
// or, once the clock passes 2020, to five years after the current year, so that a new plan
// always starts in the current year.
constexpr int kFirstStartYear = 1990;
int LastStartYear(int currentYear);
// Year 0 becomes `currentYear`; then a year whose text (first four characters) is not one
// of the chooser's years becomes 1995.
void NormaliseStartYear(PlanSettings& settings, int currentYear);
void NormaliseStartYear(PlanSettings& settings);
// Brings entries [0, count) to their displayed values (name cut to 12, APR and the three
// amounts to cents with halves away from zero, payment ratio recomputed) and empties slots
// count..29 (kinds kept).
void NormaliseEntries(CreditorList& list);
// Empties one slot: name empty, every number 0; kind kept.
void EmptySlot(CreditorEntry& entry);

enum class EditResult { Done, Refused };
EditResult AddEntry(CreditorList& list, const CreditorEntry& entry);  // Refused when full
EditResult ReplaceEntry(CreditorList& list, int index, const CreditorEntry& entry);
EditResult DeleteEntry(CreditorList& list, int index);
EditResult MoveEntryUp(CreditorList& list, int index);
EditResult MoveEntryDown(CreditorList& list, int index);

struct PlanTotalsResult {
    int count = 0;
    double totalBalance = 0;
    double totalPayment = 0;
};
PlanTotalsResult PlanTotals(const CreditorList& list);
// The totals bar texts: the count, and currency + FormatAmount(sum) + one blank.
std::string TotalCountText(const PlanTotalsResult& totals);
std::string TotalAmountText(double sum, char currency);

// PlanName: a blank, the file name part of fileName without its last four characters, a
// blank; two blanks when fileName is empty.
std::string PlanName(const std::string& fileName);

// Packed form <-> working form. ListToRecord writes the marker, settings, count, client
// texts and all 30 slots; for texts only the length byte and the characters in use; a real
// whose bytes already hold the same value is left as it is. Reserved area and trailer are
// not touched. RecordToList validates nothing except the count, which it holds to 0..30
// (the list has 30 slots).
void ListToRecord(const Plan& plan, PlanRecord& record);
void RecordToList(const PlanRecord& record, Plan& plan);
inline void ListToRecord(Plan& plan) {
    ListToRecord(plan, plan.record);
}
inline void RecordToList(Plan& plan) {
    RecordToList(plan.record, plan);
}

// ClientNameIsEmpty: title, first name, middle initial and last name joined, with leading
// blanks removed, give the empty text.
bool ClientNameIsEmpty(const ClientInfo& client);

}  // namespace ketro
