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
// The content is composed first (ComposeDesignReport), then laid out here on
// the pages; when it would take a third page its type is made smaller, step
// by step, and as a last resort the zone table's last rows are left out with
// a note saying how many.

#include <QIODevice>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "DrawSheet.h"
#include "font/SheetFont.h"
#include "report/ReportContent.h"

namespace tandem {

// Everything a report is made of: its words' inputs, and how the sheet and
// the chart are drawn.
struct ReportInputs : ReportContentInputs {
    SheetFont font;      // of the sheet's and the chart's texts
    SheetLayers layers;  // what the sheet shows over the scheme
};

// Writes the report. False when Qt could not write it, its date could not be
// set, or the device took less than all of it.
bool WriteDesignReport(QIODevice& device, const ReportInputs& inputs);
// The same into a file, whole or not at all; throws FileError("Cannot create
// file <name>").
void WriteDesignReport(const std::string& fileName, const ReportInputs& inputs);

}  // namespace tandem
