#include "StandardStreams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Arguments.h"

namespace tandem {

namespace {

// Far beyond any project: a stream that never ends is refused, not waited
// for forever.
constexpr std::size_t kMaxInput = std::size_t{64} << 20;

}  // namespace

std::string ReadAllInput(int fd, const std::string& what) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) throw UsageError(what + ": standard input is closed");
    if (S_ISDIR(info.st_mode)) throw UsageError(what + ": standard input is a folder");
    std::string bytes;
    char block[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            throw UsageError(what + ": standard input cannot be read (" + std::strerror(errno) +
                             ")");
        }
        if (got == 0) return bytes;
        bytes.append(block, static_cast<std::size_t>(got));
        if (bytes.size() > kMaxInput) {
            throw UsageError(what + ": standard input holds more than 64 MiB");
        }
    }
}

bool FlushAndClose(std::FILE* file) {
    bool ok = std::fflush(file) == 0 && !std::ferror(file);
    // A descriptor closed from the start had nothing written to it, or the
    // flush has failed already.
    if (::fcntl(::fileno(file), F_GETFD) != -1) ok = std::fclose(file) == 0 && ok;
    return ok;
}

}  // namespace tandem
