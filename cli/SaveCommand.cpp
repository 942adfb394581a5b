#include "CliDesign.h"
#include "Commands.h"
#include "ProjectFile.h"

namespace tandem {

int RunSave(const CliOptions& options) {
    if (options.output.empty()) throw UsageError("save needs -o FILE");
    const ProjectState state = StateFromOptions(options);
    SaveProjectFile(options.output, state);
    return 0;
}

}  // namespace tandem
