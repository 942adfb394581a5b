#pragma once
// A file replaced whole or not at all. The new contents are written to a
// temporary file beside the old one, flushed to the disk and put in its place
// in one step, so a failed or interrupted write leaves the old file exactly
// as it was. Temporary files that a killed write left behind are removed by
// the next write of the same file.

#include <functional>
#include <string>
#include <string_view>

#include "RegularFile.h"

namespace tandem {

// Calls `write` with the new file's descriptor and the file it replaces,
// open for reading (null when there is none yet); `write` returns whether
// all went out. The new file keeps the old one's permissions. A link at
// `path` is followed to its file only when every link on the way and that
// file are the effective user's own. A file or folder that may not be
// written, a link refused, or any failure throws FileError("Unable to write
// to <path>"), and nothing has changed.
void ReplaceWholeFile(const std::string& path,
                      const std::function<bool(int fd, RegularFile* old)>& write);

// `bytes` as the whole new file, by the same rules.
void WriteWholeFile(const std::string& path, std::string_view bytes);

}  // namespace tandem
