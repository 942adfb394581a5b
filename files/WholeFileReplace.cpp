#include "WholeFileReplace.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string_view>

#include "FileNames.h"
#include "base/FileError.h"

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

// Where a save of a name writes: the name itself, or the end of the chain
// of links standing there.
struct SaveTarget {
    std::filesystem::path name;
    bool linked = false;
    bool exists = false;
};

// As many links in a row as the system itself follows.
constexpr int kMostLinks = 40;

// Follows the links at `path` one at a time, each looked at before it is
// read. Somebody else's link could point our save at any file we may write
// (theirs in a shared sticky folder at our settings, or at /etc/passwd for
// root), so another user's link is refused, root's save included; nullopt
// then.
std::optional<SaveTarget> FindSaveTarget(const std::string& path) {
    SaveTarget target;
    target.name = path;
    for (int followed = 0;; ++followed) {
        struct stat info {};
        if (::lstat(target.name.c_str(), &info) != 0) {
            if (errno != ENOENT) return std::nullopt;
            return target;
        }
        if (!S_ISLNK(info.st_mode)) {
            target.exists = true;
            return target;
        }
        if (info.st_uid != ::geteuid() || followed == kMostLinks) return std::nullopt;
        std::error_code error;
        const std::filesystem::path next = std::filesystem::read_symlink(target.name, error);
        if (error) return std::nullopt;
        target.name = target.name.parent_path() / next;
        target.linked = true;
    }
}

}  // namespace

void ReplaceWholeFile(const std::string& path,
                      const std::function<bool(int fd, RegularFile* old)>& write) {
    namespace fs = std::filesystem;
    const auto fail = [&] { throw FileError("Unable to write to " + path); };

    const std::optional<SaveTarget> target = FindSaveTarget(path);
    if (!target) fail();
    // The old file is opened where the links were seen to end and checked as
    // opened, so a link or another file put there meanwhile is not taken for
    // it. Our own link may lead only to our own file. A file marked read-only
    // for everybody stays untouched even for a user whom the system would let
    // write it.
    std::optional<RegularFile> old;
    if (target->exists) {
        old.emplace(target->name.string(), LastLink::Refused);
        if (!old->IsOpen() || (target->linked && old->Owner() != ::geteuid()) ||
            (old->Mode() & 0222) == 0 || ::access(target->name.c_str(), W_OK) != 0) {
            fail();
        }
    }
    fs::path folder = target->name.parent_path();
    if (folder.empty()) folder = ".";
    if (!IsWritableFolder(folder.string())) fail();
    const std::string prefix = TemporaryPrefix(target->name.filename().string());
    RemoveStaleTemporaries(folder.string(), prefix);
    std::string temporary = (folder / (prefix + "XXXXXX")).string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) fail();

    bool ok = true;
    if (old) {
        ok = ::fchmod(fd, old->Mode() & 07777) == 0;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ok = ::fchmod(fd, 0666 & ~mask) == 0;
    }
    ok = ok && write(fd, old ? &*old : nullptr) && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temporary.c_str(), target->name.c_str()) == 0;
    if (!ok) {
        ::unlink(temporary.c_str());
        fail();
    }
}

void WriteWholeFile(const std::string& path, std::string_view bytes) {
    ReplaceWholeFile(path, [&](int fd, RegularFile*) {
        while (!bytes.empty()) {
            const ssize_t n = ::write(fd, bytes.data(), bytes.size());
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    });
}

}  // namespace tandem
