// Reading on two threads and from memory: the lines, their fields and the progress reach the
// calling thread exactly as one thread reads them from a file, in texts of many chunks, in
// every encoding, up to a fault.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "exchange/DazIvuve.h"
#include "exchange/read/LineSplitter.h"
#include "exchange/read/ReadPipeline.h"
#include "platform/Files.h"
#include "tests/exchange/ExchangeFile.h"
#include "tests/support/TempDir.h"

namespace {

using DazIvuve::LineFields;
using k316test::TempDir;
using k316test::WriteBytes;

// Everything a read hands over, in order: each line's number, whether it was cut, its fields,
// and each progress.
struct ReadLog {
    // One string takes lines and progress alike, so two logs are equal only if the calls came in
    // the same order as well as with the same content.
    std::u16string events;
    std::optional<platform::TextEncoding> result;

    void Fields(const LineFields& f, int64_t number, bool cut) {
        const std::string digits = std::to_string(number);
        events += u'L';
        events.append(digits.begin(), digits.end());
        events += cut ? u"<cut>" : u"";
        for (int32_t k = 0; k < f.count; ++k) {
            events += u'|';
            events += f[k];
        }
        // A field past the count that was not emptied would reach the records.
        for (int32_t k = f.count; k < DazIvuve::kMaxFields; ++k) {
            if (!f[k].empty()) {
                events += u"<stale field>";
            }
        }
        events += u'\n';
    }
    // Both numbers go in, bytes read first: 10 of 20 bytes gives "P10P20".
    void Progress(const platform::ReadProgress& p) {
        for (const std::uint64_t n : {p.bytesRead, p.fileBytes}) {
            const std::string digits = std::to_string(n);
            events += u'P';
            events.append(digits.begin(), digits.end());
        }
        events += u'\n';
    }
};

// The reference log: it calls the platform's line reader and the splitter directly, without
// ReadFields, so a mistake in the pipeline cannot show up on both sides of the comparison.
ReadLog OnOneThread(const std::u16string& path) {
    ReadLog log;
    DazIvuve::LineSplitter splitter;
    int64_t number = 0;
    log.result = platform::ReadTextLines(
        path,
        [&](std::u16string_view line) {
            // Counted before the split, so a line the splitter turns down still uses up a number
            // and the lines after it keep their place in the file.
            ++number;
            if (splitter.Split(line)) {
                log.Fields(splitter.fields(), number, splitter.cut());
            }
        },
        [&](const platform::ReadProgress& p) { log.Progress(p); });
    return log;
}

// The same log taken through ReadFields. Here the number and the cut mark come from the facts
// delivered with each line, so the comparison also proves those.
ReadLog Through(const DazIvuve::LineSource& source, DazIvuve::TReadThreads threads) {
    ReadLog log;
    log.result = DazIvuve::ReadFields(
        source, threads,
        [&](const LineFields& f, const DazIvuve::LineFacts& facts) {
            log.Fields(f, facts.number, facts.cut);
        },
        [&](const platform::ReadProgress& p) { log.Progress(p); });
    return log;
}

TEST(ReadPipeline, HandsOverWhatOneThreadReads) {
    std::u16string manyLines;
    for (int i = 0; i < 120000; ++i) {
        manyLines += i % 7 == 0 ? u"ch 1 2 3 0 \"テキスト = \t x\r\n" : u"1.5 -2.25 3e2 4\n";
    }
    // Runs of empty lines across batches, and lines cut at the 400th field.
    std::string gapsAndCuts = "\xEF\xBB\xBF";
    for (int i = 0; i < 90000; ++i) {
        // The first text holds four breaks: CR LF, LF, a lone CR, and CR LF after a single blank.
        // Every fifth round therefore adds three empty lines and one blank one.
        gapsAndCuts += i % 5 == 0 ? "\r\n\n\r \r\n" : "1 2 3 4\r\n";
        // Ten rounds, 0 to 81000, add a line of 401 words, one more than the 400 fields a line may
        // keep, so the cut mark must come through as well.
        if (i % 9000 == 0) {
            for (int k = 0; k < 401; ++k) {
                gapsAndCuts += "hrgb ";
            }
            gapsAndCuts += "\r\n";
        }
    }
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"empty file", ""},
        {"short lines of every kind, no break at the end",
         "\xEF\xBB\xBF"
         "hk 0\r\n\r\n  \t \r\nlc3\rcn$ＭＳ ゴシック\n\"\r\nch 0 0 1 0 \"a \"b\" = c\x01\r\n"
         "1 2 3 4 5 6 7\t\t8\r\n\r\n\n#"},
        {"a generated drawing of many chunks in UTF-8",
         k316test::GeneratedDrawing(3500000, k316bench::GenEncoding::Utf8WithMark)},
        {"a generated drawing of many chunks in CP932",
         k316test::GeneratedDrawing(3500000, k316bench::GenEncoding::AnsiWithoutMark)},
        {"UTF-16 of many chunks", k316test::Utf16File(manyLines, false)},
        {"empty lines and cut lines over many chunks", gapsAndCuts},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        WriteBytes(dir.path() / "JWC_TEMP.TXT", c.bytes);
        const std::u16string path = dir.File(u"JWC_TEMP.TXT");

        // The reference is made anew for each case from the file on disk. An empty file must still
        // give a result; only the log of its lines is empty.
        const ReadLog one = OnOneThread(path);
        ASSERT_TRUE(one.result.has_value());
        const struct {
            const char* what;
            ReadLog log;
        } reads[] = {
            {"file, two threads", Through(DazIvuve::FileLines(path), DazIvuve::TReadThreads::Two)},
            {"memory, one thread",
             Through(DazIvuve::MemoryLines(c.bytes), DazIvuve::TReadThreads::One)},
            {"memory, two threads",
             Through(DazIvuve::MemoryLines(c.bytes), DazIvuve::TReadThreads::Two)},
        };
        for (const auto& read : reads) {
            SCOPED_TRACE(read.what);
            // The result is the encoding found, so reading from memory must recognise the same one
            // as reading from the file.
            EXPECT_EQ(read.log.result, one.result);
            // Compared inside EXPECT_TRUE because EXPECT_EQ would print both logs on a failure,
            // and they run to megabytes.
            EXPECT_TRUE(read.log.events == one.events);
            // Equal logs could both carry the marker, so its absence is checked separately.
            EXPECT_EQ(read.log.events.find(u"<stale field>"), std::u16string::npos);
        }
    }
}

TEST(ReadPipeline, AFileThatCannotBeOpenedGivesNothing) {
    // Nothing is written into the directory, so the path names no file.
    TempDir dir;
    int lines = 0;
    const auto result = DazIvuve::ReadFields(
        DazIvuve::FileLines(dir.File(u"JWC_TEMP.TXT")), DazIvuve::TReadThreads::Two,
        [&](const LineFields&, const DazIvuve::LineFacts&) { ++lines; },
        [](const platform::ReadProgress&) {});

    EXPECT_FALSE(result.has_value());
    EXPECT_EQ(lines, 0);
}

// The calling thread stops taking lines: the read ends there, and the helper thread with it.
TEST(ReadPipeline, AnExceptionOfTheCallingThreadEndsTheRead) {
    TempDir dir;
    WriteBytes(dir.path() / "JWC_TEMP.TXT",
               k316test::GeneratedDrawing(3500000, k316bench::GenEncoding::Utf8WithMark));
    int lines = 0;

    EXPECT_THROW(DazIvuve::ReadFields(
                     DazIvuve::FileLines(dir.File(u"JWC_TEMP.TXT")), DazIvuve::TReadThreads::Two,
                     [&](const LineFields&, const DazIvuve::LineFacts&) {
                         // Thrown from inside the line callback, on the thread that called
                         // ReadFields, which has to let the exception through to its own caller.
                         if (++lines == 1000) {
                             throw std::runtime_error("stop");
                         }
                     },
                     [](const platform::ReadProgress&) {}),
                 std::runtime_error);
    // Still 1000: no further line was delivered after the throw.
    EXPECT_EQ(lines, 1000);
}

TEST(ReadPipeline, OpenTempFileOnTwoThreadsFillsTheSameObject) {
    TempDir dir;
    WriteBytes(dir.path() / "JWC_TEMP.TXT",
               k316test::GeneratedDrawing(3500000, k316bench::GenEncoding::Utf8WithMark));
    const std::u16string path = dir.File(u"JWC_TEMP.TXT");
    DazIvuve::TJGdata one;
    DazIvuve::TJGdata two;

    ASSERT_TRUE(one.OpenTempFile(path));
    ASSERT_TRUE(two.OpenTempFile(path, DazIvuve::TReadThreads::Two));

    EXPECT_TRUE(two.MojiCode);
    EXPECT_EQ(two.EntNo.size(), one.EntNo.size());
    EXPECT_EQ(two.EntLineN, one.EntLineN);
    EXPECT_EQ(two.EntTextN, one.EntTextN);
    EXPECT_EQ(two.LayName, one.LayName);
    EXPECT_EQ(two.LGrpName, one.LGrpName);
    EXPECT_EQ(two.ZumenFile, one.ZumenFile);
    // Both drawings write out all their entities with the same arguments, which compares the
    // stored records themselves and not just the counts and names above.
    one.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    two.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    // Keeps the next check from passing on two answers that are equal because both are empty or
    // nearly so.
    EXPECT_GT(one.t_MemN, 50000);
    EXPECT_TRUE(two.t_Mem == one.t_Mem);
}

}  // namespace
