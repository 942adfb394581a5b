#include "SettingsPlace.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "FileNames.h"

namespace tandem {

namespace {

// How a folder named by the environment may serve the settings.
enum class FolderUse {
    OwnFolder,  // it must be a folder of the effective user's already
    MayBeMade,  // the first close may make it
};

// Why the folder that `variable` names cannot hold the settings, or empty
// when it can. The root folder never can: root would make /.config there,
// and anybody else would fail at every close. Nor can somebody else's folder
// stand in for a home, where root's files would be left in it.
std::string FolderProblem(const std::string& variable, const char* value, FolderUse use) {
    if (value == nullptr) return variable + " is not set";
    if (*value == '\0') return variable + " is empty";
    const std::string named = variable + "=" + value;
    if (*value != '/') return named + " is not an absolute path";
    struct stat info {};
    if (::stat(value, &info) != 0) {
        const bool mayBeMade = errno == ENOENT && use == FolderUse::MayBeMade;
        return mayBeMade ? std::string() : named + " is not a folder";
    }
    if (!S_ISDIR(info.st_mode)) return named + " is not a folder";
    struct stat root {};
    if (::stat("/", &root) == 0 && info.st_dev == root.st_dev && info.st_ino == root.st_ino) {
        return named + " is the root folder";
    }
    switch (use) {
        case FolderUse::OwnFolder:
            if (info.st_uid != ::geteuid()) return named + " is another user's";
            break;
        case FolderUse::MayBeMade:
            break;
    }
    return {};
}

std::string WithoutTrailingSlashes(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

}  // namespace

SettingsPlace ChooseSettingsPlace(const std::string& programPath, const char* xdgConfigHome,
                                  const char* home, const std::string& installedFolder) {
    const std::string folder = FolderOf(programPath);
    const bool installed =
        !installedFolder.empty() && folder == WithoutTrailingSlashes(installedFolder) + "/";
    if (!installed && IsWritableFolder(folder.empty() ? "." : folder)) {
        return {ReplaceExtension(programPath, ".ini"), folder, {}};
    }
    const std::string homeProblem = FolderProblem("HOME", home, FolderUse::OwnFolder);
    const bool hasHome = homeProblem.empty();
    // XDG: an unset or empty $XDG_CONFIG_HOME stands for ~/.config, and a
    // relative one is to be ignored. With a home, the first close makes the
    // folder as it would make ~/.config; without one, only a folder of our
    // own already there is taken.
    const bool xdgGiven = xdgConfigHome != nullptr && *xdgConfigHome != '\0';
    const std::string xdgProblem =
        xdgGiven ? FolderProblem("XDG_CONFIG_HOME", xdgConfigHome,
                                 hasHome ? FolderUse::MayBeMade : FolderUse::OwnFolder)
                 : std::string();
    const std::string start = hasHome ? WithoutTrailingSlashes(home) + "/" : folder;
    if (xdgGiven && xdgProblem.empty()) {
        return {WithoutTrailingSlashes(xdgConfigHome) + "/tandem/tandem.ini", start, {}};
    }
    if (hasHome) return {start + ".config/tandem/tandem.ini", start, {}};
    const std::string why = xdgProblem.empty() ? homeProblem : homeProblem + "; " + xdgProblem;
    return {{}, folder, "no usable home folder (" + why + "); settings are not kept"};
}

}  // namespace tandem
