#include "CliDesign.h"

#include <unistd.h>

#include <filesystem>

#include "Cp1251.h"
#include "FileNames.h"
#include "FormatByPattern.h"
#include "Reflector.h"
#include "SheetMeasures.h"
#include "StandardStreams.h"

namespace tandem {

void ApplySets(const CliOptions& options, DesignTexts& design) {
    for (const auto& [name, text] : options.sets) {
        // Texts go to JSON, to the sheet and to project files as they are.
        if (!IsValidUtf8(text)) {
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
    if (!options.longitudinalSpeed) return state.Plan().LongitudinalSpeed;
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
    font.height = options.fontHeight.value_or(HeightForPointSize(font.size));
    font.color = state.FontColor();
    return font;
}

int AreaHeight(const CliOptions& options, ProjectState& state, const SheetFont& font) {
    if (!options.full) return options.height;
    const DesignParameters design = state.Design().ReadDesign();
    return static_cast<int>(FullSheetHeight(design.Scale, design.DHeight, options.width,
                                            options.height, {font.size, font.height}));
}

}  // namespace tandem
