// The answer of a run cannot be written because the disk refuses its bytes after the file was
// opened: whichever answer the run gives, the exchange file is never left half written, nor
// holding the host's drawing.
#include <filesystem>
#include <string>

#include "shell/Program.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/FileSizeLimit.h"

namespace k316test {
namespace {

#ifndef _WIN32

const std::string kHostFile = "hk 0.5\r\n0 0 10 10\r\n";

// Room for the placement file, none for an answer of more than a few lines.
constexpr rlim_t kDiskRoom = 64;

size_t Entries(const std::filesystem::path& folder) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(folder),
                                             std::filesystem::directory_iterator()));
}

// The clipboard text that the disk refuses part way, after the temporary file failed and the
// host's file was cut to be written in place, leaves that file empty: neither the host's
// drawing nor a part of the text can be read back as the answer.
TEST_F(ShellRun, ClipboardTextThatCannotBeWrittenLeavesAnEmptyFile) {
    WriteBytes(Exchange(), kHostFile);
    app.SetClipboardText(std::u16string(5000, u'7'));
    {
        const FileSizeLimit limit(kDiskRoom);
        RunK316(app);
    }
    EXPECT_EQ(ReadBytes(Exchange()), "");
    EXPECT_EQ(ReadBytes(ShellRun::Placement()),
              "\xEF\xBB\xBF"
              "50\r\n50\r\n320\r\n240\r\n");
    EXPECT_EQ(Entries(dir.path()), 2u) << "temporary file left";
}

// The comment answer that cannot be saved removes the host's file: the host must not take its
// own drawing for the answer.
TEST_F(ShellRun, ACommentAnswerThatCannotBeWrittenRemovesTheHostsFile) {
    WriteBytes(Exchange(), kHostFile);
    {
        const FileSizeLimit limit(16);
        RunK316(app);
    }
    EXPECT_FALSE(std::filesystem::exists(Exchange()));
    EXPECT_EQ(Entries(dir.path()), 0u) << "the placement file, too long for the disk, is not left";
}

#endif

}  // namespace
}  // namespace k316test
