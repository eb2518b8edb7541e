// Program preferences, the data directory and the client file.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "KglobalsPro.h"
#include "Real48.h"
#include "plan_test_support.h"

namespace ketro {
namespace {

namespace fs = std::filesystem;
using testing::Put;
using testing::Slurp;

// Each test gets a scratch folder in dir_, and the preferences file sits directly inside it.
class PrefsTest : public testing::ScratchFolder {
protected:
    fs::path PrefsFile() const { return dir_ / "ketropgm.prf"; }
};

// The eleven-byte default file: four single bytes, the six-byte real for the 7.9 rate, then a
// final byte.
std::string DefaultBytes() {
    const Real48 rate = DoubleToReal48(7.9);
    std::string bytes = {0, 99, 0, 1};
    bytes.append(reinterpret_cast<const char*>(rate.data()), 6);
    bytes += '\x1A';
    return bytes;
}

// Loading from a folder with no preferences file returns the defaults as ok and writes them to the
// file.
TEST_F(PrefsTest, FirstStartWritesTheDefaults) {
    const LoadedPreferences loaded = LoadPreferences(dir_);
    EXPECT_TRUE(loaded.status.ok()) << loaded.status.message();
    const ProgramPreferences& p = loaded.preferences;
    EXPECT_EQ(p.byte0, 0);
    EXPECT_EQ(p.background, kBackgroundAutomatic);
    EXPECT_EQ(p.currency, 0);
    EXPECT_TRUE(p.AlwaysViewClientInfo());
    // The rate is compared after a six-byte round trip, since 7.9 held as a six-byte real need not
    // equal the double 7.9.
    EXPECT_EQ(p.WealthInterestRate(), Real48ToDouble(DoubleToReal48(7.9)));
    EXPECT_EQ(p.byte10, 26);
    EXPECT_EQ(Slurp(PrefsFile()), DefaultBytes());
}

// A five-byte file keeps its first four bytes, gains the default rate and ends with its fifth
// byte. It is rewritten as eleven bytes.
TEST_F(PrefsTest, FiveByteFileIsConverted) {
    Put(PrefsFile(), std::string("\x00\x03\x01\x00\x09", 5));
    const LoadedPreferences loaded = LoadPreferences(dir_);
    EXPECT_TRUE(loaded.status.ok()) << loaded.status.message();
    EXPECT_EQ(loaded.preferences.background, kBackgroundSlate);
    EXPECT_EQ(loaded.preferences.currency, 1);
    EXPECT_FALSE(loaded.preferences.AlwaysViewClientInfo());
    EXPECT_EQ(loaded.preferences.byte10, 9);
    const std::string bytes = Slurp(PrefsFile());
    ASSERT_EQ(bytes.size(), 11u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x00\x03\x01\x00", 4));
    EXPECT_EQ(Real48ToDouble(reinterpret_cast<const std::uint8_t*>(bytes.data()) + 4),
              Real48ToDouble(DoubleToReal48(7.9)));
    EXPECT_EQ(bytes[10], 9);
}

// Files shorter than eleven bytes give defaults with a failed status. Longer files are read from
// their first eleven bytes and the rest is ignored. In every case loading leaves the file as it
// was.
TEST_F(PrefsTest, FilesOfOtherSizesGiveDefaultsAndAreLeftAlone) {
    std::string eleven = {26, 4, 2, 0};
    const Real48 rate = DoubleToReal48(5.25);
    eleven.append(reinterpret_cast<const char*>(rate.data()), 6);
    eleven += '\x07';
    struct Case {
        const char* what;
        std::string bytes;
        bool usable;
    };
    const std::vector<Case> cases = {
        {"0 bytes", "", false},
        {"1 byte", "\x03", false},
        {"10 bytes", eleven.substr(0, 10), false},
        {"11 bytes", eleven, true},
        {"4000 bytes", eleven + std::string(3989, 'z'), true},
    };
    for (const auto& c : cases) {
        Put(PrefsFile(), c.bytes);
        const LoadedPreferences loaded = LoadPreferences(dir_);
        const ProgramPreferences& p = loaded.preferences;
        if (c.usable) {
            EXPECT_TRUE(loaded.status.ok()) << c.what;
            EXPECT_EQ(p.byte0, 26) << c.what;
            EXPECT_EQ(p.background, kBackgroundCoffee) << c.what;
            EXPECT_EQ(p.currency, 2) << c.what;
            EXPECT_FALSE(p.AlwaysViewClientInfo()) << c.what;
            EXPECT_EQ(p.WealthInterestRate(), Real48ToDouble(rate)) << c.what;
            EXPECT_EQ(p.byte10, 7) << c.what;
        } else {
            EXPECT_FALSE(loaded.status.ok()) << c.what;  // worth telling, not fatal
            const auto bytes = p.ToBytes();
            EXPECT_EQ(std::string(bytes.begin(), bytes.end()), DefaultBytes()) << c.what;
        }
        EXPECT_EQ(Slurp(PrefsFile()), c.bytes) << c.what;  // never rewritten by loading
    }
}

// A folder at the file's path makes both the read and the save fail, and the folder survives the
// failed save.
TEST_F(PrefsTest, UnreadableOrUnwritablePlacesStillGiveDefaults) {
    // A folder where the file should be: cannot be read, nor replaced.
    fs::create_directories(PrefsFile());
    LoadedPreferences loaded = LoadPreferences(dir_);
    EXPECT_FALSE(loaded.status.ok());
    EXPECT_EQ(loaded.preferences.background, kBackgroundAutomatic);
    EXPECT_FALSE(SavePreferences(dir_, loaded.preferences).ok());
    EXPECT_TRUE(fs::is_directory(PrefsFile()));

    // A program folder that does not exist: defaults, and the failed write is reported.
    loaded = LoadPreferences(dir_ / "missing");
    EXPECT_FALSE(loaded.status.ok());
    EXPECT_EQ(loaded.preferences.currency, 0);
}

// A save followed by a load gives back the same bytes. byte10 is never set here, so the two are
// compared through ToBytes.
TEST_F(PrefsTest, SaveWritesElevenBytes) {
    ProgramPreferences p;
    p.byte0 = 26;
    p.background = kBackgroundPlum;
    p.currency = 1;
    p.alwaysViewClientInfo = 0;
    p.wealthInterestRate = DoubleToReal48(12.34);
    ASSERT_TRUE(SavePreferences(dir_, p).ok());
    const std::string bytes = Slurp(PrefsFile());
    ASSERT_EQ(bytes.size(), 11u);
    const LoadedPreferences back = LoadPreferences(dir_);
    const auto a = back.preferences.ToBytes();
    const auto b = p.ToBytes();
    EXPECT_EQ(a, b);
}

// Each non-empty title, first name and middle name is followed by one space, and the last name is
// appended as it is. That is why "John " and "Ms. " keep a trailing space and an all-empty name
// gives "".
TEST(PrefsClient, NameLine) {
    struct Case {
        std::vector<std::string> name;  // title, first, middle, last
        std::string line;
    };
    const std::vector<Case> cases = {
        {{"Mr.", "John", "", "Smith"}, "Mr. John Smith"},
        {{"Mr.", "John", "Q", "Smith"}, "Mr. John Q Smith"},
        {{"", "John", "", ""}, "John "},
        {{"Mr. & Mrs.", "", "", "Smith"}, "Mr. & Mrs. Smith"},
        {{"", "", "", ""}, ""},
        {{"Ms.", "", "", ""}, "Ms. "},
    };
    for (const auto& c : cases) {
        ClientInfo info;
        for (std::size_t i = 0; i < 4; ++i) info.texts[i] = c.name[i];
        EXPECT_EQ(ClientNameLine(info), c.line) << "\"" << c.line << "\"";
    }
}

class PrefsDataDirectory : public testing::ScratchFolder {};

// The program folder does not exist yet, so writing the client file must create every folder along
// the path down to ketrodat.
TEST_F(PrefsDataDirectory, ClientFileIsFourCrLfLines) {
    const fs::path program = dir_ / "deeper" / "program";
    ClientInfo info;
    info.texts[kTitle] = "Mrs.";
    info.texts[kFirstName] =
        "Ren\xE9"
        "e";
    info.texts[kLastName] = "Smith";
    info.texts[kLine3] = "Springfield";
    ASSERT_TRUE(WriteClientFile(program, info).ok());
    EXPECT_EQ(DataDirectory(program), program / "ketrodat");
    // The file holds the name line, an empty line, the third text line and another empty line,
    // each ending in CR LF. The non-ASCII byte in the first name is kept unchanged.
    EXPECT_EQ(Slurp(program / "ketrodat" / "client.dat"),
              "Mrs. Ren\xE9"
              "e Smith\r\n\r\nSpringfield\r\n\r\n");
    // Clearing removes the data folder and nothing above it.
    ClearDataDirectory(program);
    EXPECT_FALSE(fs::exists(DataDirectory(program)));
    EXPECT_TRUE(fs::exists(program));

    // A file in the way of the folder: a clear error, the file untouched.
    Put(dir_ / "ketrodat", "not a folder");
    // A plain file named ketrodat blocks the data folder. The error message names it, and neither
    // the write nor the clear touches that file.
    const Status s = WriteClientFile(dir_, info);
    EXPECT_FALSE(s.ok());
    EXPECT_NE(s.message().find("ketrodat"), std::string::npos) << s.message();
    EXPECT_EQ(Slurp(dir_ / "ketrodat"), "not a folder");
    ClearDataDirectory(dir_);  // not a folder: left alone
    EXPECT_EQ(Slurp(dir_ / "ketrodat"), "not a folder");
}

// Ordinary visible files and links are deleted, and the folder goes only if it ends up empty. A
// hidden file or a subfolder makes it stay.
TEST_F(PrefsDataDirectory, ClearDeletesOnlyOrdinaryFilesInside) {
    const fs::path data = DataDirectory(dir_);
    const fs::path outside = dir_ / "outside";
    fs::create_directories(outside / "sub");
    Put(outside / "victim.txt", "keep me");
    Put(outside / "sub" / "deep.txt", "keep me too");

    struct Case {
        const char* what;
        void (*populate)(const fs::path& data, const fs::path& outside);
        bool folderStays;
    };
    const std::vector<Case> cases = {
        {"ordinary files",
         [](const fs::path& d, const fs::path&) {
             Put(d / "info.sum", "1");
             Put(d / "CName.TXT", "2");
         },
         false},
        {"links to a file and a folder outside",
         [](const fs::path& d, const fs::path& o) {
             Put(d / "a.sum", "1");
             fs::create_symlink(o / "victim.txt", d / "link.sum");
             fs::create_directory_symlink(o / "sub", d / "linkdir");
             fs::create_symlink(o / "nothing", d / "dangling");
         },
         false},
        {"a hidden file", [](const fs::path& d, const fs::path&) { Put(d / ".hidden", "h"); },
         true},
        {"a subfolder",
         [](const fs::path& d, const fs::path&) {
             fs::create_directories(d / "sub");
             Put(d / "sub" / "inner.txt", "i");
             Put(d / "x.sum", "x");
         },
         true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(EnsureDataDirectory(dir_).ok()) << c.what;
        c.populate(data, outside);
        ClearDataDirectory(dir_);
        EXPECT_EQ(fs::exists(data), c.folderStays) << c.what;
        if (c.folderStays) {
            for (const auto& e : fs::directory_iterator(data)) {
                // symlink_status is used so that a remaining link is judged as a link and not by
                // its target.
                EXPECT_FALSE(fs::is_regular_file(e.symlink_status()) &&
                             e.path().filename().string()[0] != '.')
                    << c.what << ": " << e.path();
            }
        }
        // Deleting links must never reach the files they point to.
        EXPECT_EQ(Slurp(outside / "victim.txt"), "keep me") << c.what;
        EXPECT_EQ(Slurp(outside / "sub" / "deep.txt"), "keep me too") << c.what;
        fs::remove_all(data);
    }

    // The data directory itself a link to another folder: that folder is never emptied.
    fs::create_directory_symlink(outside, data);
    ClearDataDirectory(dir_);
    EXPECT_EQ(Slurp(outside / "victim.txt"), "keep me");
    EXPECT_FALSE(fs::exists(fs::symlink_status(data)));

    // Nothing to clear: nothing happens.
    ClearDataDirectory(dir_);
    ClearDataDirectory(dir_ / "no such folder");
}

}  // namespace
}  // namespace ketro
