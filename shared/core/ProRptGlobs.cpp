/*
 * Holds the report library's shared settings: a fixed-size binary settings record read and written
 * at fixed little-endian offsets, the personal message file, and the expansion of angle-bracket
 * tags in that message. ReadReportSettings fills a ReportLibraryState from the program folder,
 * falling back to defaults; LoadReportSettings then rewrites both files through SaveReportSettings
 * only when both were read back fully. The record's first byte and its trailing reserve block are
 * carried through unchanged, so reading and writing again keeps bytes this code does not
 * interpret. Tag values come from a one-value-per-line file, matched to MessageTags by position.
 */
#include "ProRptGlobs.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <system_error>

#include "FileIo.h"

namespace ketro {

namespace fs = std::filesystem;

// Used whenever the message file is missing or cannot be read; SaveReportSettings then writes this
// text out.
const char* const kDefaultPersonalMessage =
    "<CLIENT_FIRST_NAME>, if you put this plan off, not  only will you lose a possible "
    "<FUTURE_WEALTH> in future wealth, but you will be giving away <LOSS_PER_MONTH> per month "
    "and <LOSS_PER_YEAR> each year you delay! Do you really have money to give away?";

// Position matters: the tag at index i takes line i of the tag-value list in ExpandMessageTags.
const std::array<const char*, kMessageTagCount> MessageTags = {
    "<CLIENT_FIRST_NAME>",  "<CLIENT_LAST_NAME>",    "<CLIENT_MIDDLE_INITIAL>",
    "<CLIENT_TITLE>",       "<FUTURE_WEALTH>",       "<INTEREST_COST_ACCEL>",
    "<INTEREST_COST_NORM>", "<INTEREST_COST_SAVED>", "<LENGTH_MONTHS_ACCEL>",
    "<LENGTH_MONTHS_NORM>", "<LENGTH_MONTHS_SAVED>", "<LOSS_PER_MONTH>",
    "<LOSS_PER_YEAR>",      "<TIME_SAVED_YR_&_MO>",
};

namespace {

// Record offsets.
constexpr std::size_t kOffShadeColor = 1;
constexpr std::size_t kOffCustomShadeColor = 5;
constexpr std::size_t kOffShadeFlags = 9;  // green, gray, custom, none
constexpr std::size_t kOffCustomGraphColors = 13;
constexpr std::size_t kOffGraphColors = 25;
constexpr std::size_t kOffGraphCustom = 37;
constexpr std::size_t kOffBottomLineVisible = 38;
constexpr std::size_t kOffBottomLineTextVisible = 39;
constexpr std::size_t kOffLeftLineVisible = 40;
constexpr std::size_t kOffRightLineVisible = 44;
constexpr std::size_t kOffReservedReals = 48;
constexpr std::size_t kOffBottomLineText = 72;
constexpr std::size_t kOffLeftLines = 328;
constexpr std::size_t kOffRightLines = 1352;
constexpr std::size_t kOffReserve = 2376;
// Each text takes a slot of this many bytes: one length byte, then the characters, then blank
// filler.
constexpr std::size_t kTextSlot = 256;
// The layout must end exactly at the record size; a shifted offset stops the build here.
static_assert(kOffReserve + kRecordReserveSize == kReportSettingsSize);
static_assert(kOffRightLines + 4 * kTextSlot == kOffReserve);

// Little-endian: the byte at `at` is least significant, so bytes 01 02 00 00 read as 513. Each
// byte goes through unsigned char first so values above 127 do not sign-extend.
std::uint32_t GetU32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

void PutU32(std::string& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Any nonzero byte is true; PutBool writes only 0 or 1, so a stored 2 comes back as 1 after a
// round trip.
bool GetBool(std::string_view b, std::size_t at) {
    return b[at] != 0;
}
void PutBool(std::string& b, std::size_t at, bool v) {
    b[at] = v ? 1 : 0;
}

// The length byte can say up to 255 characters, which still fits inside the 256-byte slot; substr
// stops at the end of the view.
std::string GetText(std::string_view b, std::size_t at) {
    std::size_t length = static_cast<unsigned char>(b[at]);
    return std::string(b.substr(at + 1, length));
}

// The slot is already blank-filled; only the length byte and the characters are written.
void PutText(std::string& b, std::size_t at, std::string_view text) {
    std::size_t length = std::min(text.size(), kReportTextLength);
    b[at] = static_cast<char>(length);
    std::memcpy(b.data() + at + 1, text.data(), length);
}

// ASCII letters only; all other bytes compare exactly.
char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return true;
}

}  // namespace

// The fourth left and right lines are empty; all other fields keep their member defaults.
ReportSettings DefaultReportSettings() {
    ReportSettings s;  // colours and flags take their defaults from the member initialisers
    s.bottomLineText = "This report prepared by:";
    // Placeholders for the adviser's own identity, replaced in the report builder.
    s.leftLines = {"Ketro Professional 4.0", "Debt reduction planning software",
                   "Replace these lines in the Report Builder", ""};
    s.rightLines = {"Website: www.example.com", "Email: adviser@example.com",
                    "Phone: (555) 555-0100", ""};
    return s;
}

void SetDefaultReportSettings(ReportSettings& settings) {
    settings = DefaultReportSettings();
}

// A record shorter than kReportSettingsSize returns false with all outputs unchanged; bytes past
// that size are ignored. The six-byte reserved values are copied raw.
bool ParseReportSettings(std::string_view b, ReportSettings& s, std::uint8_t& reservedByte,
                         std::array<std::uint8_t, kRecordReserveSize>& reserve) {
    if (b.size() < kReportSettingsSize)
        return false;
    reservedByte = static_cast<std::uint8_t>(b[0]);
    s.shadeColor = GetU32(b, kOffShadeColor);
    s.customShadeColor = GetU32(b, kOffCustomShadeColor);
    s.shadeGreen = GetBool(b, kOffShadeFlags);
    s.shadeGray = GetBool(b, kOffShadeFlags + 1);
    s.shadeCustom = GetBool(b, kOffShadeFlags + 2);
    s.shadeNone = GetBool(b, kOffShadeFlags + 3);
    for (std::size_t i = 0; i < 3; ++i) {
        s.customGraphColors[i] = GetU32(b, kOffCustomGraphColors + 4 * i);
        s.graphColors[i] = GetU32(b, kOffGraphColors + 4 * i);
    }
    s.graphCustom = GetBool(b, kOffGraphCustom);
    s.bottomLineVisible = GetBool(b, kOffBottomLineVisible);
    s.bottomLineTextVisible = GetBool(b, kOffBottomLineTextVisible);
    for (std::size_t i = 0; i < 4; ++i) {
        s.leftLineVisible[i] = GetBool(b, kOffLeftLineVisible + i);
        s.rightLineVisible[i] = GetBool(b, kOffRightLineVisible + i);
        std::memcpy(s.reservedReals[i].data(), b.data() + kOffReservedReals + 6 * i, 6);
    }
    s.bottomLineText = GetText(b, kOffBottomLineText);
    for (std::size_t i = 0; i < 4; ++i) {
        s.leftLines[i] = GetText(b, kOffLeftLines + kTextSlot * i);
        s.rightLines[i] = GetText(b, kOffRightLines + kTextSlot * i);
    }
    std::memcpy(reserve.data(), b.data() + kOffReserve, kRecordReserveSize);
    return true;
}

// Bytes outside the text region start as zero and the whole text region as blanks, so unused slot
// bytes are always spaces however the record was read.
std::string ReportSettingsRecord(const ReportSettings& s, std::uint8_t reservedByte,
                                 const std::array<std::uint8_t, kRecordReserveSize>& reserve) {
    std::string b(kReportSettingsSize, '\0');
    // Text slots are blank-filled before the texts go in.
    std::fill(b.begin() + kOffBottomLineText, b.begin() + kOffReserve, ' ');
    b[0] = static_cast<char>(reservedByte);
    PutU32(b, kOffShadeColor, s.shadeColor);
    PutU32(b, kOffCustomShadeColor, s.customShadeColor);
    PutBool(b, kOffShadeFlags, s.shadeGreen);
    PutBool(b, kOffShadeFlags + 1, s.shadeGray);
    PutBool(b, kOffShadeFlags + 2, s.shadeCustom);
    PutBool(b, kOffShadeFlags + 3, s.shadeNone);
    for (std::size_t i = 0; i < 3; ++i) {
        PutU32(b, kOffCustomGraphColors + 4 * i, s.customGraphColors[i]);
        PutU32(b, kOffGraphColors + 4 * i, s.graphColors[i]);
    }
    PutBool(b, kOffGraphCustom, s.graphCustom);
    PutBool(b, kOffBottomLineVisible, s.bottomLineVisible);
    PutBool(b, kOffBottomLineTextVisible, s.bottomLineTextVisible);
    for (std::size_t i = 0; i < 4; ++i) {
        PutBool(b, kOffLeftLineVisible + i, s.leftLineVisible[i]);
        PutBool(b, kOffRightLineVisible + i, s.rightLineVisible[i]);
        std::memcpy(b.data() + kOffReservedReals + 6 * i, s.reservedReals[i].data(), 6);
    }
    PutText(b, kOffBottomLineText, s.bottomLineText);
    for (std::size_t i = 0; i < 4; ++i) {
        PutText(b, kOffLeftLines + kTextSlot * i, s.leftLines[i]);
        PutText(b, kOffRightLines + kTextSlot * i, s.rightLines[i]);
    }
    std::memcpy(b.data() + kOffReserve, reserve.data(), kRecordReserveSize);
    return b;
}

// Everything from the first NUL byte on is dropped, and lines are joined with nothing between
// them: "Hi\r\nthere" becomes "Hithere". The CR LF that SaveReportSettings appends disappears
// again on reading.
std::string MessageFromFileContents(std::string_view contents) {
    if (std::size_t zero = contents.find('\0'); zero != std::string_view::npos) {
        contents = contents.substr(0, zero);
    }
    std::string message;
    for (const std::string& line : SplitLines(contents)) message += line;
    return message;
}

// Returns true only when the record was read and parsed and the message file was either absent or
// readable; every other outcome leaves defaults or partial data in `state`.
bool ReadReportSettings(const fs::path& programFolder, ReportLibraryState& state) {
    state.settingsModified = false;

    std::error_code ec;
    bool messageReadable = true;
    const fs::path messagePath = programFolder / kMessageFileName;
    // An error while checking existence counts as a missing file.
    if (fs::exists(messagePath, ec)) {
        std::string contents;
        if (ReadWholeFile(messagePath, contents)) {
            state.personalMessage = MessageFromFileContents(contents);
        } else {
            state.personalMessage = kDefaultPersonalMessage;
            messageReadable = false;
        }
    } else {
        state.personalMessage = kDefaultPersonalMessage;
    }

    const fs::path settingsPath = programFolder / kReportSettingsFileName;
    if (!fs::exists(settingsPath, ec)) {
        SetDefaultReportSettings(state.settings);
        // Missing settings give defaults and false, so LoadReportSettings writes nothing.
        return false;
    }
    std::string record;
    // Reads no more than one record; a short file fails the parse and falls back to defaults.
    if (!ReadWholeFile(settingsPath, record, kReportSettingsSize) ||
        !ParseReportSettings(record, state.settings, state.recordReservedByte,
                             state.recordReserve)) {
        SetDefaultReportSettings(state.settings);
        return false;
    }
    // Rewriting would replace a message file that could not be read with the default text.
    return messageReadable;
}

// Returns Ok without writing when the read fell back to defaults or the message could not be read;
// otherwise both files are written again.
Status LoadReportSettings(const fs::path& programFolder, ReportLibraryState& state) {
    if (!ReadReportSettings(programFolder, state))
        return Status::Ok();
    return SaveReportSettings(programFolder, state);
}

// Both files are written even when the first write fails, each flushed to disk. Two failures give
// both messages on separate lines; one failure gives just its own Status.
Status SaveReportSettings(const fs::path& programFolder, const ReportLibraryState& state) {
    Status message =
        WriteFileAtomically(programFolder / kMessageFileName, state.personalMessage + "\r\n");
    Status settings = WriteFileAtomically(
        programFolder / kReportSettingsFileName,
        ReportSettingsRecord(state.settings, state.recordReservedByte, state.recordReserve));
    if (message && settings)
        return Status::Ok();
    if (!message && !settings)
        return Status::Error(message.message() + "\n" + settings.message());
    return message ? settings : message;
}

// The whole token, brackets included, is compared without letter case; -1 means no known tag.
int FindMessageTag(std::string_view token) {
    for (std::size_t i = 0; i < kMessageTagCount; ++i) {
        if (EqualNoCase(token, MessageTags[i]))
            return static_cast<int>(i);
    }
    return -1;
}

// CR LF pairs are removed first; a lone CR or LF stays. Then '<' starts a token, flushing what
// came before, and '>' closes it. A known tag is replaced by its value, or dropped if the list has
// no line for it; unknown tags and plain text stay as written. "Hi <client_first_name>!" with
// first value "Ann" gives "Hi Ann!".
std::string ExpandMessageTags(std::string_view message, const std::vector<std::string>& tagValues) {
    std::string text;
    text.reserve(message.size());
    for (std::size_t i = 0; i < message.size(); ++i) {
        if (message[i] == '\r' && i + 1 < message.size() && message[i + 1] == '\n') {
            ++i;
            continue;
        }
        text += message[i];
    }

    std::string result;
    std::string token;
    auto close = [&] {
        if (token.empty())
            return;
        int tag = token.front() == '<' ? FindMessageTag(token) : -1;
        if (tag < 0) {
            result += token;
        } else if (static_cast<std::size_t>(tag) < tagValues.size()) {
            result += tagValues[static_cast<std::size_t>(tag)];
        }
        token.clear();
    };
    for (char c : text) {
        if (c == '<') {
            close();
            token = "<";
        } else if (c == '>') {
            token += '>';
            close();
        } else {
            token += c;
        }
    }
    close();
    return result;
}

// A missing or unreadable file gives no values, so every known tag expands to nothing. The file
// name is matched without letter case.
std::vector<std::string> ReadTagValues(const fs::path& dataDirectory) {
    std::string contents;
    if (!ReadWholeFile(FindFileNoCase(dataDirectory, kTagListFileName), contents))
        return {};
    return SplitLines(contents);
}

// Month, day and year print without leading zeros, in that order.
std::string DatePreparedText(int year, int month, int day) {
    return "Date Prepared:  " + std::to_string(month) + "/" + std::to_string(day) + "/" +
           std::to_string(year);
}

// Uses the local date, not UTC.
std::string DatePreparedText() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return DatePreparedText(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
}

// Same limit as PutText, so a text cut here is stored in the record unchanged.
std::string CutToReportText(std::string_view text) {
    return std::string(text.substr(0, std::min(text.size(), kReportTextLength)));
}

}  // namespace ketro
