// Files that the platform will neither replace nor delete, the same on every system: read-only
// files (Windows refuses both; POSIX systems would allow both, root even more) and, on POSIX
// systems, devices and pipes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "platform/Files.h"
#include "tests/support/FileModes.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using k316test::MakeReadOnly;
using k316test::ReadBytes;
using k316test::TempDir;
using k316test::WriteBytes;

TEST(FileFaults, AReadOnlyFileIsNeitherReplacedNorDeleted) {
    TempDir dir;
    WriteBytes(dir.path() / "JWC_TEMP.TXT", "host");
    // Comes after the write, since an ordinary user could no longer open the file for writing.
    MakeReadOnly(dir.path() / "JWC_TEMP.TXT");
    // Being read-only does not hide a file: it exists, yet both changes below are refused.
    EXPECT_TRUE(platform::FileExists(dir.File(u"JWC_TEMP.TXT")));
    EXPECT_FALSE(platform::ReplaceFileBytes(dir.File(u"JWC_TEMP.TXT"), "answer"));
    EXPECT_FALSE(platform::RemoveFile(dir.File(u"JWC_TEMP.TXT")));
    EXPECT_EQ(ReadBytes(dir.path() / "JWC_TEMP.TXT"), "host");
    // The folder must hold the one original entry; a second would be left over from the refused
    // replacement.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1)
        << "temporary file left";
}

TEST(FileFaults, AFileWithAnyWriteBitIsReplacedAndDeleted) {
    TempDir dir;
    WriteBytes(dir.path() / "JWC_TEMP.TXT", "host");
    // Sets the mode to exactly owner read and write, whatever the umask gave the new file. The
    // owner's bit alone must be enough for both operations.
    fs::permissions(dir.path() / "JWC_TEMP.TXT", fs::perms::owner_read | fs::perms::owner_write,
                    fs::perm_options::replace);
    EXPECT_TRUE(platform::ReplaceFileBytes(dir.File(u"JWC_TEMP.TXT"), "answer"));
    EXPECT_EQ(ReadBytes(dir.path() / "JWC_TEMP.TXT"), "answer");
    EXPECT_TRUE(platform::RemoveFile(dir.File(u"JWC_TEMP.TXT")));
    EXPECT_FALSE(fs::exists(dir.path() / "JWC_TEMP.TXT"));
}

#ifndef _WIN32
TEST(FileFaults, APipeIsNeitherReplacedNorDeleted) {
    TempDir dir;
    const fs::path pipe = dir.path() / "JWC_TEMP.TXT";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    // Opening a pipe for writing blocks while it has no reader, and nothing reads this one. An
    // implementation that simply opened the path would hang here instead of returning false.
    EXPECT_FALSE(platform::ReplaceFileBytes(dir.File(u"JWC_TEMP.TXT"), "answer"));
    EXPECT_FALSE(platform::RemoveFile(dir.File(u"JWC_TEMP.TXT")));
    // Checks the type as well as the count below: a regular file moved over the pipe would still
    // leave one entry.
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(FileFaults, DevicesAndPipesAreNoFiles) {
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir.path() / "pipe").c_str(), 0666), 0);
    fs::create_symlink("/dev/zero", dir.path() / "zero");
    EXPECT_FALSE(platform::FileExists(dir.File(u"pipe")));
    // The link is followed to the device, so a link in an ordinary folder does not make a device
    // count as a file.
    EXPECT_FALSE(platform::FileExists(dir.File(u"zero")));
    EXPECT_FALSE(platform::FileExists(u"/dev/null"));
}

TEST(FileFaults, ALinkIsDeletedItselfAndItsTargetStays) {
    TempDir dir;
    WriteBytes(dir.path() / "target.txt", "host");
    fs::create_symlink(dir.path() / "target.txt", dir.path() / "link.txt");
    fs::create_symlink(dir.path() / "missing.txt", dir.path() / "dangling.txt");
    EXPECT_TRUE(platform::RemoveFile(dir.File(u"link.txt")));
    // A link without a target can still be deleted, although FileExists is false for such a link.
    EXPECT_TRUE(platform::RemoveFile(dir.File(u"dangling.txt")));
    EXPECT_EQ(ReadBytes(dir.path() / "target.txt"), "host");
    EXPECT_FALSE(fs::is_symlink(dir.path() / "link.txt"));
    // Asks is_symlink because fs::exists follows links: it would be false for this one even if the
    // link were still there.
    EXPECT_FALSE(fs::is_symlink(dir.path() / "dangling.txt"));
}

// A read-only file is neither replaced nor deleted, and the link to it stays with it, whoever
// runs the process.
TEST(FileFaults, ALinkToAReadOnlyFileStays) {
    TempDir dir;
    WriteBytes(dir.path() / "target.txt", "host");
    MakeReadOnly(dir.path() / "target.txt");
    fs::create_symlink(dir.path() / "target.txt", dir.path() / "link.txt");
    EXPECT_FALSE(platform::ReplaceFileBytes(dir.File(u"link.txt"), "answer"));
    // POSIX needs write access to the folder, not to the target, to delete a link. The refusal
    // therefore has to come from RemoveFile looking through the link at the target's mode.
    EXPECT_FALSE(platform::RemoveFile(dir.File(u"link.txt")));
    EXPECT_EQ(ReadBytes(dir.path() / "target.txt"), "host");
    // A replacement that renamed a new file over the path would leave a regular file here and the
    // target untouched, so the target's bytes alone would not show it.
    EXPECT_TRUE(fs::is_symlink(dir.path() / "link.txt"));
}
#endif

}  // namespace
