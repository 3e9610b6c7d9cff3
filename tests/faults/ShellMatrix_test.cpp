// The tool under the fault matrix: the placement file read and written, and whole runs on the
// in-memory backend with the clipboard text and with the comment answer. After every run the
// tool has ended, the exchange file holds what the hand-back's rule allows and the placement
// file is whole or absent.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/fake/FakeApplication.h"
#include "shell/PlacementFile.h"
#include "shell/Program.h"
#include "tests/faults/FaultMatrix.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/TempDir.h"

namespace k316test {
namespace {

namespace fs = std::filesystem;

const std::string kMark = "\xEF\xBB\xBF";
const std::string kPlacement = kMark + "60\r\n70\r\n300\r\n200\r\n";
// What a run writes back: the form's values, which the fake window system keeps as they are.
const std::string kDefaults = kMark + "50\r\n50\r\n320\r\n240\r\n";
const std::string kHostFile = kMark + "hk 0.5\r\n0 0 10 10\r\nci 5 5 2\r\n";

std::optional<std::string> Bytes(const fs::path& file) {
    if (!fs::exists(file)) {
        return std::nullopt;
    }
    return ReadBytes(file);
}

TEST(FaultMatrix, PlacementFileRead) {
    std::optional<std::vector<int32_t>> values;
    RunMatrix({"the placement file read",
               [](const fs::path& folder) { WriteBytes(folder / "k316.dat", kPlacement); },
               [&](const fs::path& folder) {
                   values = ReadPlacement(ToU16(folder / "k316.dat"));
                   return values.has_value();
               },
               [&](const fs::path& folder, bool read) -> Verdict {
                   if (Bytes(folder / "k316.dat") != kPlacement || Entries(folder).size() != 1) {
                       return {false, "the read changed the folder"};
                   }
                   if (!read) {
                       return {true, "defaults"};
                   }
                   return *values == std::vector<int32_t>{60, 70, 300, 200}
                              ? Verdict{true, "all four values"}
                              : Verdict{false, "a read reported whole gives other values"};
               },
               {}});
}

TEST(FaultMatrix, PlacementFileWritten) {
    RunMatrix({"the placement file written",
               [](const fs::path& folder) { WriteBytes(folder / "k316.dat", kDefaults); },
               [](const fs::path& folder) {
                   WritePlacement(ToU16(folder / "k316.dat"), {60, 70, 300, 200});
                   return true;
               },
               [](const fs::path& folder, bool) -> Verdict {
                   const auto file = Bytes(folder / "k316.dat");
                   if (Entries(folder).size() > 1) {
                       return {false, "a temporary file stays"};
                   }
                   if (!file) {
                       return {true, "absent"};
                   }
                   return *file == kPlacement ? Verdict{true, "whole"}
                                              : Verdict{false, "the file is neither old nor whole"};
               },
               {}});
}

// A whole run of the tool in the folder, with the clipboard holding text or nothing.
bool RunTool(const fs::path& folder, std::optional<std::u16string> clipboard) {
    platform::ui::fake::FakeApplication app;
    app.SetExeName(ToU16(folder / "k316.exe"));
    app.SetClipboardText(std::move(clipboard));
    RunK316(app);
    return app.Terminated();
}

void PrepareRun(const fs::path& folder) {
    WriteBytes(folder / "JWC_TEMP.TXT", kHostFile);
    WriteBytes(folder / "k316.dat", kDefaults);
}

// The folder after a run: the tool ended, the placement file whole or absent, nothing else
// besides the exchange file; answer names what the exchange file holds, when the rule allows
// it.
Verdict AfterRun(const fs::path& folder, bool ended, std::optional<std::string> answer) {
    if (!ended) {
        return {false, "the tool did not end"};
    }
    const auto placement = Bytes(folder / "k316.dat");
    if (placement && *placement != kDefaults) {
        return {false, "the placement file is neither whole nor absent"};
    }
    for (const auto& name : Entries(folder)) {
        if (name != "JWC_TEMP.TXT" && name != "k316.dat") {
            return {false, "left in the folder: " + name};
        }
    }
    if (!answer) {
        return {false, "the exchange file holds what no rule allows"};
    }
    return {true, *answer + (placement ? ", placement" : ", no placement")};
}

TEST(FaultMatrix, RunWithClipboardText) {
    RunMatrix({"a run of the tool, clipboard text",
               PrepareRun,
               [](const fs::path& folder) { return RunTool(folder, u"1 2\r\n3 4"); },
               [](const fs::path& folder, bool ended) {
                   // The text, or the host's file as it was when nothing could begin,
                   // or empty when the write in place failed part way.
                   const auto exchange = Bytes(folder / "JWC_TEMP.TXT");
                   std::optional<std::string> answer;
                   if (exchange == kMark + "1 2\r\n3 4") {
                       answer = "whole answer";
                   } else if (exchange == kHostFile) {
                       answer = "host's file";
                   } else if (exchange == "") {
                       answer = "empty";
                   }
                   return AfterRun(folder, ended, answer);
               },
               {}});
}

TEST(FaultMatrix, RunWithTheCommentAnswer) {
    RunMatrix({"a run of the tool, comment answer",
               PrepareRun,
               [](const fs::path& folder) { return RunTool(folder, std::nullopt); },
               [](const fs::path& folder, bool ended) {
                   // In UTF-8 after a read of the host's UTF-8 file, in the ANSI code
                   // page after a failed one; or absent.
                   const auto exchange = Bytes(folder / "JWC_TEMP.TXT");
                   std::optional<std::string> answer;
                   if (!exchange) {
                       answer = "absent";
                   } else if (exchange == kNoDataUtf8 || exchange == kNoDataAnsi) {
                       answer = "whole answer";
                   }
                   return AfterRun(folder, ended, answer);
               },
               {}});
}

}  // namespace
}  // namespace k316test
