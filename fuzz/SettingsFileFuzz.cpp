// Any bytes as a settings file: reading never fails, and what a close writes
// into the same file reads back as it was written (the folder but for blanks
// at its ends).

#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzFiles.h"
#include "ProjectState.h"
#include "SettingsFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace tandem;
    const std::string path = ScratchFolder() + "tandem.ini";
    WriteFile(path, data, size);
    ProjectState window("/own/");
    LoadSettingsFile(path, window, "/own/");

    SaveSettingsFile(path, window);  // moves a window above or left of the screen to 0
    if (window.Top() < 0 || window.Left() < 0) std::abort();
    ProjectState next("/elsewhere/");
    LoadSettingsFile(path, next, "/elsewhere/");
    if (Trimmed(next.FilesPath()) != Trimmed(window.FilesPath()) || next.Top() != window.Top() ||
        next.Left() != window.Left() || next.Width() != window.Width() ||
        next.Height() != window.Height()) {
        std::abort();
    }
    return 0;
}
