#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TestFiles.h"
#include "base/FileError.h"
#include "files/TempDir.h"
#include "save/SaveFile.h"

namespace tandem {
namespace {

// The message the user sees, or "" when nothing was thrown.
template <class Save>
std::string FailureOf(Save save) {
    try {
        save();
    } catch (const FileError& error) {
        return error.what();
    }
    return "";
}

// What is written replaces what was there, byte for byte, a zero byte and a
// CR LF included.
TEST(SaveFile, LeavesExactlyTheBytesWritten) {
    const TempDir dir;
    const std::string path = dir / "out.bin";
    WriteBytes(path, "what was there before, and longer than what replaces it");
    const std::string bytes("one\0two\r\n", 9);
    SaveFile(path, bytes);
    EXPECT_EQ(ReadBytes(path), bytes);
    SaveFile(path, [](QIODevice& file) { return file.write("through a writer") == 16; });
    EXPECT_EQ(ReadBytes(path), "through a writer");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1)
        << "no temporary file is left beside it";
}

// A writer that fails leaves the file as it was, or no file at all, and the
// user is told which file could not be made.
TEST(SaveFile, AFailedWriteLeavesWhatWasThere) {
    const TempDir dir;
    const std::string kept = dir / "kept.bin";
    WriteBytes(kept, "before");
    const auto halfWritten = [](QIODevice& file) {
        file.write("half");
        return false;
    };
    EXPECT_EQ(FailureOf([&] { SaveFile(kept, halfWritten); }), "Cannot create file " + kept);
    EXPECT_EQ(ReadBytes(kept), "before");

    const std::string fresh = dir / "fresh.bin";
    EXPECT_EQ(FailureOf([&] { SaveFile(fresh, halfWritten); }), "Cannot create file " + fresh);
    EXPECT_FALSE(std::filesystem::exists(fresh));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1);
}

// A file in a folder that does not exist is not made, and the writer is not
// asked to write.
TEST(SaveFile, NoFolderNoFile) {
    const TempDir dir;
    const std::string path = dir / "no-such-folder/out.bin";
    bool asked = false;
    EXPECT_EQ(FailureOf([&] {
                  SaveFile(path, [&asked](QIODevice&) {
                      asked = true;
                      return true;
                  });
              }),
              "Cannot create file " + path);
    EXPECT_FALSE(asked);
    EXPECT_EQ(FailureOf([&] { SaveFile(path, "bytes"); }), "Cannot create file " + path);
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace tandem
