// When the show event stops early, the window stays open and the user decides: OK hands the
// clipboard back, Cancel and the close box leave the host's file as it was.
#include <string>

#include "shell/Program.h"
#include "tests/shell/ShellFixture.h"

namespace k316test {
namespace {

using platform::ui::fake::Key;

constexpr const char* kHostFile = "hq\r\n";

class ShowStopsEarly : public ShellRun {
  protected:
    ShowStopsEarly() {
        // The label cannot be cleared: FormShow stops after the placement has been read and
        // before the exchange file is read.
        app.FailOn("label \"\"");
        WriteBytes(Exchange(), kHostFile);
        app.SetClipboardText(u"10 20");
    }

    bool Logged(const std::string& line) const {
        const auto& log = app.Log();
        return std::find(log.begin(), log.end(), line) != log.end();
    }
};

TEST_F(ShowStopsEarly, TheWindowStaysOpenUntilTheUserActs) {
    RunK316(app);

    EXPECT_TRUE(Logged("window shown"));
    EXPECT_FALSE(Logged("close request"));
    EXPECT_FALSE(app.Terminated());
    EXPECT_EQ(ReadBytes(Exchange()), kHostFile);
}

TEST_F(ShowStopsEarly, CancelLeavesTheExchangeFileUntouched) {
    app.QueueKey(Key::Escape);

    RunK316(app);

    EXPECT_TRUE(app.Terminated());
    EXPECT_TRUE(Logged("close request"));
    EXPECT_FALSE(Logged("memo paste"));
    EXPECT_EQ(ReadBytes(Exchange()), kHostFile);
    EXPECT_EQ(ReadBytes(Placement()),
              "\xEF\xBB\xBF"
              "50\r\n50\r\n320\r\n240\r\n");
}

TEST_F(ShowStopsEarly, TheCloseBoxBeforeAnyChoiceLeavesTheExchangeFileUntouched) {
    app.QueueCloseBox();

    RunK316(app);

    EXPECT_TRUE(app.Terminated());
    EXPECT_EQ(ReadBytes(Exchange()), kHostFile);
}

TEST_F(ShowStopsEarly, OkHandsTheClipboardBack) {
    app.QueueKey(Key::Enter);

    RunK316(app);

    EXPECT_TRUE(app.Terminated());
    EXPECT_EQ(ReadBytes(Exchange()),
              "\xEF\xBB\xBF"
              "10 20");
}

// The exchange object was never made: the comment answer is written as for a host file that
// could not be read, even though the file, read since the start, is in UTF-8.
TEST_F(ShowStopsEarly, OkWithAnEmptyClipboardWritesTheCommentAnswer) {
    WriteBytes(Exchange(), "\xEF\xBB\xBFhq\r\n");
    app.SetClipboardText(std::nullopt);
    app.QueueKey(Key::Enter);

    RunK316(app);

    EXPECT_EQ(ReadBytes(Exchange()), kNoDataAnsi);
}

}  // namespace
}  // namespace k316test
