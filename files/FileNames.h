#pragma once
// The file-name operations of the Open and Save as commands. On this system
// the folder separator is "/".

#include <string>

namespace tandem {

// The name up to and including its last "/".
std::string FolderOf(const std::string& fileName);
// Cuts the name at its last "." when that comes after the last "/", then
// appends `extension` (which includes its ".").
std::string ReplaceExtension(const std::string& fileName, const std::string& extension);
// The folder of the running program, with its trailing "/".
std::string OwnFolder();
// Whether the file can be found and is a regular file (or a link to one):
// a folder, a device or a pipe is never taken for a project.
bool FileExists(const std::string& fileName);
// Whether files can be made in `folder`: it exists, it is marked writable,
// and the system lets us write it. A folder marked read-only for everybody
// counts as such even for a user whom the system would let write it.
bool IsWritableFolder(const std::string& folder);

}  // namespace tandem
