#include "CliDesign.h"
#include "Commands.h"
#include "FileError.h"
#include "ProjectFile.h"

namespace tandem {

int RunSave(const CliOptions& options) {
    if (options.output.empty()) throw UsageError("save needs -o FILE");
    const ProjectState state = StateFromOptions(options);
    try {
        SaveProjectFile(options.output, state);
    } catch (const FileError& error) {
        throw UsageError(error.what());
    }
    return 0;
}

}  // namespace tandem
