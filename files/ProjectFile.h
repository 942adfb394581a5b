#pragma once
// The project file (".tnd"): one design with the sheet's font, the window's
// place and size and the remembered folder, in the sections "Options",
// "Main_Form_Position", "Font" and "Project", and the zone plan's inputs in
// "Scan_Plan".

#include <string>
#include <string_view>

#include "ProjectRecords.h"
#include "base/ColorValue.h"

namespace tandem {

// The sizes, in points, that the font dialog offers. A size read from a file
// is held to them: a huge one would make every redraw crawl.
inline constexpr int32_t kMinFontSize = 1;
inline constexpr int32_t kMaxFontSize = 512;

// What the file holds, key by key: values that are not of their kind count
// as absent. Reading never fails; a file that cannot be read holds nothing.
ProjectRead ReadProjectFile(const std::string& path);
// The same from bytes already read (a project on standard input).
ProjectRead ReadProjectBytes(std::string_view bytes);

// Writes the four sections anew at the end of the file, and the plan's after
// them unless it is the default one (an old plan section goes then); other
// sections stay.
// Throws FileError when the file cannot be written, or when the designation
// holds a character that the file's code page cannot hold.
void SaveProjectFile(const std::string& path, const ProjectValues& project);
// The same project, alone, into an open descriptor (standard output);
// `name` names it in a failure's message.
void WriteProject(int fd, const std::string& name, const ProjectValues& project);

// The message of a designation the file's code page cannot hold.
std::string DesignationError(const std::string& name);

}  // namespace tandem
