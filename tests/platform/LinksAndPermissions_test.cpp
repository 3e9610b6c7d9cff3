// Replacing a file that a symbolic link names, and keeping the permissions of the file replaced
// (POSIX systems, where links and permission bits are the system's own).
#include <gtest/gtest.h>

#ifndef _WIN32

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "platform/Files.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileModes.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using k316test::ReadBytes;
using k316test::TempDir;
using k316test::WriteBytes;

// The answer through links, relative and absolute, one after the other, goes to the file the
// last one names, in that file's folder; every link stays a link.
TEST(LinksAndPermissions, ALinkIsFollowedToTheFileItNames) {
    TempDir dir;
    fs::create_directory(dir.path() / "host");
    WriteBytes(dir.path() / "host" / "drawing.txt", "host");
    fs::create_symlink("host/drawing.txt", dir.path() / "JWC_TEMP.TXT");
    fs::create_symlink(dir.path() / "JWC_TEMP.TXT", dir.path() / "chain");
    fs::create_symlink("host/new.txt", dir.path() / "dangling");

    ASSERT_TRUE(platform::ReplaceFileBytes(dir.File(u"chain"), "answer"));
    EXPECT_EQ(ReadBytes(dir.path() / "host" / "drawing.txt"), "answer");
    EXPECT_TRUE(fs::is_symlink(dir.path() / "JWC_TEMP.TXT"));
    EXPECT_TRUE(fs::is_symlink(dir.path() / "chain"));
    // A link that names no file yet makes that file.
    ASSERT_TRUE(platform::ReplaceFileBytes(dir.File(u"dangling"), "made"));
    EXPECT_EQ(ReadBytes(dir.path() / "host" / "new.txt"), "made");
    EXPECT_TRUE(fs::is_symlink(dir.path() / "dangling"));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path() / "host"), fs::directory_iterator()),
              2);

    fs::create_symlink("loop", dir.path() / "loop");
    std::error_code error;
    EXPECT_FALSE(platform::ReplaceFileWith(
        dir.File(u"loop"), [](const platform::BlockWriter& w) { w("x"); }, error));
    EXPECT_EQ(error, std::errc::too_many_symbolic_link_levels);
}

// The host's file reached through a link, in a folder that takes no new file: written in place
// there, as the file itself would be. Root may write into any folder, so the test runs as
// another user.
TEST(LinksAndPermissions, ALinkIntoAFolderThatTakesNoNewFileIsWrittenInPlace) {
    TempDir dir;
    const fs::path locked = dir.path() / "locked";
    fs::create_directory(locked);
    WriteBytes(locked / "drawing.txt", "host");
    fs::permissions(locked / "drawing.txt", fs::perms::all);
    fs::create_symlink(locked / "drawing.txt", dir.path() / "JWC_TEMP.TXT");
    fs::permissions(dir.path(), fs::perms::all);
    fs::permissions(locked, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    const auto report = k316test::RunInChild([&]() -> k316test::ChildReport {
        if (!k316test::DropRootRights()) {
            return {true, "the system refuses to run the test as user 65534"};
        }
        if (::access(locked.c_str(), X_OK) != 0) {
            return {true, "user 65534 cannot reach the test folder " + locked.string()};
        }
        if (::access(locked.c_str(), W_OK) == 0) {
            return {true, "this user may write into a folder without write permission"};
        }
        if (!platform::ReplaceFileBytes(dir.File(u"JWC_TEMP.TXT"), "answer")) {
            return {false, "the file behind the link was not written"};
        }
        return {};
    });
    fs::permissions(locked, fs::perms::owner_all);
    if (report.skipped) {
        GTEST_SKIP() << report.message;
    }
    EXPECT_EQ(report.message, "");
    EXPECT_EQ(ReadBytes(locked / "drawing.txt"), "answer");
    EXPECT_TRUE(fs::is_symlink(dir.path() / "JWC_TEMP.TXT"));
    EXPECT_EQ(std::distance(fs::directory_iterator(locked), fs::directory_iterator()), 1);
}

// The new file takes the permission bits of the one it replaces, narrower or wider than the
// default ones; a file made where none was has the default ones.
TEST(LinksAndPermissions, TheNewFileKeepsThePermissionsOfTheOld) {
    TempDir dir;
    for (const mode_t mode : {0640, 0600, 0664, 0604}) {
        SCOPED_TRACE(mode);
        const fs::path file = dir.path() / "JWC_TEMP.TXT";
        WriteBytes(file, "host");
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);
        ASSERT_TRUE(platform::ReplaceFileBytes(dir.File(u"JWC_TEMP.TXT"), "answer"));
        EXPECT_EQ(ReadBytes(file), "answer");
        EXPECT_EQ(k316test::PermissionBits(file), mode);
    }
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ASSERT_TRUE(platform::ReplaceFileBytes(dir.File(u"new.txt"), "answer"));
    EXPECT_EQ(k316test::PermissionBits(dir.path() / "new.txt"), 0666 & ~mask);
}

// A failure's reason is the system's, the one of the step that failed.
TEST(LinksAndPermissions, TellsWhyAFileCannotBeReplaced) {
    TempDir dir;
    WriteBytes(dir.path() / "read-only.txt", "host");
    ::chmod((dir.path() / "read-only.txt").c_str(), 0444);
    fs::create_directory(dir.path() / "folder");
    struct Case {
        std::u16string path;
        std::errc reason;
    };
    const Case cases[] = {
        {dir.File(u"missing/answer.txt"), std::errc::no_such_file_or_directory},
        {dir.File(u"read-only.txt"), std::errc::permission_denied},
        {dir.File(u"folder/"), std::errc::is_a_directory},
        {u"", std::errc::invalid_argument},
    };
    for (const Case& c : cases) {
        std::error_code error;
        EXPECT_FALSE(platform::ReplaceFileWith(
            c.path, [](const platform::BlockWriter& w) { w("x"); }, error));
        EXPECT_EQ(error, c.reason) << error.message();
    }
    EXPECT_EQ(platform::ReadError(dir.File(u"folder")), std::errc::is_a_directory);
    EXPECT_EQ(platform::ReadError(dir.File(u"missing.txt")), std::errc::no_such_file_or_directory);
    EXPECT_FALSE(platform::ReadError(dir.File(u"read-only.txt")));
}

}  // namespace

#endif
