#pragma once
// Standard input and output as tandem-cli uses them. A project on standard
// input is read whole, and a standard input that is closed, a folder or
// unreadable is refused rather than read as an empty project. Whatever a
// command wrote to standard output must have gone out: a full disk or a
// closed pipe is a failure, never a success.

#include <cstdio>
#include <string>

namespace tandem {

// Every byte up to the end of `fd`. Throws UsageError, naming `what`, when
// the descriptor is closed, is a folder, cannot be read, or holds more than
// 64 MiB; only a real end after zero bytes gives an empty text.
std::string ReadAllInput(int fd, const std::string& what);

// Flushes `file` and closes it when its descriptor is open; false when
// anything written to it did not go out.
bool FlushAndClose(std::FILE* file);

}  // namespace tandem
