/*
 * Turns the sheet into printed pages, pictures, vector drawings and the design report. Printing,
 * the clipboard and the BMP file use a snapshot of the area's pixels and do nothing when it is
 * null. The drawing and the report use the design read from the source together with the sheet's
 * font, layers, separator and language. A cancelled dialog ends a command before anything is
 * written.
 */
#include "commands/SheetCommands.h"

#include <QPrinter>
#include <QWidget>
#include <algorithm>
#include <stdexcept>

#include "SheetMeasures.h"
#include "base/FileError.h"
#include "common/Dialogs.h"
#include "design/PaintBox.h"
#include "picture/PictureOutput.h"
#include "report/DesignReport.h"
#include "vector/PaperWidth.h"
#include "vector/VectorFile.h"

namespace tandem {

SheetCommands::SheetCommands(QWidget& window, Dialogs& dialogs, PaintBox& sheet,
                             DesignSource& source)
    : m_window(window), m_dialogs(dialogs), m_sheet(sheet), m_source(source) {}

// Defined here because the header only declares QPrinter, and unique_ptr needs the complete type
// to delete it.
SheetCommands::~SheetCommands() = default;

QPrinter& SheetCommands::Printer() {
    // Made when first needed: it loads the print system, which a start
    // should not wait for.
    if (!m_printer) m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // Print and SetUpPrinter share this one object, so what the setup dialog puts into it is there
    // for the next print.
    return *m_printer;
}

void SheetCommands::Print() {
    if (!m_dialogs.ChoosePrinter(&m_window, Printer())) return;
    const QImage snapshot = m_sheet.Image();
    // A drawing area without pixels has nothing to give.
    if (snapshot.isNull()) return;
    PrintSnapshot(Printer(), snapshot);
}

void SheetCommands::SetUpPrinter() { m_dialogs.SetUpPrinter(&m_window, Printer()); }

void SheetCommands::CopyToClipboard() {
    const QImage snapshot = m_sheet.Image();
    // The qualified name reaches the free function; unqualified, the call would find this member,
    // which takes no argument.
    if (!snapshot.isNull()) tandem::CopyToClipboard(snapshot);
}

void SheetCommands::SavePicture() {
    // The picture is the one on the screen now, before the dialog covers it.
    const QImage snapshot = m_sheet.Image();
    const auto chosen = m_dialogs.SavePictureName(&m_window);
    if (!chosen || snapshot.isNull()) return;
    WriteBmp(snapshot, chosen->toStdString());
}

void SheetCommands::ExportDrawing() {
    const DesignParameters design = m_source.ReadDesign();
    const SheetFont& font = m_sheet.Font();
    VectorSheet sheet;
    // A collapsed area can have width or height 0; at least 1 keeps the measures below from
    // working on an empty sheet.
    sheet.width = std::max(1, m_sheet.width());
    sheet.height =
        static_cast<int>(FullSheetHeight(design.Scale, design.DHeight, sheet.width,
                                         std::max(1, m_sheet.height()), {font.size, font.height}));
    // Refused before the dialog: no name chosen can mend the sheet.
    const SheetOnPaper paper = PaperSizeOf(sheet.width, sheet.height, design.Scale);
    // The refusal text travels in the exception, so the caller has the reason to show.
    if (!paper.size) throw std::invalid_argument(paper.refusal);
    sheet.widthMm = paper.size->widthMm;
    sheet.font = font;
    sheet.layers = m_sheet.Layers();
    const auto chosen = m_dialogs.ExportDrawingName(&m_window);
    if (!chosen) return;
    const std::string name = chosen->toStdString();
    // The format comes from the name alone; any ending not recognised is refused before a file is
    // written.
    const auto format = VectorFormatOf(name);
    if (!format)
        throw FileError("Cannot create file " + name + ": a drawing is a .pdf or .svg file");
    WriteVectorSheet(name, *format, m_source, sheet, m_sheet.DecimalSeparator(),
                     m_sheet.TextLanguage());
}

void SheetCommands::SaveReport(const PlanInputs& plan, const TestPiece& piece,
                               std::optional<double> targetDepth) {
    // The design is read only after a name is chosen, so cancelling costs nothing and the report's
    // time is that of the writing.
    const auto chosen = m_dialogs.SaveReportName(&m_window);
    if (!chosen) return;
    ReportInputs inputs;
    inputs.design = m_source.ReadDesign();
    inputs.plan = plan;
    inputs.piece = piece;
    inputs.targetDepth = targetDepth;
    inputs.font = m_sheet.Font();
    inputs.layers = m_sheet.Layers();
    inputs.decimalSeparator = m_sheet.DecimalSeparator();
    inputs.language = m_sheet.TextLanguage();
    inputs.time = ReportTimeNow();
    inputs.version = TANDEM_VERSION;
    WriteDesignReport(chosen->toStdString(), inputs);
}

}  // namespace tandem
