// Any bytes as a settings file: reading never fails, and what a close writes
// into the same file reads back as it was written (the folder but for blanks
// at its ends).

#include <algorithm>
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
    window.ApplySettings(ReadSettingsFile(path), "/own/");

    SaveSettingsFile(path, window.Settings());
    ProjectState next("/elsewhere/");
    next.ApplySettings(ReadSettingsFile(path), "/elsewhere/");
    // A window above or left of the screen is written at 0.
    if (Trimmed(next.FilesPath()) != Trimmed(window.FilesPath()) ||
        next.Top() != std::max(window.Top(), 0) || next.Left() != std::max(window.Left(), 0) ||
        next.Width() != window.Width() || next.Height() != window.Height()) {
        std::abort();
    }
    return 0;
}
