#pragma once
// What a filed design says: the design report's content as rows of plain
// text in the reader's language, block by block, with the zone plan it
// charts. How the rows are laid on paper is no concern of this unit.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "design/DesignParameters.h"
#include "design/TestPiece.h"
#include "plan/PlanTexts.h"
#include "plan/ZonePlan.h"
#include "report/ReportTime.h"
#include "tandem/TandemReport.h"
#include "text/Language.h"
#include "text/ReportRows.h"

namespace tandem {

// Everything the report's words are made from, as plain values.
struct ReportContentInputs {
    DesignParameters design;            // its PEPName is the designation
    PlanInputs plan;                    // the project's zone plan
    TestPiece piece;                    // c_L
    std::optional<double> targetDepth;  // of the tandem results; half the plate when nothing
    std::string decimalSeparator = ".";
    Language language = Language::Russian;  // of every text but the designation
    ReportTime time;
    std::string version;  // the program's
};

// One row of a block of text: a heading, a value or a warning (in red). A
// value's `value` is written at the right edge of its column.
struct ReportLine {
    ReportRow::Kind kind = ReportRow::Kind::Value;
    std::string text;
    std::string value;
    friend bool operator==(const ReportLine&, const ReportLine&) = default;
};

// The blocks of lines are laid in two columns, the second starting at the
// heading that evens the columns best.
struct DesignReportContent {
    std::string title;
    // The sections' headings, in the order the report lays them.
    std::string inputsHeading;
    std::string transducersHeading;
    std::string drawingHeading;
    std::string tandemHeading;
    std::string reflectorHeading;
    std::string planHeading;
    std::vector<ReportLine> header;     // designation, date, program: one column
    std::vector<ReportLine> inputs;     // box by box
    std::vector<ReportLine> legends;    // transducer 2, then transducer 1
    std::vector<ReportLine> tandem;     // the results with their warnings
    std::vector<ReportLine> reflector;  // the face the pair sees, as the window shows it
    std::vector<ReportLine> plan;       // its inputs and what it leaves uncovered: one column
    ZonePlan zonePlan;
    ZoneTable zones;  // no rows for a refused plan
};

DesignReportContent ComposeDesignReport(const ReportContentInputs& inputs);

// The note under a zone table cut short to keep the report to its pages.
std::string ZonesLeftOutNote(std::size_t left, Language language);

}  // namespace tandem
