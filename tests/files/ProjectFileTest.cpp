/*
 * Checks how a project's state goes to its file and comes back. Saving takes the state's values
 * and writes them in the Cp1251 code page; loading reads the file into values that ApplyProject
 * puts onto a state. Most load tests write a short file through the fixture and look at the
 * resulting state, while save tests compare whole files with one default text. The scan plan has a
 * section of its own, written only when it or the longitudinal speed differs from the defaults.
 */
#include <gtest/gtest.h>

#include "Cp1251.h"
#include "ProjectFile.h"
#include "ProjectState.h"
#include "TempDir.h"
#include "TestRowName.h"
#include "base/FileError.h"

namespace tandem {
namespace {

// The exact bytes saved for an untouched state, in Cp1251, with sections and keys in the order
// they are written. FilesPath is part of it, so a state compared with this text must be made with
// "/opt/tandem/". The literal is split after \xCF because the digits that follow would be read as
// part of the hex escape.
const std::string kDefaultProject =
    "[Options]\r\nFilesPath=/opt/tandem/\r\n\r\n"
    "[Main_Form_Position]\r\nTop=10\r\nLeft=10\r\nWidth=982\r\nHeight=551\r\n\r\n"
    "[Font]\r\nName=MS Sans Serif\r\nSize=8\r\nFontColor=-2147483640\r\n\r\n"
    "[Project]\r\nPEPName=\xCF"
    "122-5,0-14*14\r\nNaplavka=0\r\n"
    "CTSpinEdit=3260\r\nDHeightSpinEdit=12\r\nQSpinEdit=4\r\nUnitSpeedSpinEdit=2700\r\n"
    "FSpinEdit=5000\r\nLSpinEdit=30\r\nAngle2SpinEdit=30\r\nPEPSize2SpinEdit=12\r\n"
    "PEPHeit2SpinEdit=12\r\nAngle1SpinEdit=30\r\nPEPSize1SpinEdit=12\r\nPEPHeit1SpinEdit=12\r\n"
    "WidthSpinEdit=55\r\nHeightSpinEdit=16\r\nShiftSpinEdit=10\r\nNetSpinEdit=2\r\n"
    "ScaleSpinEdit=100\r\n";

class ProjectFileTest : public testing::Test {
  protected:
    // Loads `project` (the text of a "Project" section, or a whole file when
    // it starts with "[") onto a default state.
    ProjectState Load(const std::string& text) {
        // "CTSpinEdit=5" gets the [Project] heading put before it, while "[Font]\r\nSize=9" is
        // written as it is.
        const std::string bytes = text.starts_with("[") ? text : "[Project]\r\n" + text;
        // Tests give their text in UTF-8 and the file holds Cp1251. The result is used unchecked,
        // so the text must consist of characters the code page has.
        WriteBytes(path, *EncodeCp1251(bytes));
        // A fresh state for each load, so a key missing from the text leaves a default value and
        // nothing from an earlier load.
        ProjectState state("/own/");
        state.ApplyProject(ReadProjectFile(path), "/own/");
        return state;
    }
    TempDir dir;
    std::string path = dir / "p.tnd";
};

TEST_F(ProjectFileTest, TheDefaultDesignIsSavedKeyByKeyInItsOrder) {
    ProjectState state("/opt/tandem/");
    SaveProjectFile(path, state.Values());
    EXPECT_EQ(ReadBytes(path), kDefaultProject);
}

TEST_F(ProjectFileTest, ASavedProjectLoadsBackWhole) {
    // The values set here differ from the defaults, so a key that was not saved or not read would
    // show up below. The folder differs from the "/own/" given on loading for the same reason.
    ProjectState saved("/projects/");
    saved.SetTop(-20);
    saved.SetLeft(300);
    saved.SetWidth(1200);
    saved.SetHeight(700);
    saved.SetFontName("Liberation Serif");
    saved.SetFontSize(12);
    saved.SetFontColor(255);
    saved.SetPEPName("\"ПЭП\" ");
    saved.SetNaplavka(true);
    saved.Design().Type(NumericField::Angle1, "-45");
    saved.Design().Type(NumericField::HousingShift, "-100");
    saved.Design().Type(NumericField::Scale, "500");
    SaveProjectFile(path, saved.Values());

    ProjectState loaded("/own/");
    loaded.ApplyProject(ReadProjectFile(path), "/own/");
    EXPECT_EQ(loaded.FilesPath(), "/projects/");
    EXPECT_EQ(loaded.Top(), -20);
    EXPECT_EQ(loaded.Left(), 300);
    EXPECT_EQ(loaded.Width(), 1200);
    EXPECT_EQ(loaded.Height(), 700);
    EXPECT_EQ(loaded.FontName(), "Liberation Serif");
    EXPECT_EQ(loaded.FontSize(), 12);
    EXPECT_EQ(loaded.FontColor(), 255);
    EXPECT_EQ(loaded.PEPName(), "\"ПЭП\"");  // blanks at the ends are lost, quotes kept
    EXPECT_TRUE(loaded.Naplavka());
    // Goes through all numeric fields, so those left at their defaults are compared too, and a new
    // field is covered without a change here.
    for (const auto& info : NumericFields()) {
        EXPECT_EQ(loaded.FieldValue(info.field), saved.FieldValue(info.field)) << info.name;
    }
}

// One row: `what` becomes the test's name and `text` goes to Load, so it may be a single key or a
// whole file. `expected` is the value of `field` after loading.
struct LoadCase {
    const char* what;
    const char* text;
    NumericField field;
    int32_t expected;
};

// GoogleTest finds this by argument type and uses it to show the parameter. Printing the text as a
// string escapes its line breaks, which keeps a row on one line.
void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << testing::PrintToString(std::string(c.text));
}

class LoadedValues : public ProjectFileTest, public testing::WithParamInterface<LoadCase> {};

TEST_P(LoadedValues, AreReadByTheIntegerRuleAndClamped) {
    const LoadCase& c = GetParam();
    EXPECT_EQ(Load(c.text).FieldValue(c.field), c.expected) << c.text;
}

// A readable number outside the range moves to the nearest limit: 20000 becomes 10000 and 0
// becomes 1. Text that is not wholly an integer is not cut down to its readable part: "77 m/s"
// gives the default 3260, not 77.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoadedValues,
    testing::Values(
        LoadCase{"above the maximum is clamped", "CTSpinEdit=20000", NumericField::CT, 10000},
        LoadCase{"below the minimum is clamped", "CTSpinEdit=0", NumericField::CT, 1},
        LoadCase{"a negative angle below the minimum", "Angle1SpinEdit=-120", NumericField::Angle1,
                 -89},
        LoadCase{"hex after 0x", "CTSpinEdit=0x1F", NumericField::CT, 31},
        LoadCase{"hex after a dollar", "CTSpinEdit=$1F", NumericField::CT, 31},
        LoadCase{"hex after x", "CTSpinEdit=x1f", NumericField::CT, 31},
        LoadCase{"blanks around the value", "CTSpinEdit=  77  ", NumericField::CT, 77},
        LoadCase{"a unit after the value keeps the default", "CTSpinEdit=77 m/s", NumericField::CT,
                 3260},
        LoadCase{"no value keeps the default", "CTSpinEdit=", NumericField::CT, 3260},
        LoadCase{"two signs keep the default", "CTSpinEdit=+-5", NumericField::CT, 3260},
        LoadCase{"a key in lower case", "ctspinedit=42", NumericField::CT, 42},
        LoadCase{"section and key in other cases", "[project]\r\nANGLE2SPINEDIT=7",
                 NumericField::Angle2, 7}),
    RowNameFromWhat{});

TEST_F(ProjectFileTest, FlagFontAndDesignationEdges) {
    // Any number but zero would do for a set flag, as 2 shows; a word is no number and leaves the
    // flag off.
    EXPECT_TRUE(Load("Naplavka=2").Naplavka());
    EXPECT_FALSE(Load("Naplavka=yes").Naplavka());
    EXPECT_EQ(Load("[Font]\r\nFontColor=255").FontColor(), 255);
    EXPECT_EQ(Load("[Font]\r\nFontColor=$FF0000").FontColor(), 0xFF0000);
    // A present but empty name counts as none, unlike a plain INI read, which would return the
    // empty text.
    EXPECT_EQ(Load("[Font]\r\nName=").FontName(), "MS Sans Serif");
    EXPECT_EQ(Load("[Font]\r\nName=\"  \"").FontName(), "MS Sans Serif");
    // The name is first cut to 31 characters, which leaves only the blanks and loses the x. The
    // check for a blank name has to come after the cut to catch this.
    EXPECT_EQ(Load("[Font]\r\nName=\"" + std::string(31, ' ') + "x\"").FontName(), "MS Sans Serif");
    EXPECT_EQ(Load("[Font]\r\nName=" + std::string(40, 'N')).FontName(), std::string(31, 'N'));
    // The limit of 2047 bytes on a value holds for the designation as well.
    EXPECT_EQ(Load("PEPName=" + std::string(3000, 'Z')).PEPName().size(), 2047u);
    EXPECT_EQ(Load("PEPName=  Тандем  ").PEPName(), "Тандем");
    // A size the font dialog would not offer is held to its range.
    EXPECT_EQ(Load("[Font]\r\nSize=2147483647").FontSize(), kMaxFontSize);
    EXPECT_EQ(Load("[Font]\r\nSize=0").FontSize(), kMinFontSize);
    EXPECT_EQ(Load("[Font]\r\nSize=72").FontSize(), 72);
}

TEST_F(ProjectFileTest, AFileThatIsNoProjectOnlyMovesTheWindow) {
    ProjectState state("/own/");
    // Loading also settles a field the file does not mention: the typed 99 is above the maximum
    // and ends as 89.
    state.Design().Type(NumericField::Angle1, "99");  // typed, not yet committed
    WriteBytes(path, "just some text\n");
    state.ApplyProject(ReadProjectFile(path), "/own/");
    // Loading without a window position gives 5, whereas a new state starts at 10. The width is
    // the same 982 in both cases.
    EXPECT_EQ(state.Top(), 5);
    EXPECT_EQ(state.Left(), 5);
    EXPECT_EQ(state.Width(), 982);
    EXPECT_EQ(state.FilesPath(), "/own/");
    EXPECT_EQ(state.FontName(), "MS Sans Serif");
    EXPECT_EQ(state.FieldValue(NumericField::Angle1), 89);
}

TEST_F(ProjectFileTest, PresentValuesAreSavedAsRead) {
    ProjectState state("/own/");
    // A save neither commits nor clamps what was typed. Text that is no integer has no value to
    // write, so the field's minimum, 1, goes into the file. The angle 99 is a readable integer and
    // is written unchanged, though loading it would give 89.
    state.Design().Type(NumericField::CT, "12,5");    // not an integer: MinValue
    state.Design().Type(NumericField::Angle1, "99");  // out of range: as typed
    SaveProjectFile(path, state.Values());
    const std::string bytes = ReadBytes(path);
    // The line end is part of the searched text, since "CTSpinEdit=1" alone would also match 12 or
    // 100.
    EXPECT_NE(bytes.find("CTSpinEdit=1\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("Angle1SpinEdit=99\r\n"), std::string::npos);
}

TEST_F(ProjectFileTest, OtherSectionsKeepTheirPlaceBeforeTheProject) {
    WriteBytes(path, "[Extra]\r\nnote=1\r\n[Project]\r\nCTSpinEdit=1\r\n");
    SaveProjectFile(path, ProjectState("/opt/tandem/").Values());
    // The old [Project] is gone from its place and the whole default text follows [Extra] after a
    // blank line.
    EXPECT_EQ(ReadBytes(path), "[Extra]\r\nnote=1\r\n\r\n" + kDefaultProject);
}

TEST_F(ProjectFileTest, ADesignationTheCodePageCannotHoldIsRefusedAndLineBreaksAreBlanked) {
    WriteBytes(path, "old");
    ProjectState state("/own/");
    state.SetPEPName("ПЭП α");
    // The alpha is not in Cp1251. The save must find this out before it touches the file, since a
    // project with a replaced character or a half-written one would lose the old data.
    EXPECT_THROW(SaveProjectFile(path, state.Values()), FileError);
    EXPECT_EQ(ReadBytes(path), "old");

    // An overlong form of LF would have passed the line-break check before
    // the encoding and ended up in the file as a real line break.
    state.SetPEPName(
        "x\xC0\x8A"
        "CTSpinEdit=7777");
    // A plain try is used because the message is looked at as well; ADD_FAILURE reports a save
    // that went through.
    try {
        SaveProjectFile(path, state.Values());
        ADD_FAILURE() << "saved";
    } catch (const FileError& error) {
        // The message shows the malformed bytes as one replacement character, so the message
        // itself stays valid UTF-8 and has no line break.
        EXPECT_NE(std::string(error.what()).find("x\uFFFDCTSpinEdit=7777"), std::string::npos);
    }
    EXPECT_EQ(ReadBytes(path), "old");

    state.SetPEPName("line one\r\nline two\n[Project]");
    SaveProjectFile(path, state.Values());
    ProjectState loaded("/own/");
    loaded.ApplyProject(ReadProjectFile(path), "/own/");
    // CR and LF turn into a blank each: two after "line one", one after "line two". The
    // "[Project]" in the name starts no section, so CT below keeps its default.
    EXPECT_EQ(loaded.PEPName(), "line one  line two [Project]");
    EXPECT_EQ(loaded.FieldValue(NumericField::CT), 3260);
}

TEST_F(ProjectFileTest, APlanIsKeptAfterTheDesignAndReadBack) {
    // From is left unset, and the saved text has no From line: a limit without a value is not
    // written. The other members get values unlike their defaults, so that the comparison after
    // reading notices a lost key.
    PlanInputs plan;
    plan.Kind = PlanKind::Fixed;
    plan.To = 57.5;
    plan.Zones = 4;
    plan.Overlap = 0.25;
    plan.Spacings = {70, 45.125, 20};
    plan.Bounces = 2;
    plan.LevelDb = -3.5;
    plan.CapHalfWidth = 10;
    plan.Flush = true;
    plan.Barrier = 1.5;
    plan.TiltDeg = -7.539;
    ProjectState saved("/opt/tandem/");
    saved.SetPlan(plan);
    saved.SetTestPiece({6300.5});
    SaveProjectFile(path, saved.Values());
    EXPECT_EQ(ReadBytes(path), kDefaultProject +
                                   "\r\n[Scan_Plan]\r\nKind=fixed\r\nTo=57.5\r\nZones=4\r\n"
                                   "Overlap=0.25\r\nSpacings=70,45.125,20\r\nBounces=2\r\n"
                                   "LevelDb=-3.5\r\nCapHalfWidth=10\r\nFlush=1\r\nBarrier=1.5\r\n"
                                   "TiltDeg=-7.539\r\nLongitudinalSpeed=6300.5\r\n");
    // The exact comparison holds because these decimals are written with enough digits to give the
    // same doubles again.
    EXPECT_EQ(ReadProjectFile(path).plan, plan);
    EXPECT_EQ(ReadProjectFile(path).piece, TestPiece{6300.5});

    // The longitudinal speed is written only when it is not the default.
    saved.SetTestPiece({});
    SaveProjectFile(path, saved.Values());
    EXPECT_TRUE(ReadBytes(path).ends_with("TiltDeg=-7.539\r\n"));

    // A c_L of its own keeps the plan's section, as it always has, with the
    // plan at its defaults.
    saved.SetPlan({});
    // With the plan at its defaults, To and Spacings have no value and their lines are missing,
    // while the other plan keys are written out in full.
    saved.SetTestPiece({6300});
    SaveProjectFile(path, saved.Values());
    EXPECT_EQ(ReadBytes(path), kDefaultProject +
                                   "\r\n[Scan_Plan]\r\nKind=equal\r\nZones=3\r\nOverlap=1\r\n"
                                   "Bounces=1\r\nLevelDb=-6\r\nCapHalfWidth=0\r\nFlush=0\r\n"
                                   "Barrier=0\r\nTiltDeg=0\r\nLongitudinalSpeed=6300\r\n");
    saved.SetTestPiece({});

    // Put back to its defaults, the plan takes its section with it.
    saved.SetPlan({});
    SaveProjectFile(path, saved.Values());
    // The section left by the save before must be removed, not just skipped, for the file to equal
    // the default text again.
    EXPECT_EQ(ReadBytes(path), kDefaultProject);
}

// One row: `section` holds the lines under [Scan_Plan], `expected` the whole plan after loading.
struct PlanKeyCase {
    const char* what;
    const char* section;
    PlanInputs expected;
    // Rows that leave this out expect the default speed, so they also check that plan keys do not
    // disturb it.
    double longitudinalSpeed = TestPiece{}.LongitudinalSpeed;
};

void PrintTo(const PlanKeyCase& c, std::ostream* os) {
    RowPrinter(os, c.what).Input("section", c.section);
}

// Starts from a default plan and applies one change, so a row names only the members its keys
// should alter and the rest are compared with their defaults.
PlanInputs With(auto change) {
    PlanInputs plan;
    change(plan);
    return plan;
}

class PlanKeys : public ProjectFileTest, public testing::WithParamInterface<PlanKeyCase> {};

TEST_P(PlanKeys, AMissingOrUnreadableKeyKeepsItsDefault) {
    // The heading makes the text start with "[", so Load takes it as a whole file and adds no
    // [Project].
    const ProjectState state = Load(std::string("[Scan_Plan]\r\n") + GetParam().section);
    EXPECT_EQ(state.Plan(), GetParam().expected);
    EXPECT_EQ(state.Piece().LongitudinalSpeed, GetParam().longitudinalSpeed);
}

// A bad key costs only itself: after "Kind=Auto", whose value is matched with its case, Zones=4
// still counts. Values that are not finite are dropped, as is 1e999, which is too large for a
// double. Flush takes only 0 or 1, unlike Naplavka, where 2 counts as set. The speeds 999 and
// 20001 are out of range and give the default; they are not moved to the nearest limit as the
// numeric fields are.
INSTANTIATE_TEST_SUITE_P(
    ProjectFile, PlanKeys,
    testing::Values(PlanKeyCase{"no keys", "", {}},
                    PlanKeyCase{"auto", "Kind=auto\r\nOverlap=2\r\n", With([](PlanInputs& p) {
                                    p.Kind = PlanKind::Automatic, p.Overlap = 2;
                                })},
                    PlanKeyCase{"unknown kind", "Kind=Auto\r\nZones=4\r\n",
                                With([](PlanInputs& p) { p.Zones = 4; })},
                    PlanKeyCase{"comma decimal", "Overlap=1,5\r\nLevelDb=-6.5\r\n",
                                With([](PlanInputs& p) { p.LevelDb = -6.5; })},
                    PlanKeyCase{"not finite", "From=nan\r\nTo=inf\r\nTiltDeg=1e999\r\n", {}},
                    PlanKeyCase{"blanks in the list", "Spacings= 70 , 45 \r\n",
                                With([](PlanInputs& p) {
                                    // Blanks around an item are ignored, but an empty item, as in
                                    // "70,,45", discards the whole list, so no shortened list is
                                    // taken for the real one.
                                    p.Spacings = {70, 45};
                                })},
                    PlanKeyCase{"a bad item spoils the list", "Spacings=70,,45\r\n", {}},
                    PlanKeyCase{"flush neither 0 nor 1", "Flush=2\r\nBounces=x\r\n", {}},
                    PlanKeyCase{"from", "From=12.25\r\nFlush=1\r\n",
                                With([](PlanInputs& p) { p.From = 12.25, p.Flush = true; })},
                    PlanKeyCase{"longitudinal speed", "LongitudinalSpeed=6300\r\n", {}, 6300},
                    PlanKeyCase{"longitudinal speed too low", "LongitudinalSpeed=999\r\n", {}},
                    PlanKeyCase{"longitudinal speed too high", "LongitudinalSpeed=20001\r\n", {}}),
    RowNameFromWhat{});

}  // namespace
}  // namespace tandem
