// The window placement file beside the executable: read when the form is shown, written when
// it closes, with the form's left, top, width and height.
#include <optional>
#include <ostream>
#include <string>

#include "shell/Program.h"
#include "tests/shell/ShellFixture.h"

namespace k316test {
namespace {

struct PlacementCase {
    const char* name;
    std::optional<std::string> file;  // nothing: no placement file at start
    std::string written;              // the file after the run
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

const PlacementCase kPlacementCases[] = {
    {"NoFile", std::nullopt,
     "\xEF\xBB\xBF"
     "50\r\n50\r\n320\r\n240\r\n"},
    {"FourLines",
     "\xEF\xBB\xBF"
     "100\r\n120\r\n400\r\n300\r\n",
     "\xEF\xBB\xBF"
     "100\r\n120\r\n400\r\n300\r\n"},
    {"TwoLines",
     "\xEF\xBB\xBF"
     "7\r\n8\r\n",
     "\xEF\xBB\xBF"
     "7\r\n8\r\n320\r\n240\r\n"},
    {"LettersReadAsZero", "abc\r\n20\r\n3x0\r\n240",
     "\xEF\xBB\xBF"
     "0\r\n20\r\n0\r\n240\r\n"},
    {"NegativeAndHexadecimal", "-10\n$1F\n0x100\n+5\n", "\xEF\xBB\xBF-10\r\n31\r\n256\r\n5\r\n"},
    {"LinesAfterTheFourthIgnored", "1\r\n2\r\n3\r\n4\r\n5\r\n",
     "\xEF\xBB\xBF"
     "1\r\n2\r\n3\r\n4\r\n"},
    {"EmptyFile", "",
     "\xEF\xBB\xBF"
     "50\r\n50\r\n320\r\n240\r\n"},
    {"Utf16File",
     std::string("\xFF\xFE"
                 "9\0\r\0\n\0"
                 "8\0",
                 10),
     "\xEF\xBB\xBF"
     "9\r\n8\r\n320\r\n240\r\n"},
    {"BlankOnlyBeforeTheNumber", " 60\r\n60 \r\n",
     "\xEF\xBB\xBF"
     "60\r\n0\r\n320\r\n240\r\n"},
};

class Placement : public ShellRun, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(Placement, IsRestoredAndWrittenBack) {
    const PlacementCase& c = GetParam();
    if (c.file) {
        WriteBytes(ShellRun::Placement(), *c.file);
    }

    RunK316(app);

    EXPECT_EQ(ReadBytes(ShellRun::Placement()), c.written);
}

INSTANTIATE_TEST_SUITE_P(Cases, Placement, ::testing::ValuesIn(kPlacementCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShellRun, ThePlacementFileTakesTheExecutablesName) {
    app.SetExeName(dir.File(u"tool.v2.exe"));

    RunK316(app);

    EXPECT_EQ(ReadBytes(dir.path() / "tool.v2.dat"),
              "\xEF\xBB\xBF"
              "50\r\n50\r\n320\r\n240\r\n");
}

// A name of the longest length a file may have: the temporary file beside it has a short name
// of its own, so the placement is written all the same.
TEST_F(ShellRun, APlacementFileUnderTheLongestNameIsWritten) {
    const std::u16string stem(251, u'k');
    app.SetExeName(dir.File(stem + u".exe"));
    const auto datFile = dir.path() / std::filesystem::path(stem + u".dat");
    WriteBytes(datFile,
               "\xEF\xBB\xBF"
               "1\r\n2\r\n3\r\n4\r\n");
    ASSERT_TRUE(std::filesystem::exists(datFile));
    WriteBytes(Exchange(), "hq\r\n");
    app.SetClipboardText(u"10 20");

    RunK316(app);

    EXPECT_EQ(ReadBytes(datFile),
              "\xEF\xBB\xBF"
              "1\r\n2\r\n3\r\n4\r\n");
    EXPECT_EQ(ReadBytes(Exchange()),
              "\xEF\xBB\xBF"
              "10 20");
}

}  // namespace
}  // namespace k316test
