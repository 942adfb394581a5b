/*
 * Turns command-line options into the state, font, plan and sizes that the commands work with.
 * StateFromOptions builds the state in layers: a fresh ProjectState, then a project from a file or
 * standard input, then the --set texts, with later layers overriding earlier ones. The other
 * functions take that state and let an option replace the project's value where one was given.
 * Wrong options are reported as UsageError.
 */
#include "CliDesign.h"

#include <unistd.h>

#include <filesystem>

#include "Cp1251.h"
#include "FileNames.h"
#include "SheetMeasures.h"
#include "StandardStreams.h"
#include "reflector/Reflector.h"
#include "text/FormatByPattern.h"

namespace tandem {

// Sets are applied in the order options.sets holds them, so when a field comes twice the last text
// stays.
void ApplySets(const CliOptions& options, DesignTexts& design) {
    for (const auto& [name, text] : options.sets) {
        // Texts go to JSON, to the sheet and to project files as they are.
        if (!IsValidUtf8(text)) {
            // The name itself may hold invalid bytes, so it goes through ValidUtf8 before it
            // enters the message.
            throw UsageError("--set " + ValidUtf8(name) + ": the text is not valid UTF-8");
        }
        if (const auto field = NumericFieldByName(name)) {
            design.Type(*field, text);
        } else if (name == "Naplavka") {
            if (text != "0" && text != "1") {
                throw UsageError("--set Naplavka='" + text + "': expected 0 or 1");
            }
            design.SetNaplavka(text == "1");
        } else if (name == "PEPName") {
            design.SetPEPName(text);
        } else {
            throw UsageError("--set: unknown field '" + name + "'");
        }
    }
}

ProjectState StateFromOptions(const CliOptions& options) {
    ProjectState state(OwnFolder());
    if (options.project == "-") {
        state.ApplyProject(ReadProjectBytes(ReadAllInput(STDIN_FILENO, "--project -")),
                           OwnFolder());
    } else if (!options.project.empty()) {
        if (!FileExists(options.project)) {
            std::error_code error;
            // The error_code overload keeps a failed lookup from throwing; such a path is then
            // reported as no such file.
            const bool there = std::filesystem::exists(options.project, error);
            throw UsageError("--project " + options.project +
                             (there ? ": not a regular file" : ": no such file"));
        }
        state.ApplyProject(ReadProjectFile(options.project), OwnFolder());
    }
    ApplySets(options, state.Design());
    return state;
}

double LongitudinalSpeedOf(const CliOptions& options, const ProjectState& state,
                           const DesignParameters& design) {
    // The project's own speed is returned without the check below, which applies to a typed --cl
    // alone.
    if (!options.longitudinalSpeed) return state.Piece().LongitudinalSpeed;
    const double speed = *options.longitudinalSpeed;
    if (LongitudinalSpeedFaultOf(speed, design.CT)) {
        throw UsageError("--cl " + FormatByPattern("0.###", speed, ".") +
                         ": must be above the plate's shear speed CT, " +
                         std::to_string(design.CT) + " m/s");
    }
    return speed;
}

SheetFont FontFromOptions(const CliOptions& options, const ProjectState& state) {
    SheetFont font;
    font.family = options.fontName.value_or(state.FontName());
    font.size = options.fontSize.value_or(state.FontSize());
    // Without a height option the height follows the size just chosen, so an option for the size
    // alone changes both.
    font.height = options.fontHeight.value_or(HeightForPointSize(font.size));
    font.color = state.FontColor();
    return font;
}

PlanInputs PlanFromOptions(const CliOptions& options, const ProjectState& state) {
    const PlanOptions& given = options.plan;
    PlanInputs inputs = state.Plan();
    // Each of these three options also sets the plan's kind. If several are given the last test
    // wins: zones together with spacings end as Fixed, though Zones is stored too.
    if (given.zones) {
        inputs.Kind = PlanKind::Equal;
        inputs.Zones = *given.zones;
    }
    if (given.overlap) {
        inputs.Kind = PlanKind::Automatic;
        inputs.Overlap = *given.overlap;
    }
    if (given.spacings) {
        inputs.Kind = PlanKind::Fixed;
        inputs.Spacings = *given.spacings;
    }
    if (given.from) inputs.From = given.from;
    if (given.to) inputs.To = given.to;
    inputs.Bounces = given.bounces.value_or(inputs.Bounces);
    inputs.LevelDb = given.levelDb.value_or(inputs.LevelDb);
    inputs.CapHalfWidth = given.capHalfWidth.value_or(inputs.CapHalfWidth);
    inputs.Barrier = given.barrier.value_or(inputs.Barrier);
    inputs.TiltDeg = given.tiltDeg.value_or(inputs.TiltDeg);
    if (given.flush) inputs.Flush = true;
    // Only what the command line says is judged as an option: depths a
    // project file holds upside down make a plan that is refused with its
    // reason, as the window refuses it.
    const double from = inputs.From.value_or(0);
    // The defaults, 0 and the plate's height, serve this check alone; an end nobody gave stays
    // empty in inputs.
    const double to = inputs.To.value_or(state.FieldValue(NumericField::DHeight));
    // Equal depths pass. With From 30 in the project, --to 20 is refused, since one end was typed;
    // the same 30 and 20 both coming from the project are not refused here.
    if ((given.from || given.to) && from > to) {
        const auto mm = [](double value) { return FormatByPattern("#0.### mm", value, "."); };
        throw UsageError("nothing to plan from " + mm(from) + " down to " + mm(to) +
                         ": --from must not lie below --to");
    }
    return inputs;
}

int AreaHeight(const CliOptions& options, ProjectState& state, const SheetFont& font) {
    if (!options.full) return options.height;
    const DesignParameters design = state.Design().ReadDesign();
    return static_cast<int>(FullSheetHeight(design.Scale, design.DHeight, options.width,
                                            options.height, {font.size, font.height}));
}

}  // namespace tandem
