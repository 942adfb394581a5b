#pragma once
// The design report: the document with which a design is filed. One A4
// portrait PDF of two pages at most, its texts selectable: the title, the
// designation, the date and the program's version; the nineteen inputs with
// their captions and units; each transducer's legend rows; the tandem results
// with their warnings in red; the reflector; the zone plan's inputs, table
// and coverage chart; and the sheet as a vector drawing, true to scale when
// it fits the page, else at the largest standard scale that fits, with
// the scale printed. The same inputs give the same bytes: the file's own
// creation date is the report's, not the clock's.
//
// The content is composed first (ComposeDesignReport), then laid out on the
// pages; when it would take a third page its type is made smaller, step by
// step, and as a last resort the zone table's last rows are left out with a
// note saying how many.

#include <QIODevice>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "design/DesignParameters.h"
#include "DrawSheet.h"
#include "text/Language.h"
#include "plan/PlanTexts.h"
#include "font/SheetFont.h"
#include "tandem/TandemReport.h"
#include "plan/ZonePlan.h"

namespace tandem {

// When a report was made, and the clock its date is shown by.
struct ReportTime {
    int64_t seconds = 0;           // since 1970-01-01 00:00 UTC
    int32_t utcOffsetSeconds = 0;  // of the clock the date is read on
    friend bool operator==(const ReportTime&, const ReportTime&) = default;
};

// The name of the variable that fixes a document's date, as reproducible
// builds define it.
inline constexpr const char* kSourceDateEpoch = "SOURCE_DATE_EPOCH";

// A SOURCE_DATE_EPOCH value, whole seconds since 1970 in decimal digits and
// nothing else, up to the end of the year 9999; the date is read in UTC.
std::optional<ReportTime> ReportTimeOfEpoch(std::string_view text);

// When a report made now is dated: SOURCE_DATE_EPOCH's time when the
// variable holds one, else the present moment on the local clock.
ReportTime ReportTimeNow();

// The date as the report prints it: "дд.мм.гггг" in Russian, "yyyy-mm-dd"
// in English.
std::string ReportDateText(const ReportTime& time, Language language);

// Everything a report is made of, as plain values.
struct ReportInputs {
    DesignParameters design;            // its PEPName is the designation
    PlanInputs plan;                    // the project's zone plan, and c_L
    std::optional<double> targetDepth;  // of the tandem results; half the plate when nothing
    SheetFont font;                     // of the sheet's and the chart's texts
    SheetLayers layers;                 // what the sheet shows over the scheme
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
    std::vector<ReportLine> header;     // designation, date, program: one column
    std::vector<ReportLine> inputs;     // box by box
    std::vector<ReportLine> legends;    // transducer 2, then transducer 1
    std::vector<ReportLine> tandem;     // the results with their warnings
    std::vector<ReportLine> reflector;  // the face the pair sees, as the window shows it
    std::vector<ReportLine> plan;       // its inputs and what it leaves uncovered: one column
    ZonePlan zonePlan;
    ZoneTable zones;  // no rows for a refused plan
};

DesignReportContent ComposeDesignReport(const ReportInputs& inputs);

// The reductions a drawing may be made at, after the standard scales of
// engineering drawings: 1:1, 1:2, 1:2.5, 1:4, 1:5, 1:10 and so on.
inline constexpr std::array<double, 14> kReductions = {1,  2,  2.5, 4,  5,  10,  15,
                                                       20, 25, 40,  50, 75, 100, 200};

// The smallest reduction at which a drawing `widthMm` x `heightMm` true to
// scale fits `roomWidthMm` x `roomHeightMm`; nothing when none does.
std::optional<double> DrawingReduction(double widthMm, double heightMm, double roomWidthMm,
                                       double roomHeightMm);

// "1:1", "1:2,5" (in the decimal separator).
std::string ScaleText(double reduction, std::string_view decimalSeparator);

// Writes the report. False when the device took less than all of it.
bool WriteDesignReport(QIODevice& device, const ReportInputs& inputs);
// The same into a file, whole or not at all; throws FileError("Cannot create
// file <name>").
void WriteDesignReport(const std::string& fileName, const ReportInputs& inputs);

}  // namespace tandem
