/*
 * Opens a path, keeps the descriptor only if it proves to be a regular file, and hands out its
 * bytes in blocks. The constructor fixes the byte budget that ReadBlock spends, and a zero from
 * ReadBlock ends the caller's loop.
 */
#include "RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace tandem {

RegularFile::RegularFile(const std::string& path, LastLink lastLink) {
    // Without O_NONBLOCK, opening a pipe that has no writer waits for one.
    int flags = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
    switch (lastLink) {
        case LastLink::Followed:
            break;
        case LastLink::Refused:
            flags |= O_NOFOLLOW;
            break;
    }
    const int fd = ::open(path.c_str(), flags);
    if (fd < 0) return;
    struct stat info {};
    // Checked on the descriptor, not the path, so the file tested is the one read.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return;
    }
    m_fd = fd;
    m_left = info.st_size;
    m_owner = info.st_uid;
    m_mode = info.st_mode;
}

RegularFile::~RegularFile() {
    if (m_fd >= 0) ::close(m_fd);
}

std::size_t RegularFile::ReadBlock(char* data, std::size_t size) {
    if (m_fd < 0) {
        m_failed = true;
        return 0;
    }
    while (m_left > 0) {
        // With 70000 bytes left and a 65536-byte block, a full first read leaves 4464 for the
        // next.
        const auto want =
            static_cast<std::size_t>(std::min<off_t>(m_left, static_cast<off_t>(size)));
        const ssize_t n = ::read(m_fd, data, want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) m_failed = true;
        if (n <= 0) return 0;  // an error, or the file was cut short meanwhile
        m_left -= n;
        return static_cast<std::size_t>(n);
    }
    return 0;
}

}  // namespace tandem
