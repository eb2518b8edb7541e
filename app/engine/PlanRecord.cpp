/*
 * Gives byte-level access to the packed plan record and moves it between disk and memory. The
 * accessors read and write little-endian 32-bit integers, 6-byte reals and length-prefixed short
 * texts at fixed offsets. Each setter skips the write when the bytes already decode to the new
 * value, so an unchanged field keeps its bytes. CheckPlanFile tests existence, type, exact size
 * and marker, ReadPlanFile copies the whole file, and WritePlanFile passes the bytes to an atomic
 * file write.
 */
#include "PlanRecord.h"

#include <algorithm>
#include <cstring>
#include <system_error>

#include "FileIo.h"

namespace ketro {

namespace fs = std::filesystem;

std::int32_t PlanRecord::I32(std::size_t offset) const {
    std::uint32_t v = 0;
    // The value is built from the highest byte down, so bytes 01 00 00 00 give 1 and FF FF FF FF
    // give -1 after the cast.
    for (int i = 3; i >= 0; --i) v = (v << 8) | bytes[offset + static_cast<std::size_t>(i)];
    return static_cast<std::int32_t>(v);
}

void PlanRecord::SetI32(std::size_t offset, std::int32_t v) {
    auto u = static_cast<std::uint32_t>(v);
    for (std::size_t i = 0; i < 4; ++i) {
        // The lowest byte goes first: 21 is written as 15 00 00 00.
        bytes[offset + i] = static_cast<std::uint8_t>(u & 0xFF);
        u >>= 8;
    }
}

double PlanRecord::Real(std::size_t offset) const {
    return Real48ToDouble(&bytes[offset]);
}

void PlanRecord::SetReal(std::size_t offset, double v) {
    // Bytes that already stand for this value stay as they are, so that a file saved
    // straight after opening keeps every byte (a zero with stray fraction bits included).
    if (Real(offset) == v)
        return;
    const Real48 packed = DoubleToReal48(v);
    std::copy(packed.begin(), packed.end(), bytes.begin() + static_cast<long>(offset));
}

std::string PlanRecord::Text(std::size_t offset, std::size_t maxLength) const {
    // The first byte is the length; clamping it to maxLength keeps the read inside the slot.
    const std::size_t length = std::min<std::size_t>(bytes[offset], maxLength);
    return std::string(reinterpret_cast<const char*>(&bytes[offset + 1]), length);
}

void PlanRecord::SetText(std::size_t offset, std::size_t maxLength, std::string_view text) {
    const std::size_t length = std::min(text.size(), maxLength);
    // A length byte above maxLength from another writer reads as maxLength characters; keep
    // it when the text is unchanged.
    if (Text(offset, maxLength) == text.substr(0, length))
        return;
    bytes[offset] = static_cast<std::uint8_t>(length);
    // Characters past the new length are left as they were; only the length byte marks where the
    // text ends.
    std::memcpy(&bytes[offset + 1], text.data(), length);
}

void ClearPlanRecord(PlanRecord& record) {
    using namespace planoffset;
    std::fill(record.bytes.begin(), record.bytes.begin() + kMarker, 0);
    record.bytes[kMarker] = 'k';
    record.bytes[kMarker + 1] = 'p';
    record.bytes[kMarker + 2] = 'f';
    // Each of the 30 name slots gets length 12 and twelve blanks, so every name of a new plan
    // reads as twelve spaces.
    for (std::size_t i = 0; i < 30; ++i) {
        const std::size_t slot = kNames + i * kNameSlot;
        record.bytes[slot] = 12;
        std::fill(record.bytes.begin() + static_cast<long>(slot) + 1,
                  record.bytes.begin() + static_cast<long>(slot + kNameSlot), ' ');
    }
    // One fill zeroes every real array and the kinds, from the APR array through the end of
    // kind[30].
    std::fill(record.bytes.begin() + kApr, record.bytes.begin() + kKind + 30, 0);
    // Only the length byte of each client text is zeroed, which is enough to make it read as
    // empty.
    for (std::size_t i = 0; i < 7; ++i) record.bytes[kClient + i * kClientSlot] = 0;
    record.SetI32(kTrailer, 21);
}

Status CheckPlanFile(const fs::path& path) {
    std::error_code ec;
    const auto status = fs::status(path, ec);
    if (ec || !fs::exists(status)) {
        return Status::Error("The file \"" + path.string() + "\" does not exist.");
    }
    if (!fs::is_regular_file(status)) {
        return Status::Error("\"" + path.string() + "\" is not a plan file.");
    }
    const auto size = fs::file_size(path, ec);
    if (ec) {
        return Status::Error("Cannot read the file \"" + path.string() + "\": " + ec.message() +
                             ".");
    }
    if (size != kPlanFileSize) {
        return Status::Error("\"" + path.string() + "\" is not a plan file: it is " +
                             std::to_string(size) + " bytes long, a plan file is " +
                             std::to_string(kPlanFileSize) + " bytes.");
    }
    std::string head;
    // Only the first kMarker + 3 bytes are read, which is just enough to reach the three marker
    // bytes.
    Status read = ReadWholeFile(path, head, planoffset::kMarker + 3);
    if (!read)
        return read;
    // The size test keeps the compare inside a read that came back shorter than asked.
    if (head.size() < planoffset::kMarker + 3 || head.compare(planoffset::kMarker, 3, "kpf") != 0) {
        return Status::Error("\"" + path.string() +
                             "\" is not a plan file: it lacks the plan file marker.");
    }
    return Status::Ok();
}

bool IsPlanFile(const fs::path& path) {
    return CheckPlanFile(path).ok();
}

Status ReadPlanFile(const fs::path& path, PlanRecord& record) {
    std::string contents;
    Status read = ReadWholeFile(path, contents, kPlanFileSize);
    if (!read)
        return read;
    if (contents.size() < kPlanFileSize) {
        return Status::Error("Cannot read the file \"" + path.string() +
                             "\": it ends before the end of the plan.");
    }
    std::memcpy(record.bytes.data(), contents.data(), kPlanFileSize);
    return Status::Ok();
}

Status WritePlanFile(const fs::path& path, const PlanRecord& record) {
    return WriteFileAtomically(
        path,
        std::string_view(reinterpret_cast<const char*>(record.bytes.data()), record.bytes.size()));
}

std::string SaveAsFileName(const std::string& chosen) {
    const std::size_t slash = chosen.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t dot = chosen.find_last_of('.');
    // A dot before the last slash belongs to a directory and not to the name: dir.v2/budget gives
    // dir.v2/budget.KPF.
    if (dot == std::string::npos || dot < nameStart)
        return chosen + ".KPF";
    // Only the last extension is replaced: budget.KPF.bak gives budget.KPF.KPF.
    if (chosen.compare(dot, std::string::npos, ".KPF") == 0)
        return chosen;
    return chosen.substr(0, dot) + ".KPF";
}

}  // namespace ketro
