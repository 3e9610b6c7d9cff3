// The order of events of a run, and the answer that the run hands back to the host.
#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "shell/Program.h"
#include "tests/shell/ShellFixture.h"

namespace k316test {
namespace {

TEST_F(ShellRun, RunsEverythingInsideTheShowEventAndClosesBeforeShowing) {
    WriteBytes(Exchange(), "hq\r\n");
    app.SetClipboardText(u"1 2");

    RunK316(app);

    const std::vector<std::string> expected = {
        "exe name",  // the exchange file is read while the window is made
        "initialize",
        "main form on taskbar yes",
        "title \"kzzz - \"",
        "create form \"k316 - クリップボードから座標ファイル\"",
        "create panel",
        "create label \"LabelM\"",
        "create memo",
        "create panel",
        "create button \"ＯＫ (&Y)\"",
        "create button \"キャンセル (&N)\"",
        "run",
        "exe name",
        // The placement, before the window is shown: 50, 50, 320, 240 with no file.
        "bounds 50 0 353 138",
        "bounds 50 50 353 138",
        "bounds 50 50 320 138",
        "bounds 50 50 320 240",
        "label \"\"",
        // The close event runs inside the close request, so the window is never shown.
        "close request",
        "memo clear",
        "clipboard has text",
        "memo paste",
        "memo text",
        "memo text",  // the save takes the memo's text once more
        "memo clear",
        "window destroyed",
        "application ends",
        "message loop ends",
    };
    EXPECT_EQ(app.Log(), expected);
    EXPECT_EQ(app.Title(), u"kzzz - ");
    EXPECT_EQ(ReadBytes(Exchange()),
              "\xEF\xBB\xBF"
              "1 2");
    EXPECT_EQ(ReadBytes(Placement()),
              "\xEF\xBB\xBF"
              "50\r\n50\r\n320\r\n240\r\n");
}

TEST_F(ShellRun, AClipboardWithoutTextIsNotPasted) {
    RunK316(app);

    const auto& log = app.Log();
    EXPECT_NE(std::find(log.begin(), log.end(), "clipboard has text"), log.end());
    EXPECT_EQ(std::find(log.begin(), log.end(), "memo paste"), log.end());
}

struct HandBackCase {
    const char* name;
    std::optional<std::string> hostFile;  // nothing: no JWC_TEMP.TXT at start
    std::optional<std::u16string> clipboard;
    std::string answer;
};

void PrintTo(const HandBackCase& c, std::ostream* os) {
    *os << c.name;
}

const HandBackCase kHandBackCases[] = {
    {"TwoLinesHostWithoutMark", "hq\r\n", u"10 20\r\n30 40",
     "\xEF\xBB\xBF"
     "10 20\r\n30 40"},
    {"TwoLinesHostInUtf8", "\xEF\xBB\xBFhq\r\n", u"10 20\r\n30 40",
     "\xEF\xBB\xBF"
     "10 20\r\n30 40"},
    {"TextGoesBackUnstripped", "hq\r\n", u"  1 2\t\r\n\r\n", "\xEF\xBB\xBF  1 2\t\r\n\r\n"},
    {"TextOutsideTheCodePage", "hq\r\n", u"ch 0 0 1 0 \"😀 ①",
     "\xEF\xBB\xBF"
     "ch 0 0 1 0 \"😀 ①"},
    {"NoHostFile", std::nullopt, u"10 20",
     "\xEF\xBB\xBF"
     "10 20"},
    {"EmptyClipboardHostWithoutMark", "hq\r\n", std::nullopt, kNoDataAnsi},
    {"EmptyClipboardHostInUtf8", "\xEF\xBB\xBFhq\r\n", std::nullopt, kNoDataUtf8},
    {"EmptyClipboardHostInUtf16", std::string("\xFF\xFEh\0q\0", 6), std::nullopt, kNoDataAnsi},
    {"EmptyClipboardNoHostFile", std::nullopt, std::nullopt, kNoDataAnsi},
    {"EmptyText", "hq\r\n", u"", kNoDataAnsi},
    {"OnlyBlanksTabsIdeographicSpacesAndBreaks", "hq\r\n", u" \t\u3000\r\n \u3000\t", kNoDataAnsi},
    {"OnlyControlCharactersInUtf8Host", "\xEF\xBB\xBFhq\r\n", u"\x01\x1F\r", kNoDataUtf8},
};

class HandBack : public ShellRun, public ::testing::WithParamInterface<HandBackCase> {};

TEST_P(HandBack, WritesTheAnswer) {
    const HandBackCase& c = GetParam();
    if (c.hostFile) {
        WriteBytes(Exchange(), *c.hostFile);
    }
    app.SetClipboardText(c.clipboard);

    RunK316(app);

    EXPECT_EQ(ReadBytes(Exchange()), c.answer);
}

INSTANTIATE_TEST_SUITE_P(Cases, HandBack, ::testing::ValuesIn(kHandBackCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The clipboard cannot be read: the run goes on as if it held no text.
TEST_F(ShellRun, AFailingClipboardCountsAsEmpty) {
    for (const char* failing : {"clipboard has text", "memo paste"}) {
        SCOPED_TRACE(failing);
        WriteBytes(Exchange(), "hq\r\n");
        platform::ui::fake::FakeApplication failingApp;
        failingApp.SetExeName(dir.File(u"k316.exe"));
        failingApp.SetClipboardText(u"10 20");
        failingApp.FailOn(failing);

        RunK316(failingApp);

        EXPECT_EQ(ReadBytes(Exchange()), kNoDataAnsi);
    }
}

}  // namespace
}  // namespace k316test
