#pragma once
// Report settings and the personal message, shared by both report libraries: the settings
// record "ketrorpt.prf" (4376 bytes), the message file "ketromsg.prf", the message tags and
// their expansion, and the state each library keeps between its entry-point calls.
// No Qt: every function takes the program folder (where both files live) as an argument.

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Real48.h"
#include "Status.h"

namespace ketro {

constexpr const char* kReportSettingsFileName = "ketrorpt.prf";
constexpr const char* kMessageFileName = "ketromsg.prf";
constexpr const char* kTagListFileName = "taglist.dat";
constexpr std::size_t kReportSettingsSize = 4376;
constexpr std::size_t kReportTextLength = 255;  // every footer text and ReportTitleText
constexpr std::size_t kRecordReserveSize = 2000;

// A colour as stored: 0x00BBGGRR, red in the lowest byte.
using ColorRef = std::uint32_t;
constexpr ColorRef kShadeLightGreen = 0x00D4FFD4;
constexpr ColorRef kShadeLightGray = 0x00E4E4E4;
constexpr ColorRef kColorWhite = 0x00FFFFFF;

// Chart series order in both colour triples.
enum GraphSeries { kGraphNorm = 0, kGraphAccel = 1, kGraphWealth = 2 };
constexpr std::array<ColorRef, 3> kDefaultGraphColors = {0x00847968, 0x00C9B987, 0x00C1CAB9};

struct ReportSettings {
    ColorRef shadeColor = kShadeLightGreen;  // in effect for shaded rows and boxes
    ColorRef customShadeColor = kColorWhite;
    // Which shading choice is selected; exactly one is true.
    bool shadeGreen = true;
    bool shadeGray = false;
    bool shadeCustom = false;
    bool shadeNone = false;
    std::array<ColorRef, 3> customGraphColors = kDefaultGraphColors;  // Norm, Accel, Wealth
    std::array<ColorRef, 3> graphColors = kDefaultGraphColors;        // in effect
    bool graphCustom = false;
    bool bottomLineVisible = true;      // the footer rule (and its text line) print
    bool bottomLineTextVisible = true;  // the text above the rule prints
    std::array<bool, 4> leftLineVisible = {true, true, true, true};
    std::array<bool, 4> rightLineVisible = {true, true, true, true};
    // Carried through load and save byte for byte; nothing reads them.
    std::array<Real48, 4> reservedReals{};
    std::string bottomLineText;            // at most 255 characters
    std::array<std::string, 4> leftLines;  // each at most 255 characters
    std::array<std::string, 4> rightLines;

    bool operator==(const ReportSettings&) const = default;
};

// The settings used when "ketrorpt.prf" does not exist, footer texts included.
ReportSettings DefaultReportSettings();
void SetDefaultReportSettings(ReportSettings& settings);

// Used when "ketromsg.prf" does not exist (note the two blanks after "not").
extern const char* const kDefaultPersonalMessage;

// What each report library keeps from one entry-point call to the next.
struct ReportLibraryState {
    ReportSettings settings;  // filled by the first LoadReportSettings
    std::string personalMessage;
    bool reloadSettings = true;     // cleared by the report builder while a sample shows
    bool settingsModified = false;  // unsaved edits in the report builder
    std::string reportTitleText;    // proposed PDF file name (the financial profile sets it)
    // The record's reserved byte 0 and its reserved 2000 bytes at 2376, as last read from
    // the file (zero until one has been read), so that a save writes them back unchanged.
    std::uint8_t recordReservedByte = 0;
    std::array<std::uint8_t, kRecordReserveSize> recordReserve{};
};

// The record <-> the settings. ParseReportSettings needs at least kReportSettingsSize bytes
// (returns false otherwise and leaves everything alone). Texts longer than 255 characters
// are cut to 255 in the record; unused bytes of each text slot are blanks.
bool ParseReportSettings(std::string_view bytes, ReportSettings& settings,
                         std::uint8_t& reservedByte,
                         std::array<std::uint8_t, kRecordReserveSize>& reserve);
std::string ReportSettingsRecord(const ReportSettings& settings, std::uint8_t reservedByte,
                                 const std::array<std::uint8_t, kRecordReserveSize>& reserve);

// The message file's contents -> the message: the text ends at the first zero byte; its
// lines (CR LF, CR or LF endings) are joined with nothing between them.
std::string MessageFromFileContents(std::string_view contents);

// Reads both files into `state` without writing anything (the rules of LoadReportSettings
// below). Returns true when the settings record was read and the message file was either
// absent or readable: the case in which LoadReportSettings rewrites both files.
bool ReadReportSettings(const std::filesystem::path& programFolder, ReportLibraryState& state);

// LoadReportSettings: clears settingsModified; reads the message file (default message when
// absent); reads the settings record and, when it was read, rewrites both files through
// SaveReportSettings. Without a settings file the defaults are used and nothing is written.
// A settings file shorter than the record, or either file unreadable, leaves the defaults
// (or the default message) in use and writes nothing, so a damaged file is never replaced
// behind the user's back. The returned Status is an error only when the rewrite failed.
Status LoadReportSettings(const std::filesystem::path& programFolder, ReportLibraryState& state);

// Writes "ketromsg.prf" (the message and CR LF) and "ketrorpt.prf" (the whole record), each
// replaced safely. Both are attempted; the Status carries the message of every failure.
Status SaveReportSettings(const std::filesystem::path& programFolder,
                          const ReportLibraryState& state);

// The fourteen message tags in tag-number order (the order of "taglist.dat").
constexpr std::size_t kMessageTagCount = 14;
extern const std::array<const char*, kMessageTagCount> MessageTags;

// Tag number of a token such as "<future_wealth>" (letter case ignored), or -1.
int FindMessageTag(std::string_view token);

// Expands the tags of a personal message: CR LF pairs are deleted, the text is cut into
// tokens at "<" and after ">", and each token that is a known tag becomes tagValues[i]
// (empty when the list is shorter). Everything else is kept as written.
std::string ExpandMessageTags(std::string_view message, const std::vector<std::string>& tagValues);

// The tag values written by the program: the lines of "taglist.dat" in the data directory
// (file name matched without regard to letter case). A missing file gives no values.
std::vector<std::string> ReadTagValues(const std::filesystem::path& dataDirectory);

// "Date Prepared:  " + month/day/year, no leading zeros, four-digit year.
std::string DatePreparedText(int year, int month, int day);
std::string DatePreparedText();  // today's local date

// Cuts a text to at most 255 characters (bytes).
std::string CutToReportText(std::string_view text);

}  // namespace ketro
