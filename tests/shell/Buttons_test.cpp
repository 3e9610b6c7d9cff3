// When the show event fails part way, the form closes all the same and hands the answer back:
// the host waits for the tool, and nobody is there to press a button. The buttons themselves:
// Cancel closes the form without an answer.
#include <algorithm>
#include <string>

#include "shell/Program.h"
#include "shell/ReadAhead.h"
#include "shell/Unit1.h"
#include "tests/shell/ShellFixture.h"

namespace k316test {
namespace {

using platform::ui::fake::Key;

constexpr const char* kHostFile = "hq\r\n";

class ShowFails : public ShellRun {
  protected:
    ShowFails() {
        WriteBytes(Exchange(), kHostFile);
        app.SetClipboardText(u"10 20");
    }

    bool Logged(const std::string& line) const {
        const auto& log = app.Log();
        return std::find(log.begin(), log.end(), line) != log.end();
    }
};

// The steps of the show event that the platform can fail: the placement and the label.
TEST_F(ShowFails, TheFormClosesByItselfAndHandsTheClipboardBack) {
    for (const char* failing : {"bounds 50 0 353 138", "label \"\""}) {
        SCOPED_TRACE(failing);
        WriteBytes(Exchange(), kHostFile);
        platform::ui::fake::FakeApplication failingApp;
        failingApp.SetExeName(dir.File(u"k316.exe"));
        failingApp.SetClipboardText(u"10 20");
        failingApp.FailOn(failing);
        // A key the user might press finds the form closed already.
        failingApp.QueueKey(Key::Escape);

        RunK316(failingApp);

        const auto& log = failingApp.Log();
        EXPECT_EQ(std::count(log.begin(), log.end(), "window shown"), 0);
        EXPECT_TRUE(failingApp.Terminated());
        EXPECT_EQ(ReadBytes(Exchange()),
                  "\xEF\xBB\xBF"
                  "10 20");
    }
}

// The exchange object was never taken: the comment answer is written as for a host file that
// could not be read, even though the file, read since the start, is in UTF-8.
TEST_F(ShowFails, AnEmptyClipboardGivesTheCommentAnswer) {
    app.FailOn("label \"\"");
    WriteBytes(Exchange(), "\xEF\xBB\xBFhq\r\n");
    app.SetClipboardText(std::nullopt);

    RunK316(app);

    EXPECT_TRUE(app.Terminated());
    EXPECT_EQ(ReadBytes(Exchange()), kNoDataAnsi);
    EXPECT_EQ(ReadBytes(Placement()),
              "\xEF\xBB\xBF"
              "50\r\n50\r\n320\r\n240\r\n");
}

TEST_F(ShowFails, CancelClosesTheFormWithoutAnAnswer) {
    ReadAhead readAhead(dir.File(u"JWC_TEMP.TXT"));
    TForm1 form(app, readAhead);

    form.Button2Click();

    EXPECT_TRUE(form.Closed());
    EXPECT_FALSE(Logged("memo paste"));
    EXPECT_EQ(ReadBytes(Exchange()), kHostFile);
}

}  // namespace
}  // namespace k316test
