#pragma once
// Writing sections into an INI file as erasing each and writing its entries
// anew does with the private-profile functions: every occurrence of a named
// section goes, header and lines; the sections are then appended after all
// others, in the order given, each key once (a repeated key keeps its first
// place and takes the last value). Everything else in the file stays as it
// was, byte for byte. Lines are ended by CR LF, and a blank line stands
// before each appended section that follows other text. Each value is
// written so that it reads back as it stands and cannot start a line: line
// breaks and NULs become blanks, and enclosing quotes get one more pair.
//
// The file is replaced whole or not at all (WholeFileReplace): a failed or
// interrupted save leaves the old file exactly as it was, and a file or
// folder that may not be written fails with FileError("Unable to write to
// <path>") before anything changes.

#include <string>
#include <utility>
#include <vector>

namespace tandem {

struct IniSection {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries;  // Windows-1251 bytes
};

// `dropped`: further sections erased and not written again.
void RewriteSections(const std::string& path, const std::vector<IniSection>& sections,
                     const std::vector<std::string>& dropped = {});

// The sections alone, as a new file holds them, into an open descriptor
// (standard output). Throws FileError("Unable to write to <name>").
void WriteSections(int fd, const std::string& name, const std::vector<IniSection>& sections);

}  // namespace tandem
