// Memory that runs out inside an operation: the operation ends without an exception and does
// all or nothing of what it was to do; lists, counters and the order list stay in step, and a
// later call does what the failed one would have done. Every operation runs with its first
// 0, 1, 2, ... allocations allowed, until one run needs no more (the seam of
// tests/support/FailingAllocations.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "exchange/DazIvuve.h"
#include "exchange/EntityWalk.h"
#include "tests/exchange/AllKinds.h"
#include "tests/exchange/ExchangeFile.h"
#include "tests/support/FailingAllocations.h"
#include "tests/support/ListShapes.h"
#include "tests/support/TempDir.h"

using DazIvuve::TJGdata;
using DazIvuve::TJwwEntAttr;
using k316test::FailingAllocations;

namespace {

// What the caller can see of the lists and the answer.
struct Seen {
    std::vector<int32_t> counters;
    std::vector<size_t> lengths;
    std::vector<std::pair<int32_t, int32_t>> order;
    std::vector<std::u16string> lines;
    bool operator==(const Seen&) const = default;
};

// Shown as the counters and the buffered lines, when a test fails.
void PrintTo(const Seen& s, std::ostream* out) {
    for (const int32_t c : s.counters) {
        *out << c << ' ';
    }
    for (const std::u16string& line : s.lines) {
        *out << "\n  ";
        for (const char16_t c : line) {
            *out << (c < 0x80 ? static_cast<char>(c) : '?');
        }
    }
}

Seen SeenOf(const TJGdata& jg) {
    Seen s;
    const k316test::ListShapes shapes = k316test::ListShapesOf(jg);
    s.counters = shapes.counters;
    s.lengths = shapes.lengths;
    for (int32_t k = 0; k < jg.EntN; ++k) {
        s.order.emplace_back(jg.EntNo[static_cast<size_t>(k)].yn,
                             jg.EntNo[static_cast<size_t>(k)].no);
    }
    s.lines.assign(jg.t_Mem.begin(), jg.t_Mem.begin() + jg.t_MemN);
    return s;
}

// Every list as long as its block rule makes it, and, unless the caller appended order entries of
// its own, every stored entity with one order entry that names it.
void ExpectInStep(const TJGdata& jg, bool ownOrder = true) {
    const Seen s = SeenOf(jg);
    EXPECT_EQ(k316test::ListsOutOfStep(jg), "");
    EXPECT_EQ(s.lengths.back(), static_cast<size_t>(jg.t_PLineN));
    if (!ownOrder) {
        return;
    }
    std::array<int32_t, 16> named{};
    for (const auto& [yn, no] : s.order) {
        ASSERT_TRUE(yn >= 1 && yn <= 15);
        EXPECT_EQ(no, named[static_cast<size_t>(yn)]++);
    }
    for (size_t kind = 1; kind <= 15; ++kind) {
        EXPECT_EQ(named[kind], s.counters[kind]) << "kind " << kind;
    }
}

// The drawing of every kind, with a polyline of two segments.
void AddDrawing(TJGdata& jg) {
    k316test::AddAllKinds(jg);
    const TJwwEntAttr at{0, 1, 2, 3, 4, 5, 1};
    jg.A_Line(0, 0, 1, 1);
    jg.A_Line(at, 2, 0, 3, 1);
    jg.EntLine[static_cast<size_t>(jg.EntLineN) - 2].CrvNo = 1;
    jg.EntLine[static_cast<size_t>(jg.EntLineN) - 1].CrvNo = 1;
}

struct MemoryCase {
    const char* what;
    std::function<void(TJGdata&)> prepare;  // runs with every allocation allowed
    std::function<void(TJGdata&)> call;
    bool ownOrder = true;  // false: the call appends an order entry of its own
};

void Prepared(TJGdata& jg, const MemoryCase& c) {
    jg.S_Init();
    c.prepare(jg);
}

// Runs c.call with 0, 1, 2, ... allocations allowed, until it needs no more than allowed.
void ExpectAllOrNothing(const MemoryCase& c) {
    SCOPED_TRACE(c.what);
    TJGdata clean;
    Prepared(clean, c);
    c.call(clean);
    const Seen done = SeenOf(clean);
    for (int64_t allowed = 0; allowed < 100000; ++allowed) {
        TJGdata jg;
        Prepared(jg, c);
        const Seen before = SeenOf(jg);
        bool failed = false;
        {
            const auto limit = FailingAllocations::After(allowed);
            c.call(jg);
            failed = limit.Failed();
        }
        SCOPED_TRACE("allocations allowed: " + std::to_string(allowed));
        ExpectInStep(jg, c.ownOrder);
        const Seen after = SeenOf(jg);
        if (!failed) {
            EXPECT_EQ(after, done);
            return;
        }
        // A failure that the operation made up for (room it could not make ahead) leaves it
        // done; any other leaves nothing of it, and the call can be made again.
        if (after != done) {
            ASSERT_EQ(after, before);
            c.call(jg);
            EXPECT_EQ(SeenOf(jg), done);
        }
    }
    FAIL() << "never ran without a failed allocation";
}

const TJwwEntAttr kAttr{0, 3, 4, 5, 6, 7, 2};

void Nothing(TJGdata&) {}

// 999 lines, so that the next one makes the buffer grow by a block.
void FullBlockOfLines(TJGdata& jg) {
    for (int i = 0; i < 999; ++i) {
        jg.S_Ten(i, 0);
    }
}

TEST(MemoryFaults, CommandsWriteAllTheirLinesOrNone) {
    const MemoryCase cases[] = {
        // Lines short enough to need no memory of their own: the call's argument is the
        // caller's.
        {"SendMem", Nothing, [](TJGdata& jg) { jg.SendMem(u"line"); }},
        {"SendMem, the buffer grows", FullBlockOfLines, [](TJGdata& jg) { jg.SendMem(u"line"); }},
        {"S_Comment", Nothing,
         [](TJGdata& jg) { jg.S_Comment(u"クリップボード内にデータがありません。"); }},
        {"S_Area", Nothing, [](TJGdata& jg) { jg.S_Area(); }},
        {"S_LGrp", Nothing, [](TJGdata& jg) { jg.S_LGrp(10); }},
        {"S_Col", Nothing, [](TJGdata& jg) { jg.S_Col(12, 1); }},
        {"S_Mjs of a free size", Nothing, [](TJGdata& jg) { jg.S_Mjs(0, 2.5, 3.5, 0.125, 3, 0); }},
        {"S_Font", Nothing, [](TJGdata& jg) { jg.S_Font(u"<ＭＳ 明朝 with a long name>"); }},
        {"S_SColRGB", Nothing, [](TJGdata& jg) { jg.S_SColRGB(1, 2, 3); }},
        {"S_Attr", FullBlockOfLines, [](TJGdata& jg) { jg.S_Attr(31); }},
        {"S_Line", Nothing, [](TJGdata& jg) { jg.S_Line(0.1, 0.2, 123456.789, 1e-5); }},
        {"S_Mark", Nothing, [](TJGdata& jg) { jg.S_Mark(1, 2, 0, 45, 20); }},
        {"S_Text", Nothing,
         [](TJGdata& jg) { jg.S_Text(3, 1, 2, 1, 0, u"a text of some length, 文字"); }},
        {"S_Dim", FullBlockOfLines, [](TJGdata& jg) { jg.S_Dim(0, 0, 3, 4, 0, 0, 1, 0, u""); }},
        {"S_Solid4", Nothing, [](TJGdata& jg) { jg.S_Solid4(0, 0, 1, 0, 1, 1, 0, 1); }},
        {"S_SolidC", Nothing, [](TJGdata& jg) { jg.S_SolidC(0, 0, 1, 1, 0, 0, 90, 5); }},
        {"S_SolidG", Nothing, [](TJGdata& jg) { jg.S_SolidG(0, 0, 2, 1, 0, 0, 90, 1); }},
        {"S_PLineSet", Nothing, [](TJGdata& jg) { jg.S_PLineSet(0, 0, 1, 1); }},
        {"S_PLine",
         [](TJGdata& jg) {
             FullBlockOfLines(jg);
             jg.S_PLineSet(0, 0, 1, 0);
             jg.S_PLineSet(1, 0, 1, 1);
             jg.S_PLineSet(1, 1, 0, 1);
         },
         [](TJGdata& jg) { jg.S_PLine(); }},
        {"S_EntAll", AddDrawing, [](TJGdata& jg) { jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0); }},
        {"S_EntAll with overrides", AddDrawing,
         [](TJGdata& jg) { jg.S_EntAll(3, 4, 10, 2, 1, 5, 3, 255); }},
        {"S_EntAllp", AddDrawing, [](TJGdata& jg) { jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0); }},
        {"S_EntAllp after lines of its own",
         [](TJGdata& jg) {
             AddDrawing(jg);
             jg.S_Col(7, 0);
             jg.S_Line(5, 5, 6, 6);
         },
         [](TJGdata& jg) { jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0); }},
    };
    for (const MemoryCase& c : cases) {
        ExpectAllOrNothing(c);
    }
}

// 999 lines stored, so that the next one makes the lists grow by a block.
void FullBlockOfEntities(TJGdata& jg) {
    for (int i = 0; i < 999; ++i) {
        jg.A_Line(i, 0, i, 1);
    }
}

TEST(MemoryFaults, AddersStoreTheEntityWithItsOrderEntryOrNothing) {
    const MemoryCase cases[] = {
        {"A_Line", Nothing, [](TJGdata& jg) { jg.A_Line(0, 0, 1, 1); }},
        {"A_Line, the lists grow", FullBlockOfEntities,
         [](TJGdata& jg) { jg.A_Line(kAttr, 0, 0, 1, 1); }},
        {"A_Circle", FullBlockOfEntities, [](TJGdata& jg) { jg.A_Circle(0, 0, 1); }},
        {"A_Arc", Nothing, [](TJGdata& jg) { jg.A_Arc(kAttr, 0, 0, 1, 0, 90, 1, 0); }},
        {"A_Text", Nothing,
         [](TJGdata& jg) { jg.A_Text(2, 0, 0, 1, 0, u"a text too long for the string itself"); }},
        {"A_Text of a stored text", [](TJGdata& jg) { jg.A_Text(2, 0, 0, 1, 0, u"a stored text"); },
         [](TJGdata& jg) { jg.A_Text(jg.EntText[0].att, 2, 0, 0, 1, 0, jg.EntText[0].st); }},
        {"A_Ten", Nothing, [](TJGdata& jg) { jg.A_Ten(1, 2); }},
        {"A_Mark", Nothing, [](TJGdata& jg) { jg.A_Mark(kAttr, 1, 2, 0, 0, 20); }},
        {"A_Dim", Nothing, [](TJGdata& jg) { jg.A_Dim(0, 0, 3, 4, 0, 0, 1, 0, u""); }},
        {"A_Dim with attributes", Nothing,
         [](TJGdata& jg) { jg.A_Dim(kAttr, 0, 0, 3, 4, 0, 0, 1, 0, u"長さ"); }},
        {"A_Solid4 that is a triangle", Nothing,
         [](TJGdata& jg) { jg.A_Solid4(kAttr, 0, 0, 0, 0, 1, 0, 0, 1); }},
        {"A_SolidO", Nothing, [](TJGdata& jg) { jg.A_SolidO(0, 0, 2, 1, 0, 0, 90, 1); }},
        {"A_Font", Nothing,
         [](TJGdata& jg) {
             jg.A_Font(u"<a font whose name needs memory of its own>");
             jg.A_Text(0, 0, 0, 1, 0, u"t");
         }},
        {"SetEntNo", FullBlockOfEntities, [](TJGdata& jg) { jg.SetEntNo(1, 0); }, false},
    };
    for (const MemoryCase& c : cases) {
        ExpectAllOrNothing(c);
    }
}

// S_Init and DataInit cannot be undone, but leave an object whose lists are in step and that
// works on, whatever allocation fails.
TEST(MemoryFaults, DataInitAndSInitLeaveAUsableObject) {
    for (int64_t allowed = 0; allowed < 100; ++allowed) {
        SCOPED_TRACE(allowed);
        TJGdata jg;
        AddDrawing(jg);
        jg.S_Font(u"<a font whose name needs memory of its own>");
        {
            const auto limit = FailingAllocations::After(allowed);
            jg.DataInit();
            jg.S_Init();
        }
        ExpectInStep(jg);
        AddDrawing(jg);
        jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
        ExpectInStep(jg);
        EXPECT_GT(jg.t_MemN, 0);
    }
}

// The order list of the part read is the start of the whole drawing's.
void ExpectStartOf(const Seen& part, const Seen& whole) {
    ASSERT_LE(part.order.size(), whole.order.size());
    EXPECT_TRUE(std::equal(part.order.begin(), part.order.end(), whole.order.begin()));
}

// A read that runs out of memory returns false with MojiCode false, keeps the entities of the
// lines before it, each with its order entry, and leaves an object that works on.
void ExpectReadKeepsTheLinesBefore(const std::function<bool(TJGdata&)>& read) {
    TJGdata whole;
    ASSERT_TRUE(read(whole));
    const Seen done = SeenOf(whole);
    for (int64_t allowed = 0; allowed < 100000; ++allowed) {
        SCOPED_TRACE("allocations allowed: " + std::to_string(allowed));
        TJGdata jg;
        bool read_ = false;
        bool failed = false;
        {
            const auto limit = FailingAllocations::After(allowed);
            read_ = read(jg);
            failed = limit.Failed();
        }
        ExpectInStep(jg);
        if (read_) {
            EXPECT_EQ(SeenOf(jg), done);
            EXPECT_TRUE(jg.MojiCode);
        } else {
            EXPECT_TRUE(failed);
            EXPECT_FALSE(jg.MojiCode);
            ExpectStartOf(SeenOf(jg), done);
        }
        jg.A_Line(0, 0, 1, 1);
        jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
        ExpectInStep(jg);
        if (!failed) {
            return;
        }
    }
    FAIL() << "never ran without a failed allocation";
}

std::string SmallDrawing() {
    return k316test::GeneratedDrawing(6000, k316bench::GenEncoding::Utf8WithMark);
}

TEST(MemoryFaults, AReadKeepsTheLinesBeforeTheFailure) {
    const std::string bytes = SmallDrawing();
    k316test::TempDir dir;
    k316test::WriteBytes(dir.path() / "JWC_TEMP.TXT", bytes);
    const std::u16string file = dir.File(u"JWC_TEMP.TXT");
    for (const auto threads : {DazIvuve::TReadThreads::One, DazIvuve::TReadThreads::Two}) {
        SCOPED_TRACE(threads == DazIvuve::TReadThreads::One ? "one thread" : "two threads");
        ExpectReadKeepsTheLinesBefore([&](TJGdata& jg) { return jg.OpenTempFile(file, threads); });
        ExpectReadKeepsTheLinesBefore(
            [&](TJGdata& jg) { return jg.OpenTempBytes(bytes, threads); });
    }
}

// A drawing that does not fit: no list can grow to 4 MiB.
TEST(MemoryFaults, ADrawingThatDoesNotFitIsNotRead) {
    const std::string bytes =
        k316test::GeneratedDrawing(12'000'000, k316bench::GenEncoding::AnsiWithoutMark);
    k316test::TempDir dir;
    k316test::WriteBytes(dir.path() / "JWC_TEMP.TXT", bytes);
    const std::u16string file = dir.File(u"JWC_TEMP.TXT");
    for (const auto threads : {DazIvuve::TReadThreads::One, DazIvuve::TReadThreads::Two}) {
        TJGdata jg;
        bool read = true;
        {
            const auto limit = FailingAllocations::From(4 << 20);
            read = jg.OpenTempFile(file, threads);
        }
        EXPECT_FALSE(read);
        ExpectInStep(jg);
        EXPECT_GT(jg.EntN, 0);
        jg.DataInit();
        jg.S_Comment(u"no room");
        EXPECT_TRUE(jg.SaveTempFile(file));
        EXPECT_EQ(k316test::ReadBytes(dir.path() / "JWC_TEMP.TXT"), "h#no room\r\n");
        k316test::WriteBytes(dir.path() / "JWC_TEMP.TXT", bytes);
    }
}

// An answer that runs out of memory is written whole or not at all: a failed one removes the
// host's file and leaves no temporary file behind.
TEST(MemoryFaults, AnAnswerIsWrittenWholeOrNotAtAll) {
    TJGdata jg;
    ASSERT_TRUE(jg.OpenTempBytes(SmallDrawing()));
    jg.S_Init();
    jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
    std::string answer;
    ASSERT_TRUE(jg.SaveTempBytes(answer));
    const Seen before = SeenOf(jg);
    k316test::TempDir dir;
    const auto host = dir.path() / "JWC_TEMP.TXT";
    const std::u16string file = dir.File(u"JWC_TEMP.TXT");
    for (int64_t allowed = 0; allowed < 100000; ++allowed) {
        SCOPED_TRACE("allocations allowed: " + std::to_string(allowed));
        k316test::WriteBytes(host, "the host's drawing");
        std::string bytes = "what was there";
        bool saved = false;
        bool made = false;
        bool failed = false;
        {
            const auto limit = FailingAllocations::After(allowed);
            saved = jg.SaveTempFile(file);
            made = jg.SaveTempBytes(bytes);
            failed = limit.Failed();
        }
        EXPECT_EQ(SeenOf(jg), before);
        if (saved) {
            EXPECT_EQ(k316test::ReadBytes(host), answer);
        } else {
            EXPECT_FALSE(std::filesystem::exists(host));
        }
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                                std::filesystem::directory_iterator()),
                  saved ? 1 : 0);
        EXPECT_EQ(bytes, made ? answer : "");
        if (!failed) {
            EXPECT_TRUE(saved && made);
            return;
        }
    }
    FAIL() << "never ran without a failed allocation";
}

// The one-call answer under memory that runs out at every step: the whole answer, or the run
// taken back whole (the buffer's answer alone, as S_EntAllp would have left it), or no file;
// t_Mem is never touched.
TEST(MemoryFaults, TheOneCallAnswerIsWholeOrTakenBack) {
    TJGdata full;
    ASSERT_TRUE(full.OpenTempBytes(SmallDrawing()));
    full.S_Init();
    full.S_Comment(u"earlier");
    std::string buffered;
    ASSERT_TRUE(full.SaveTempBytes(buffered));
    full.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
    std::string answer;
    ASSERT_TRUE(full.SaveTempBytes(answer));
    k316test::TempDir dir;
    const auto host = dir.path() / "JWC_TEMP.TXT";
    const std::u16string file = dir.File(u"JWC_TEMP.TXT");
    for (int64_t allowed = 0; allowed < 100000; ++allowed) {
        SCOPED_TRACE("allocations allowed: " + std::to_string(allowed));
        TJGdata jg;
        ASSERT_TRUE(jg.OpenTempBytes(SmallDrawing()));
        jg.S_Init();
        jg.S_Comment(u"earlier");
        const Seen before = SeenOf(jg);
        k316test::WriteBytes(host, "the host's drawing");
        bool saved = false;
        bool failed = false;
        {
            const auto limit = FailingAllocations::After(allowed);
            saved = jg.SaveEntAllp(file, -1, -1, -1, -1, -1, -1, -1, 0);
            failed = limit.Failed();
        }
        ExpectInStep(jg, true);
        EXPECT_EQ(SeenOf(jg), before);
        if (saved) {
            const std::string bytes = k316test::ReadBytes(host);
            EXPECT_TRUE(bytes == answer || bytes == buffered);
        } else {
            EXPECT_FALSE(std::filesystem::exists(host));
        }
        if (!failed) {
            EXPECT_TRUE(saved);
            EXPECT_EQ(k316test::ReadBytes(host), answer);
            return;
        }
    }
    FAIL() << "never ran without a failed allocation";
}

}  // namespace

namespace {

// EraseIf makes its one table of places before it moves anything: with memory short it
// removes nothing and says so; otherwise it removes what it was asked to.
TEST(MemoryFaults, EraseIfRemovesAllItIsAskedOrNothing) {
    for (int64_t allowed = 0;; ++allowed) {
        SCOPED_TRACE(allowed);
        TJGdata jg;
        jg.A_Line(0, 0, 1, 0);
        jg.A_Circle(0, 0, 1);
        jg.A_Text(0, 0, 0, 1, 0, u"a text long enough to live outside the string itself");
        jg.A_Circle(0, 0, 2);
        const Seen before = SeenOf(jg);
        int32_t removed = 0;
        bool failed = false;
        {
            const FailingAllocations fail = FailingAllocations::After(allowed);
            removed = DazIvuve::EraseIf(jg, [](const DazIvuve::TJwwEntCircle&) { return true; });
            failed = fail.Failed();
        }
        if (failed) {
            EXPECT_EQ(removed, -1);
            EXPECT_EQ(SeenOf(jg), before);
            continue;
        }
        EXPECT_EQ(removed, 2);
        EXPECT_EQ(jg.EntN, 2);
        EXPECT_EQ(jg.EntCircN, 0);
        break;
    }
}

}  // namespace
