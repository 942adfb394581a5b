/*
 * Builds one shell command that sends both output streams to files in a fresh temporary folder,
 * runs it, reads the files back and removes them. Each call has its own folder, so tests running
 * side by side do not mix their output. The JSON reader searches text instead of parsing it.
 */
#include "CliRunner.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "TestFiles.h"

namespace tandem {

CliResult RunCli(const std::string& arguments, const std::string& before,
                 const std::string& program) {
    char dir[] = "/tmp/tandem-cli-test-XXXXXX";
    if (mkdtemp(dir) == nullptr) return {-1, "", "mkdtemp failed"};
    const std::string out = std::string(dir) + "/out";
    const std::string err = std::string(dir) + "/err";
    const std::string command = (before.empty() ? "" : before + "; ") + "'" + program + "' " +
                                arguments + " >" + out + " 2>" + err;
    const int status = std::system(command.c_str());
    // A program ended by a signal has no exit status and gives -1, which no test can take for a
    // real one. The files are read before they are removed below.
    CliResult result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadBytes(out), ReadBytes(err)};
    std::remove(out.c_str());
    std::remove(err.c_str());
    rmdir(dir);
    return result;
}

std::optional<double> JsonNumberAt(const std::string& json, const std::string& key) {
    const std::string quoted = "\"" + key + "\": ";
    const auto at = json.find(quoted);
    // The closing quote in the pattern keeps TiltDeg from matching TiltDegRounded.
    if (at == std::string::npos || json.compare(at + quoted.size(), 4, "null") == 0)
        return std::nullopt;
    return std::strtod(json.c_str() + at + quoted.size(), nullptr);
}

}  // namespace tandem
