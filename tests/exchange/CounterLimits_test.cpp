// Counters at the edges of their range. The counters are public fields that a caller may set
// to anything: a list whose counter is at the top of its range takes nothing more, its order
// list and its other lists stay as they were, and nothing overflows; a counter below 0 counts
// from 0.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "exchange/DazIvuve.h"
#include "tests/exchange/ExchangeFile.h"
#include "tests/support/ListShapes.h"
#include "tests/support/TempDir.h"

using DazIvuve::TJGdata;
using DazIvuve::TJwwEntAttr;

namespace {

constexpr int32_t kTop = std::numeric_limits<int32_t>::max();

// Every counter and the length of every list.
struct FullCase {
    const char* what;
    int32_t TJGdata::*counter;  // set to the top of its range before the call
    std::function<void(TJGdata&)> call;
    int32_t below = 0;  // the counter is set this far below the top
};

const TJwwEntAttr kAttr{0, 1, 2, 3, 4, 5, 0};

TEST(CounterLimits, AListAtTheTopOfItsRangeTakesNothingMore) {
    const FullCase cases[] = {
        {"A_Line", &TJGdata::EntLineN, [](TJGdata& jg) { jg.A_Line(0, 0, 1, 1); }},
        {"A_Line with attributes", &TJGdata::EntLineN,
         [](TJGdata& jg) { jg.A_Line(kAttr, 0, 0, 1, 1); }},
        {"A_Line, order list full", &TJGdata::EntN, [](TJGdata& jg) { jg.A_Line(0, 0, 1, 1); }},
        {"A_Circle", &TJGdata::EntCircN, [](TJGdata& jg) { jg.A_Circle(0, 0, 1); }},
        {"A_Circle, order list full", &TJGdata::EntN, [](TJGdata& jg) { jg.A_Circle(0, 0, 1); }},
        {"A_Arc", &TJGdata::EntArcN, [](TJGdata& jg) { jg.A_Arc(0, 0, 1, 0, 90, 1, 0); }},
        {"A_Text", &TJGdata::EntTextN, [](TJGdata& jg) { jg.A_Text(0, 0, 0, 1, 0, u"a"); }},
        {"A_Ten", &TJGdata::EntPntN, [](TJGdata& jg) { jg.A_Ten(1, 2); }},
        {"A_Mark", &TJGdata::EntMarkN, [](TJGdata& jg) { jg.A_Mark(1, 2, 1, 0, 1); }},
        {"A_Dim", &TJGdata::EntDimN, [](TJGdata& jg) { jg.A_Dim(0, 0, 3, 4, 0, 0, 1, 0, u""); }},
        {"A_Dim with attributes, order list full", &TJGdata::EntN,
         [](TJGdata& jg) { jg.A_Dim(kAttr, 0, 0, 3, 4, 0, 0, 1, 0, u""); }},
        {"A_Solid2", &TJGdata::EntSld2N, [](TJGdata& jg) { jg.A_Solid2(0, 0, 1, 1); }},
        {"A_Solid3", &TJGdata::EntSld3N, [](TJGdata& jg) { jg.A_Solid3(0, 0, 1, 0, 0, 1); }},
        {"A_Solid4 that is a triangle", &TJGdata::EntSld3N,
         [](TJGdata& jg) { jg.A_Solid4(kAttr, 0, 0, 0, 0, 1, 0, 0, 1); }},
        {"A_Solid4", &TJGdata::EntSld4N, [](TJGdata& jg) { jg.A_Solid4(0, 0, 1, 0, 1, 1, 0, 1); }},
        {"A_SolidC", &TJGdata::EntSldCN, [](TJGdata& jg) { jg.A_SolidC(0, 0, 1, 1, 0, 0, 1, 0); }},
        {"A_SolidD", &TJGdata::EntSldEN, [](TJGdata& jg) { jg.A_SolidD(0, 0, 1, 1, 0, 0, 1, 0); }},
        {"A_SolidO", &TJGdata::EntSldON, [](TJGdata& jg) { jg.A_SolidO(0, 0, 2, 1, 0, 0, 1, 1); }},
        {"A_SolidG", &TJGdata::EntSldGN, [](TJGdata& jg) { jg.A_SolidG(0, 0, 2, 1, 0, 0, 1, 1); }},
        {"SetEntNo", &TJGdata::EntN, [](TJGdata& jg) { jg.SetEntNo(1, 0); }},
        {"SendMem", &TJGdata::t_MemN, [](TJGdata& jg) { jg.SendMem(u"x"); }},
        {"S_Comment", &TJGdata::t_MemN, [](TJGdata& jg) { jg.S_Comment(u"x"); }},
        {"S_Line", &TJGdata::t_MemN, [](TJGdata& jg) { jg.S_Line(0, 0, 1, 1); }},
        {"S_Col", &TJGdata::t_MemN, [](TJGdata& jg) { jg.S_Col(5, 0); }},
        {"S_Dim, room for two of its three lines", &TJGdata::t_MemN,
         [](TJGdata& jg) { jg.S_Dim(0, 0, 3, 4, 0, 0, 1, 0, u""); }, 2},
        {"S_Attr, room for three of its four lines", &TJGdata::t_MemN,
         [](TJGdata& jg) { jg.S_Attr(31); }, 3},
        {"S_PLine", &TJGdata::t_MemN, [](TJGdata& jg) { jg.S_PLine(); }},
        {"S_EntAll", &TJGdata::t_MemN,
         [](TJGdata& jg) { jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0); }},
        {"S_EntAllp", &TJGdata::t_MemN,
         [](TJGdata& jg) { jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0); }},
        {"S_PLineSet", &TJGdata::t_PLineN, [](TJGdata& jg) { jg.S_PLineSet(0, 0, 1, 1); }},
    };
    for (const FullCase& c : cases) {
        SCOPED_TRACE(c.what);
        TJGdata jg;
        jg.S_Init();
        jg.A_Circle(0, 0, 1);
        jg.S_PLineSet(0, 0, 1, 0);
        jg.S_PLineSet(1, 0, 1, 1);
        jg.*c.counter = kTop - c.below;
        const k316test::ListShapes before = k316test::ListShapesOf(jg);
        c.call(jg);
        EXPECT_EQ(k316test::ListShapesOf(jg), before);
    }
}

// A line that the buffer did not take was not written: the command writes it again once the
// buffer has room.
TEST(CounterLimits, AnAttributeLineTheBufferDidNotTakeIsWrittenLater) {
    TJGdata jg;
    jg.S_Init();
    jg.t_MemN = kTop;
    jg.S_Col(5, 0);
    jg.S_Font(u"<明朝>");
    jg.StopDazIvuve();
    jg.S_Col(5, 0);
    jg.S_Font(u"<明朝>");
    ASSERT_EQ(jg.t_MemN, 2);
    EXPECT_EQ(jg.t_Mem[0], u"lc5");
    EXPECT_EQ(jg.t_Mem[1], u"cn\"$<明朝>");
}

// The reader skips the entities of a full list and stores the others with their order entries.
TEST(CounterLimits, TheReaderStoresNothingInAFullList) {
    TJGdata jg;
    jg.EntLineN = kTop;
    ASSERT_TRUE(k316test::ReadExchangeBytes(jg, "1 2 3 4\r\nci 0 0 5\r\n"));
    EXPECT_EQ(jg.EntLineN, kTop);
    EXPECT_TRUE(jg.EntLine.empty());
    ASSERT_EQ(jg.EntN, 1);
    EXPECT_EQ(jg.EntNo[0].yn, DazIvuve::kCircle);
    EXPECT_EQ(jg.EntNo[0].no, 0);
    ASSERT_EQ(jg.EntCircN, 1);
    EXPECT_EQ(jg.EntCirc[0].cr, 5.0);

    TJGdata full;
    full.EntN = kTop;
    ASSERT_TRUE(k316test::ReadExchangeBytes(full, "1 2 3 4\r\nci 0 0 5\r\n"));
    EXPECT_EQ(full.EntN, kTop);
    EXPECT_EQ(full.EntLineN, 0);
    EXPECT_EQ(full.EntCircN, 0);
}

// A counter that a caller set: the next entity goes to the index the counter names, and the
// list is as long as the block that index lies in; below 0 counts as 0.
TEST(CounterLimits, AnEntityGoesWhereItsCounterPoints) {
    struct Case {
        int32_t counter;
        size_t length;  // of the list afterwards
    };
    const Case cases[] = {{-1, 1000},   {std::numeric_limits<int32_t>::min(), 1000},
                          {0, 1000},    {999, 1000},
                          {1000, 2000}, {1999, 2000},
                          {2000, 3000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        const auto index = static_cast<size_t>(c.counter < 0 ? 0 : c.counter);
        TJGdata jg;
        jg.EntLineN = c.counter;
        jg.A_Line(0, 0, 1, 1);
        EXPECT_EQ(jg.EntLineN, static_cast<int32_t>(index) + 1);
        ASSERT_EQ(jg.EntLine.size(), c.length);
        EXPECT_EQ(jg.EntLine[index].x2, 1.0);
        ASSERT_EQ(jg.EntN, 1);
        EXPECT_EQ(jg.EntNo[0].no, static_cast<int32_t>(index));

        jg.t_PLineN = c.counter;
        jg.S_PLineSet(0, 0, 1, 1);
        EXPECT_EQ(jg.t_PLineN, static_cast<int32_t>(index) + 1);
        EXPECT_EQ(jg.t_PLine.size(), index + 1);
    }
}

// A counter set back inside a longer list: the entity goes where the counter points, and the
// list's length follows the rule of blocks from there (at 1001 it becomes 2000, even when it
// was longer), whether the entry was a spare one or not. The order list likewise.
TEST(CounterLimits, ACounterSetBackInsideItsListFollowsTheRuleOfBlocks) {
    struct Case {
        int32_t counter;
        size_t length;  // of the list afterwards
    };
    const Case cases[] = {{5, 3000}, {999, 3000}, {1000, 2000}, {1500, 3000}, {2000, 3000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        TJGdata jg;
        for (int k = 0; k < 2001; ++k) {
            jg.A_Line(0, 0, 1, 1);
        }
        ASSERT_EQ(jg.EntLine.size(), 3000u);
        jg.EntLineN = c.counter;
        jg.EntN = c.counter;
        jg.A_Line(7, 7, 8, 8);
        EXPECT_EQ(jg.EntLineN, c.counter + 1);
        EXPECT_EQ(jg.EntLine.size(), c.length);
        EXPECT_EQ(jg.EntLine[static_cast<size_t>(c.counter)].x1, 7.0);
        EXPECT_EQ(jg.EntN, c.counter + 1);
        EXPECT_EQ(jg.EntNo.size(), c.length);
        EXPECT_EQ(jg.EntNo[static_cast<size_t>(c.counter)].no, c.counter);
    }
}

// An answer without a line is "hq", also when a caller set the counter below 0 or past the
// buffer's end.
TEST(CounterLimits, AnAnswerWithoutLinesIsHq) {
    for (const int32_t counter : {-1, std::numeric_limits<int32_t>::min(), 5, kTop}) {
        SCOPED_TRACE(counter);
        k316test::TempDir dir;
        TJGdata jg;
        jg.t_MemN = counter;
        ASSERT_TRUE(jg.SaveTempFile(dir.File(u"JWC_TEMP.TXT")));
        EXPECT_EQ(k316test::ReadBytes(dir.path() / "JWC_TEMP.TXT"), "hq\r\n");
    }
}

}  // namespace
