#include "IniWriter.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <ctime>
#include <filesystem>

#include "FileError.h"
#include "FileNames.h"
#include "IniReader.h"
#include "RegularFile.h"

namespace tandem {

namespace {

// Collects the new file's bytes and writes them out in blocks, remembering
// how the text written so far ends.
class Output {
  public:
    explicit Output(int fd) : m_fd(fd) {}

    bool Put(std::string_view bytes) {
        for (const char c : bytes) {
            if (c == '\n') {
                m_lastLineBlank = !m_lineHasText;
                m_lineHasText = false;
            } else if (c != '\r') {
                m_lineHasText = true;
            }
        }
        if (!bytes.empty()) {
            m_any = true;
            m_endsWithNewline = bytes.back() == '\n';
        }
        m_buffer.append(bytes);
        return m_buffer.size() < (1 << 16) || Flush();
    }

    bool Flush() {
        std::size_t done = 0;
        while (done < m_buffer.size()) {
            const ssize_t n = ::write(m_fd, m_buffer.data() + done, m_buffer.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            done += static_cast<std::size_t>(n);
        }
        m_buffer.clear();
        return true;
    }

    bool Any() const { return m_any; }
    bool EndsWithNewline() const { return m_endsWithNewline; }
    bool LastLineBlank() const { return m_lastLineBlank; }

  private:
    int m_fd;
    std::string m_buffer;
    bool m_any = false;
    bool m_endsWithNewline = false;
    bool m_lastLineBlank = false;
    bool m_lineHasText = false;
};

// Copies `in` to `out` without the erased sections.
bool CopyKept(RegularFile& in, const std::vector<std::string>& erased, Output& out) {
    std::string head;
    bool decided = false;
    bool keep = true;
    bool erasing = false;
    const auto decide = [&] {
        if (const auto name = SectionHeaderName(head)) {
            erasing = std::find(erased.begin(), erased.end(), *name) != erased.end();
        }
        keep = !erasing;
        decided = true;
        return !keep || out.Put(head);
    };
    const bool copied = in.ForEachByte([&](char c) {
        if (!decided) {
            head += c;
            if ((c == '\n' || head.size() >= kLineHeadLength) && !decide()) return false;
        } else if (keep && !out.Put(std::string_view(&c, 1))) {
            return false;
        }
        if (c == '\n') {
            head.clear();
            decided = false;
        }
        return true;
    });
    if (!copied) return false;
    return decided || head.empty() || decide();
}

// A value as written, so that it reads back as it stands and stays on its
// line: a line break (in a designation or a folder's name) would otherwise
// start a key or a section of its own, and becomes a blank; a value the
// reader would take its enclosing quotes from gets one more pair.
std::string AsWritten(std::string value) {
    for (char& c : value) {
        if (c == '\r' || c == '\n' || c == '\0') c = ' ';
    }
    // Blanks at the ends are not part of a value in any case.
    const auto first = value.find_first_not_of(" \t");
    const auto last = value.find_last_not_of(" \t");
    if (first == std::string::npos) return value;
    const std::string_view trimmed = std::string_view(value).substr(first, last - first + 1);
    if (trimmed.size() >= 2 && (trimmed.front() == '"' || trimmed.front() == '\'') &&
        trimmed.back() == trimmed.front()) {
        return trimmed.front() + std::string(trimmed) + trimmed.front();
    }
    return value;
}

void AppendSection(const IniSection& section, Output& out, bool& ok) {
    // Each key once: a repeated key keeps its first place and its last value.
    std::vector<std::pair<std::string, std::string>> entries;
    for (const auto& [key, value] : section.entries) {
        const auto same = std::find_if(entries.begin(), entries.end(), [&](const auto& e) {
            return FoldCase(e.first) == FoldCase(key);
        });
        if (same != entries.end()) {
            same->second = value;
        } else {
            entries.emplace_back(key, value);
        }
    }
    if (out.Any() && !out.EndsWithNewline()) ok = ok && out.Put("\r\n");
    if (out.Any() && !out.LastLineBlank()) ok = ok && out.Put("\r\n");
    ok = ok && out.Put("[" + section.name + "]\r\n");
    for (const auto& [key, value] : entries)
        ok = ok && out.Put(key + "=" + AsWritten(value) + "\r\n");
}

// The temporary file of a save is "." + the file's name + ".tandem-save-" +
// six characters from mkstemp, beside the file. A save writes it without
// pause, so one left untouched for minutes was left by a save that was
// killed, and the next save of the same file removes it.
constexpr std::string_view kTemporaryMark = ".tandem-save-";
constexpr std::size_t kRandomLength = 6;
constexpr time_t kStaleSeconds = 10 * 60;

std::string TemporaryPrefix(const std::string& fileName) {
    // A temporary name must fit in a folder entry.
    const std::size_t room = NAME_MAX - 1 - kTemporaryMark.size() - kRandomLength;
    return "." + fileName.substr(0, room) + std::string(kTemporaryMark);
}

bool IsOurTemporary(std::string_view name, std::string_view prefix) {
    if (name.size() != prefix.size() + kRandomLength || !name.starts_with(prefix)) return false;
    return std::all_of(
        name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        });
}

// Removes what killed saves of the same file left: our own regular files,
// old enough that no running save can still be writing them. Anything that
// goes wrong here leaves the files, and the save goes on.
void RemoveStaleTemporaries(const std::string& folder, const std::string& prefix) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr) return;
    const time_t now = ::time(nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        if (!IsOurTemporary(entry->d_name, prefix)) continue;
        struct stat info {};
        if (::fstatat(::dirfd(dir), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            now - info.st_mtime > kStaleSeconds) {
            ::unlinkat(::dirfd(dir), entry->d_name, 0);
        }
    }
    ::closedir(dir);
}

}  // namespace

void RewriteSections(const std::string& path, const std::vector<IniSection>& sections) {
    namespace fs = std::filesystem;
    const auto fail = [&] { throw FileError("Unable to write to " + path); };

    std::error_code error;
    fs::path target = path;
    if (fs::is_symlink(target, error)) {
        target = fs::weakly_canonical(target, error);
        if (error) fail();
    }
    // A file or folder marked read-only for everybody stays untouched even for
    // a user whom the system would let write it.
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists && (!S_ISREG(old.st_mode) || (old.st_mode & 0222) == 0 ||
                   ::access(target.c_str(), W_OK) != 0)) {
        fail();
    }
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    if (!IsWritableFolder(folder.string())) fail();
    const std::string prefix = TemporaryPrefix(target.filename().string());
    RemoveStaleTemporaries(folder.string(), prefix);
    std::string temporary = (folder / (prefix + "XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) fail();

    bool ok = true;
    if (exists) {
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ok = ::fchmod(fd, 0666 & ~mask) == 0;
    }
    Output out(fd);
    if (ok && exists) {
        RegularFile in(target);
        std::vector<std::string> erased;
        for (const auto& section : sections) erased.push_back(FoldCase(section.name));
        ok = in.IsOpen() && CopyKept(in, erased, out);
    }
    for (const auto& section : sections) AppendSection(section, out, ok);
    ok = ok && out.Flush() && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        fail();
    }
}

void WriteSections(int fd, const std::string& name, const std::vector<IniSection>& sections) {
    Output out(fd);
    bool ok = true;
    for (const auto& section : sections) AppendSection(section, out, ok);
    if (!(ok && out.Flush())) throw FileError("Unable to write to " + name);
}

}  // namespace tandem
