/*
 * Checks what laying a read project over a target does to it, by giving ApplyProjectRead a target
 * that logs the calls made on it. Project text goes through ReadProjectBytes, then to
 * ApplyProjectRead with "/own/" as the program's folder, and the tests look the outcome up in the
 * log. The table rows pick out a single item, found in the file or lacking there. Two further
 * tests cover what one item cannot show: the order of the calls, and the moment at which a present
 * value is read. That moment matters because the target's own state fills the gaps in the file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ProjectFile.h"
#include "ProjectTarget.h"
#include "TestRowName.h"

namespace tandem {
namespace {

// A target that writes down every value it is given, as "what=value", in
// the order given; its present values are none of the defaults.
class RecordingTarget final : public ProjectTarget {
  public:
    // All numeric fields start at 40, so a logged "=40" shows that the value came back out of this
    // target and not out of the file or a default.
    RecordingTarget() { m_fields.fill(40); }

    // Setters append and nothing clears it, so a test that wants a clean log makes a new target.
    std::vector<std::string> log;
    // What setting a field sets besides, as the window's frequency guard may.
    std::function<void(NumericField, RecordingTarget&)> knockOn;

    void SetFilesPath(const std::string& folder) override { log.push_back("folder=" + folder); }
    Placement Window() const override { return m_window; }
    // Logged as top, left, width, height, the order of the initialiser below:
    // "window=5,70,300,400" is top 5 and left 70.
    void SetWindow(const Placement& window) override {
        m_window = window;
        log.push_back("window=" + std::to_string(window.top) + "," + std::to_string(window.left) +
                      "," + std::to_string(window.width) + "," + std::to_string(window.height));
    }
    ProjectFont Font() const override { return m_font; }
    void SetFont(const ProjectFont& font) override {
        m_font = font;
        log.push_back("font=" + font.name + "," + std::to_string(font.size) + "," +
                      std::to_string(font.color));
    }
    void SetPEPName(const std::string& name) override { log.push_back("name=" + name); }
    void SetNaplavka(bool on) override { log.push_back(on ? "naplavka=1" : "naplavka=0"); }
    int32_t FieldValue(NumericField field) const override {
        return m_fields[static_cast<std::size_t>(field)];
    }
    // The value is stored and logged before the hook runs, so the hook sees the new value and its
    // own changes are not overwritten by this call. A target without a hook needs the check, since
    // calling an empty std::function throws.
    void SetFieldValue(NumericField field, int32_t value) override {
        Put(field, value);
        log.push_back(std::string(FieldInfo(field).control) + "=" + std::to_string(value));
        if (knockOn) knockOn(field, *this);
    }
    void SetPlan(const PlanInputs& plan) override {
        log.push_back("plan=" + std::string(PlanKindId(plan.Kind)) + "," +
                      std::to_string(plan.Zones));
    }
    // The cast keeps the logged text a plain whole number such as "piece=5920", with no decimals
    // for the rows to match.
    void SetTestPiece(const TestPiece& piece) override {
        log.push_back("piece=" + std::to_string(static_cast<int>(piece.LongitudinalSpeed)));
    }
    // A field changed without a word, as a nested redraw changes one.
    void Put(NumericField field, int32_t value) {
        // The enumerator is the index and the array does not check it, so the field must lie below
        // kNumericFieldCount.
        m_fields[static_cast<std::size_t>(field)] = value;
    }

  private:
    // With no place in the file, top and left come out as 5,5 and not as this 1,2, while the size
    // 300 by 400 is kept; the four distinct numbers tell the two cases apart.
    Placement m_window{1, 2, 300, 400};
    ProjectFont m_font{"Present", 9, 255};
    std::array<int32_t, kNumericFieldCount> m_fields{};
};

// What a file's text leaves `what` set to: "what=value", or nothing when it
// is not set at all.
std::string SetBy(const std::string& text, const std::string& what) {
    // A new target for each call, so no row sees what another one set.
    RecordingTarget target;
    ApplyProjectRead(ReadProjectBytes(text), "/own/", target);
    // The "=" is part of the match, so an item cannot match a longer name that merely begins with
    // it. The first matching entry is taken; a repeated set would go unseen here, and the order
    // test below covers that.
    const auto found = std::find_if(target.log.begin(), target.log.end(),
                                    [&](const auto& line) { return line.starts_with(what + "="); });
    // Every logged line holds an "=", so an empty result can only mean that the item was not set.
    return found == target.log.end() ? std::string() : *found;
}

struct ReadOverPresent {
    const char* what;
    const char* text;  // the project file
    const char* item;  // what is looked at
    // Includes the item's name, as the log has it: "plan=fixed,5", not "fixed,5".
    const char* set;   // what it is set to; empty when it is left alone
};

// GoogleTest finds this by argument lookup, so it must stay in the row's namespace. The text is
// printed as a std::string, which shows its line breaks as \r\n and keeps a failure on one line.
void PrintTo(const ReadOverPresent& row, std::ostream* os) {
    *os << "text " << testing::PrintToString(std::string(row.text)) << ", item " << row.item;
}

class ProjectReadOverPresent : public testing::TestWithParam<ReadOverPresent> {};

TEST_P(ProjectReadOverPresent, SetsWhatTheFileGivesAndKeepsTheRest) {
    const ReadOverPresent& row = GetParam();
    EXPECT_EQ(SetBy(row.text, row.item), row.set);
}

// Items the file lacks fall into three groups. Numeric fields, the window's size and the font are
// set again to what the target holds; the folder, the window's corner, the plan and the test piece
// get a default; the name and the cladding flag are not set at all. A value is taken whole or not
// at all: "77 m/s" gives the present 40, not 77. The font is filled in part by part, so a file
// with a name and colour 0 but no size gives "Liberation Serif,9,0".
INSTANTIATE_TEST_SUITE_P(
    Rows, ProjectReadOverPresent,
    testing::Values(
        ReadOverPresent{"a field the file gives", "[Project]\r\nCTSpinEdit=3000\r\n", "CTSpinEdit",
                        "CTSpinEdit=3000"},
        ReadOverPresent{"a field the file lacks is set to its present value",
                        "[Project]\r\nCTSpinEdit=3000\r\n", "Angle1SpinEdit", "Angle1SpinEdit=40"},
        ReadOverPresent{"a field that does not read is set to its present value",
                        "[Project]\r\nCTSpinEdit=77 m/s\r\n", "CTSpinEdit", "CTSpinEdit=40"},
        ReadOverPresent{"no folder is the program's own", "", "folder", "folder=/own/"},
        ReadOverPresent{"the folder the file names", "[Options]\r\nFilesPath=/projects/\r\n",
                        "folder", "folder=/projects/"},
        ReadOverPresent{"no place puts the window in the corner at its present size", "", "window",
                        "window=5,5,300,400"},
        ReadOverPresent{"a place of the window's own", "[Main_Form_Position]\r\nLeft=70\r\n",
                        "window", "window=5,70,300,400"},
        ReadOverPresent{"no font keeps the present one", "", "font", "font=Present,9,255"},
        ReadOverPresent{"a font's name and colour over the present size",
                        "[Font]\r\nName=Liberation Serif\r\nFontColor=0\r\n", "font",
                        "font=Liberation Serif,9,0"},
        ReadOverPresent{"no designation leaves it alone", "", "name", ""},
        ReadOverPresent{"the designation the file gives", "[Project]\r\nPEPName=T-1\r\n", "name",
                        "name=T-1"},
        ReadOverPresent{"no cladding flag leaves it alone", "", "naplavka", ""},
        ReadOverPresent{"the cladding flag the file gives", "[Project]\r\nNaplavka=1\r\n",
                        "naplavka", "naplavka=1"},
        ReadOverPresent{"no plan is the default plan", "", "plan", "plan=equal,3"},
        ReadOverPresent{"the plan the file gives", "[Scan_Plan]\r\nKind=fixed\r\nZones=5\r\n",
                        "plan", "plan=fixed,5"},
        ReadOverPresent{"no c_L is the default", "", "piece", "piece=5920"},
        ReadOverPresent{"the c_L the file gives", "[Scan_Plan]\r\nLongitudinalSpeed=6300\r\n",
                        "piece", "piece=6300"}),
    RowNameFromWhat{});

// Each value once, in the file's order (transducer 2 before 1), whatever
// order the keys stand in; the plan and the test piece last.
TEST(ProjectRead, IsLaidOverInTheFilesOrder) {
    RecordingTarget target;
    // Angle1 stands before Angle2 here and both before the name, the reverse of what is expected
    // below, so following the text's order would fail.
    ApplyProjectRead(ReadProjectBytes("[Project]\r\nAngle1SpinEdit=20\r\nAngle2SpinEdit=30\r\n"
                                      "PEPName=T\r\nNaplavka=0\r\n"),
                     "/own/", target);
    std::vector<std::string> order;
    // Cuts each line at its first "=", leaving the name: "Angle2SpinEdit=30" becomes
    // "Angle2SpinEdit".
    for (const std::string& line : target.log) order.push_back(line.substr(0, line.find('=')));
    // Comparing the whole list catches a missing, repeated or extra call as well as a wrong order.
    // Fields that the text does not give are listed too, since they are set to their present
    // values.
    const std::vector<std::string> expected = {"folder",
                                               "window",
                                               "font",
                                               "name",
                                               "naplavka",
                                               "CTSpinEdit",
                                               "DHeightSpinEdit",
                                               "QSpinEdit",
                                               "UnitSpeedSpinEdit",
                                               "FSpinEdit",
                                               "LSpinEdit",
                                               "Angle2SpinEdit",
                                               "PEPSize2SpinEdit",
                                               "PEPHeit2SpinEdit",
                                               "Angle1SpinEdit",
                                               "PEPSize1SpinEdit",
                                               "PEPHeit1SpinEdit",
                                               "WidthSpinEdit",
                                               "HeightSpinEdit",
                                               "ShiftSpinEdit",
                                               "NetSpinEdit",
                                               "ScaleSpinEdit",
                                               "plan",
                                               "piece"};
    EXPECT_EQ(order, expected);
}

// A field the file lacks is set to the value it holds at its turn: a change
// that setting an earlier field made (the window's frequency guard) stays.
TEST(ProjectRead, ReadsEachPresentValueAtItsTurn) {
    RecordingTarget target;
    // Put is used because SetFieldValue would log "FSpinEdit=4000" itself, and the search below
    // would then succeed whatever ApplyProjectRead did at that field's turn.
    target.knockOn = [](NumericField field, RecordingTarget& self) {
        if (field == NumericField::UnitSpeed) self.Put(NumericField::F, 4000);
    };
    // UnitSpeed is set just before F. Setting 2500 makes the hook put 4000 into F, and F, absent
    // from the file, must then be read as 4000. Had the present values been collected at the
    // start, F would be set back to 40.
    ApplyProjectRead(ReadProjectBytes("[Project]\r\nUnitSpeedSpinEdit=2500\r\n"), "/own/", target);
    // The log entry proves that F was set at its turn, and the field's value that nothing later
    // changed it.
    EXPECT_NE(std::find(target.log.begin(), target.log.end(), "FSpinEdit=4000"), target.log.end());
    EXPECT_EQ(target.FieldValue(NumericField::F), 4000);
}

}  // namespace
}  // namespace tandem
