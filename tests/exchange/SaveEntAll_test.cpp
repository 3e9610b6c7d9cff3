// The everyday answer in one call: SaveEntAll and SaveEntAllp write what S_EntAll and
// S_EntAllp followed by SaveTempFile write, byte for byte, and keep no line in t_Mem.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "exchange/DazIvuve.h"
#include "tests/exchange/AllKinds.h"
#include "tests/exchange/ExchangeFile.h"
#include "tests/exchange/ReEmitRuns.h"
#include "tests/support/TempDir.h"

using DazIvuve::TJGdata;
using k316test::EscKey;
using k316test::Overrides;

namespace {

struct Answer {
    std::string bytes;                     // of the file
    std::vector<std::u16string> buffered;  // t_Mem afterwards, cut at t_MemN
    std::vector<std::u16string> next;      // what a second run writes into t_Mem after it
};

std::vector<std::u16string> Buffered(const TJGdata& jg) {
    return {jg.t_Mem.begin(), jg.t_Mem.begin() + jg.t_MemN};
}

// The drawing read from bytes, an earlier comment in the buffer, then the answer written with
// the one call or with the two; then a second run into t_Mem shows what the commands remember.
Answer Written(const std::string& drawing, bool grouped, const Overrides& o, bool oneCall) {
    TJGdata jg;
    EXPECT_TRUE(jg.OpenTempBytes(drawing));
    jg.S_Init();
    jg.S_Comment(u"earlier");
    k316test::TempDir dir;
    const std::u16string file = dir.File(u"JWC_TEMP.TXT");
    if (oneCall) {
        EXPECT_TRUE(grouped ? jg.SaveEntAllp(file, o.a1, o.a2, o.a3, o.a4, o.a5, o.a6, o.a7, o.a8)
                            : jg.SaveEntAll(file, o.a1, o.a2, o.a3, o.a4, o.a5, o.a6, o.a7, o.a8));
    } else {
        grouped ? k316test::RunEntAllp(jg, o) : k316test::RunEntAll(jg, o);
        EXPECT_TRUE(jg.SaveTempFile(file));
        // The one call keeps none of the lines it wrote.
        jg.t_MemN = 1;
    }
    Answer answer{k316test::ReadBytes(dir.path() / "JWC_TEMP.TXT"), Buffered(jg), {}};
    const int32_t before = jg.t_MemN;
    k316test::RunEntAll(jg, o);
    answer.next.assign(jg.t_Mem.begin() + before, jg.t_Mem.begin() + jg.t_MemN);
    return answer;
}

TEST(SaveEntAll, WritesWhatTheRunAndSaveTempFileWrite) {
    const Overrides overrides[] = {
        k316test::kOwn, {3, 7, 5, 2, 1, 4, 2, 0x102030}, {-1, -1, 10, -1, -1, -1, -1, 0xFF}};
    for (const auto encoding :
         {k316bench::GenEncoding::Utf8WithMark, k316bench::GenEncoding::AnsiWithoutMark}) {
        const std::string drawing = k316test::GeneratedDrawing(40000, encoding);
        for (const bool grouped : {false, true}) {
            for (const Overrides& o : overrides) {
                SCOPED_TRACE(
                    testing::Message()
                    << (encoding == k316bench::GenEncoding::Utf8WithMark ? "UTF-8" : "ANSI")
                    << (grouped ? ", S_EntAllp" : ", S_EntAll") << ", a1 " << o.a1);
                const Answer twoCalls = Written(drawing, grouped, o, false);
                const Answer oneCall = Written(drawing, grouped, o, true);
                EXPECT_GT(twoCalls.bytes.size(), 20000u);
                EXPECT_EQ(oneCall.bytes, twoCalls.bytes);
                EXPECT_EQ(oneCall.buffered, (std::vector<std::u16string>{u"h#earlier"}));
                EXPECT_EQ(oneCall.next, twoCalls.next);
            }
        }
    }
}

// The everyday answer in one call: SaveDrawing against S_Drawing and SaveTempFile, on the
// drawing of every kind (a polyline among them) and on one read from a CP932 file, after an
// earlier comment and colour (which its own S_Init writes again); a second run into t_Mem shows
// what the commands remember.
TEST(SaveEntAll, SaveDrawingWritesWhatSDrawingAndSaveTempFileWrite) {
    const std::string cp932 =
        k316test::GeneratedDrawing(40000, k316bench::GenEncoding::AnsiWithoutMark);
    const auto readCp932 = [&](TJGdata& jg) { ASSERT_TRUE(jg.OpenTempBytes(cp932)); };
    const struct {
        const char* name;
        std::function<void(TJGdata&)> drawing;
    } cases[] = {{"every kind", k316test::AddAllKindsAndAPolyline}, {"CP932 file", readCp932}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Answer answers[2];
        for (const bool oneCall : {false, true}) {
            TJGdata jg;
            c.drawing(jg);
            jg.S_Init();
            jg.S_Comment(u"earlier");
            jg.S_Col(2, 0);
            k316test::TempDir dir;
            const std::u16string file = dir.File(u"JWC_TEMP.TXT");
            if (oneCall) {
                EXPECT_TRUE(jg.SaveDrawing(file));
            } else {
                jg.S_Drawing();
                EXPECT_TRUE(jg.SaveTempFile(file));
                jg.t_MemN = 2;
            }
            Answer& answer = answers[oneCall];
            answer = {k316test::ReadBytes(dir.path() / "JWC_TEMP.TXT"), Buffered(jg), {}};
            const int32_t before = jg.t_MemN;
            k316test::RunEntAll(jg, k316test::kOwn);
            answer.next.assign(jg.t_Mem.begin() + before, jg.t_Mem.begin() + jg.t_MemN);
        }
        EXPECT_GT(answers[0].bytes.size(), 100u);
        EXPECT_EQ(answers[0].bytes.rfind("h#earlier\r\nlc2\r\n", 0), 0u)
            << "the earlier lines first";
        EXPECT_EQ(answers[1].bytes, answers[0].bytes);
        EXPECT_EQ(answers[1].buffered, (std::vector<std::u16string>{u"h#earlier", u"lc2"}));
        EXPECT_EQ(answers[1].next, answers[0].next);
    }
}

// The working state saved before the one call and set back after it: the run into t_Mem then
// writes the very lines that the call wrote to the file, and the commands remember afterwards
// what they remember after the run and SaveTempFile.
TEST(SaveEntAll, TheWorkingStateSetBackWritesTheSameLinesIntoTMem) {
    const std::string drawing =
        k316test::GeneratedDrawing(4000, k316bench::GenEncoding::Utf8WithMark);
    const Overrides overrides[] = {k316test::kOwn, {3, 7, 5, 2, 1, 4, 2, 0x102030}};
    for (const bool grouped : {false, true}) {
        for (const Overrides& o : overrides) {
            SCOPED_TRACE(testing::Message()
                         << (grouped ? "S_EntAllp" : "S_EntAll") << ", a1 " << o.a1);
            const auto run = [&](TJGdata& jg) {
                grouped ? k316test::RunEntAllp(jg, o) : k316test::RunEntAll(jg, o);
            };
            Answer answers[2];
            for (const bool oneCall : {false, true}) {
                TJGdata jg;
                ASSERT_TRUE(jg.OpenTempBytes(drawing));
                jg.S_Init();
                jg.S_Col(2, 0);
                k316test::TempDir dir;
                const std::u16string file = dir.File(u"JWC_TEMP.TXT");
                if (oneCall) {
                    const DazIvuve::TJGworking before = jg.Working();
                    EXPECT_TRUE(
                        grouped
                            ? jg.SaveEntAllp(file, o.a1, o.a2, o.a3, o.a4, o.a5, o.a6, o.a7, o.a8)
                            : jg.SaveEntAll(file, o.a1, o.a2, o.a3, o.a4, o.a5, o.a6, o.a7, o.a8));
                    jg.SetWorking(before);
                    run(jg);
                } else {
                    run(jg);
                    EXPECT_TRUE(jg.SaveTempFile(file));
                }
                Answer& answer = answers[oneCall];
                answer = {k316test::ReadBytes(dir.path() / "JWC_TEMP.TXT"), Buffered(jg), {}};
                const int32_t before = jg.t_MemN;
                jg.S_Col(2, 0);
                k316test::RunEntAll(jg, k316test::kOwn);
                answer.next.assign(jg.t_Mem.begin() + before, jg.t_Mem.begin() + jg.t_MemN);
            }
            EXPECT_EQ(answers[1].bytes, answers[0].bytes);
            EXPECT_EQ(answers[1].buffered, answers[0].buffered);
            EXPECT_EQ(answers[1].next, answers[0].next);
        }
    }
}

TEST(SaveEntAll, AnEmptyDrawingAnswersTheHostsLayerLines) {
    TJGdata jg;
    jg.S_Init();
    k316test::TempDir dir;
    ASSERT_TRUE(jg.SaveEntAllp(dir.File(u"JWC_TEMP.TXT"), -1, -1, -1, -1, -1, -1, -1, 0));
    // The host's current layer lines stay after every run.
    EXPECT_EQ(k316test::ReadBytes(dir.path() / "JWC_TEMP.TXT"), "lg0\r\nly0\r\n");
    EXPECT_EQ(jg.t_MemN, 0);
}

// Esc empties the buffer, the earlier lines included, and the host's layer lines still follow.
TEST(SaveEntAll, EscHeldAnswersTheLayerLinesAlone) {
    for (const bool grouped : {false, true}) {
        SCOPED_TRACE(grouped ? "SaveEntAllp" : "SaveEntAll");
        TJGdata jg;
        jg.A_Line(0, 0, 1, 0);
        jg.CurLGrp = 2;
        jg.S_Init();
        jg.S_Comment(u"earlier");
        k316test::TempDir dir;
        const std::u16string file = dir.File(u"JWC_TEMP.TXT");
        EscKey esc(1);
        ASSERT_TRUE(grouped ? jg.SaveEntAllp(file, -1, -1, -1, -1, -1, -1, -1, 0)
                            : jg.SaveEntAll(file, -1, -1, -1, -1, -1, -1, -1, 0));
        EXPECT_EQ(k316test::ReadBytes(dir.path() / "JWC_TEMP.TXT"), "lg2\r\nly0\r\n");
        EXPECT_EQ(jg.t_MemN, 0);
    }
}

// A file that cannot be written is no answer: false, and nothing of that name is left.
TEST(SaveEntAll, AFileThatCannotBeWrittenIsRemoved) {
    TJGdata jg;
    jg.A_Line(0, 0, 1, 0);
    jg.S_Init();
    k316test::TempDir dir;
    EXPECT_FALSE(
        jg.SaveEntAll(dir.File(u"no such folder/JWC_TEMP.TXT"), -1, -1, -1, -1, -1, -1, -1, 0));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "no such folder"));
}

}  // namespace
