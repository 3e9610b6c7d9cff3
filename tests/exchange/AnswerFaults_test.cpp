// The answer written where it cannot be written: into a folder that does not exist, over a
// folder, over a read-only file, over a device or pipe, and onto a disk that refuses the
// bytes after the file was opened. Each time SaveTempFile raises nothing, leaves no temporary
// file behind, and a writable file of the answer's name does not stay behind half written or
// with the host's drawing in it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "exchange/DazIvuve.h"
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
