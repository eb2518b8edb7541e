#pragma once
// The packed plan: exactly the 3911 bytes of a .KPF file, little-endian, no gaps.
//
//   0    1  start month            13   4  count n (signed)
//   1    4  start year (signed)     17   3  marker "kpf"
//   5    1  strategy                20 390  30 names, short text of 12 (13 bytes each)
//   6    6  pledge (6-byte real)   410 180  APR[30]   590 balance[30]  770 payment[30]
//   12   1  repayment plan         950 180  minimum[30]  1130 ratio[30] (6-byte reals)
//   1310 30 kind[30]   1340 7 x 81 client texts (short text of 80)
//   1907 2000 reserved (never interpreted)   3907 4 trailer (21)

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "Real48.h"
#include "Status.h"

namespace ketro {

constexpr std::size_t kPlanFileSize = 3911;

namespace planoffset {
constexpr std::size_t kStartMonth = 0;
constexpr std::size_t kStartYear = 1;
constexpr std::size_t kStrategy = 5;
constexpr std::size_t kPledge = 6;
constexpr std::size_t kRepaymentPlan = 12;
constexpr std::size_t kCount = 13;
constexpr std::size_t kMarker = 17;
constexpr std::size_t kNames = 20;
constexpr std::size_t kApr = 410;
constexpr std::size_t kBalance = 590;
constexpr std::size_t kPayment = 770;
constexpr std::size_t kMinPayment = 950;
constexpr std::size_t kPaymentRatio = 1130;
constexpr std::size_t kKind = 1310;
constexpr std::size_t kClient = 1340;
constexpr std::size_t kReserved = 1907;
constexpr std::size_t kTrailer = 3907;
constexpr std::size_t kNameSlot = 13;
constexpr std::size_t kClientSlot = 81;
}  // namespace planoffset

struct PlanRecord {
    std::array<std::uint8_t, kPlanFileSize> bytes{};

    std::uint8_t U8(std::size_t offset) const { return bytes[offset]; }
    void SetU8(std::size_t offset, std::uint8_t v) { bytes[offset] = v; }
    std::int32_t I32(std::size_t offset) const;
    void SetI32(std::size_t offset, std::int32_t v);
    double Real(std::size_t offset) const;
    // Leaves the bytes alone when they already decode to exactly this value.
    void SetReal(std::size_t offset, double v);
    // A short text of maxLength: at most maxLength characters even if the length byte says
    // more. SetText writes the length byte and the characters in use only, and leaves the
    // bytes alone when they already read as this text.
    std::string Text(std::size_t offset, std::size_t maxLength) const;
    void SetText(std::size_t offset, std::size_t maxLength, std::string_view text);
};

// The initial packed form of a new plan: header bytes 0..16 zero, the marker, client texts
// empty, names twelve blanks, every real 0, kinds 0, trailer 21. The reserved area is not
// touched.
void ClearPlanRecord(PlanRecord& record);

// Yes when the file is exactly 3911 bytes and bytes 17..19 are "kpf" (case matters).
bool IsPlanFile(const std::filesystem::path& path);
// Like IsPlanFile, but says why not: a message the user can be shown, or Ok.
Status CheckPlanFile(const std::filesystem::path& path);
// Replaces the record by the file's first 3911 bytes; on error the record is unchanged.
Status ReadPlanFile(const std::filesystem::path& path, PlanRecord& record);
// Replaces the file safely with the 3911 bytes.
Status WritePlanFile(const std::filesystem::path& path, const PlanRecord& record);

// The Save As extension rule: the extension of the file name part (from its last ".",
// inclusive) must be exactly ".KPF"; otherwise it is replaced by ".KPF", or ".KPF" is
// appended when there is none. budget -> budget.KPF, budget.kpf -> budget.KPF.
std::string SaveAsFileName(const std::string& chosen);

}  // namespace ketro
