/*
 * Checks when ReplaceWholeFile may save through symbolic links, judged by who owns the links and
 * the file they end at. A row's links are built as a chain in a shared folder, leading to a file
 * in another, and the save is given the first link's name. If the row allows it, the file gets the
 * new text; if not, FileError is thrown and the file keeps its old text. Either way the saved name
 * must still be a link.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "TempDir.h"
#include "TestRowName.h"
#include "WholeFileReplace.h"
#include "base/FileError.h"

namespace tandem {
namespace {

// "nobody": the owner of what another user put in the way.
constexpr uid_t kOtherUser = 65534;
constexpr gid_t kOtherGroup = 65534;

enum class Owner { Us, OtherUser };

struct LinkRow {
    const char* what;
    // The first entry is the name saved to and the last one points at the file.
    std::vector<Owner> links;  // from the saved name on
    Owner file;                // where the links end
    bool writtenThrough;
};

void PrintTo(const LinkRow& row, std::ostream* os) {
    const auto name = [](Owner owner) {
        switch (owner) {
            case Owner::Us:
                return "us";
            case Owner::OtherUser:
                return "another user";
        }
        return "";
    };
    std::string links;
    for (const Owner owner : row.links) {
        if (!links.empty()) links += ", ";
        links += name(owner);
    }
    RowPrinter(os, row.what).Input("links", links).Input("file", name(row.file));
}

class LinkedSaveTest : public testing::TestWithParam<LinkRow> {
  protected:
    // What the test creates is its own already, so Us changes nothing. lchown changes the link
    // itself, where chown would follow it and give away the file instead.
    static void Own(const std::string& path, Owner owner) {
        switch (owner) {
            case Owner::Us:
                break;
            case Owner::OtherUser:
                ASSERT_EQ(::lchown(path.c_str(), kOtherUser, kOtherGroup), 0) << path;
                break;
        }
    }
    TempDir dir;
};

// The links stand in a sticky folder that everybody may write, as /tmp is,
// and lead to a file elsewhere; none but our own may lead a save anywhere.
TEST_P(LinkedSaveTest, OnlyOurOwnLinksToOurOwnFileAreWrittenThrough) {
    const LinkRow& row = GetParam();
    const bool anotherUser =
        row.file == Owner::OtherUser ||
        std::find(row.links.begin(), row.links.end(), Owner::OtherUser) != row.links.end();
    if (anotherUser && ::geteuid() != 0) GTEST_SKIP() << "giving a file away takes root";

    const std::string shared = dir / "shared";
    // The mode is set in a separate call because the umask would take bits off one given at
    // creation.
    std::filesystem::create_directory(shared);
    ::chmod(shared.c_str(), 01777);
    std::filesystem::create_directory(dir / "victim");
    const std::string file = dir / "victim/passwd";
    const std::string before = "root:x:0:0:root:/root:/bin/bash\n";
    WriteBytes(file, before);
    Own(file, row.file);
    std::string next = file;
    // Built from the end, since each link needs the name of what it leads to. With two links,
    // link1 points to the file, link0 to link1, and the save starts at link0. The test before the
    // decrement lets the unsigned index stop at 0.
    for (std::size_t i = row.links.size(); i-- > 0;) {
        const std::string link = shared + "/link" + std::to_string(i);
        std::filesystem::create_symlink(next, link);
        Own(link, row.links[i]);
        next = link;
    }
    const std::string name = next;

    bool written = false;
    const auto save = [&] {
        ReplaceWholeFile(name, [&](int fd, RegularFile* old) {
            // Records whether the save handed over the existing file; it stays false if this is
            // not called.
            written = old != nullptr;
            return ::write(fd, "new", 3) == 3;
        });
    };
    if (row.writtenThrough) {
        save();
        EXPECT_TRUE(written);
        // "new" is shorter than the old text, so equality also shows that no tail of it is left.
        EXPECT_EQ(ReadBytes(file), "new");
        EXPECT_TRUE(std::filesystem::is_symlink(name));
        return;
    }
    // Caught by hand so that the message can be checked: it names the link that was saved to, not
    // the file behind it.
    try {
        save();
        ADD_FAILURE() << "saved through " << name;
    } catch (const FileError& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to write to " + name);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_TRUE(std::filesystem::is_symlink(name));
}

// The third row shows that the first link being ours is not enough; the links after it count too.
// The last row is the one that runs without root, as it needs no other owner.
INSTANTIATE_TEST_SUITE_P(
    Links, LinkedSaveTest,
    testing::Values(
        LinkRow{"another user's link to our file", {Owner::OtherUser}, Owner::Us, false},
        LinkRow{"our link to another user's file", {Owner::Us}, Owner::OtherUser, false},
        LinkRow{"our link through another user's link",
                {Owner::Us, Owner::OtherUser},
                Owner::Us,
                false},
        LinkRow{"our links to our file", {Owner::Us, Owner::Us}, Owner::Us, true}),
    RowNameFromWhat());

}  // namespace
}  // namespace tandem
