#include <unistd.h>

#include "CliDesign.h"
#include "Commands.h"
#include "Cp1251.h"
#include "ProjectFile.h"

namespace tandem {

int RunSave(const CliOptions& options) {
    if (options.output.empty()) throw UsageError("save needs -o FILE");
    const ProjectState state = StateFromOptions(options);
    // A designation the file cannot hold is a mistake in the input.
    if (!EncodeCp1251(state.PEPName())) throw UsageError(DesignationError(state.PEPName()));
    if (options.output == "-") {
        WriteProject(STDOUT_FILENO, "standard output", state.Values());
    } else {
        SaveProjectFile(options.output, state.Values());
    }
    return 0;
}

}  // namespace tandem
