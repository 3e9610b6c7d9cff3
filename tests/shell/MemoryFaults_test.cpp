// Runs in which memory runs out: the tool still writes its answer, or at least never leaves half
// of one, and always ends by itself; the host is waiting for it.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <new>
#include <optional>
#include <string>

#include "bench/gen/ExchangeGenerator.h"
#include "shell/Program.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/FailingAllocations.h"

namespace k316test {
namespace {

// A host drawing of about 12 MB in UTF-8, too large for lists that cannot grow to 4 MiB.
const std::string& LargeDrawing() {
    static const std::string drawing = [] {
        k316bench::GenOptions options;
        options.bytes = 12'000'000;
        std::string out;
        std::FILE* file = std::tmpfile();
        k316bench::WriteExchangeFile(options, file);
        std::rewind(file);
        char buffer[65536];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
            out.append(buffer, n);
        }
        std::fclose(file);
        return out;
    }();
    return drawing;
}

// The drawing does not fit: the read fails, lets its memory go, and the answer is the one a
// host file that cannot be read gives.
TEST_F(ShellRun, ADrawingThatDoesNotFitStillGetsItsAnswer) {
    struct Case {
        std::optional<std::u16string> clipboard;
        std::string answer;
    };
    const Case cases[] = {{std::nullopt, kNoDataAnsi},
                          {u"10 20",
                           "\xEF\xBB\xBF"
                           "10 20"}};
    for (const Case& c : cases) {
        WriteBytes(Exchange(), LargeDrawing());
        platform::ui::fake::FakeApplication run;
        run.SetExeName(dir.File(u"k316.exe"));
        run.SetClipboardText(c.clipboard);
        bool failed = false;
        {
            const auto limit = FailingAllocations::From(4 << 20);
            RunK316(run);
            failed = limit.Failed();
        }
        EXPECT_TRUE(failed);
        const auto& log = run.Log();
        EXPECT_EQ(std::count(log.begin(), log.end(), "window shown"), 0);
        EXPECT_TRUE(run.Terminated());
        EXPECT_EQ(ReadBytes(Exchange()), c.answer);
    }
}

// Memory runs out anywhere in the run, at its first allocation, its second, ...: the run ends,
// and the exchange file is an answer, the host's file as it was, or no file, never half an
// answer. (The in-memory platform needs memory of its own to log what the tool does, so here it
// may fail where the real one would not; that the form closes by itself is shown above.)
TEST_F(ShellRun, MemoryThatRunsOutAnywhereNeverLeavesHalfAnAnswer) {
    const std::string host = "\xEF\xBB\xBFhq\r\n";
    const std::string clipboard =
        "\xEF\xBB\xBF"
        "10 20";
    for (int64_t allowed = 0; allowed < 100000; ++allowed) {
        SCOPED_TRACE("allocations allowed: " + std::to_string(allowed));
        WriteBytes(Exchange(), host);
        platform::ui::fake::FakeApplication run;
        run.SetExeName(dir.File(u"k316.exe"));
        run.SetClipboardText(u"10 20");
        bool failed = false;
        {
            const auto limit = FailingAllocations::After(allowed);
            try {
                RunK316(run);
            } catch (const std::bad_alloc&) {
                // Only the tool's entry may see this, when not even the form could be made: the
                // program then ends at once.
            }
            failed = limit.Failed();
        }
        if (std::filesystem::exists(Exchange())) {
            const std::string bytes = ReadBytes(Exchange());
            EXPECT_TRUE(bytes == host || bytes == clipboard || bytes == kNoDataUtf8 ||
                        bytes == kNoDataAnsi)
                << bytes;
        }
        if (!failed) {
            EXPECT_TRUE(run.Terminated());
            EXPECT_EQ(ReadBytes(Exchange()), clipboard);
            return;
        }
    }
    FAIL() << "never ran without a failed allocation";
}

}  // namespace
}  // namespace k316test
