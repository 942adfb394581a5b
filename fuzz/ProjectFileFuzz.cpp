// Any bytes as a project file: loading never fails, and saving what was
// loaded into the same file and loading it again gives back every value
// (texts but for blanks at their ends).

#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzFiles.h"
#include "ProjectFile.h"
#include "ProjectState.h"

namespace {

void Same(bool equal) {
    if (!equal) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tandem;
    const std::string path = ScratchFolder() + "p.tnd";
    WriteFile(path, data, size);
    ProjectState loaded("/own/");
    loaded.ApplyProject(ReadProjectFile(path), "/own/");

    SaveProjectFile(path, loaded.Values());  // every loaded text fits the code page
    ProjectState again("/elsewhere/");
    again.ApplyProject(ReadProjectFile(path), "/elsewhere/");
    Same(Trimmed(again.FilesPath()) == Trimmed(loaded.FilesPath()));
    Same(again.Top() == loaded.Top() && again.Left() == loaded.Left());
    Same(again.Width() == loaded.Width() && again.Height() == loaded.Height());
    Same(Trimmed(again.FontName()) == Trimmed(loaded.FontName()));
    Same(again.FontSize() == loaded.FontSize() && again.FontColor() == loaded.FontColor());
    Same(Trimmed(again.PEPName()) == Trimmed(loaded.PEPName()));
    Same(again.Naplavka() == loaded.Naplavka());
    for (const auto& info : NumericFields()) {
        Same(again.FieldValue(info.field) == loaded.FieldValue(info.field));
    }
    return 0;
}
