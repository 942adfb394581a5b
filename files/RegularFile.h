#pragma once
// A file opened for reading only when it is a regular file (or a link to
// one): a device, a named pipe or a folder would never end or never start,
// and is treated as a file that cannot be read. The file is read up to the
// size it had when it was opened, so a file that keeps growing still ends.

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

namespace tandem {

// Whether a link standing at the name itself is followed. A writer that has
// checked where a chain of links ends opens that file without following
// one, so a link put there since cannot lead it elsewhere.
enum class LastLink { Followed, Refused };

class RegularFile final {
  public:
    explicit RegularFile(const std::string& path, LastLink lastLink = LastLink::Followed);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool IsOpen() const { return m_fd >= 0; }
    // Whether every byte was read without an error.
    bool Failed() const { return m_failed; }
    // The file's owner and mode as it was opened; meaningful only when open.
    uid_t Owner() const { return m_owner; }
    mode_t Mode() const { return m_mode; }

    // Feeds every byte to `take`, in blocks, until the end or until `take`
    // returns false; false when it stopped early or reading failed.
    template <typename Take>
    bool ForEachByte(Take&& take) {
        std::vector<char> block(1 << 16);
        for (;;) {
            const std::size_t got = ReadBlock(block.data(), block.size());
            if (got == 0) return !m_failed;
            for (std::size_t i = 0; i < got; ++i) {
                if (!take(block[i])) return false;
            }
        }
    }

  private:
    std::size_t ReadBlock(char* data, std::size_t size);

    int m_fd = -1;
    off_t m_left = 0;  // bytes still to read
    uid_t m_owner = 0;
    mode_t m_mode = 0;
    bool m_failed = false;
};

}  // namespace tandem
