// The exchange file under the fault matrix: the answer written over the host's file, where no
// file was, and in place where no file can be created beside it; the host's file read on one
// thread and on two. The answer is whole or absent after every run, nothing temporary stays,
// and a read that reports success has read the whole drawing.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "exchange/DazIvuve.h"
#include "tests/faults/FaultMatrix.h"
#include "tests/support/DrawingDiff.h"
#include "tests/support/TempDir.h"

namespace k316test {
namespace {

namespace fs = std::filesystem;
using DazIvuve::TJGdata;
using DazIvuve::TReadThreads;

const std::string kHostFile =
    "\xEF\xBB\xBF"
    "hk 0.5\r\nlg2\r\nly3\r\nlc4\r\n0 0 10 10\r\nci 5 5 2\r\nch 0 0 1 0 \"図面の文字\r\n";

// A drawing of a little more than one chunk of the reading, so that a read can fail at its
// start, between two chunks and at its end. Long texts keep the lines few, and the runs fast.
std::string LargeHostFile() {
    std::string bytes = "\xEF\xBB\xBF";
    for (int k = 0; bytes.size() < (std::size_t{9} << 17); ++k) {
        const std::string n = std::to_string(k);
        bytes += "lc" + std::to_string(k % 9 + 1) + "\r\n0 " + n + " 10 " + n + "\r\nci " + n +
                 " 0 5\r\nch 0 " + n + " 1 0 \"文字" + std::string(2000, 'x') + n + "\r\n";
    }
    return bytes;
}

fs::path Exchange(const fs::path& folder) {
    return folder / "JWC_TEMP.TXT";
}

std::string Listed(const std::vector<std::string>& names) {
    std::string list;
    for (const auto& name : names) {
        list += name + " ";
    }
    return list;
}

// An answer of a few lines in UTF-8, as after a UTF-8 host's file.
void BufferAnswer(TJGdata& jg) {
    jg.MojiCode = true;
    jg.S_Init();
    jg.S_Comment(u"答え");
    for (int k = 0; k < 50; ++k) {
        jg.S_Line(0, k, 10, k);
    }
}

std::string AnswerBytes() {
    TJGdata jg;
    BufferAnswer(jg);
    std::string bytes;
    jg.SaveTempBytes(bytes);
    return bytes;
}

// SaveTempFile's rule: the whole answer when it reports it written, otherwise no file of the
// answer's name; never anything else in the folder.
Verdict AnswerOrNothing(const fs::path& folder, bool written) {
    static const std::string answer = AnswerBytes();
    const auto entries = Entries(folder);
    if (!written) {
        return entries.empty() ? Verdict{true, "absent"}
                               : Verdict{false, "a failed answer left " + Listed(entries)};
    }
    if (entries != std::vector<std::string>{"JWC_TEMP.TXT"}) {
        return {false, "the folder holds " + Listed(entries)};
    }
    return ReadBytes(Exchange(folder)) == answer
               ? Verdict{true, "whole answer"}
               : Verdict{false, "the answer reported written is not the answer"};
}

MatrixOperation SaveAnswer(std::string name, const std::string& before) {
    return {std::move(name),
            [before](const fs::path& folder) {
                if (!before.empty()) {
                    WriteBytes(Exchange(folder), before);
                }
            },
            [](const fs::path& folder) {
                TJGdata jg;
                BufferAnswer(jg);
                return jg.SaveTempFile(ToU16(Exchange(folder)));
            },
            AnswerOrNothing,
            {}};
}

TEST(FaultMatrix, SaveTempFileOverTheHostsFile) {
    RunMatrix(SaveAnswer("SaveTempFile over the host's file", kHostFile));
}

TEST(FaultMatrix, SaveTempFileWhereNoFileWas) {
    RunMatrix(SaveAnswer("SaveTempFile where no file was", ""));
}

// A folder in which no file can be created, as one the tool may not write into: the answer goes
// over the host's file in place.
TEST(FaultMatrix, SaveTempFileInPlace) {
    MatrixOperation operation = SaveAnswer("SaveTempFile in place", kHostFile);
    operation.alwaysRefused = {platform::FileCall::Create};
    RunMatrix(operation);
}

// A folder that takes no new file and lets no file be removed, as one the tool may not write
// into: the host's file holds the whole answer, or, when the answer failed, nothing (it was cut
// before the write in place failed) or the host's drawing (nothing could begin, and the
// drawing cannot be removed: the system stops there, as with a read-only host's file).
TEST(FaultMatrix, SaveTempFileInPlaceWhereNothingCanBeRemoved) {
    MatrixOperation operation = SaveAnswer("SaveTempFile in place, nothing removable", kHostFile);
    operation.alwaysRefused = {platform::FileCall::Create, platform::FileCall::Remove};
    operation.check = [](const fs::path& folder, bool written) -> Verdict {
        if (written) {
            return AnswerOrNothing(folder, written);
        }
        if (Entries(folder) != std::vector<std::string>{"JWC_TEMP.TXT"}) {
            return {false, "the folder holds " + Listed(Entries(folder))};
        }
        const std::string left = ReadBytes(Exchange(folder));
        if (left.empty()) {
            return {true, "empty"};
        }
        return left == kHostFile ? Verdict{true, "host's file"}
                                 : Verdict{false, "a failed answer left part of a file"};
    };
    RunMatrix(operation);
}

// A read reports failure, or success with exactly the drawing that a read without faults
// gives; the host's file stays as it is.
void ReadMatrix(TReadThreads threads, const char* name) {
    static const std::string host = LargeHostFile();
    TJGdata whole;
    {
        const TempDir dir;
        WriteBytes(Exchange(dir.path()), host);
        ASSERT_TRUE(whole.OpenTempFile(ToU16(Exchange(dir.path())), threads));
    }
    std::unique_ptr<TJGdata> read;
    RunMatrix({name,
               [](const fs::path& folder) { WriteBytes(Exchange(folder), host); },
               [&](const fs::path& folder) {
                   read = std::make_unique<TJGdata>();
                   return read->OpenTempFile(ToU16(Exchange(folder)), threads);
               },
               [&](const fs::path& folder, bool complete) -> Verdict {
                   if (Entries(folder) != std::vector<std::string>{"JWC_TEMP.TXT"} ||
                       ReadBytes(Exchange(folder)) != host) {
                       return {false, "the read changed the folder"};
                   }
                   if (!complete) {
                       return {true, "not read"};
                   }
                   const std::string differ = DrawingDifference(*read, whole);
                   return differ.empty()
                              ? Verdict{true, "whole drawing"}
                              : Verdict{false, "a read reported whole differs in " + differ};
               },
               {}});
}

TEST(FaultMatrix, OpenTempFileOnOneThread) {
    ReadMatrix(TReadThreads::One, "OpenTempFile, one thread");
}

TEST(FaultMatrix, OpenTempFileOnTwoThreads) {
    ReadMatrix(TReadThreads::Two, "OpenTempFile, two threads");
}

}  // namespace
}  // namespace k316test
