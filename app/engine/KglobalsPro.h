#pragma once
// Program preferences ("ketropgm.prf"), the data directory ("ketrodat") through which the
// program hands report data to the report libraries, and the client file "client.dat".
// Every function takes the program folder (where these files live) as an argument.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "Plan.h"
#include "Real48.h"
#include "Status.h"

namespace ketro {

constexpr const char* kPreferencesFileName = "ketropgm.prf";
constexpr const char* kDataDirectoryName = "ketrodat";
constexpr const char* kClientFileName = "client.dat";

// Background choices (byte 1).
constexpr std::uint8_t kBackgroundNone = 0;
constexpr std::uint8_t kBackgroundDenim = 1;
constexpr std::uint8_t kBackgroundMint = 2;
constexpr std::uint8_t kBackgroundSlate = 3;
constexpr std::uint8_t kBackgroundCoffee = 4;
constexpr std::uint8_t kBackgroundDusk = 5;
constexpr std::uint8_t kBackgroundForest = 6;
constexpr std::uint8_t kBackgroundPlum = 7;
constexpr std::uint8_t kBackgroundAutomatic = 99;

// The 11-byte record, byte for byte.
struct ProgramPreferences {
    std::uint8_t byte0 = 0;  // set to 26 when the main window opens
    std::uint8_t background = kBackgroundAutomatic;
    std::uint8_t currency = 0;                        // 0 "$", 1 pound, 2 "R"
    std::uint8_t alwaysViewClientInfo = 1;            // 1 on, anything else off
    Real48 wealthInterestRate = DoubleToReal48(7.9);  // percent a year
    std::uint8_t byte10 = 26;

    bool AlwaysViewClientInfo() const { return alwaysViewClientInfo == 1; }
    double WealthInterestRate() const { return Real48ToDouble(wealthInterestRate); }
    std::array<std::uint8_t, 11> ToBytes() const;
    static ProgramPreferences FromBytes(const std::uint8_t* bytes);
};

struct LoadedPreferences {
    ProgramPreferences preferences;
    Status status;  // a problem worth telling the user (the defaults are in use); usually Ok
};
// No file: defaults, written. 5 bytes: converted (bytes 0..3 kept, byte 4 to byte 10, rate
// 7.9) and written back. 11 bytes or more: the first 11 bytes. Any other size or a read
// error: defaults (the file is left alone). Never fails to give a usable record.
LoadedPreferences LoadPreferences(const std::filesystem::path& programFolder);
Status SavePreferences(const std::filesystem::path& programFolder,
                       const ProgramPreferences& preferences);

std::filesystem::path DataDirectory(const std::filesystem::path& programFolder);
Status EnsureDataDirectory(const std::filesystem::path& programFolder);
// The four lines of "client.dat" (name line, lines 2..4).
std::string ClientNameLine(const ClientInfo& client);
Status WriteClientFile(const std::filesystem::path& programFolder, const ClientInfo& client);
// Deletes every ordinary file directly in the data directory, then removes the folder if it
// is empty. Silent. Hidden files (names starting with ".") and subfolders stay, and so does
// the folder then. A link inside is removed as a link, never its target; a data directory
// that is itself a link is removed as a link and never entered.
void ClearDataDirectory(const std::filesystem::path& programFolder);

}  // namespace ketro
