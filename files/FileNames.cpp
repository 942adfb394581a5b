/*
 * Splits and rebuilds path strings at their last '/' and '.', and asks the system about files and
 * folders; a failed query gives false or, in OwnFolder, "./".
 */
#include "FileNames.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace tandem {

std::string FolderOf(const std::string& fileName) {
    const auto slash = fileName.rfind('/');
    return slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
}

std::string ReplaceExtension(const std::string& fileName, const std::string& extension) {
    const auto slash = fileName.rfind('/');
    const auto dot = fileName.rfind('.');
    // A dot in a folder's name starts no extension: "a.b/c" with ".txt" becomes "a.b/c.txt".
    const bool hasExtension =
        dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? fileName.substr(0, dot) : fileName) + extension;
}

std::string OwnFolder() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("./") : self.parent_path().string() + "/";
}

bool IsWritableFolder(const std::string& folder) {
    struct stat info {};
    // 0222 accepts a write bit of owner, group or others; access() alone could pass a privileged
    // user even with none set.
    return ::stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           (info.st_mode & 0222) != 0 && ::access(folder.c_str(), W_OK) == 0;
}

bool FileExists(const std::string& fileName) {
    struct stat info {};
    return ::stat(fileName.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace tandem
