// A placement file that is garbage, holds numbers of any size, cannot be read or cannot be
// replaced: the tool still runs its whole job and the window gets the values that the rule
// gives (a line that is no Integer sets 0). What the window system then makes of them, for
// example a width of 0, is its own; the file written back holds the form's values after the
// window system has had its say (the end-to-end tests show it under Wine).
#include <filesystem>
#include <optional>
#include <string>

#include "shell/Program.h"
#include "tests/shell/ShellFixture.h"

namespace k316test {
namespace {

namespace fs = std::filesystem;

const std::string kMark = "\xEF\xBB\xBF";
const std::string kDefaults = kMark + "50\r\n50\r\n320\r\n240\r\n";

std::string Garbage() {
    std::string bytes;
    for (int round = 0; round < 3; ++round) {
        for (int b = 0; b < 256; ++b) {
            bytes += static_cast<char>(b);
        }
    }
    return bytes;
}

struct Case {
    const char* name;
    std::string file;
    std::string written;
};

const Case kCases[] = {
    // Lines cut at the bytes of CR and LF, each line then no number.
    {"BinaryGarbage", Garbage(), kMark + "0\r\n0\r\n0\r\n0\r\n"},
    {"IntegerExtremes", "2147483647\r\n-2147483648\r\n-1\r\n0\r\n",
     kMark + "2147483647\r\n-2147483648\r\n-1\r\n0\r\n"},
    {"BeyondTheIntegerRange", "2147483648\r\n-2147483649\r\n99999999999999999999\r\n1e9\r\n",
     kMark + "0\r\n0\r\n0\r\n0\r\n"},
    {"NulInsideANumber",
     std::string("12\0"
                 "3\r\n45\r\n",
                 10),
     kMark + "0\r\n45\r\n320\r\n240\r\n"},
    {"MarkOnly", kMark, kDefaults},
    {"LineBreaksOnly", "\r\n\r\n\n\r", kMark + "0\r\n0\r\n0\r\n0\r\n"},
    {"FullWidthDigits", "\xEF\xBC\x91\xEF\xBC\x92\r\n", kMark + "0\r\n50\r\n320\r\n240\r\n"},
};

class PlacementFaults : public ShellRun, public ::testing::WithParamInterface<Case> {};

TEST_P(PlacementFaults, TheRunEndsAndTheFileIsRewritten) {
    WriteBytes(ShellRun::Placement(), GetParam().file);
    WriteBytes(Exchange(), "hq\r\n");
    app.SetClipboardText(u"1 2");

    RunK316(app);

    EXPECT_EQ(ReadBytes(ShellRun::Placement()), GetParam().written);
    EXPECT_EQ(ReadBytes(Exchange()), kMark + "1 2");
}

INSTANTIATE_TEST_SUITE_P(Cases, PlacementFaults, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellRun, AFolderInThePlacementFilesPlaceGivesTheDefaultsAndStays) {
    fs::create_directory(ShellRun::Placement());

    RunK316(app);

    EXPECT_TRUE(fs::is_directory(ShellRun::Placement()));
    EXPECT_EQ(ReadBytes(Exchange()), kNoDataAnsi);
}

// A read-only file cannot be written, and a read-only file is not deleted either (Windows
// refuses it, and the platform makes every system agree): its values are read and it stays.
TEST_F(ShellRun, AReadOnlyPlacementFileIsReadAndStays) {
    const std::string file = kMark + "60\r\n70\r\n300\r\n200\r\n";
    WriteBytes(ShellRun::Placement(), file);
    fs::permissions(ShellRun::Placement(),
                    fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);

    RunK316(app);

    EXPECT_EQ(ReadBytes(ShellRun::Placement()), file);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2)
        << "placement file and answer, no temporary file";
}

#ifndef _WIN32
// A file that opens but whose first read fails, even for root: the kernel's view of the
// process's own memory, which has nothing mapped at offset 0. The link to it is followed, the
// file it names cannot be written either, and the link goes, as a placement file that cannot
// be written does: the next start has the defaults.
TEST_F(ShellRun, AnUnreadablePlacementFileGivesTheDefaultsAndIsReplaced) {
    fs::create_symlink("/proc/self/mem", ShellRun::Placement());

    RunK316(app);

    EXPECT_FALSE(fs::exists(fs::symlink_status(ShellRun::Placement())));
}

// A placement file reached through a link is written where the link leads; the link stays.
TEST_F(ShellRun, APlacementFileBehindALinkIsWrittenWhereItLeads) {
    const fs::path target = ShellRun::Placement().parent_path() / "placement-target.dat";
    WriteBytes(target, "garbage");
    fs::create_symlink(target, ShellRun::Placement());

    RunK316(app);

    EXPECT_TRUE(fs::is_symlink(ShellRun::Placement()));
    // The line that is no Integer set 0, the lines missing have their defaults.
    EXPECT_EQ(ReadBytes(target), kMark + "0\r\n50\r\n320\r\n240\r\n");
}
#endif

}  // namespace
}  // namespace k316test
