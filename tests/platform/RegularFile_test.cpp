// Reading a file that a user names, where the name may be a folder, a device or a pipe.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/internal/DeviceNames.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using k316test::TempDir;
using k316test::WriteBytes;

// The rows gathered here all run through one loop at the end. An expected nullopt means no content
// at all, which differs from an empty string: empty.js under a limit of 0 must still give "".
TEST(LoadRegularFile, ReadsRegularFilesOnlyAndUpToTheirLimit) {
    TempDir dir;
    WriteBytes(dir.path() / "script.js", "print(1);\n");
    WriteBytes(dir.path() / "empty.js", "");
    WriteBytes(dir.path() / "big.js", std::string(100000, 'x'));
    fs::create_directory(dir.path() / "folder");
    struct Case {
        std::u16string path;
        // The limit is inclusive, and a file above it is refused whole, not cut: script.js holds
        // 10 bytes, so 10 reads it and 9 gives nullopt.
        std::size_t maxBytes;
        std::optional<std::string> bytes;
    };
    std::vector<Case> cases = {
        {dir.File(u"script.js"), 100, "print(1);\n"},
        {dir.File(u"script.js"), 10, "print(1);\n"},
        {dir.File(u"script.js"), 9, std::nullopt},
        {dir.File(u"empty.js"), 0, ""},
        {dir.File(u"big.js"), 100000, std::string(100000, 'x')},
        {dir.File(u"big.js"), 99999, std::nullopt},
        {dir.File(u"folder"), 100, std::nullopt},
        {dir.File(u"missing.js"), 100, std::nullopt},
        {u"", 100, std::nullopt},
    };
#ifdef _WIN32
    // Each name is tried bare and inside the temporary folder, since neither a folder nor an
    // extension such as .js turns a device name into a file.
    for (const char16_t* device : {u"NUL", u"nul.js", u"AUX", u"COM1", u"con.txt", u"LPT1"}) {
        cases.push_back({device, 100, std::nullopt});
        cases.push_back({dir.File(device), 100, std::nullopt});
    }
    cases.push_back({u"\\\\.\\NUL", 100, std::nullopt});
#else
    // A pipe without a writer would hold an ordinary open up for ever.
    ASSERT_EQ(::mkfifo((dir.path() / "pipe.js").c_str(), 0600), 0);
    // The link has an ordinary name, so only what it leads to can rule it out; /dev/zero never
    // comes to an end.
    fs::create_symlink("/dev/zero", dir.path() / "zero.js");
    // /dev/null would read as empty, so nullopt shows that it was refused. /proc/self/mem opens,
    // but its read at offset 0 fails.
    for (const std::u16string& special :
         {dir.File(u"pipe.js"), dir.File(u"zero.js"), std::u16string(u"/dev/zero"),
          std::u16string(u"/dev/null"), std::u16string(u"/proc/self/mem")}) {
        cases.push_back({special, 100, std::nullopt});
    }
    // A file of the system's own tells the size 0 and holds bytes all the same.
    EXPECT_NE(platform::LoadRegularFile(u"/proc/self/status", 1 << 20).value_or(""), "");
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(fs::path(c.path).string() + " up to " + std::to_string(c.maxBytes));
        EXPECT_EQ(platform::LoadRegularFile(c.path, c.maxBytes), c.bytes);
    }
}

// Only the text of the name is judged, so this runs on every system and needs no files.
TEST(LoadRegularFile, TellsWindowsDeviceNamesInAnyFolderAndCase) {
    // The name ends at its first dot and blanks before that are dropped: "COM1 .js" counts as
    // COM1, nul.tar.gz as nul.
    for (const char16_t* name :
         {u"CON", u"prn", u"Aux", u"nul", u"COM1", u"com9", u"LPT1", u"lpt0", u"COM\u00B9",
          u"aux.txt", u"nul.tar.gz", u"COM1 .js", u"C:\\tools\\con", u"sub/LPT2.js", u"C:nul",
          u"CONIN$", u"conout$", u"CLOCK$"}) {
        SCOPED_TRACE(fs::path(name).string());
        EXPECT_TRUE(platform::internal::IsReservedDeviceName(name));
    }
    // Only the last part of a path counts, so a.txt in a folder nul passes; COM needs exactly one
    // digit, so COM and COM10 pass too.
    for (const char16_t* name : {u"CONS", u"COM", u"COM10", u"xaux", u"aux_x.txt", u"nul\\a.txt",
                                 u"LPTX", u"console.js", u"", u"COM1x"}) {
        SCOPED_TRACE(fs::path(name).string());
        EXPECT_FALSE(platform::internal::IsReservedDeviceName(name));
    }
}

#ifdef _WIN32
TEST(FileExists, IsFalseForWindowsDeviceNames) {
    TempDir dir;
    for (const char16_t* device : {u"NUL", u"AUX", u"COM1", u"con.txt"}) {
        SCOPED_TRACE(fs::path(device).string());
        EXPECT_FALSE(platform::FileExists(device));
        // Nothing was created in this folder, so true could only come from the device.
        EXPECT_FALSE(platform::FileExists(dir.File(device)));
    }
}
#endif

}  // namespace
