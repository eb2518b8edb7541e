// Report settings record, personal message file, tag expansion and the date text.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "ProRptGlobs.h"

namespace ketro {
namespace {

namespace fs = std::filesystem;

// Two random_device numbers name the folder so concurrent tests do not share it; the destructor's
// error_code form of remove_all never throws.
class ScratchFolder {
public:
    ScratchFolder() {
        std::random_device rd;
        path_ = fs::temp_directory_path() /
                ("prorptglobs-" + std::to_string(rd()) + "-" + std::to_string(rd()));
        fs::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

    void Write(const std::string& name, const std::string& bytes) const {
        std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool Has(const std::string& name) const { return fs::exists(path_ / name); }

private:
    fs::path path_;
};

// Builds a record with reserved byte 0 and an all-zero reserve block.
std::string Record(const ReportSettings& s) {
    return ReportSettingsRecord(s, 0, std::array<std::uint8_t, kRecordReserveSize>{});
}

unsigned Byte(const std::string& b, std::size_t at) {
    // Casting through unsigned char gives 0..255, so bytes above 0x7F are not compared as negative
    // numbers.
    return static_cast<unsigned char>(b[at]);
}

TEST(ProRptGlobsDefaults, MatchTheDocumentedValues) {
    ReportSettings s = DefaultReportSettings();
    EXPECT_EQ(s.shadeColor, 0x00D4FFD4u);
    EXPECT_EQ(s.customShadeColor, 0x00FFFFFFu);
    EXPECT_TRUE(s.shadeGreen);
    EXPECT_FALSE(s.shadeGray || s.shadeCustom || s.shadeNone);
    const std::array<ColorRef, 3> graph = {0x00847968, 0x00C9B987, 0x00C1CAB9};
    EXPECT_EQ(s.customGraphColors, graph);
    EXPECT_EQ(s.graphColors, graph);
    EXPECT_FALSE(s.graphCustom);
    EXPECT_TRUE(s.bottomLineVisible && s.bottomLineTextVisible);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(s.leftLineVisible[i] && s.rightLineVisible[i]) << i;
    for (const Real48& r : s.reservedReals) EXPECT_EQ(r, Real48{});
    EXPECT_EQ(s.bottomLineText, "This report prepared by:");
    EXPECT_EQ(s.leftLines[0], "Ketro Professional 4.0");
    EXPECT_EQ(s.leftLines[3], "");
    // rfind with position 0 equal to 0 is a starts-with test: only the prefixes of these lines are
    // fixed.
    EXPECT_EQ(s.rightLines[0].rfind("Website: ", 0), 0u);
    EXPECT_EQ(s.rightLines[1].rfind("Email: ", 0), 0u);
    EXPECT_EQ(s.rightLines[2].rfind("Phone: ", 0), 0u);
    EXPECT_EQ(s.rightLines[3], "");

    ReportSettings changed;
    changed.shadeColor = 1;
    changed.leftLines[0] = "x";
    // SetDefaultReportSettings overwrites the object it is given, so every changed field must come
    // back to the default.
    SetDefaultReportSettings(changed);
    EXPECT_EQ(changed, DefaultReportSettings());
}

TEST(ProRptGlobsRecord, FieldsSitAtTheirOffsets) {
    ReportSettings s = DefaultReportSettings();
    s.shadeColor = 0x00112233;
    s.customShadeColor = 0x00445566;
    s.shadeGreen = false;
    s.shadeCustom = true;
    s.customGraphColors = {0x01020304, 0x05060708, 0x090A0B0C};
    s.graphColors = {0x0D0E0F10, 0x11121314, 0x15161718};
    s.graphCustom = true;
    s.bottomLineTextVisible = false;
    s.leftLineVisible = {true, false, true, false};
    s.rightLineVisible = {false, false, false, true};
    s.reservedReals[2] = {0x81, 0, 0, 0, 0, 0};  // 1.0
    s.rightLines[3] = "R4";
    std::array<std::uint8_t, kRecordReserveSize> reserve{};
    reserve.front() = 0xAB;
    reserve.back() = 0xCD;
    // The 0x7E reserved byte goes first in the record, ahead of every setting.
    const std::string b = ReportSettingsRecord(s, 0x7E, reserve);

    // 4376 bytes: 1 reserved, 4+4 shade colours, 4 shade flags, 12+12 graph colours, 3 flags, 4+4
    // line flags, 24 for four 6-byte reals, nine 256-byte texts and a 2000-byte reserve.
    ASSERT_EQ(b.size(), 4376u);
    struct Case {
        std::size_t offset;
        unsigned expected;
    };
    // Colours are little-endian, so 0x00112233 gives 33 22 11 00 at 1..4; flags sit at 9..12 and
    // 37..47; reservedReals[2] starts at 48+12=60; texts are a length byte plus 255 bytes padded
    // with spaces, so bottomLineText is at 72, leftLines[0] at 328 and rightLines[3] at
    // 72+8*256=2120, and the reserve fills 2376..4375.
    const std::vector<Case> cases = {
        {0, 0x7E},   {1, 0x33},   {2, 0x22},   {3, 0x11},    {4, 0x00},  {5, 0x66},    {9, 0},
        {10, 0},     {11, 1},     {12, 0},     {13, 0x04},   {16, 0x01}, {21, 0x0C},   {25, 0x10},
        {36, 0x15},  {37, 1},     {38, 1},     {39, 0},      {40, 1},    {41, 0},      {42, 1},
        {43, 0},     {44, 0},     {47, 1},     {60, 0x81},   {61, 0},    {72, 24},     {73, 'T'},
        {96, ':'},   {97, ' '},   {327, ' '},  {328, 22},    {329, 'K'}, {2120, 2},    {2121, 'R'},
        {2122, '4'}, {2123, ' '}, {2375, ' '}, {2376, 0xAB}, {2377, 0},  {4375, 0xCD},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Byte(b, c.offset), c.expected) << "offset " << c.offset;
    }

    // Parsing gives back the same settings, reserved byte and reserve block.
    ReportSettings back;
    std::uint8_t reservedByte = 0;
    std::array<std::uint8_t, kRecordReserveSize> reserveBack{};
    ASSERT_TRUE(ParseReportSettings(b, back, reservedByte, reserveBack));
    EXPECT_EQ(back, s);
    EXPECT_EQ(reservedByte, 0x7E);
    EXPECT_EQ(reserveBack, reserve);
}

// Byte 12 set to 7 reads as true and byte 38 set to 0xFF too; both are written back as 1, so the
// record is normalised.
TEST(ProRptGlobsRecord, AnyNonZeroByteReadsAsTrueAndIsWrittenAsOne) {
    std::string b = Record(DefaultReportSettings());
    b[9] = 0;   // green off
    b[12] = 7;  // none on
    b[38] = '\xFF';
    ReportSettings s;
    std::uint8_t reservedByte = 0;
    std::array<std::uint8_t, kRecordReserveSize> reserve{};
    ASSERT_TRUE(ParseReportSettings(b, s, reservedByte, reserve));
    EXPECT_FALSE(s.shadeGreen);
    EXPECT_TRUE(s.shadeNone);
    EXPECT_TRUE(s.bottomLineVisible);
    const std::string again = ReportSettingsRecord(s, reservedByte, reserve);
    EXPECT_EQ(Byte(again, 12), 1u);
    EXPECT_EQ(Byte(again, 38), 1u);
}

TEST(ProRptGlobsRecord, TextsOf255SurviveAndLongerOnesAreCut) {
    ScratchFolder folder;
    ReportLibraryState state;
    state.settings = DefaultReportSettings();
    state.personalMessage = "m";
    const std::string full(255, 'a');
    state.settings.bottomLineText = full;
    state.settings.leftLines[1] = std::string(254, 'b') + "Z";
    // rightLines[2] lives at 72+7*256=1864; its 300 characters are cut to 255, so the length byte
    // reads 255 just as for the 255-character bottom text.
    state.settings.rightLines[2] = std::string(300, 'c');  // more than a slot holds
    state.settings.rightLines[3] = "short";
    ASSERT_TRUE(SaveReportSettings(folder.path(), state));

    const std::string b = folder.Read(kReportSettingsFileName);
    ASSERT_EQ(b.size(), 4376u);
    EXPECT_EQ(Byte(b, 72), 255u);
    EXPECT_EQ(Byte(b, 1864), 255u);
    EXPECT_EQ(b.substr(2120 + 1 + 5, 250), std::string(250, ' '));  // after "short"

    ReportLibraryState loaded;
    ASSERT_TRUE(LoadReportSettings(folder.path(), loaded));
    EXPECT_EQ(loaded.settings.bottomLineText, full);
    EXPECT_EQ(loaded.settings.leftLines[1], std::string(254, 'b') + "Z");
    EXPECT_EQ(loaded.settings.rightLines[2], std::string(255, 'c'));
    EXPECT_EQ(loaded.settings.rightLines[3], "short");
    // Loading a present settings file rewrites it, and that rewrite must give the very bytes just
    // saved.
    EXPECT_EQ(folder.Read(kReportSettingsFileName), b);  // the rewrite changes nothing
}

TEST(ProRptGlobsLoad, NoFilesGiveDefaultsAndWriteNothing) {
    ScratchFolder folder;
    ReportLibraryState state;
    // Set beforehand to prove that loading overwrites the state and clears the modified flag.
    state.settingsModified = true;
    state.settings.shadeColor = 0;
    ASSERT_TRUE(LoadReportSettings(folder.path(), state));
    EXPECT_EQ(state.settings, DefaultReportSettings());
    EXPECT_EQ(state.personalMessage, kDefaultPersonalMessage);
    // The default message keeps its double space.
    EXPECT_NE(state.personalMessage.find("not  only"), std::string::npos);
    EXPECT_FALSE(state.settingsModified);
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST(ProRptGlobsLoad, PresentSettingsFileRewritesBothFilesAndJoinsMessageLines) {
    ScratchFolder folder;
    ReportSettings s = DefaultReportSettings();
    s.leftLines[0] = "Adviser & Co";
    std::array<std::uint8_t, kRecordReserveSize> reserve{};
    reserve[10] = 0x5A;
    // Bytes past the 4376-byte record are ignored on reading and dropped on the rewrite.
    folder.Write(kReportSettingsFileName, ReportSettingsRecord(s, 0x42, reserve) + "trailing");
    folder.Write(kMessageFileName, "abc\r\ndef\r\n");

    ReportLibraryState state;
    ASSERT_TRUE(LoadReportSettings(folder.path(), state));
    EXPECT_EQ(state.personalMessage, "abcdef");
    EXPECT_EQ(state.settings.leftLines[0], "Adviser & Co");
    // Lines of the message file are joined with nothing between them, and the rewrite stores them
    // as one line ending in CR LF.
    EXPECT_EQ(folder.Read(kMessageFileName), "abcdef\r\n");
    // Exactly the record: the reserved bytes as read, bytes past the record dropped.
    EXPECT_EQ(folder.Read(kReportSettingsFileName), ReportSettingsRecord(s, 0x42, reserve));
}

TEST(ProRptGlobsLoad, MessageFileReadingRules) {
    struct Case {
        std::string contents;
        std::string expected;
    };
    // Every line ending form is dropped, blank lines add nothing, and a NUL ends the message.
    const std::vector<Case> cases = {
        {"", ""},
        {"one line\r\n", "one line"},
        {"lf\nonly\n", "lfonly"},
        {"cr\ronly", "cronly"},
        {"a\r\n\r\nb", "ab"},
        {std::string("before\0after", 12), "before"},
    };
    for (const Case& c : cases) {
        ScratchFolder folder;
        folder.Write(kMessageFileName, c.contents);
        ReportLibraryState state;
        ASSERT_TRUE(LoadReportSettings(folder.path(), state));
        EXPECT_EQ(state.personalMessage, c.expected) << "file: " << c.contents;
        // Without a settings file nothing is rewritten.
        EXPECT_EQ(folder.Read(kMessageFileName), c.contents);
        EXPECT_FALSE(folder.Has(kReportSettingsFileName));
    }
}

TEST(ProRptGlobsLoad, ShortOrUnreadableSettingsFileGivesDefaultsAndIsLeftAlone) {
    // One byte short of a full record.
    const std::string shortFile = Record(DefaultReportSettings()).substr(0, 4375);
    // Variants: a short file, an empty file and a folder in the file's place; each gives default
    // settings while the message is still read.
    for (int variant = 0; variant < 3; ++variant) {
        ScratchFolder folder;
        if (variant == 0)
            folder.Write(kReportSettingsFileName, shortFile);
        if (variant == 1)
            folder.Write(kReportSettingsFileName, "");
        if (variant == 2)
            fs::create_directory(folder.path() / kReportSettingsFileName);
        folder.Write(kMessageFileName, "two\r\nlines\r\n");

        ReportLibraryState state;
        state.settings.shadeColor = 0;
        ASSERT_TRUE(LoadReportSettings(folder.path(), state)) << "variant " << variant;
        EXPECT_EQ(state.settings, DefaultReportSettings()) << "variant " << variant;
        EXPECT_EQ(state.personalMessage, "twolines") << "variant " << variant;
        EXPECT_EQ(folder.Read(kMessageFileName), "two\r\nlines\r\n") << "variant " << variant;
        // Only the short file can be read back; it must be left as it was.
        if (variant == 0) {
            EXPECT_EQ(folder.Read(kReportSettingsFileName), shortFile);
        }
    }
}

TEST(ProRptGlobsLoad, UnreadableMessageFileIsNeverReplaced) {
    ScratchFolder folder;
    folder.Write(kReportSettingsFileName, Record(DefaultReportSettings()));
    // A folder where the message file should be cannot be read, so the default message is used and
    // the folder is not replaced.
    fs::create_directory(folder.path() / kMessageFileName);
    ReportLibraryState state;
    ASSERT_TRUE(LoadReportSettings(folder.path(), state));
    EXPECT_EQ(state.personalMessage, kDefaultPersonalMessage);
    EXPECT_TRUE(fs::is_directory(folder.path() / kMessageFileName));
}

TEST(ProRptGlobsSave, WriteErrorIsReportedNotSwallowed) {
    ReportLibraryState state;
    state.settings = DefaultReportSettings();
    const fs::path missing = fs::temp_directory_path() / "prorptglobs-no-such-folder" / "x";
    // The folder does not exist, so both writes fail and the status message must name each file.
    Status status = SaveReportSettings(missing, state);
    ASSERT_FALSE(status);
    EXPECT_NE(status.message().find(kMessageFileName), std::string::npos) << status.message();
    EXPECT_NE(status.message().find(kReportSettingsFileName), std::string::npos)
        << status.message();
}

TEST(ProRptGlobsSave, MessageIsWrittenWithCrLfAndDefaultsCreateBothFiles) {
    ScratchFolder folder;
    ReportLibraryState state;
    state.settings = DefaultReportSettings();
    state.personalMessage = "Hello <CLIENT_FIRST_NAME>";
    ASSERT_TRUE(SaveReportSettings(folder.path(), state));
    EXPECT_EQ(folder.Read(kMessageFileName), "Hello <CLIENT_FIRST_NAME>\r\n");
    // Saving defaults writes the same bytes as a record built with reserved byte 0 and a zero
    // reserve.
    EXPECT_EQ(folder.Read(kReportSettingsFileName), Record(DefaultReportSettings()));
}

TEST(ProRptGlobsTags, TableOrderMatchesTheTagFile) {
    ASSERT_EQ(MessageTags.size(), 14u);
    EXPECT_STREQ(MessageTags[0], "<CLIENT_FIRST_NAME>");
    EXPECT_STREQ(MessageTags[4], "<FUTURE_WEALTH>");
    EXPECT_STREQ(MessageTags[11], "<LOSS_PER_MONTH>");
    EXPECT_STREQ(MessageTags[13], "<TIME_SAVED_YR_&_MO>");
    for (std::size_t i = 0; i < MessageTags.size(); ++i) {
        // FindMessageTag returns each tag's table index.
        EXPECT_EQ(FindMessageTag(MessageTags[i]), static_cast<int>(i)) << MessageTags[i];
    }
}

TEST(ProRptGlobsTags, ExpansionCases) {
    std::vector<std::string> values;
    for (int i = 0; i < 14; ++i) values.push_back("v" + std::to_string(i));
    values[0] = "Mary";
    values[4] = "$12,345";
    struct Case {
        std::string message;
        std::string expected;
    };
    // Tags match without regard to case; unknown tags, bare angle brackets and unclosed tags stay
    // as written; in "<<TAG>>" only the inner tag is replaced; CR LF pairs are removed everywhere,
    // inside a tag too, while a lone CR or LF stays; a space after '<' stops the match.
    const std::vector<Case> cases = {
        {"", ""},
        {"no tags at all", "no tags at all"},
        {"<CLIENT_FIRST_NAME>, hello", "Mary, hello"},
        {"<client_first_name> and <Future_Wealth>", "Mary and $12,345"},
        {"<TIME_SAVED_YR_&_MO>", "v13"},
        {"keep <UNKNOWN_TAG> as is", "keep <UNKNOWN_TAG> as is"},
        {"a < b and c > d", "a < b and c > d"},
        {"dangling <CLIENT_FIRST_NAME", "dangling <CLIENT_FIRST_NAME"},
        {"<<CLIENT_FIRST_NAME>>", "<Mary>"},
        {"x>y", "x>y"},
        {"<LOSS_PER_MONTH><LOSS_PER_YEAR>", "v11v12"},
        {"line one\r\nline two", "line oneline two"},
        {"lone\rcr\nlf", "lone\rcr\nlf"},
        {"<CLIENT_\r\nFIRST_NAME>", "Mary"},
        {"< CLIENT_FIRST_NAME>", "< CLIENT_FIRST_NAME>"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ExpandMessageTags(c.message, values), c.expected) << "message: " << c.message;
    }
}

TEST(ProRptGlobsTags, MissingValuesExpandToNothingAndTagFileIsRead) {
    // LOSS_PER_YEAR is index 12 but only one value is given, so the tag becomes empty.
    EXPECT_EQ(ExpandMessageTags("[<LOSS_PER_YEAR>]", {"only one"}), "[]");

    ScratchFolder folder;
    folder.Write("TAGLIST.DAT", "Ann\r\nLee\r\n\r\nMs.\r\n");
    const std::vector<std::string> values = ReadTagValues(folder.path());
    ASSERT_EQ(values.size(), 4u);
    // The blank third line still counts as a value, giving four; the result shows CLIENT_LAST_NAME
    // takes the second line and CLIENT_TITLE the fourth.
    EXPECT_EQ(ExpandMessageTags("<CLIENT_TITLE> <CLIENT_LAST_NAME>", values), "Ms. Lee");
    // A missing folder gives no values rather than an error.
    EXPECT_TRUE(ReadTagValues(folder.path() / "missing").empty());
}

TEST(ProRptGlobsDate, NoLeadingZerosAndFourDigitYear) {
    struct Case {
        int year, month, day;
        std::string expected;
    };
    // Two spaces follow the colon; month and day have no leading zero and the year has four
    // digits.
    const std::vector<Case> cases = {
        {2004, 3, 7, "Date Prepared:  3/7/2004"},
        {2004, 12, 1, "Date Prepared:  12/1/2004"},
        {2031, 10, 31, "Date Prepared:  10/31/2031"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DatePreparedText(c.year, c.month, c.day), c.expected);
    }
    // Without arguments the current date is used, so only the prefix is checked.
    EXPECT_EQ(DatePreparedText().rfind("Date Prepared:  ", 0), 0u);
}

TEST(ProRptGlobsText, CutToReportText) {
    // Texts longer than 255 characters are cut to 255, the size of a record text slot; shorter
    // ones are left as they are.
    EXPECT_EQ(CutToReportText(std::string(300, 'x')).size(), 255u);
    EXPECT_EQ(CutToReportText("short"), "short");
}

}  // namespace
}  // namespace ketro
