// The window's program as a user starts it from a shell.

#include <gtest/gtest.h>

#include "CliRunner.h"
#include "TestFiles.h"
#include "files/TempDir.h"

namespace tandem {
namespace {

CliResult Tandem(const std::string& arguments, const std::string& environment = "") {
    return RunCli(arguments, environment, TANDEM_PATH);
}

TEST(TandemProgram, HelpVersionAndNoDisplay) {
    const CliResult help = Tandem("--help", "unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("Usage: tandem [--language en|ru] [FILE.tnd]"), std::string::npos);
    const CliResult version = Tandem("--version");
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, std::string("tandem ") + TANDEM_VERSION + "\n");
    // Without a display: one clear line, not Qt's abort.
    const CliResult headless = Tandem("", "unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM");
    EXPECT_EQ(headless.exitCode, 1);
    EXPECT_NE(headless.err.find("tandem-cli"), std::string::npos) << headless.err;
    EXPECT_EQ(std::count(headless.err.begin(), headless.err.end(), '\n'), 1) << headless.err;
    // A language the window does not speak: one line, before any window.
    const CliResult german =
        Tandem("--language de", "unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM");
    EXPECT_EQ(german.exitCode, 2);
    EXPECT_EQ(german.err, "tandem: --language: unknown language 'de' (en or ru)\n");
}

// "--" lets a file whose name starts with "-" be opened; a second file is
// named on standard error as not opened.
TEST(TandemProgram, OneProjectFromTheCommandLine) {
    const TempDir dir;
    WriteBytes(dir / "-x.tnd", "[Project]\r\nCTSpinEdit=2345\r\n");
    // The window runs until the time is up.
    const CliResult run =
        RunCli(std::string("3 '") + TANDEM_PATH + "' -- -x.tnd second.tnd",
               "cd '" + dir.Path() + "' && export QT_QPA_PLATFORM=offscreen", "timeout");
    EXPECT_NE(run.err.find("tandem: one project at a time; not opened: second.tnd"),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.err.find("-x.tnd"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace tandem
