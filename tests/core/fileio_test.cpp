// Whole-file reads and the safe replace every writer goes through.

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FileIo.h"
#include "Win1252.h"

namespace ketro {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder named with the process id and the test name, so tests and parallel
// runs do not collide; remove_all first clears anything a crashed earlier run left.
class CoreFileIo : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("ketro-fileio-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        std::error_code ec;
        // Owner rights are added back before removal so a folder left read-only can still be
        // emptied; the error_code overloads keep teardown from throwing.
        fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(dir_, ec);
    }
    static std::string Slurp(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Put(const fs::path& p, const std::string& bytes) {
        std::ofstream(p, std::ios::binary) << bytes;
    }
    // Only the file itself: no temporary left behind.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        // Sorted so the comparisons against a fixed list do not depend on directory order.
        for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }
    fs::path dir_;
};

TEST_F(CoreFileIo, ReplacesWholeAndKeepsPermissions) {
    const fs::path file = dir_ / "a.bin";
    // The explicit length 7 keeps the embedded NUL and the byte after it, so the check proves
    // bytes past a NUL are written too.
    ASSERT_TRUE(WriteFileAtomically(file, std::string("first\0x", 7)).ok());
    EXPECT_EQ(Slurp(file), std::string("first\0x", 7));
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(WriteFileAtomically(file, "second").ok());
    EXPECT_EQ(Slurp(file), "second");
    // Masking with perms::all compares only the permission bits; the rw-r----- set before the
    // second write must survive the replace.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(Names(), std::vector<std::string>{"a.bin"});
}

TEST_F(CoreFileIo, WritesThroughALinkInsteadOfReplacingIt) {
    fs::create_directories(dir_ / "real");
    Put(dir_ / "real" / "target.KPF", "old");
    fs::create_symlink(dir_ / "real" / "target.KPF", dir_ / "link.KPF");
    // The link must stay a link and its target must get the new bytes.
    ASSERT_TRUE(WriteFileAtomically(dir_ / "link.KPF", "new").ok());
    EXPECT_TRUE(fs::is_symlink(dir_ / "link.KPF"));
    EXPECT_EQ(Slurp(dir_ / "real" / "target.KPF"), "new");
}

TEST_F(CoreFileIo, FailuresLeaveTheOldFileWhole) {
    Put(dir_ / "keep", "precious");
    struct Case {
        const char* what;
        fs::path target;
    };
    Put(dir_ / "plainfile", "x");
    fs::create_directories(dir_ / "afolder");
    const std::vector<Case> cases = {
        {"parent is a regular file", dir_ / "plainfile" / "x.KPF"},
        {"missing folder", dir_ / "nowhere" / "x.KPF"},
        {"target is a folder", dir_ / "afolder"},
        {"target is a device", "/dev/null"},
    };
    // Each failure's message must name the path it was given, so the user sees which file failed.
    for (const auto& c : cases) {
        Status s = WriteFileAtomically(c.target, "data");
        EXPECT_FALSE(s.ok()) << c.what;
        EXPECT_NE(s.message().find(c.target.string()), std::string::npos)
            << c.what << ": " << s.message();
    }
    // Afterwards the folder target is still a folder and the unrelated file still holds its bytes.
    EXPECT_TRUE(fs::is_directory(dir_ / "afolder"));
    EXPECT_EQ(Slurp(dir_ / "keep"), "precious");
}

TEST_F(CoreFileIo, FullDiskMidWriteLeavesTheOldFile) {
    // A file size limit makes write() fail part-way, as a full disk does.
    const fs::path file = dir_ / "big.bin";
    Put(file, "old contents");
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // With SIGXFSZ ignored, going over the limit makes write() return an error instead of ending
    // the process.
    auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // A 1000-byte limit against a 5000-byte write makes the write fail part-way.
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    Status s = WriteFileAtomically(file, std::string(5000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(s.ok());
    EXPECT_EQ(Slurp(file), "old contents");
    // Only the original name may remain: the partly written temporary must be gone.
    EXPECT_EQ(Names(), std::vector<std::string>{"big.bin"});
}

TEST_F(CoreFileIo, ReadOnlyFolderRefusesTheWrite) {
    Put(dir_ / "plan.KPF", "old");
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    // If the folder is still writable, for example with superuser rights, the check would mean
    // nothing, so rights are restored and the test skipped.
    if (::access(dir_.c_str(), W_OK) == 0) {
        fs::permissions(dir_, fs::perms::owner_all);
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    }
    Status s = WriteFileAtomically(dir_ / "plan.KPF", "new");
    // Rights come back before the checks so TearDown and later tests can use the folder.
    fs::permissions(dir_, fs::perms::owner_all);
    EXPECT_FALSE(s.ok());
    EXPECT_EQ(Slurp(dir_ / "plan.KPF"), "old");
}

TEST_F(CoreFileIo, ReadsTextLinesAndFindsNamesWithoutCase) {
    ASSERT_TRUE(WriteTextLines(dir_ / "t.txt", {"one", "", "three"}).ok());
    // Every line ends in CR LF, the last one too, and the empty line is kept.
    EXPECT_EQ(Slurp(dir_ / "t.txt"), "one\r\n\r\nthree\r\n");
    std::string contents;
    ASSERT_TRUE(ReadWholeFile(dir_ / "t.txt", contents).ok());
    EXPECT_EQ(SplitLines(contents), (std::vector<std::string>{"one", "", "three"}));
    // Bare LF and bare CR also split lines; empty input gives no lines, and a final line ending
    // adds no empty line.
    EXPECT_EQ(SplitLines("a\nb\rc"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(SplitLines("").empty());
    EXPECT_EQ(FindFileNoCase(dir_, "T.TXT"), dir_ / "t.txt");
    EXPECT_FALSE(ReadWholeFile(dir_ / "missing", contents).ok());
    // Reading a folder fails just like reading a missing file.
    EXPECT_FALSE(ReadWholeFile(dir_, contents).ok());
}

TEST(CoreWin1252, ConvertsBothWays) {
    // Each code-page byte must map to its UTF-8 sequence and back again unchanged.
    const std::string win =
        "Caf\xE9 \xA3"
        "5 \x80 \x93q\x94";
    const std::string utf8 =
        "Caf\xC3\xA9 \xC2\xA3"
        "5 \xE2\x82\xAC \xE2\x80\x9Cq\xE2\x80\x9D";
    EXPECT_EQ(Win1252ToUtf8(win), utf8);
    EXPECT_EQ(Utf8ToWin1252(utf8), win);
    EXPECT_EQ(Utf8ToWin1252("\xE4\xB8\xAD"), "?");  // not in the code page
}

}  // namespace
}  // namespace ketro
