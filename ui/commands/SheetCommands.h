#pragma once
// What the sheet can be turned into: a printed page (with the print and
// printer setup dialogs, and the printer made when first needed), a picture
// on the clipboard or in a BMP file, each from the pixels the drawing area
// shows, and a PDF or SVG drawing drawn anew at the area's width, true to
// scale, tall enough for every legend row; and the design report, the PDF
// with which a design is filed.

#include <memory>
#include <optional>

#include "design/TestPiece.h"
#include "plan/ZonePlan.h"

class QPrinter;
class QWidget;

namespace tandem {

class DesignSource;
class Dialogs;
class PaintBox;

class SheetCommands final {
  public:
    SheetCommands(QWidget& window, Dialogs& dialogs, PaintBox& sheet, DesignSource& source);
    ~SheetCommands();

    void Print();
    void SetUpPrinter();
    void CopyToClipboard();
    void SavePicture();
    void ExportDrawing();
    // The report of the design with its zone plan and the results' target
    // depth, into a PDF file the user names.
    void SaveReport(const PlanInputs& plan, const TestPiece& piece,
                    std::optional<double> targetDepth);

  private:
    QPrinter& Printer();

    QWidget& m_window;
    Dialogs& m_dialogs;
    PaintBox& m_sheet;
    DesignSource& m_source;
    std::unique_ptr<QPrinter> m_printer;  // made when first needed; kept for the run
};

}  // namespace tandem
