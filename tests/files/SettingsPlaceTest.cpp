/*
 * Checks which file the settings go to, given the program's path, XDG_CONFIG_HOME, HOME and, for
 * some, the folder of installed programs. These are passed as arguments, so the test process's own
 * environment plays no part. The order tried is beside the program, then the user's configuration
 * folder, then nowhere, with a warning that gives the reason. Real folders are made because the
 * answer depends on permissions and owners. SaveSettingsFile then shows, in two tests, whether the
 * chosen place can be used.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "ProjectState.h"
#include "SettingsFile.h"
#include "SettingsPlace.h"
#include "TempDir.h"
#include "TestRowName.h"
#include "base/FileError.h"

namespace tandem {
namespace {

class SettingsPlaceTest : public testing::Test {
  protected:
    void SetUp() override {
        // The configuration folder is left unmade, so that a test can see the save create it.
        std::filesystem::create_directories(program);
        std::filesystem::create_directories(home);
    }
    // The paths below are built from it, so it must be declared first.
    TempDir dir;
    std::string program = dir / "bin";
    std::string home = dir / "home";
    std::string config = dir / "config";
};

TEST_F(SettingsPlaceTest, BesideTheProgramWhereItsFolderCanBeWritten) {
    // Without the fourth argument the program does not count as installed, and a folder that can
    // be written is enough.
    const SettingsPlace place =
        ChooseSettingsPlace(program + "/tandem", config.c_str(), home.c_str());
    EXPECT_EQ(place.path, program + "/tandem.ini");
    EXPECT_EQ(place.startFolder, program + "/");
}

// An installed program keeps its settings in the user's configuration folder
// even when it could write its own (run as root): nothing is left beside it
// for the package's removal to miss. A copy elsewhere keeps them beside it.
TEST_F(SettingsPlaceTest, AnInstalledProgramNeverWritesBesideItself) {
    // The folder is given with and without its closing slash, and both must be recognised as the
    // program's own. It can be written here, so nothing but this argument turns the settings away
    // from it.
    for (const std::string& installed : {program, program + "/"}) {
        const SettingsPlace place =
            ChooseSettingsPlace(program + "/tandem", config.c_str(), home.c_str(), installed);
        EXPECT_EQ(place.path, config + "/tandem/tandem.ini") << installed;
        EXPECT_EQ(place.startFolder, home + "/") << installed;
    }
    // The program does not lie in "/usr/bin", so it is treated as a copy and keeps its settings
    // beside it.
    EXPECT_EQ(
        ChooseSettingsPlace(program + "/tandem", config.c_str(), home.c_str(), "/usr/bin").path,
        program + "/tandem.ini");
}

// An installed program's folder is read-only by design: the settings go to
// the user's configuration folder, made at the first close, without an
// error, and the file dialogs start at home.
TEST_F(SettingsPlaceTest, InTheUsersConfigurationFolderOtherwise) {
    ::chmod(program.c_str(), 0555);
    const SettingsPlace place =
        ChooseSettingsPlace(program + "/tandem", config.c_str(), home.c_str());
    EXPECT_EQ(place.path, config + "/tandem/tandem.ini");
    EXPECT_EQ(place.startFolder, home + "/");
    // Neither config nor config/tandem exists yet; the save has to make both.
    ProjectState window(place.startFolder);
    SaveSettingsFile(place.path, window.Settings());
    EXPECT_TRUE(std::filesystem::exists(place.path));

    // An XDG_CONFIG_HOME that is not set, or is not an absolute path, falls back to .config in the
    // home folder.
    EXPECT_EQ(ChooseSettingsPlace(program + "/tandem", nullptr, home.c_str()).path,
              home + "/.config/tandem/tandem.ini");
    EXPECT_EQ(ChooseSettingsPlace(program + "/tandem", "relative/config", home.c_str()).path,
              home + "/.config/tandem/tandem.ini");
}

// Neither place can be written: the close reports it, as it always has.
TEST_F(SettingsPlaceTest, BothUnwritableIsReported) {
    ::chmod(program.c_str(), 0555);
    // Made beforehand and then closed to writing; if it were missing, the save could simply create
    // it.
    std::filesystem::create_directories(config + "/tandem");
    ::chmod((config + "/tandem").c_str(), 0555);
    // Choosing the place does not throw even here; the error comes from the save.
    const SettingsPlace place =
        ChooseSettingsPlace(program + "/tandem", config.c_str(), home.c_str());
    ProjectState window(place.startFolder);
    EXPECT_THROW(SaveSettingsFile(place.path, window.Settings()), FileError);
    ::chmod((config + "/tandem").c_str(), 0755);
}

// The program's folder cannot be written, so the home decides. "@" stands for
// the test's folder, which holds home/, config/ (ours), others/ (another
// user's), a file and the program's bin/; null for a variable not set.
struct HomeRow {
    const char* what;
    // Null and "" are different cases: the first warns "HOME is not set", the second "HOME is
    // empty".
    const char* home;
    const char* xdgConfigHome;
    const char* path;  // "" when no settings are kept
    const char* startFolder;
    // Empty when the settings are kept; otherwise the full text, in which "@" is replaced as well.
    const char* warning;
};

void PrintTo(const HomeRow& row, std::ostream* os) {
    RowPrinter(os, row.what).Input("HOME", row.home).Input("XDG_CONFIG_HOME", row.xdgConfigHome);
}

// The base fixture is already a testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SettingsHomeTest : public SettingsPlaceTest, public testing::WithParamInterface<HomeRow> {
  protected:
    void SetUp() override {
        // Has to come first: it makes the program's folder, whose permissions are changed next.
        SettingsPlaceTest::SetUp();
        ::chmod(program.c_str(), 0555);
        // Made here, unlike in the base fixture, because without a usable home XDG_CONFIG_HOME
        // must name a folder that exists.
        std::filesystem::create_directories(config);
        std::filesystem::create_directories(dir / "others");
        WriteBytes(dir / "file", "");
    }
    // With the test's folder at /tmp/t, "@/home/" becomes "/tmp/t/home/". The search goes on after
    // the inserted path, so an "@" within that path is not replaced in its turn, which would go on
    // for ever. The text must not be null.
    std::string Here(const char* text) const {
        std::string result = text;
        for (auto at = result.find('@'); at != std::string::npos; at = result.find('@', at)) {
            result.replace(at, 1, dir.Path());
            at += dir.Path().size();
        }
        return result;
    }
    // Turns a row's null back into null after the text has been through a std::string. The pointer
    // returned points into value, so the caller must keep that string alive.
    static const char* Variable(const std::string& value, const char* given) {
        return given == nullptr ? nullptr : value.c_str();
    }
};

TEST_P(SettingsHomeTest, SettingsAreKeptOnlyInAFolderOfTheUsersOwn) {
    const HomeRow& row = GetParam();
    const auto others = [](const char* value) {
        return value != nullptr && std::string(value) == "@/others";
    };
    // Only the rows that use others/ need another owner, so the rest also run without root.
    if (others(row.home) || others(row.xdgConfigHome)) {
        if (::geteuid() != 0) GTEST_SKIP() << "giving a folder away takes root";
        ASSERT_EQ(::chown((dir / "others").c_str(), 65534, 65534), 0);
    }
    // A std::string cannot be made from null, so "" stands in until Variable restores the null.
    // Both strings are named locals because the pointers passed below point into them.
    const std::string home = Here(row.home == nullptr ? "" : row.home);
    const std::string xdg = Here(row.xdgConfigHome == nullptr ? "" : row.xdgConfigHome);
    const SettingsPlace place = ChooseSettingsPlace(
        program + "/tandem", Variable(xdg, row.xdgConfigHome), Variable(home, row.home));
    EXPECT_EQ(place.path, Here(row.path));
    EXPECT_EQ(place.startFolder, Here(row.startFolder));
    // The warning quotes a variable as it was given, not tidied up, so "HOME=@/..//../" is
    // expected with its double slash.
    EXPECT_EQ(place.warning, Here(row.warning));
}

// The start folder follows the home: without a usable one it is the program's folder, even when
// XDG_CONFIG_HOME can hold the settings. With a usable home, a bad XDG_CONFIG_HOME is passed over
// without a warning. "@/..//../" is the root folder because TempDir makes its folder directly in
// /tmp, two steps down; a deeper one would need a longer path here.
INSTANTIATE_TEST_SUITE_P(
    Homes, SettingsHomeTest,
    testing::Values(
        HomeRow{"a home with a trailing slash", "@/home/", nullptr,
                "@/home/.config/tandem/tandem.ini", "@/home/", ""},
        HomeRow{"with a home, XDG_CONFIG_HOME as the root folder is ignored", "@/home", "/",
                "@/home/.config/tandem/tandem.ini", "@/home/", ""},
        HomeRow{"an XDG_CONFIG_HOME of ours without a home", nullptr, "@/config/",
                "@/config/tandem/tandem.ini", "@/bin/", ""},
        HomeRow{"HOME not set", nullptr, nullptr, "", "@/bin/",
                "no usable home folder (HOME is not set); settings are not kept"},
        HomeRow{"HOME empty", "", nullptr, "", "@/bin/",
                "no usable home folder (HOME is empty); settings are not kept"},
        HomeRow{"HOME the root folder", "/", nullptr, "", "@/bin/",
                "no usable home folder (HOME=/ is the root folder); settings are not kept"},
        HomeRow{"HOME the root folder by another name", "@/..//../", nullptr, "", "@/bin/",
                "no usable home folder (HOME=@/..//../ is the root folder); settings are not "
                "kept"},
        HomeRow{"HOME relative", "home", nullptr, "", "@/bin/",
                "no usable home folder (HOME=home is not an absolute path); settings are not "
                "kept"},
        HomeRow{"HOME missing", "@/missing", nullptr, "", "@/bin/",
                "no usable home folder (HOME=@/missing is not a folder); settings are not kept"},
        HomeRow{"HOME a file", "@/file", nullptr, "", "@/bin/",
                "no usable home folder (HOME=@/file is not a folder); settings are not kept"},
        HomeRow{"HOME another user's folder", "@/others", nullptr, "", "@/bin/",
                "no usable home folder (HOME=@/others is another user's); settings are not kept"},
        HomeRow{"without a home, an XDG_CONFIG_HOME still to be made", nullptr, "@/config/new", "",
                "@/bin/",
                "no usable home folder (HOME is not set; XDG_CONFIG_HOME=@/config/new is not a "
                "folder); settings are not kept"},
        HomeRow{"without a home, another user's XDG_CONFIG_HOME", "/", "@/others", "", "@/bin/",
                "no usable home folder (HOME=/ is the root folder; XDG_CONFIG_HOME=@/others is "
                "another user's); settings are not kept"}),
    RowNameFromWhat());

}  // namespace
}  // namespace tandem
