/*
 * Reads and writes the program's 11-byte preferences file and manages the data directory that the
 * report writers fill. ToBytes and FromBytes map the fields to fixed byte offsets, with bytes 4 to
 * 9 holding the wealth interest rate. LoadPreferences falls back to defaults on any problem and
 * reports it in its status, writing the defaults when the file is missing and rewriting a 5-byte
 * file in the 11-byte form. EnsureDataDirectory creates the data folder before a write, and
 * ClearDataDirectory empties it of files and links.
 */
#include "KglobalsPro.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <vector>

#include "FileIo.h"

namespace ketro {

namespace fs = std::filesystem;

// Layout: 0 byte0, 1 background, 2 currency, 3 alwaysViewClientInfo, 4..9 the six rate bytes, 10
// byte10.
std::array<std::uint8_t, 11> ProgramPreferences::ToBytes() const {
    std::array<std::uint8_t, 11> b{};
    b[0] = byte0;
    b[1] = background;
    b[2] = currency;
    b[3] = alwaysViewClientInfo;
    std::copy(wealthInterestRate.begin(), wealthInterestRate.end(), b.begin() + 4);
    b[10] = byte10;
    return b;
}

// `bytes` must hold at least 11 bytes; LoadPreferences calls this only after checking the size.
ProgramPreferences ProgramPreferences::FromBytes(const std::uint8_t* bytes) {
    ProgramPreferences p;
    p.byte0 = bytes[0];
    p.background = bytes[1];
    p.currency = bytes[2];
    p.alwaysViewClientInfo = bytes[3];
    std::copy(bytes + 4, bytes + 10, p.wealthInterestRate.begin());
    p.byte10 = bytes[10];
    return p;
}

namespace {
fs::path PreferencesPath(const fs::path& programFolder) {
    return programFolder / kPreferencesFileName;
}
}  // namespace

LoadedPreferences LoadPreferences(const fs::path& programFolder) {
    LoadedPreferences loaded;
    const fs::path path = PreferencesPath(programFolder);
    std::error_code ec;
    const auto status = fs::symlink_status(path, ec);
    // A missing file is not an error here; any other failure leaves the defaults in place with a
    // message.
    if (ec && ec != std::errc::no_such_file_or_directory) {
        loaded.status = Status::Error("Cannot read the preferences file \"" + path.string() +
                                      "\": " + ec.message() + ". Default preferences are in use.");
        return loaded;
    }
    if (!fs::exists(status)) {
        // First start: the defaults, written for next time.
        loaded.status = SavePreferences(programFolder, loaded.preferences);
        return loaded;
    }
    std::string contents;
    Status read = ReadWholeFile(path, contents, 64);
    if (!read) {
        loaded.status = Status::Error(read.message() + " Default preferences are in use.");
        return loaded;
    }
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(contents.data());
    // The rate is set to 7.9 and the file is saved again in the 11-byte form, so this conversion
    // happens only once.
    if (contents.size() == 5) {
        // The earlier 5-byte form: bytes 0..3, then what is now byte 10; no interest rate.
        ProgramPreferences& p = loaded.preferences;
        p.byte0 = bytes[0];
        p.background = bytes[1];
        p.currency = bytes[2];
        p.alwaysViewClientInfo = bytes[3];
        p.wealthInterestRate = DoubleToReal48(7.9);
        p.byte10 = bytes[4];
        loaded.status = SavePreferences(programFolder, p);
        return loaded;
    }
    // Bytes past the eleventh are ignored.
    if (contents.size() >= 11) {
        loaded.preferences = ProgramPreferences::FromBytes(bytes);
        return loaded;
    }
    // Any other length (0 to 4 or 6 to 10 bytes) is rejected while the defaults stay in use.
    loaded.status = Status::Error(
        "The preferences file \"" + path.string() + "\" is " + std::to_string(contents.size()) +
        " bytes long and cannot be used. Default preferences are in use.");
    return loaded;
}

Status SavePreferences(const fs::path& programFolder, const ProgramPreferences& preferences) {
    const auto bytes = preferences.ToBytes();
    return WriteFileAtomically(
        PreferencesPath(programFolder),
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

fs::path DataDirectory(const fs::path& programFolder) {
    return programFolder / kDataDirectoryName;
}

Status EnsureDataDirectory(const fs::path& programFolder) {
    const fs::path dir = DataDirectory(programFolder);
    std::error_code ec;
    if (fs::is_directory(dir, ec))
        return Status::Ok();
    fs::create_directories(dir, ec);
    // The second check catches create_directories succeeding without a folder in place, such as
    // when a file of that name blocks it.
    if (ec || !fs::is_directory(dir)) {
        return Status::Error(
            "Cannot create the folder \"" + dir.string() +
            "\": " + (ec ? ec.message() : std::string("a file of that name is in the way")) + ".");
    }
    return Status::Ok();
}

// Empty parts are skipped so that no double blanks appear: "Dr", "Ann", "" and "Lee" give "Dr Ann
// Lee".
std::string ClientNameLine(const ClientInfo& client) {
    std::string line;
    if (!client.title().empty())
        line += client.title() + " ";
    if (!client.firstName().empty())
        line += client.firstName() + " ";
    if (!client.middleInitial().empty())
        line += client.middleInitial() + " ";
    line += client.lastName();
    return line;
}

Status WriteClientFile(const fs::path& programFolder, const ClientInfo& client) {
    Status ensured = EnsureDataDirectory(programFolder);
    if (!ensured)
        return ensured;
    return WriteTextLines(
        DataDirectory(programFolder) / kClientFileName,
        {ClientNameLine(client), client.texts[kLine2], client.texts[kLine3], client.texts[kLine4]});
}

// Removal is best effort: errors are ignored and nothing is reported.
void ClearDataDirectory(const fs::path& programFolder) {
    const fs::path dir = DataDirectory(programFolder);
    // Opened without following a link: a link in place of the folder is removed itself and
    // never entered.
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        struct stat st {};
        if (::lstat(dir.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
            ::unlink(dir.c_str());
        return;
    }
    DIR* listing = ::fdopendir(fd);
    if (listing == nullptr) {
        ::close(fd);
        return;
    }
    // Names are collected first and removed after the listing ends, so the folder is not changed
    // while readdir walks it.
    std::vector<std::string> doomed;
    while (const dirent* item = ::readdir(listing)) {
        const std::string name = item->d_name;
        if (name.empty() || name[0] == '.')
            continue;  // hidden files (and . and ..) stay
        struct stat st {};
        // Checked relative to the open folder without following links, so the type seen is that of
        // the entry itself.
        if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        // Ordinary files go; a link goes as a link (unlinkat never touches its target);
        // folders and special files stay.
        if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode))
            doomed.push_back(name);
    }
    for (const auto& name : doomed) ::unlinkat(fd, name.c_str(), 0);
    ::closedir(listing);   // closes fd
    ::rmdir(dir.c_str());  // fails silently when something is left
}

}  // namespace ketro
