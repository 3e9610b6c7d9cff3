/*
 * Exercises the platform's file functions on real files, with one check of the Esc key at the end.
 * The file tests work in a temporary folder of their own, call a function with a UTF-16 path and
 * then look at the disk by other means, so that a wrong result and a wrong effect both show.
 * Replacements are also checked by listing the folder, which exposes a temporary file left behind.
 * The standard input tests redirect a handle that belongs to the whole process, so each
 * redirection has to end before the next one starts.
 */
#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <new>
#include <set>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/Keyboard.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using k316test::ReadBytes;
using k316test::TempDir;
using k316test::WriteBytes;

// Lists files and folders alike, one level deep and by bare name. A set makes the comparison
// independent of the order in which the system lists them.
std::set<fs::path> Names(const fs::path& folder) {
    std::set<fs::path> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename());
    }
    return names;
}

// The length is explicit because a constructor that takes just the pointer would stop at the NUL
// and keep only the letter a.
const std::u16string kNulInName(u"a\0b", 3);

TEST(FileExists, IsTrueForFilesOnly) {
    TempDir dir;
    WriteBytes(dir.path() / "file.txt", "x");
    WriteBytes(dir.path() / "empty.txt", "");
    fs::create_directory(dir.path() / "folder");
    EXPECT_TRUE(platform::FileExists(dir.File(u"file.txt")));
    // A file of no bytes is still a file; size plays no part in the answer.
    EXPECT_TRUE(platform::FileExists(dir.File(u"empty.txt")));
    EXPECT_FALSE(platform::FileExists(dir.File(u"folder")));
    EXPECT_FALSE(platform::FileExists(dir.File(u"missing.txt")));
    EXPECT_FALSE(platform::FileExists(u""));
    EXPECT_FALSE(platform::FileExists(dir.File(u"file.txt") + kNulInName));
}

#ifndef _WIN32
TEST(FileExists, FollowsSymbolicLinks) {
    TempDir dir;
    WriteBytes(dir.path() / "file.txt", "x");
    fs::create_directory(dir.path() / "folder");
    fs::create_symlink(dir.path() / "file.txt", dir.path() / "to-file");
    fs::create_symlink(dir.path() / "folder", dir.path() / "to-folder");
    fs::create_symlink(dir.path() / "missing.txt", dir.path() / "dangling");
    EXPECT_TRUE(platform::FileExists(dir.File(u"to-file")));
    EXPECT_FALSE(platform::FileExists(dir.File(u"to-folder")));
    // The answer is about the target, so a link that leads nowhere counts as missing even though
    // the link itself is there.
    EXPECT_FALSE(platform::FileExists(dir.File(u"dangling")));
}
#endif

// plan.txt, copy.txt of the same bytes, and hard.txt, a hard link to plan.txt.
void MakePlanCopyAndLink(const TempDir& dir) {
    WriteBytes(dir.path() / "plan.txt", "x");
    WriteBytes(dir.path() / "copy.txt", "x");
    fs::create_hard_link(dir.path() / "plan.txt", dir.path() / "hard.txt");
}

// One file by any of its names; two files of the same bytes are two files.
TEST(SameFile, KnowsAFileByItsIdentity) {
    TempDir dir;
    MakePlanCopyAndLink(dir);
    EXPECT_TRUE(platform::SameFile(dir.File(u"plan.txt"), dir.File(u"plan.txt")));
    EXPECT_TRUE(platform::SameFile(dir.File(u"plan.txt"), dir.File(u"hard.txt")));
    // Leaves the folder and comes back by its name, so the two strings differ while the file is
    // the same. Comparing the paths as text would fail here.
    EXPECT_TRUE(
        platform::SameFile(dir.File(u"plan.txt"),
                           dir.File(u"./../") + dir.path().filename().u16string() + u"/plan.txt"));
    EXPECT_FALSE(platform::SameFile(dir.File(u"plan.txt"), dir.File(u"copy.txt")));
    EXPECT_FALSE(platform::SameFile(dir.File(u"plan.txt"), dir.File(u"missing.txt")));
    // Equal paths are not enough: a file that is missing has no identity to compare, so it is not
    // even the same as itself.
    EXPECT_FALSE(platform::SameFile(dir.File(u"missing.txt"), dir.File(u"missing.txt")));
#ifndef _WIN32
    fs::create_symlink(dir.path() / "plan.txt", dir.path() / "soft.txt");
    // Two steps: the symbolic link leads to plan.txt, and that shares its identity with hard.txt.
    EXPECT_TRUE(platform::SameFile(dir.File(u"soft.txt"), dir.File(u"hard.txt")));
#endif
}

// While it lives, the process's standard input reads p (opened without waiting for a writer when
// p is a pipe); afterwards it is what it was.
class StandardInputFrom {
  public:
    explicit StandardInputFrom(const fs::path& p) {
#ifdef _WIN32
        // Swaps the Win32 standard handle only; descriptor 0 of the C runtime is not changed by
        // it.
        saved_ = GetStdHandle(STD_INPUT_HANDLE);
        // The sharing flags let the same file be opened again, written or deleted while this
        // handle is held.
        file_ = CreateFileW(p.c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, 0, nullptr);
        EXPECT_NE(file_, INVALID_HANDLE_VALUE) << p;
        SetStdHandle(STD_INPUT_HANDLE, file_);
#else
        // A duplicate keeps the former input open while descriptor 0 points elsewhere. It is -1
        // when the process had no standard input.
        saved_ = ::dup(STDIN_FILENO);
        const int fd = ::open(p.c_str(), O_RDONLY | O_NONBLOCK);
        // EXPECT rather than ASSERT, because a fatal assertion returns from its function and
        // cannot be used in a constructor.
        EXPECT_GE(fd, 0) << p;
        ::dup2(fd, STDIN_FILENO);
        ::close(fd);
#endif
    }
    ~StandardInputFrom() {
#ifdef _WIN32
        // Restored before the close, so that the standard handle never names a closed file.
        SetStdHandle(STD_INPUT_HANDLE, saved_);
        CloseHandle(file_);
#else
        // With nothing saved, the former state was a closed descriptor 0, and closing it brings
        // that state back.
        if (saved_ >= 0) {
            ::dup2(saved_, STDIN_FILENO);
            ::close(saved_);
        } else {
            ::close(STDIN_FILENO);
        }
#endif
    }
    // A copy would restore and close the same saved input a second time.
    StandardInputFrom(const StandardInputFrom&) = delete;
    StandardInputFrom& operator=(const StandardInputFrom&) = delete;

  private:
#ifdef _WIN32
    // Borrowed from the process: put back, but not closed here.
    HANDLE saved_;
    // Owned by this object and closed in its destructor.
    HANDLE file_;
#else
    // Owned duplicate of the former descriptor 0, or -1 if there was none.
    int saved_;
#endif
};

// A regular file by any of its names; another file, a file of the same bytes, a pipe and a
// device are not.
TEST(IsStandardInput, KnowsTheRegularFileThatStandardInputReads) {
    TempDir dir;
    MakePlanCopyAndLink(dir);
    // input is what standard input reads during the case, path is the name asked about, and is
    // holds the expected answer.
    struct Case {
        fs::path input;
        std::u16string path;
        bool is;
    };
    std::vector<Case> cases = {
        {dir.path() / "plan.txt", dir.File(u"plan.txt"), true},
        {dir.path() / "plan.txt", dir.File(u"hard.txt"), true},
        {dir.path() / "hard.txt", dir.File(u"plan.txt"), true},
        {dir.path() / "plan.txt", dir.File(u"copy.txt"), false},
        {dir.path() / "plan.txt", dir.File(u"missing.txt"), false},
        {dir.path() / "plan.txt", u"", false},
    };
#ifdef _WIN32
    cases.push_back({"NUL", u"NUL", false});
#else
    // A pipe is the same file by its identity, but what it gives is gone once read.
    ASSERT_EQ(::mkfifo((dir.path() / "pipe").c_str(), 0600), 0);
    cases.push_back({dir.path() / "pipe", dir.File(u"pipe"), false});
    // Both sides name the same device, so the false comes from its not being a regular file, not
    // from a mismatch.
    cases.push_back({"/dev/null", u"/dev/null", false});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input.string() + " asked as " + fs::path(c.path).string());
        // Lives for one turn of the loop; its destructor gives the former input back before the
        // next case redirects it again.
        const StandardInputFrom input(c.input);
        EXPECT_EQ(platform::IsStandardInput(c.path), c.is);
    }
}

TEST(RemoveFile, RemovesAFileAndReportsFailures) {
    TempDir dir;
    WriteBytes(dir.path() / "file.txt", "x");
    fs::create_directory(dir.path() / "folder");
    EXPECT_TRUE(platform::RemoveFile(dir.File(u"file.txt")));
    EXPECT_FALSE(fs::exists(dir.path() / "file.txt"));
    // Deleting a file that is already gone counts as a failure, so true means that this call
    // removed something.
    EXPECT_FALSE(platform::RemoveFile(dir.File(u"file.txt")));
    // The folder is empty on purpose: std::filesystem::remove would delete an empty folder, and
    // RemoveFile must not.
    EXPECT_FALSE(platform::RemoveFile(dir.File(u"folder")));
    EXPECT_TRUE(fs::is_directory(dir.path() / "folder"));
    EXPECT_FALSE(platform::RemoveFile(u""));
}

TEST(ReplaceFileBytes, WritesExactlyTheBytes) {
    // The third content has a NUL as its fourth byte, hence the explicit length of 7. CR LF would
    // show a translation of line ends, and the last content is far larger than a usual stream
    // buffer.
    const std::string cases[] = {"", "hq\r\n", std::string("\xEF\xBB\xBF\0\r\n\xFF", 7),
                                 std::string(3'000'000, 'x')};
    for (const auto& bytes : cases) {
        // A new folder for each content, so the target does not exist yet and the call has to
        // create it.
        TempDir dir;
        ASSERT_TRUE(platform::ReplaceFileBytes(dir.File(u"JWC_TEMP.TXT"), bytes));
        EXPECT_EQ(ReadBytes(dir.path() / "JWC_TEMP.TXT"), bytes);
        EXPECT_EQ(Names(dir.path()), std::set<fs::path>{"JWC_TEMP.TXT"}) << "stray file";
    }
}

TEST(ReplaceFileBytes, ReplacesAnExistingFile) {
    TempDir dir;
    // Longer than the new content, so that writing over it without cutting it off would leave a
    // visible tail.
    WriteBytes(dir.path() / "JWC_TEMP.TXT", "a longer content than the answer\r\n");
    ASSERT_TRUE(platform::ReplaceFileBytes(dir.File(u"JWC_TEMP.TXT"), "hq\r\n"));
    EXPECT_EQ(ReadBytes(dir.path() / "JWC_TEMP.TXT"), "hq\r\n");
    EXPECT_EQ(Names(dir.path()), std::set<fs::path>{"JWC_TEMP.TXT"});
}

TEST(ReplaceFileBytes, TakesNamesOutsideTheAnsiCodePage) {
    TempDir dir;
    // CP932 has neither the e acute nor the character outside the BMP. A path that went through
    // the ANSI code page would lose them, and the file would not be found under its real name
    // below.
    const std::u16string name = u"\u7B54\u00E9\U0001F600.txt";
    ASSERT_TRUE(platform::ReplaceFileBytes(dir.File(name), "x"));
    EXPECT_TRUE(platform::FileExists(dir.File(name)));
    EXPECT_EQ(ReadBytes(dir.path() / fs::path(name)), "x");
}

TEST(ReplaceFileBytes, FailsWithoutLeavingAnything) {
    TempDir dir;
    EXPECT_FALSE(platform::ReplaceFileBytes(dir.File(u"no-folder/JWC_TEMP.TXT"), "hq\r\n"));
    EXPECT_TRUE(Names(dir.path()).empty());

    // A folder now holds the target's name, so the bytes can be put there neither by renaming nor
    // by writing in place. The file inside shows that the folder was not emptied or made anew.
    fs::create_directory(dir.path() / "JWC_TEMP.TXT");
    WriteBytes(dir.path() / "JWC_TEMP.TXT" / "inside.txt", "kept");
    EXPECT_FALSE(platform::ReplaceFileBytes(dir.File(u"JWC_TEMP.TXT"), "hq\r\n"));
    EXPECT_TRUE(fs::is_directory(dir.path() / "JWC_TEMP.TXT"));
    EXPECT_EQ(ReadBytes(dir.path() / "JWC_TEMP.TXT" / "inside.txt"), "kept");
    EXPECT_EQ(Names(dir.path()), std::set<fs::path>{"JWC_TEMP.TXT"}) << "temporary file left";

    EXPECT_FALSE(platform::ReplaceFileBytes(u"", "hq\r\n"));
    // The name is x, a, NUL, b. Cut at the NUL it would create a file xa, which the listing below
    // would show.
    EXPECT_FALSE(platform::ReplaceFileBytes(dir.File(u"x") + kNulInName, "hq\r\n"));
    EXPECT_EQ(Names(dir.path()), std::set<fs::path>{"JWC_TEMP.TXT"});
}

TEST(ReplaceFileWith, WritesTheBlocksInTurn) {
    // Blocks of very different sizes, 3,000,010 bytes together. The last one has an explicit
    // length because it starts with a NUL.
    const std::vector<std::string> blocks = {"\xEF\xBB\xBF", std::string(3'000'000, 'x'), "hq\r\n",
                                             std::string("\0\r\n", 3)};
    TempDir dir;
    WriteBytes(dir.path() / "JWC_TEMP.TXT", "the host's drawing");
    // ReplaceFileWith may run the maker more than once, so a maker has to give all its blocks
    // afresh on each run, as this loop does.
    ASSERT_TRUE(platform::ReplaceFileWith(dir.File(u"JWC_TEMP.TXT"),
                                          [&](const platform::BlockWriter& write) {
                                              for (const auto& block : blocks) {
                                                  EXPECT_TRUE(write(block));
                                              }
                                          }));
    EXPECT_EQ(ReadBytes(dir.path() / "JWC_TEMP.TXT"),
              blocks[0] + blocks[1] + blocks[2] + blocks[3]);
    EXPECT_EQ(Names(dir.path()), std::set<fs::path>{"JWC_TEMP.TXT"}) << "stray file";

    // No block at all: an empty file.
    ASSERT_TRUE(
        platform::ReplaceFileWith(dir.File(u"JWC_TEMP.TXT"), [](const platform::BlockWriter&) {}));
    EXPECT_EQ(ReadBytes(dir.path() / "JWC_TEMP.TXT"), "");
}

TEST(ReplaceFileWith, FailsWithoutLeavingAnything) {
    TempDir dir;
    // Ignores what write returns, so a failure has to show in the result of ReplaceFileWith
    // itself.
    const auto answer = [](const platform::BlockWriter& write) { write("hq\r\n"); };
    EXPECT_FALSE(platform::ReplaceFileWith(dir.File(u"no-folder/JWC_TEMP.TXT"), answer));
    EXPECT_TRUE(Names(dir.path()).empty());
    fs::create_directory(dir.path() / "JWC_TEMP.TXT");
    EXPECT_FALSE(platform::ReplaceFileWith(dir.File(u"JWC_TEMP.TXT"), answer));
    EXPECT_TRUE(fs::is_directory(dir.path() / "JWC_TEMP.TXT"));
    EXPECT_EQ(Names(dir.path()), std::set<fs::path>{"JWC_TEMP.TXT"}) << "temporary file left";
}

// A maker that raises part way has made no file: neither the temporary file nor a part of the
// bytes written in place stays, and nothing is raised to the caller.
TEST(ReplaceFileWith, AMakerThatRaisesWritesNothing) {
    TempDir dir;
    WriteBytes(dir.path() / "JWC_TEMP.TXT", "the host's drawing");
    // Counts the runs: the first attempt fills a temporary file, and when that fails a second one
    // writes to the target itself.
    int runs = 0;
    EXPECT_FALSE(platform::ReplaceFileWith(dir.File(u"JWC_TEMP.TXT"),
                                           [&runs](const platform::BlockWriter& write) {
                                               ++runs;
                                               write("half an answer");
                                               throw std::bad_alloc();
                                           }));
    EXPECT_EQ(runs, 2) << "once for the temporary file, once in place";
    // Empty, not the old drawing: the attempt in place had already given up the old content, and
    // its half answer was then dropped. After a false result a caller cannot count on the former
    // bytes.
    EXPECT_EQ(ReadBytes(dir.path() / "JWC_TEMP.TXT"), "");
    EXPECT_EQ(Names(dir.path()), std::set<fs::path>{"JWC_TEMP.TXT"}) << "temporary file left";
}

// Nothing here presses the key, so the idle answer is all that is covered.
TEST(EscKeyDown, IsFalseWhileNobodyHoldsTheKey) {
    EXPECT_FALSE(platform::EscKeyDown());
}

}  // namespace
