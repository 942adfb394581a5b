/*
 * Writes the design report as a PDF to a file or to standard output. RunReport checks the output
 * name, the separator and the report's time before it loads the project, then gathers what the
 * report needs in one ReportInputs. The GUI side is started only after that, and the font goes in
 * last, just before the report is written.
 */
#include <QFile>
#include <QString>
#include <cstdlib>
#include <optional>
#include <string>

#include "CliDesign.h"
#include "Commands.h"
#include "StartGui.h"
#include "base/FileError.h"
#include "font/FontSubstitutes.h"
#include "report/DesignReport.h"
#include "vector/VectorFile.h"

namespace tandem {

namespace {

// SOURCE_DATE_EPOCH's time when it is set, else now; a value that is set but
// no time is a mistake, not a reason to date the report by the clock.
ReportTime TimeOfReport() {
    const char* epoch = std::getenv(kSourceDateEpoch);
    // An empty variable counts as unset.
    if (epoch == nullptr || *epoch == '\0') return ReportTimeNow();
    const std::optional<ReportTime> time = ReportTimeOfEpoch(epoch);
    if (!time) {
        throw UsageError(std::string(kSourceDateEpoch) + "='" + epoch +
                         "': expected whole seconds since 1970-01-01 UTC, digits only");
    }
    return *time;
}

}  // namespace

int RunReport(const CliOptions& options) {
    if (options.output.empty())
        throw UsageError("report needs -o FILE.pdf, or -o - for standard output");
    const bool toStandardOutput = options.output == "-";
    // Standard output has no name to judge, so the ending is tested for files alone.
    if (!toStandardOutput && VectorFormatOf(options.output) != VectorFormat::Pdf) {
        throw UsageError("-o " + options.output +
                         ": the report is a PDF; the name must end in .pdf");
    }
    // One character, as a locale has: the report's numbers must keep to its
    // columns.
    const std::string& separator = options.decimalSeparator;
    // Counted in Unicode code points, not bytes: the separator · takes two bytes in UTF-8 but
    // counts as one here. An empty text counts as 0 and is refused too.
    if (QString::fromStdString(separator).toUcs4().size() != 1) {
        throw UsageError("--decimal-separator '" + separator + "': the report takes one character");
    }
    const ReportTime time = TimeOfReport();
    ProjectState state = StateFromOptions(options);
    ReportInputs inputs;
    inputs.design = state.Design().ReadDesign();
    inputs.plan = PlanFromOptions(options, state);
    // A typed speed is checked against the shear speed in inputs.design, so the design must be
    // filled in before this.
    inputs.piece.LongitudinalSpeed = LongitudinalSpeedOf(options, state, inputs.design);
    inputs.targetDepth = options.depth;
    inputs.layers = SheetLayers{options.marks};
    inputs.decimalSeparator = options.decimalSeparator;
    inputs.language = options.language;
    inputs.time = time;
    inputs.version = TANDEM_VERSION;

    const auto app = StartGui();
    InstallFontSubstitutes();
    inputs.font = FontFromOptions(options, state);
    if (!toStandardOutput) {
        WriteDesignReport(options.output, inputs);
        return 0;
    }
    QFile standardOutput;
    // The || stops at a failed open, so the report is written only to a stream that is open.
    if (!standardOutput.open(stdout, QIODevice::WriteOnly) ||
        !WriteDesignReport(standardOutput, inputs)) {
        throw FileError("Unable to write to standard output");
    }
    return 0;
}

}  // namespace tandem
