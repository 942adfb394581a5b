#include "WholeFileReplace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <ctime>
#include <filesystem>
#include <string_view>

#include "FileError.h"
#include "FileNames.h"

namespace tandem {

namespace {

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

void ReplaceWholeFile(const std::string& path,
                      const std::function<bool(int fd, const std::string& old)>& write) {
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
    ok = ok && write(fd, exists ? target.string() : std::string()) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        fail();
    }
}

}  // namespace tandem
