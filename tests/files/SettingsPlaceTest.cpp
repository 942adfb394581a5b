#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "FileError.h"
#include "ProjectState.h"
#include "SettingsFile.h"
#include "SettingsPlace.h"
#include "TempDir.h"

namespace tandem {
namespace {

class SettingsPlaceTest : public testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(program);
        std::filesystem::create_directories(home);
    }
    TempDir dir;
    std::string program = dir / "bin";
    std::string home = dir / "home";
    std::string config = dir / "config";
};

TEST_F(SettingsPlaceTest, BesideTheProgramWhereItsFolderCanBeWritten) {
    const SettingsPlace place =
        ChooseSettingsPlace(program + "/tandem", config.c_str(), home.c_str());
    EXPECT_EQ(place.path, program + "/tandem.ini");
    EXPECT_EQ(place.startFolder, program + "/");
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
    ProjectState window(place.startFolder);
    SaveSettingsFile(place.path, window.Settings());
    EXPECT_TRUE(std::filesystem::exists(place.path));

    EXPECT_EQ(ChooseSettingsPlace(program + "/tandem", nullptr, home.c_str()).path,
              home + "/.config/tandem/tandem.ini");
    EXPECT_EQ(ChooseSettingsPlace(program + "/tandem", "relative/config", home.c_str()).path,
              home + "/.config/tandem/tandem.ini");
}

// Neither place can be written: the close reports it, as it always has.
TEST_F(SettingsPlaceTest, BothUnwritableIsReported) {
    ::chmod(program.c_str(), 0555);
    std::filesystem::create_directories(config + "/tandem");
    ::chmod((config + "/tandem").c_str(), 0555);
    const SettingsPlace place =
        ChooseSettingsPlace(program + "/tandem", config.c_str(), home.c_str());
    ProjectState window(place.startFolder);
    EXPECT_THROW(SaveSettingsFile(place.path, window.Settings()), FileError);
    ::chmod((config + "/tandem").c_str(), 0755);
}

}  // namespace
}  // namespace tandem
