/*
 * Checks reading and rewriting of INI files on real files in a temporary folder, comparing exact
 * bytes after a write. Reading is given a table of wanted sections and keys, and answers from the
 * values it kept. Rewriting takes whole sections, drops the old ones of the same names and appends
 * the new ones, leaving other text alone. The later tests turn to the file system: special files,
 * permissions, a write that fails midway, links and leftover temporary files.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "IniReader.h"
#include "IniWriter.h"
#include "TempDir.h"
#include "base/FileError.h"

namespace tandem {
namespace {

class IniTest : public testing::Test {
  protected:
    // A key must be in this table to be found at all, so a test using a new key has to add it
    // here. Each call overwrites the same a.ini, but results read earlier stay usable.
    IniSections Read(const std::string& bytes) {
        WriteBytes(dir / "a.ini", bytes);
        return ReadIniSections(
            dir / "a.ini",
            {{"Project", {"CTSpinEdit", "Absent", "A", "B", "Q", "S", "H", "L", "E"}},
             {"Options", {"FilesPath"}}});
    }
    TempDir dir;
};

TEST_F(IniTest, NamesAreCaseBlindAndBlanksAroundKeysAndValuesDrop) {
    const IniSections ini =
        Read("[options]\r\nfilespath =  /a b/ \t\r\n  [ PROJECT ]\r\n  CTSpinEdit\t= 0x1F\r\n");
    EXPECT_EQ(ini.ReadString("Options", "FilesPath", "-"), "/a b/");
    // Hex is accepted after 0x: 1 * 16 + 15 = 31.
    EXPECT_EQ(ini.ReadInteger("Project", "ctspinedit", 0), 31);
    EXPECT_EQ(ini.ReadString("Project", "Absent", "default"), "default");
}

TEST_F(IniTest, FirstOfRepeatedSectionsAndKeysCountsAndOddLinesAreSkipped) {
    const IniSections ini = Read(
        "junk before\n[Project]\nA=1\nA=2\nno equals sign\n; A=3\n\n[Other]\nA=4\n"
        "[Project]\nA=5\nB=6\n");
    EXPECT_EQ(ini.ReadInteger("Project", "A", 0), 1);
    // B stands only in the second [Project], so finding nothing shows that repeated sections are
    // not merged.
    EXPECT_EQ(ini.Raw("Project", "B"), std::nullopt);
}

TEST_F(IniTest, QuotesAndLongValues) {
    const std::string longValue(3000, 'x');
    const IniSections ini =
        Read("[Project]\nQ=\"quoted\"\nS='single'\nH=\"half\nL=" + longValue + "\nE=\n");
    EXPECT_EQ(ini.ReadString("Project", "Q", ""), "quoted");
    EXPECT_EQ(ini.ReadString("Project", "S", ""), "single");
    // A quote without its partner is part of the value and stays.
    EXPECT_EQ(ini.ReadString("Project", "H", ""), "\"half");
    EXPECT_EQ(ini.ReadString("Project", "L", "").size(), 2047u);
    // A key that is present with nothing after the equals sign gives an empty text; the default is
    // for a missing key.
    EXPECT_EQ(ini.ReadString("Project", "E", "default"), "");
}

TEST_F(IniTest, AnyBytesAtAllReadWithoutHarm) {
    std::string junk;
    // The product wraps around in unsigned arithmetic, which leaves its low byte intact. As 7919
    // is odd, each run of 256 steps goes through all byte values, line ends and brackets included.
    for (unsigned i = 0; i < 6'000'000; ++i) junk += static_cast<char>((i * 7919u) % 256u);
    // The length is passed because the literal holds NULs and would otherwise end at the first. It
    // is split before the 5 so that the digit does not join the hex escape.
    junk += std::string(
        "\n[Project]\nA=\x00\x01\r\x00"
        "5\x00\r\n",
        21);
    const IniSections ini = Read(junk);
    // A CR or NUL inside a value is a blank, as the writer writes it.
    EXPECT_EQ(ini.Raw("Project", "A"), "\x01  5");
    EXPECT_EQ(ini.Integer("Project", "A"), std::nullopt);
    // One line of many megabytes without a line end.
    const IniSections oneLine = Read("[Project]\nA=" + std::string(20'000'000, '7'));
    // The value is cut to 2047 bytes, however long its line is.
    EXPECT_EQ(oneLine.Raw("Project", "A")->size(), 2047u);
    // A missing file reads as one without sections and does not throw.
    EXPECT_EQ(ReadIniSections(dir / "absent.ini", {{"Project", {"A"}}}).Raw("Project", "A"),
              std::nullopt);
}

TEST_F(IniTest, KeysAreFoundWhereverTheyStandInTheirSection) {
    std::string many = "[Project]\r\n";
    for (int i = 0; i < 5000; ++i) many += "Other" + std::to_string(i) + "=1\r\n";
    const std::string blanks(9000, ' ');
    const IniSections ini =
        Read(many + "A=" + blanks + "7\r\n" +              // a value after blanks
             "B=x" + blanks + "y" + blanks + "\r\n" +      // blanks inside count
             "Q=\"" + std::string(5000, 'q') + "\"\r\n" +  // quotes of a long value
             "S=" + std::string(2046, 's') + " \t \r\n" +  // blanks after, dropped
             "CTSpinEdit=31\r\n");
    // The 9000 blanks before the 7 do not count towards the 2047 bytes a value may have.
    EXPECT_EQ(ini.ReadInteger("Project", "A", 0), 7);
    // Blanks at the end are dropped first, then the value is cut: x and 2046 blanks make 2047
    // bytes, and the y lies beyond the cut. Trimming after the cut would leave just "x".
    EXPECT_EQ(ini.ReadString("Project", "B", ""), "x" + std::string(2046, ' '));
    // The quotes come off before the cut, so they take none of the 2047 bytes.
    EXPECT_EQ(ini.ReadString("Project", "Q", ""), std::string(2047, 'q'));
    EXPECT_EQ(ini.ReadString("Project", "S", ""), std::string(2046, 's'));
    EXPECT_EQ(ini.ReadInteger("Project", "CTSpinEdit", 0), 31);
    EXPECT_EQ(ini.Raw("Project", "Other1"), std::nullopt);  // only the keys asked for are kept
}

// A device or a pipe would never end or never start; it reads as empty, at
// once.
TEST_F(IniTest, OnlyRegularFilesAreRead) {
    const std::string pipe = dir / "pipe.tnd";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir / "zero.tnd");
    std::filesystem::create_directory(dir / "folder.tnd");
    for (const std::string& path : {pipe, dir / "zero.tnd", dir / "folder.tnd"}) {
        const IniSections ini = ReadIniSections(path, {{"Project", {"A"}}});
        EXPECT_EQ(ini.Raw("Project", "A"), std::nullopt) << path;
        // Writing must refuse these paths too, or a save could replace a device link or wait on
        // the pipe.
        EXPECT_THROW(RewriteSections(path, {{"Project", {{"A", "1"}}}}), FileError) << path;
    }
    WriteBytes(dir / "real.tnd", "[Project]\nA=1\n");
    std::filesystem::create_symlink(dir / "real.tnd", dir / "link.tnd");
    // A link is judged by what it points to, so one to a regular file is read.
    EXPECT_EQ(ReadIniSections(dir / "link.tnd", {{"Project", {"A"}}}).Raw("Project", "A"), "1");
}

TEST_F(IniTest, RewritingAppendsTheSectionsAfterAllOthersAndKeepsTheRestByteForByte) {
    const std::string path = dir / "p.tnd";
    WriteBytes(path,
               "[Extra]\nkeep=me\n\n[options]\r\nFilesPath=old\r\n[Other]\r\nx = 1\r\n"
               "[Project]\r\nCT=1\r\n[Options]\r\nagain=1\r\n[Last]\nz=\xFF");
    // The three sections named Options or Project in any case go, wherever they stand, and the new
    // ones follow in the order given here. The key "a" repeats "A": the later value 3 wins but
    // keeps the first key's place and spelling. The last old line has no line end, so one is added
    // before the new sections.
    RewriteSections(path, {{"Options", {{"FilesPath", "/new/"}}},
                           {"Project", {{"A", "1"}, {"B", "2"}, {"a", "3"}}}});
    EXPECT_EQ(ReadBytes(path),
              "[Extra]\nkeep=me\n\n[Other]\r\nx = 1\r\n[Last]\nz=\xFF\r\n"
              "\r\n[Options]\r\nFilesPath=/new/\r\n"
              "\r\n[Project]\r\nA=3\r\nB=2\r\n");
}

// A folder's name or a designation holding a line break must not be able
// to start a key or a section of its own.
TEST_F(IniTest, AWrittenValueCannotStartALine) {
    const std::string path = dir / "p.tnd";
    RewriteSections(path,
                    {{"Options", {{"FilesPath", "/a\n[Project]\r\nCTSpinEdit=7777\n/"}}},
                     {"Project", {{"CTSpinEdit", "2345"}, {"PEPName", std::string("a\0b", 3)}}}});
    // CR, LF and NUL each become one blank, so "]\r\nCT" turns into "]  CT" with two. The text
    // stays inside its value, and the read below finds the real CTSpinEdit.
    EXPECT_EQ(ReadBytes(path),
              "[Options]\r\nFilesPath=/a [Project]  CTSpinEdit=7777 /\r\n"
              "\r\n[Project]\r\nCTSpinEdit=2345\r\nPEPName=a b\r\n");
    const IniSections ini = ReadIniSections(path, {{"Project", {"CTSpinEdit"}}});
    EXPECT_EQ(ini.ReadInteger("Project", "CTSpinEdit", 0), 2345);
}

TEST_F(IniTest, RewritingANewFileAndRewritingAgainGiveTheSameBytes) {
    const std::string path = dir / "new.ini";
    const std::vector<IniSection> sections{{"Options", {{"FilesPath", "/a/"}}},
                                           {"Main_Form_Position", {{"Top", "10"}}}};
    RewriteSections(path, sections);
    const std::string first = ReadBytes(path);
    // A new file starts with its first section; the blank line stands only between sections.
    EXPECT_EQ(first, "[Options]\r\nFilesPath=/a/\r\n\r\n[Main_Form_Position]\r\nTop=10\r\n");
    // The second save must not pile up blank lines where the old sections were removed.
    RewriteSections(path, sections);
    EXPECT_EQ(ReadBytes(path), first);
}

TEST_F(IniTest, AReadOnlyFileOrFolderIsNotWrittenAndStaysAsItWas) {
    const std::string path = dir / "ro.tnd";
    WriteBytes(path, "[Options]\r\nFilesPath=old\r\n");
    ::chmod(path.c_str(), 0444);
    EXPECT_THROW(
        {
            try {
                // The folder is still writable here, and replacing a file by renaming needs only
                // that. The mode of the file itself must therefore count as well.
                RewriteSections(path, {{"Options", {{"FilesPath", "new"}}}});
            } catch (const FileError& error) {
                EXPECT_EQ(std::string(error.what()), "Unable to write to " + path);
                // Thrown again so that EXPECT_THROW sees the error after its message has been
                // checked.
                throw;
            }
        },
        FileError);
    EXPECT_EQ(ReadBytes(path), "[Options]\r\nFilesPath=old\r\n");

    // A folder of its own, so that `dir` stays writable for the check after it.
    TempDir locked;
    WriteBytes(locked / "p.tnd", "old");
    ::chmod(locked.Path().c_str(), 0555);
    EXPECT_THROW(RewriteSections(locked / "p.tnd", {{"Options", {}}}), FileError);
    EXPECT_EQ(ReadBytes(locked / "p.tnd"), "old");
    // A missing folder is an error; it is not created on the way.
    EXPECT_THROW(RewriteSections(dir / "no-such-folder/p.tnd", {{"Options", {}}}), FileError);
}

TEST_F(IniTest, ASaveThatFailsMidwayLeavesTheOldFileWhole) {
    const std::string path = dir / "big.tnd";
    const std::string old = "[Extra]\r\n" + std::string(200'000, 'e') + "\r\n[Options]\r\nF=1\r\n";
    WriteBytes(path, old);
    // The disk "fills up" after 64 KiB of the new file.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // Only the soft limit is lowered. A process without privileges could not raise the hard limit
    // again, and later tests would keep it.
    rlimit small = saved;
    small.rlim_cur = 65536;
    ::setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THROW(RewriteSections(path, {{"Options", {{"F", "2"}}}}), FileError);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(ReadBytes(path), old);
    // One entry means that the failed save has also removed its unfinished temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

TEST_F(IniTest, AWrittenFileKeepsItsPermissionsAndItsLink) {
    const std::string real = dir / "real.tnd";
    WriteBytes(real, "[Options]\r\n");
    ::chmod(real.c_str(), 0640);
    std::filesystem::create_symlink(real, dir / "link.tnd");
    // Saving through the link must change the file behind it; renaming over the link's own path
    // would turn it into a regular file.
    RewriteSections(dir / "link.tnd", {{"Options", {{"F", "1"}}}});
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.tnd"));
    EXPECT_EQ(ReadBytes(real), "[Options]\r\nF=1\r\n");
    struct stat info {};
    ::stat(real.c_str(), &info);
    // The mask leaves out the file type bits, which st_mode also holds.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// What killed saves left beside a file goes at its next save; files that may
// belong to a running save, or to somebody else, stay.
TEST_F(IniTest, ASaveRemovesTheStaleTemporaryFilesOfItsFile) {
    const std::string path = dir / "p.tnd";
    // Sets the access and modification times the given number of seconds back. Links are not
    // followed, so ageing `link` leaves its target's times alone.
    const auto age = [](const std::string& file, time_t seconds) {
        const timespec times[2] = {{::time(nullptr) - seconds, 0}, {::time(nullptr) - seconds, 0}};
        ::utimensat(AT_FDCWD, file.c_str(), times, AT_SYMLINK_NOFOLLOW);
    };
    // Only this one fits in all respects: the name of the saved file, an ending of six letters or
    // digits, a regular file and an old time. Each of the others differs in one of them.
    const std::string stale = dir / ".p.tnd.tandem-save-a1B2c3";
    const std::string running = dir / ".p.tnd.tandem-save-Zz9Yy8";
    const std::string otherFile = dir / ".q.tnd.tandem-save-a1B2c3";
    const std::string userFile = dir / ".p.tnd.tandem-save-backup!";
    const std::string link = dir / ".p.tnd.tandem-save-l1n2k3";
    for (const std::string& file : {stale, running, otherFile, userFile}) WriteBytes(file, "x");
    WriteBytes(dir / "target", "keep");
    std::filesystem::create_symlink(dir / "target", link);
    // An hour is old enough to be removed and the minute given to `running` is not, so the age
    // limit must lie between the two.
    for (const std::string& file : {stale, otherFile, userFile}) age(file, 3600);
    age(link, 3600);
    age(running, 60);

    RewriteSections(path, {{"Options", {{"F", "1"}}}});
    EXPECT_FALSE(std::filesystem::exists(stale));
    for (const std::string& file : {running, otherFile, userFile, dir / "target"}) {
        EXPECT_TRUE(std::filesystem::exists(file)) << file;
    }
    // A link with a fitting name and an old time still stays, and so does the file it points to.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(path), "[Options]\r\nF=1\r\n");
}

}  // namespace
}  // namespace tandem
