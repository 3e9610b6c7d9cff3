// The answer written where it cannot be written: into a folder that does not exist, over a
// folder, over a read-only file, over a device or pipe, and onto a disk that refuses the
// bytes after the file was opened. Each time SaveTempFile raises nothing, leaves no temporary
// file behind, and a writable file of the answer's name does not stay behind half written or
// with the host's drawing in it. And where no temporary file fits beside the host's file (a
// folder that takes no new file, a disk without room for a second copy, a path at the system's
// limit), the answer is written all the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#ifdef _WIN32
#include <windows.h>
#else
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#endif

#include "exchange/DazIvuve.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using DazIvuve::TJGdata;
using k316test::ReadBytes;
using k316test::TempDir;
using k316test::WriteBytes;

constexpr char kHostFile[] = "hk 0.5\r\n0 0 10 10\r\n";

std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// An answer of some length: a fault part way through it must not leave a part of it.
TJGdata& WithAnswer(TJGdata& jg) {
    jg.S_Init();
    for (int k = 0; k < 200; ++k) {
        jg.S_Line(0, k, 10, k);
    }
    return jg;
}

// Buffers lines of at least the given number of bytes in all and returns the answer that
// SaveTempFile makes of them (the ANSI code page: the same bytes).
std::string BufferAnswer(TJGdata& jg, size_t bytes) {
    std::string answer;
    while (answer.size() < bytes) {
        jg.SendMem(u"0 0 1000 1000");
        answer += "0 0 1000 1000\r\n";
    }
    return answer;
}

#ifdef _WIN32
// The longest path the usual form of a Windows path takes, its terminating NUL not counted.
constexpr size_t kLongestPath = MAX_PATH - 1;
#else
constexpr size_t kLongestPath = PATH_MAX - 1;
#endif

// A host's file whose full path is as long as the system takes: a temporary file of a longer
// name beside it would not fit, so the answer must go to the folder under short names.
TEST(AnswerFaults, AnAnswerIsWrittenToAPathAtTheSystemsLimit) {
    TempDir dir;
    const size_t nameLength = std::string("JWC_TEMP.TXT").size();
    fs::path folder = dir.path();
    // Folders of up to 150 characters, each with its separator, until one more separator and
    // the name make the longest path.
    for (;;) {
        const size_t room = kLongestPath - folder.native().size() - 1 - nameLength;
        ASSERT_GE(room, 2u) << "the test folder's own path is too long";
        const size_t part = room - 1 > 150 ? 100 : room - 1;
        folder /= std::string(part, 'd');
        if (part == room - 1) {
            break;
        }
    }
    fs::create_directories(folder);
    const fs::path host = folder / "JWC_TEMP.TXT";
    ASSERT_EQ(host.native().size(), kLongestPath);
    WriteBytes(host, kHostFile);
    TJGdata jg;
    const std::string answer = BufferAnswer(jg, 100);
    EXPECT_TRUE(jg.SaveTempFile(k316test::ToU16(host)));
    EXPECT_EQ(ReadBytes(host), answer);
    EXPECT_EQ(Names(folder), std::set<std::string>{"JWC_TEMP.TXT"}) << "temporary file left";
}

TEST(AnswerFaults, NothingIsWrittenWhereNoFileCanBe) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> prepare;  // makes the fault in the folder
        std::u16string answer;                         // the answer's path in the folder
        std::set<std::string> after;                   // the folder's names afterwards
    };
    const Case cases[] = {
        {"folder that does not exist", [](const fs::path&) {}, u"missing/JWC_TEMP.TXT", {}},
        {"a folder in the answer's place",
         [](const fs::path& dir) {
             fs::create_directory(dir / "JWC_TEMP.TXT");
             WriteBytes(dir / "JWC_TEMP.TXT" / "inside.txt", "kept");
         },
         u"JWC_TEMP.TXT",
         {"JWC_TEMP.TXT"}},
        {"a name too long for the folder",
         [](const fs::path&) {},
         u"JWC_TEMP.TXT" + std::u16string(300, u'x'),
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        c.prepare(dir.path());
        TJGdata jg;
        WithAnswer(jg);
        EXPECT_FALSE(jg.SaveTempFile(dir.File(c.answer)));
        EXPECT_EQ(Names(dir.path()), c.after) << "temporary file left";
        EXPECT_EQ(jg.t_MemN, 200) << "the buffer stays";
    }
}

// A read-only exchange file is one that cannot be written: Windows will neither move the
// answer over it nor delete it, and the library makes every system behave so. The host's
// file therefore stays as the host wrote it.
TEST(AnswerFaults, ReadOnlyExchangeFileStaysAsTheHostWroteIt) {
    TempDir dir;
    const fs::path host = dir.path() / "JWC_TEMP.TXT";
    WriteBytes(host, kHostFile);
    fs::permissions(host, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    TJGdata jg;
    EXPECT_FALSE(WithAnswer(jg).SaveTempFile(dir.File(u"JWC_TEMP.TXT")));
    EXPECT_EQ(ReadBytes(host), kHostFile);
    EXPECT_EQ(Names(dir.path()), std::set<std::string>{"JWC_TEMP.TXT"}) << "temporary file left";

    // Writable again, the same answer replaces it whole.
    fs::permissions(host, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(jg.SaveTempFile(dir.File(u"JWC_TEMP.TXT")));
    EXPECT_EQ(ReadBytes(host).substr(0, 10), "0 0 10 0\r\n");
}

#ifndef _WIN32

using k316test::FileSizeLimit;

bool RunningAsRoot() {
    return ::geteuid() == 0;
}

TEST(AnswerFaults, AWriteThatFailsAfterOpeningRemovesTheHostsFile) {
    TempDir dir;
    const fs::path host = dir.path() / "JWC_TEMP.TXT";
    WriteBytes(host, kHostFile);
    TJGdata jg;
    WithAnswer(jg);
    bool written = true;
    {
        const FileSizeLimit limit(16);
        written = jg.SaveTempFile(dir.File(u"JWC_TEMP.TXT"));
    }
    EXPECT_FALSE(written);
    EXPECT_TRUE(Names(dir.path()).empty()) << "host's file or temporary file left";

    // Without a file of that name before, nothing is left either.
    {
        const FileSizeLimit limit(16);
        written = jg.SaveTempFile(dir.File(u"JWC_TEMP.TXT"));
    }
    EXPECT_FALSE(written);
    EXPECT_TRUE(Names(dir.path()).empty());
}

// A folder that takes no new file, holding a host's file that may be written: the answer is
// written over the host's file in place. As root the test runs as user 65534, to whom the
// folder's permission bits apply.
TEST(AnswerFaults, AnAnswerIsWrittenInPlaceInAFolderThatTakesNoNewFile) {
    struct Case {
        const char* what;
        rlim_t diskRoom;        // 0: no limit
        bool written;           // what SaveTempFile returns
        bool wholeAnswerStays;  // else an empty file: it cannot be removed from the folder
    };
    const Case cases[] = {
        {"the answer fits", 0, true, true},
        {"the disk refuses the answer part way", 16, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const fs::path host = dir.path() / "JWC_TEMP.TXT";
        WriteBytes(host, kHostFile);
        fs::permissions(host, fs::perms::owner_read | fs::perms::owner_write |
                                  fs::perms::group_read | fs::perms::group_write |
                                  fs::perms::others_read | fs::perms::others_write);
        fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec |
                                        fs::perms::group_read | fs::perms::group_exec |
                                        fs::perms::others_read | fs::perms::others_exec);
        const auto report = k316test::RunInChild([&]() -> k316test::ChildReport {
            if (!k316test::DropRootRights()) {
                return {true, "the system refuses to run the test as user 65534"};
            }
            if (::access(dir.path().c_str(), X_OK) != 0) {
                return {true, "user 65534 cannot reach the test folder " + dir.path().string()};
            }
            if (::access(dir.path().c_str(), W_OK) == 0) {
                return {true, "this user may write into a folder without write permission"};
            }
            TJGdata jg;
            const std::string made = BufferAnswer(jg, 200);
            bool written = false;
            if (c.diskRoom == 0) {
                written = jg.SaveTempFile(dir.File(u"JWC_TEMP.TXT"));
            } else {
                const FileSizeLimit limit(c.diskRoom);
                written = jg.SaveTempFile(dir.File(u"JWC_TEMP.TXT"));
            }
            return {false,
                    written == c.written ? "" : "SaveTempFile returned " + std::to_string(written)};
        });
        if (report.skipped) {
            GTEST_SKIP() << report.message;
        }
        EXPECT_EQ(report.message, "");
        TJGdata expected;
        EXPECT_EQ(ReadBytes(host), c.wholeAnswerStays ? BufferAnswer(expected, 200) : "");
        EXPECT_EQ(Names(dir.path()), std::set<std::string>{"JWC_TEMP.TXT"})
            << "temporary file left";
    }
}

// A disk of 256 KiB holding a host's file of 200 KB: an answer of 100 KB has no room beside
// it, but room in its place; an answer larger than the disk has room nowhere, and then nothing
// is left. The disk is a memory file system mounted in a child process of its own.
TEST(AnswerFaults, AnAnswerWithoutRoomBesideTheHostsFileIsWrittenInItsPlace) {
    TempDir dir;
    const fs::path disk = dir.path() / "disk";
    fs::create_directory(disk);
    const auto report = k316test::RunInChild([&]() -> k316test::ChildReport {
        if (!k316test::MountSmallDisk(disk.string(), 256)) {
            return {true,
                    "no memory file system can be mounted here (needs root or user "
                    "namespaces)"};
        }
        struct Case {
            const char* what;
            size_t answerBytes;
            bool written;
        };
        const Case cases[] = {
            {"an answer that fits in the host's file's place", 100'000, true},
            {"an answer larger than the disk", 300'000, false},
        };
        std::string failures;
        for (const Case& c : cases) {
            const fs::path host = disk / "JWC_TEMP.TXT";
            WriteBytes(host, std::string(200'000, 'h'));
            if (ReadBytes(host).size() != 200'000) {
                return {true, "the disk does not hold the host's file"};
            }
            TJGdata jg;
            const std::string answer = BufferAnswer(jg, c.answerBytes);
            const bool written = jg.SaveTempFile(k316test::ToU16(host));
            const std::set<std::string> left =
                c.written ? std::set<std::string>{"JWC_TEMP.TXT"} : std::set<std::string>{};
            if (written != c.written || Names(disk) != left ||
                (c.written && ReadBytes(host) != answer)) {
                failures += std::string(c.what) + ": not as it should be; ";
            }
        }
        return {false, failures};
    });
    if (report.skipped) {
        GTEST_SKIP() << report.message;
    }
    EXPECT_EQ(report.message, "");
}

// A pipe under the answer's name: renaming the answer over it, or removing it, would take
// away something that is not the host's file.
TEST(AnswerFaults, APipeInTheAnswersPlaceIsLeftAlone) {
    TempDir dir;
    const fs::path pipe = dir.path() / "JWC_TEMP.TXT";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    TJGdata jg;
    EXPECT_FALSE(WithAnswer(jg).SaveTempFile(dir.File(u"JWC_TEMP.TXT")));
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(Names(dir.path()), std::set<std::string>{"JWC_TEMP.TXT"}) << "temporary file left";
}

// A device or pipe under the host's file's name is no host's file: reading /dev/zero would never
// end, and opening a pipe would wait for a writer for ever.
TEST(AnswerFaults, ADeviceOrPipeIsNoHostsFile) {
    TempDir dir;
    ASSERT_EQ(::mkfifo((dir.path() / "pipe").c_str(), 0666), 0);
    fs::create_symlink("/dev/zero", dir.path() / "zero");
    fs::create_symlink("/dev/null", dir.path() / "null");
    // /dev/null first: should the rule break, it fails here, before the others hang.
    for (const char16_t* name : {u"null", u"zero", u"pipe"}) {
        TJGdata jg;
        ASSERT_FALSE(jg.OpenTempFile(dir.File(name)));
    }
}

TEST(AnswerFaults, TheFullDeviceIsLeftAlone) {
    if (RunningAsRoot()) {
        // Root may write into /dev: a regression here would replace or delete the system's
        // /dev/full. The pipe above takes the same path through the library as root too.
        GTEST_SKIP() << "not run as root, where a failure would remove /dev/full";
    }
    TJGdata jg;
    EXPECT_FALSE(WithAnswer(jg).SaveTempFile(u"/dev/full"));
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
    for (const auto& entry : fs::directory_iterator("/dev")) {
        EXPECT_EQ(entry.path().string().find("/dev/full."), std::string::npos) << entry.path();
    }
}

#endif

}  // namespace
