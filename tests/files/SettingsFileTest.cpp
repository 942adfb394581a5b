/*
 * Checks the settings file by writing it, reading it and laying it over a window's state. Where
 * the layout matters the tests compare the file's bytes; elsewhere they read it back and compare
 * values. A file that does not exist reads as the defaults and is no error, which the first run
 * relies on.
 */
#include <gtest/gtest.h>

#include "ProjectState.h"
#include "SettingsFile.h"
#include "TempDir.h"

namespace tandem {
namespace {

class SettingsFileTest : public testing::Test {
  protected:
    TempDir dir;
    // Built from dir, and members are initialised in the order declared, so dir must stay above
    // it. Nothing creates the file until a test writes it.
    std::string path = dir / "tandem.ini";
    ProjectState window{"/start/"};
};

TEST_F(SettingsFileTest, FirstRunStartsAtTheCornerAndCloseWritesBothSections) {
    // A top other than the default, so that 10 afterwards shows the missing file's default being
    // applied.
    window.SetTop(300);
    window.ApplySettings(ReadSettingsFile(path), "/opt/tandem/");
    EXPECT_EQ(window.Top(), 10);
    EXPECT_EQ(window.Left(), 10);
    EXPECT_EQ(window.Width(), 982);
    EXPECT_EQ(window.FilesPath(), "/opt/tandem/");
    SaveSettingsFile(path, window.Settings());
    EXPECT_EQ(ReadBytes(path),
              "[Options]\r\nFilesPath=/opt/tandem/\r\n\r\n"
              "[Main_Form_Position]\r\nTop=10\r\nLeft=10\r\nWidth=982\r\nHeight=551\r\n\r\n"
              "[Tandem_Results]\r\nOpen=0\r\nMarkCrossings=0\r\n");
}

TEST_F(SettingsFileTest, WhatTheWindowShowsBesidesTheSheetIsKept) {
    EXPECT_EQ(ReadSettingsFile(path).view, ViewSettings{});
    SaveSettingsFile(path, window.Settings({true, false}));
    EXPECT_EQ(ReadSettingsFile(path).view, (ViewSettings{true, false}));
    // Section and key names match in any letter case, but the value "yes" does not switch a flag
    // on: Open stays false while markcrossings=1 is taken.
    WriteBytes(path, "[tandem_results]\r\nmarkcrossings=1\r\nOpen=yes\r\n");
    EXPECT_EQ(ReadSettingsFile(path).view, (ViewSettings{false, true}));
}

TEST_F(SettingsFileTest, TheLanguageIsKeptInASectionOfItsOwnOnlyWhenNotRussian) {
    SaveSettingsFile(path, window.Settings({false, false, Language::English}));
    EXPECT_TRUE(ReadBytes(path).ends_with("[Tandem_Language]\r\nLanguage=en\r\n"));
    EXPECT_EQ(ReadSettingsFile(path).view.language, Language::English);
    // Saved over the file that still holds the English section, so the section has to be removed,
    // not just left unwritten.
    SaveSettingsFile(path, window.Settings({false, false, Language::Russian}));
    EXPECT_EQ(ReadBytes(path).find("Tandem_Language"), std::string::npos);
    EXPECT_EQ(ReadSettingsFile(path).view.language, Language::Russian);
    // A language this program does not speak, or none, leaves it Russian.
    for (const char* value : {"de", "EN", ""}) {
        WriteBytes(path, std::string("[Tandem_Language]\r\nLanguage=") + value + "\r\n");
        EXPECT_EQ(ReadSettingsFile(path).view.language, Language::Russian) << value;
    }
}

TEST_F(SettingsFileTest, AWindowOffTheTopLeftIsWrittenAtZero) {
    window.SetTop(-30);
    window.SetLeft(-40);
    window.SetWidth(800);
    SaveSettingsFile(path, window.Settings());
    // Its own folder and the program's both differ from "/start/", so that value can only have
    // come through the file.
    ProjectState next("/x/");
    next.ApplySettings(ReadSettingsFile(path), "/own/");
    EXPECT_EQ(next.Top(), 0);
    EXPECT_EQ(next.Left(), 0);
    EXPECT_EQ(next.Width(), 800);
    EXPECT_EQ(next.FilesPath(), "/start/");
}

TEST_F(SettingsFileTest, LetterCaseBadValuesAndOtherSections) {
    WriteBytes(path, "[Mine]\r\nk=v\r\n[main_form_position]\r\ntop=200\r\nWidth=abc\r\n");
    window.ApplySettings(ReadSettingsFile(path), "/own/");
    EXPECT_EQ(window.Top(), 200);
    EXPECT_EQ(window.Width(), 982);
    SaveSettingsFile(path, window.Settings());
    // A section the program does not know survives the save and keeps its place in front, while
    // [Options], which the file lacked, follows after a blank line.
    EXPECT_TRUE(ReadBytes(path).starts_with("[Mine]\r\nk=v\r\n\r\n[Options]"));
}

}  // namespace
}  // namespace tandem
