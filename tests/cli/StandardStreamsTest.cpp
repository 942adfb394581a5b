/*
 * Checks how the command-line tool treats its standard streams when they are closed, folders, full
 * or broken. The first two tests call ReadAllInput and FlushAndClose in this process on
 * descriptors they set up themselves. The last two run the built program through a shell, whose
 * redirections create the same conditions, and look at the exit status, the error text and the
 * file left on disk.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Arguments.h"
#include "CliRunner.h"
#include "StandardStreams.h"
#include "TestFiles.h"
#include "files/TempDir.h"

namespace tandem {
namespace {

// Turns the outcome into one string to compare: the message of the UsageError, or "read" when the
// input was accepted.
std::string Refusal(int fd) {
    try {
        ReadAllInput(fd, "--project -");
    } catch (const UsageError& error) {
        return error.what();
    }
    return "read";
}

TEST(ReadAllInput, ReadsToTheEndAndRefusesWhatIsNoStream) {
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    // The write end must be closed before the read, since a pipe only reports its end once no
    // writer is left.
    ASSERT_EQ(::write(ends[1], "[Project]\r\n", 11), 11);
    ::close(ends[1]);
    EXPECT_EQ(ReadAllInput(ends[0], "--project -"), "[Project]\r\n");
    ::close(ends[0]);

    ASSERT_EQ(::pipe(ends), 0);  // nothing written: an empty project
    ::close(ends[1]);
    EXPECT_EQ(ReadAllInput(ends[0], "--project -"), "");
    ::close(ends[0]);

    // Opening and closing at once yields a descriptor number that is known to be closed.
    const int closed = ::open("/dev/null", O_RDONLY);
    ::close(closed);
    EXPECT_EQ(Refusal(closed), "--project -: standard input is closed");
    const int folder = ::open("/", O_RDONLY | O_DIRECTORY);
    EXPECT_EQ(Refusal(folder), "--project -: standard input is a folder");
    ::close(folder);
}

TEST(FlushAndClose, AFullDiskOrAClosedPipeIsAFailure) {
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    // The text is short enough to stay in the stdio buffer, so the failure first shows when the
    // stream is flushed.
    std::fputs("{}\n", full);
    EXPECT_FALSE(FlushAndClose(full));

    // Without this, writing to a pipe that has no reader would kill the test process instead of
    // returning an error.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    ::close(ends[0]);
    std::FILE* pipe = ::fdopen(ends[1], "w");
    std::fputs("{}\n", pipe);
    EXPECT_FALSE(FlushAndClose(pipe));
    std::signal(SIGPIPE, previous);

    std::FILE* null = std::fopen("/dev/null", "w");
    std::fputs("{}\n", null);
    EXPECT_TRUE(FlushAndClose(null));
}

// A standard input that is closed or a folder never passes for an empty
// project, which would overwrite a saved design with the defaults.
TEST(StandardInput, WhatIsNoProjectLeavesTheSavedDesignAsItWas) {
    const TempDir dir;
    const std::string keep = dir / "keep.tnd";
    WriteBytes(keep, "[Project]\r\nCTSpinEdit=2222\r\n");
    // In the shell, <&- starts the program with descriptor 0 closed.
    const CliResult closed = RunCli("save --project - -o " + keep + " <&-");
    EXPECT_EQ(closed.exitCode, 2);
    EXPECT_NE(closed.err.find("standard input is closed"), std::string::npos) << closed.err;
    const CliResult folder = RunCli("geometry --project - < /");
    EXPECT_EQ(folder.exitCode, 2);
    EXPECT_NE(folder.err.find("standard input is a folder"), std::string::npos) << folder.err;
    EXPECT_EQ(ReadBytes(keep), "[Project]\r\nCTSpinEdit=2222\r\n");
}

// Every command that writes to standard output ends with 1 when it could not.
TEST(StandardOutput, AFullDiskIsReportedByEveryCommand) {
    const TempDir dir;
    for (const char* command :
         {"geometry", "trace", "render --format pdf -o -", "render --format svg -o -",
          "render --format png -o -", "save -o -", "--help"}) {
        const std::string err = dir / "err";
        const std::string line =
            std::string("'") + TANDEM_CLI_PATH + "' " + command + " >/dev/full 2>" + err;
        const int status = std::system(line.c_str());
        // WEXITSTATUS has a meaning only after a normal exit, so a crash fails here too.
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << command;
        EXPECT_NE(ReadBytes(err).find("Unable to write to standard output."), std::string::npos)
            << command << ": " << ReadBytes(err);
    }
}

}  // namespace
}  // namespace tandem
