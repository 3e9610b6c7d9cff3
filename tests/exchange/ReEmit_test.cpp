// Writing stored entities back: the exact lines of both runs, the overrides, the polyline
// grouping, entries that name nothing, and the Esc key.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "exchange/DazIvuve.h"
#include "helpers/MyFunc.h"
#include "tests/exchange/ReEmitRuns.h"
#include "tests/exchange/WrittenLines.h"

using DazIvuve::TJGdata;
using k316test::Buffered;
using k316test::EscKey;
using k316test::kOwn;
using k316test::Overrides;
using k316test::RunEntAll;
using k316test::RunEntAllp;
using Lines = std::vector<std::u16string>;

namespace {

// Checks the lines that S_EntAll and S_EntAllp write for entities already stored in a TJGdata. A
// test fills the drawing through the A_ calls or straight through its public lists, calls S_Init,
// starts a run and compares the buffered lines in order. The writer remembers the attributes it
// last wrote, so an expected list holds an attribute line where a value changes, not one per
// entity. A run ends on the host's current layer group and layer. The Esc tests put EscKey in
// place of the real key, and its poll count shows where a run looks at it.
Lines EntAll(TJGdata& jg, const Overrides& o = kOwn) {
    jg.S_Init();
    RunEntAll(jg, o);
    return Buffered(jg);
}

// Takes the same path as EntAll through the grouping run. Tests that put lines of their own ahead
// of a run, or two runs into one buffer, call the runs directly instead of using these helpers.
Lines EntAllp(TJGdata& jg, const Overrides& o = kOwn) {
    jg.S_Init();
    RunEntAllp(jg, o);
    return Buffered(jg);
}

// Line A (no curve), line B (curve 1), circle C, line D (curve 1), line E (curve 2).
void BuildABCDE(TJGdata& jg) {
    jg.A_Line(0, 0, 1, 0);
    jg.A_Line(1, 0, 2, 0);
    jg.A_Circle(5, 5, 1);
    jg.A_Line(2, 0, 3, 0);
    jg.A_Line(3, 0, 4, 0);
    // The index counts lines alone, so the circle takes no place in it and line D is EntLine[2].
    // The curve number is set after storing, straight in the public list.
    jg.EntLine[1].CrvNo = 1;
    jg.EntLine[2].CrvNo = 1;
    jg.EntLine[3].CrvNo = 2;
}

// With no entity to write, a run still sets the host's layer group and layer from CurLGrp and
// CurLay. Both are written as one hexadecimal digit, so group 10 gives lgA. With Zusun set, bz
// comes ahead of them.
TEST(ReEmit, EmptyDrawing) {
    TJGdata jg;
    EXPECT_EQ(EntAll(jg), (Lines{u"lg0", u"ly0"}));
    TJGdata zusun;
    zusun.Zusun = true;
    EXPECT_EQ(EntAll(zusun), (Lines{u"bz", u"lg0", u"ly0"}));
    TJGdata polylines;
    polylines.Zusun = true;
    polylines.CurLGrp = 10;
    polylines.CurLay = 3;
    EXPECT_EQ(EntAllp(polylines), (Lines{u"bz", u"lgA", u"ly3"}));
}

// The second run adds only its point: lg0, ly0 and pn1 are still in force from the first run in
// the same buffer, so repeating them would change nothing.
TEST(ReEmit, RunsAppendToTheBuffer) {
    TJGdata jg;
    jg.A_Ten(1, 2);
    jg.S_Init();
    jg.S_Comment(u"before");
    jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    EXPECT_EQ(Buffered(jg), (Lines{u"h#before", u"lg0", u"ly0", u"pn1", u"pt 1 2", u"pt 1 2"}));
}

TEST(ReEmit, EveryKindWithItsCommands) {
    auto build = [](TJGdata& jg) {
        jg.A_LGrp(1);
        jg.A_Lay(2);
        jg.A_Col(3, 0);
        jg.A_Ltp(4, 0);
        jg.A_Wid(5);
        jg.A_Attr(1);
        jg.A_PCol(6, 0);
        jg.A_SCol(255);
        jg.A_Mjs(0, 2.5, 3, 0.5, 7, 0);
        jg.A_Mbs(2);
        jg.A_Font(u"<f>");
        jg.A_Line(0, 0, 1, 0);
        jg.A_Circle(0, 0, 2);
        jg.A_Arc(0, 0, 2, 0, 90, 1, 0);
        jg.A_Text(1, 0, 0, 1, 0, u"t");
        jg.A_Ten(1, 1);
        jg.A_Mark(1, 1, 2, 45, 3);
        jg.A_Dim(0, 0, 3, 4, 0, 0, 1, 0, u"");
        jg.A_Solid2(0, 0, 1, 1);
        jg.A_Solid3(0, 0, 1, 0, 0, 1);
        jg.A_Solid4(0, 0, 1, 0, 1, 1, 0, 1);
        jg.A_SolidC(0, 0, 1, 1, 0, 0, 90, 5);
        jg.A_SolidD(0, 0, 1, 1, 0, 0, 90, 0);
        jg.A_SolidO(0, 0, 2, 1, 0, 0, 90, 1);
        jg.A_SolidG(0, 0, 2, 1, 0, 0, 90, 1);
        // Without this flag no width line would be expected; the lw5 and lw8 below depend on it.
        jg.WidF = true;
    };
    // The dimension takes three of these strings, entities[6] to entities[8]: msg, its line, and a
    // cs text whose 5 is the distance from (0, 0) to (3, 4).
    const Lines entities = {u"0 0 1 0",
                            u"ci 0 0 2",
                            u"ci 0 0 2 0 90 1 0",
                            u"cv 0 0 1 0 \"t",
                            u"pt 1 1",
                            u"pt 1 1 2 45 3",
                            u"msg",
                            u"0 0 3 4",
                            u"cs 0 0 1 0 \"5",
                            u"sl 0 0 1 1",
                            u"sl 0 0 1 0 0 1",
                            u"sl 0 0 1 0 1 1 0 1",
                            u"sc 0 0 1 1 0 0 90 5",
                            u"se 0 0 1 1 0 0 90 0",
                            u"so 0 0 2 1 0 0 90 1",
                            u"sg 0 0 2 1 0 0 90 1"};
    struct Case {
        // The second case replaces each attribute by its own number, so a mix-up of two arguments
        // shows: a1 gives lg3, a2 ly4, a3 lc10 and pn10, a4 lt6, a5 lw8, a6 the colour 9 that ends
        // the cn0 line, a7 cc5, and a8 the second field of lc10 65280.
        Overrides o;
        Lines expected;
    };
    // z1 is repeated before each entity although the value stays 1, because a z record counts for
    // the next entity only when it is read. The dimension gets a single z1 for its three lines. In
    // the second case lc10 stands alone for the line and is written again with 65280 at the first
    // solid, since only solids carry the special colour.
    const Case cases[] = {
        {kOwn,
         {u"lg1",
          u"ly2",
          u"lc3",
          u"lt4",
          u"lw5",
          u"z1",
          entities[0],
          u"z1",
          entities[1],  // circle
          u"z1",
          entities[2],  // arc
          u"cn0 2.5 3 0.5 7",
          u"cc2",
          u"cn\"$<f>",
          u"z1",
          entities[3],  // text
          u"pn6",
          u"z1",
          entities[4],  // point
          u"z1",
          entities[5],  // marker
          u"z1",
          entities[6],
          entities[7],
          entities[8],  // dimension
          u"z1",
          entities[9],
          u"z1",
          entities[10],
          u"z1",
          entities[11],
          u"z1",
          entities[12],
          u"z1",
          entities[13],
          u"z1",
          entities[14],
          u"z1",
          entities[15],  // solids
          u"lg0",
          u"ly0"}},
        {{3, 4, 10, 6, 8, 9, 5, 65280},
         {u"lg3", u"ly4", u"lc10", u"lt6", u"lw8", u"z1", entities[0], u"z1", entities[1], u"z1",
          entities[2], u"cn0 2.5 3 0.5 9", u"cc5", u"cn\"$<f>", u"z1", entities[3], u"pn10", u"z1",
          entities[4], u"z1", entities[5], u"z1", entities[6], entities[7], entities[8],
          u"lc10 65280", u"z1", entities[9],  // the special colour of the
                                              // override
          u"z1", entities[10], u"z1", entities[11], u"z1", entities[12], u"z1", entities[13], u"z1",
          entities[14], u"z1", entities[15], u"lg0", u"ly0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "a1 " << c.o.a1);
        TJGdata all;
        build(all);
        EXPECT_EQ(EntAll(all, c.o), c.expected);
        TJGdata grouped;  // no line carries a curve number: the same lines
        build(grouped);
        EXPECT_EQ(EntAllp(grouped, c.o), c.expected);
    }
}

TEST(ReEmit, LayerOverridesCountOnlyInsideTheHostsRange) {
    auto build = [](TJGdata& jg) {
        jg.A_Line(0, 0, 1, 0);
        jg.A_LGrp(5);
        jg.A_Lay(6);
        jg.A_Circle(5, 5, 1);
    };
    struct Case {
        int32_t a1, a2;
        Lines expected;
    };
    // Layer groups and layers run from 0 to 15, so 16 acts like -1 and leaves the entity's own
    // value, while 15 is taken and written as lyF. The two are overridden separately: with a1 = 3
    // and a2 = -1 both entities share lg3, and the circle still changes the layer to ly6.
    const Case cases[] = {
        {-1,
         -1,
         {u"lg0", u"ly0", u"lc1", u"lt1", u"0 0 1 0", u"lg5", u"ly6", u"ci 5 5 1", u"lg0", u"ly0"}},
        {16,
         16,
         {u"lg0", u"ly0", u"lc1", u"lt1", u"0 0 1 0", u"lg5", u"ly6", u"ci 5 5 1", u"lg0", u"ly0"}},
        {3, 15, {u"lg3", u"lyF", u"lc1", u"lt1", u"0 0 1 0", u"ci 5 5 1", u"lg0", u"ly0"}},
        {3, -1, {u"lg3", u"ly0", u"lc1", u"lt1", u"0 0 1 0", u"ly6", u"ci 5 5 1", u"lg0", u"ly0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "a1 " << c.a1 << " a2 " << c.a2);
        TJGdata jg;
        build(jg);
        EXPECT_EQ(EntAll(jg, {c.a1, c.a2, -1, -1, -1, -1, -1, 0}), c.expected);
    }
}

TEST(ReEmit, OnlyMinusOneKeepsTheOwnValue) {
    // -2 is handed to the commands, which write it as it is.
    TJGdata jg;
    jg.WidF = true;
    jg.A_Line(0, 0, 1, 0);
    // Colour and line type come out as lc-2 and lt-2, but the same -2 given as the width comes out
    // as lw0.
    EXPECT_EQ(EntAll(jg, {-1, -1, -2, -2, -2, -1, -1, 0}),
              (Lines{u"lg0", u"ly0", u"lc-2", u"lt-2", u"lw0", u"0 0 1 0"}));
}

TEST(ReEmit, BlockInsertionsAreNotWritten) {
    TJGdata jg;
    jg.SetEntNo(8, 0);
    jg.EntBlkN = 1;
    // The list is given real entries and the counter is set to 1, so the order entry names a
    // stored block. The run thus leaves it out for its kind, not because the entry points nowhere.
    jg.EntBlk.resize(1000);
    jg.EntBlk[0].nam = u"block";
    EXPECT_EQ(EntAll(jg), (Lines{u"lg0", u"ly0"}));
    TJGdata grouped;
    grouped.SetEntNo(8, 0);
    grouped.EntBlkN = 1;
    grouped.EntBlk.resize(1000);
    EXPECT_EQ(EntAllp(grouped), (Lines{u"lg0", u"ly0"}));
}

TEST(ReEmit, SolidColourRule) {
    struct Case {
        int32_t ownCol, a3, a8;
        std::u16string colourLine;
    };
    // The second field appears only when the colour that is written is 10. It is the solid's own
    // 255 when a3 is -1, and a8 when a3 is 10. For own colour 10 with a3 = 5 the line is plain
    // lc5, and a8 = 7 is ignored.
    const Case cases[] = {
        {10, -1, 7, u"lc10 255"},  // its own special colour
        {10, 10, 65280, u"lc10 65280"}, {10, 5, 7, u"lc5"}, {3, -1, 7, u"lc3"},
        {3, 10, 65280, u"lc10 65280"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "own " << c.ownCol << " a3 " << c.a3);
        TJGdata jg;
        jg.A_Col(c.ownCol, 0);
        jg.A_SCol(255);
        jg.A_Solid2(0, 0, 1, 1);
        EXPECT_EQ(EntAll(jg, {-1, -1, c.a3, -1, -1, -1, -1, c.a8}),
                  (Lines{u"lg0", u"ly0", c.colourLine, u"sl 0 0 1 1"}));
    }
}

TEST(ReEmit, OnlyTwoPointAndSDSolidsCarryAWidth) {
    TJGdata jg;
    jg.WidF = true;
    jg.A_Solid3(0, 0, 1, 0, 0, 1);
    jg.A_SolidC(0, 0, 1, 1, 0, 0, 90, 0);
    jg.A_SolidD(0, 0, 1, 1, 0, 0, 90, 0);
    // The width override 7 is in force for all three solids, yet lw7 is held back until the se
    // record; the sl with three points and the sc go out without it. No lt line is expected for
    // any of them.
    EXPECT_EQ(EntAll(jg, {-1, -1, -1, -1, 7, -1, -1, 0}),
              (Lines{u"lg0", u"ly0", u"lc1", u"sl 0 0 1 0 0 1", u"sc 0 0 1 1 0 0 90 0", u"lw7",
                     u"se 0 0 1 1 0 0 90 0"}));
}

TEST(ReEmit, TextColourOverrideMakesAFreeSizeText) {
    struct Case {
        int32_t a6, a7;
        Lines style;
    };
    // A text kind has a fixed colour, so a6 can only take effect by turning the text into a free
    // size: cn3 becomes cn0 with kind 3's width 3, height 3 and spacing 0, followed by the new
    // colour 2. A text code of 9 lies outside 0 to 8 and is written as cc0.
    const Case cases[] = {
        {-1, -1, {u"cn3", u"cc4"}},
        {2, -1, {u"cn0 3 3 0 2", u"cc4"}},
        {-1, 6, {u"cn3", u"cc6"}},
        {-1, 9, {u"cn3", u"cc0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "a6 " << c.a6 << " a7 " << c.a7);
        TJGdata jg;
        // The 9s must not show up: for kind 3 the sizes come from the kind itself, as the 3 3 0 in
        // the second case proves.
        jg.A_Mjs(3, 9, 9, 9, 9, 0);
        jg.A_Mbs(4);
        jg.A_Text(0, 1, 2, 1, 0, u"abc");
        Lines expected = {u"lg0", u"ly0"};
        expected.insert(expected.end(), c.style.begin(), c.style.end());
        expected.insert(expected.end(), {u"cn\"$<ＭＳ ゴシック>", u"ch 1 2 1 0 \"abc"});
        // a3 and a4 are both 5 here, yet no lc or lt line is expected, because a text has neither
        // of its own to write.
        EXPECT_EQ(EntAll(jg, {-1, -1, 5, 5, 5, c.a6, c.a7, 0}), expected);
    }
}

TEST(ReEmit, DimensionTakesItsLineColourFromItsLine) {
    TJGdata jg;
    jg.A_Col(4, 0);
    jg.A_Dim(0, 0, 3, 4, 0, 0, 1, 0, u"");
    // The dimension's line is changed apart from the dimension. Its colour 6 and line type 2 must
    // reach the output in place of the 4 that was current at storing, while the layer group 7 is
    // taken from the dimension's own record.
    jg.EntDim[0].lin.att.Col = 6;
    jg.EntDim[0].lin.att.Ltp = 2;
    jg.EntDim[0].att.LGrp = 7;
    EXPECT_EQ(EntAll(jg),
              (Lines{u"lg7", u"ly0", u"lc6", u"lt2", u"cn1", u"cc0", u"cn\"$<ＭＳ ゴシック>",
                     u"msg", u"0 0 3 4", u"cs 0 0 1 0 \"5", u"lg0", u"ly0"}));
}

TEST(ReEmit, DegenerateStoredEntityLeavesOnlyItsAttributeLines) {
    TJGdata jg;
    jg.A_Line(0, 0, 1, 0);
    // Start and end now coincide at (0, 0), so the line itself is left out. Its attributes go out
    // before that is found, which is why z2 still appears with no entity after it.
    jg.EntLine[0].x2 = 0;  // made degenerate after it was stored
    jg.EntLine[0].att.Attr = 2;
    EXPECT_EQ(EntAll(jg), (Lines{u"lg0", u"ly0", u"lc1", u"lt1", u"z2"}));
}

// A stored number that is not finite (the lists are public fields) keeps its entity out of
// the answer as a degenerate one is kept out; the attribute commands still write theirs, a
// text's free size in its number forms among them.
TEST(ReEmit, StoredNumberThatIsNotFiniteLeavesOutItsEntityLine) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInf = std::numeric_limits<double>::infinity();
    TJGdata jg;
    jg.A_Line(0, 0, 1, 0);
    jg.A_Line(1, 0, 2, 0);
    jg.A_Circle(5, 5, 1);
    jg.A_Mjs(0, 2, 2, 0, 1, 0);
    jg.A_Text(1, 0, 0, 1, 0, u"t");
    // The values are put in after storing, so that what is tested is the run and not the A_ calls.
    // Each hits a different kind: a line end, a radius and a text width.
    jg.EntLine[0].x1 = kNaN;
    jg.EntCirc[0].cr = kInf;
    jg.EntText[0].mw = kNaN;
    // The second line and the text are still written, which shows that one bad entity does not end
    // the run. The text's own coordinates are finite, so only its cn0 line carries the NAN.
    EXPECT_EQ(EntAll(jg), (Lines{u"lg0", u"ly0", u"lc1", u"lt1", u"1 0 2 0", u"cn0 NAN 2 0 1",
                                 u"cc0", u"cn\"$<ＭＳ ゴシック>", u"cv 0 0 1 0 \"t"}));
    // A polyline keeps its group around the segments that are written.
    TJGdata grouped;
    grouped.A_Line(0, 0, 1, 0);
    grouped.A_Line(1, 0, 2, 0);
    grouped.EntLine[0].CrvNo = 1;
    grouped.EntLine[1].CrvNo = 1;
    // The first segment is the one made unwritable. The pl line must still come out, or the second
    // segment would be read back as a plain line.
    grouped.EntLine[0].y2 = -kInf;
    EXPECT_EQ(EntAllp(grouped), (Lines{u"lg0", u"ly0", u"lc1", u"lt1", u"pl", u"1 0 2 0", u"#"}));
}

// ---- Polylines -----------------------------------------------------------------------------

TEST(ReEmitPolylines, LinesOfOneCurveNumberBecomeOnePolyline) {
    TJGdata grouped;
    BuildABCDE(grouped);
    // The grouping run makes two passes: A and C, which belong to no curve, go out first in stored
    // order, then one pl to # group for each curve number. B and D therefore end up side by side
    // although the circle was stored between them, and E gets a group of its own.
    EXPECT_EQ(EntAllp(grouped),
              (Lines{u"lg0", u"ly0", u"lc1", u"lt1", u"0 0 1 0", u"ci 5 5 1", u"pl", u"1 0 2 0",
                     u"2 0 3 0", u"#", u"pl", u"3 0 4 0", u"#"}));
    TJGdata plain;
    BuildABCDE(plain);
    // S_EntAll pays no heed to curve numbers: the same five entities come out in stored order with
    // no pl or #.
    EXPECT_EQ(EntAll(plain), (Lines{u"lg0", u"ly0", u"lc1", u"lt1", u"0 0 1 0", u"1 0 2 0",
                                    u"ci 5 5 1", u"2 0 3 0", u"3 0 4 0"}));
}

TEST(ReEmitPolylines, LaterSegmentsWriteTheirAttributesInsideThePolyline) {
    TJGdata jg;
    jg.A_Col(5, 0);
    jg.A_Line(0, 0, 1, 0);
    jg.A_Attr(1);
    jg.A_Line(1, 0, 2, 0);
    jg.A_Col(6, 0);
    jg.A_Line(2, 0, 3, 0);
    for (int i = 0; i < 3; ++i) {
        jg.EntLine[i].CrvNo = 4;
    }
    // The first segment's lc5 and lt1 stand ahead of pl; what changes later stands between the
    // segments, as lc6 does. z1 is repeated for the third segment because attribute bits hold for
    // one entity.
    EXPECT_EQ(EntAllp(jg), (Lines{u"lg0", u"ly0", u"lc5", u"lt1", u"pl", u"0 0 1 0", u"z1",
                                  u"1 0 2 0", u"lc6", u"z1", u"2 0 3 0", u"#"}));
}

TEST(ReEmitPolylines, CurveNumbersWithGapsAndSingleSegments) {
    TJGdata jg;
    jg.A_Line(0, 0, 5, 0);
    jg.A_Line(0, 0, 1, 0);
    jg.A_Line(0, 0, 0, 5);
    jg.A_Line(0, 0, 0, -1);
    jg.EntLine[0].CrvNo = 5;
    jg.EntLine[1].CrvNo = 1;
    jg.EntLine[2].CrvNo = 5;
    jg.EntLine[3].CrvNo = 1000;
    // Groups follow the curve number, not the order of storing: curve 1 comes before curve 5,
    // although a line of curve 5 was stored first. Within curve 5 the two lines keep their stored
    // order. The numbers in between leave no empty group.
    EXPECT_EQ(EntAllp(jg), (Lines{u"lg0", u"ly0", u"lc1", u"lt1", u"pl", u"0 0 1 0", u"#", u"pl",
                                  u"0 0 5 0", u"0 0 0 5", u"#", u"pl", u"0 0 0 -1", u"#"}));
}

TEST(ReEmitPolylines, NegativeCurveNumberIsAPlainLine) {
    TJGdata jg;
    jg.A_Line(0, 0, 1, 0);
    jg.A_Line(0, 0, 2, 0);
    jg.A_Circle(0, 0, 1);
    jg.EntLine[0].CrvNo = 3;
    jg.EntLine[1].CrvNo = -1;
    // A number below zero counts as no curve, so the second line goes out in the first pass, ahead
    // of the circle, and the line of curve 3 follows after both.
    EXPECT_EQ(EntAllp(jg), (Lines{u"lg0", u"ly0", u"lc1", u"lt1", u"0 0 2 0", u"ci 0 0 1", u"pl",
                                  u"0 0 1 0", u"#"}));
}

// SetEntNo checks nothing and the counters are public: order entries may name entries that
// were never stored. They are passed over; nothing is read outside a list.
TEST(ReEmitPolylines, EntriesThatNameNoStoredEntityArePassedOver) {
    // The junk goes between the two segments of one polyline, so a run that stopped at a bad
    // entry, instead of passing over it, would lose the second segment and the circle.
    auto build = [](TJGdata& jg, bool junk) {
        jg.A_Line(0, 0, 1, 0);
        jg.EntLine[0].CrvNo = 1;
        if (junk) {
            jg.SetEntNo(1, 7);  // a spare, zero-filled entry of EntLine
            jg.SetEntNo(1, 1000);
            jg.SetEntNo(1, -1);
            jg.SetEntNo(2, 1);  // the circle is entry 0
            // The kind itself is out of range in the next three entries: kinds with a list of
            // their own run from 1 to 15.
            jg.SetEntNo(0, 0);
            jg.SetEntNo(16, 0);
            jg.SetEntNo(-3, 0);
            // Here the kind is valid and the index is not, once far too large and once negative,
            // so both ends of the index need a check before a list is read.
            jg.SetEntNo(4, 2000000000);
            jg.SetEntNo(15, -5);
        }
        jg.A_Line(1, 0, 2, 0);
        jg.EntLine[1].CrvNo = 1;
        jg.A_Circle(0, 0, 1);
    };
    TJGdata junk;
    build(junk, true);
    TJGdata clean;
    build(clean, false);
    const Lines expectedGrouped = {u"lg0", u"ly0",     u"lc1",     u"lt1", u"ci 0 0 1",
                                   u"pl",  u"0 0 1 0", u"1 0 2 0", u"#"};
    EXPECT_EQ(EntAllp(clean), expectedGrouped);
    // The drawing with junk must give exactly the lines of the clean one, without even an
    // attribute line for the entries that were passed over.
    EXPECT_EQ(EntAllp(junk), expectedGrouped);
    TJGdata junkAll;
    build(junkAll, true);
    EXPECT_EQ(EntAll(junkAll),
              (Lines{u"lg0", u"ly0", u"lc1", u"lt1", u"0 0 1 0", u"1 0 2 0", u"ci 0 0 1"}));
}

TEST(ReEmitPolylines, OrderCounterPastItsListReadsOnlyTheList) {
    auto build = [](TJGdata& jg) {
        jg.A_Line(0, 0, 1, 0);
        jg.EntLine[0].CrvNo = 2;
        // A loop bounded by EntN alone would read 4000 entries past the end, so the runs must also
        // respect the size of the list. The 999 spare entries name nothing and add no line.
        jg.EntN = 5000;  // EntNo holds 1000 entries
    };
    TJGdata grouped;
    build(grouped);
    EXPECT_EQ(EntAllp(grouped), (Lines{u"lg0", u"ly0", u"lc1", u"lt1", u"pl", u"0 0 1 0", u"#"}));
    TJGdata plain;
    build(plain);
    EXPECT_EQ(EntAll(plain), (Lines{u"lg0", u"ly0", u"lc1", u"lt1", u"0 0 1 0"}));
}

// A host's file read and written back with its polylines: the answer rebuilds the drawing.
TEST(ReEmitPolylines, HostFileReadAndWrittenBack) {
    TJGdata jg;
    jg.OpenTempBytes(
        "lg1\r\nly2\r\nlc3\r\nlt4\r\n0 0 1 0\r\npl\r\n1 0 2 0\r\n2 0 3 0\r\n#\r\n"
        "ci 5 5 1\r\npl\r\n3 0 4 0\r\nz1\r\n4 0 5 0\r\n#\r\n");
    // One plain line, two segments, a circle and two more segments make six entries; the pl and #
    // records take no place in the order list.
    ASSERT_EQ(jg.EntN, 6);
    // The circle moves ahead of the first polyline, as the grouping run writes entities outside
    // curves first. No closing lg or ly is expected: lg1 and ly2 are the first of their kind in
    // the file and so also the host's current values.
    EXPECT_EQ(EntAllp(jg),
              (Lines{u"lg1", u"ly2", u"lc3", u"lt4", u"0 0 1 0", u"ci 5 5 1", u"pl", u"1 0 2 0",
                     u"2 0 3 0", u"#", u"pl", u"3 0 4 0", u"z1", u"4 0 5 0", u"#"}));
}

// ---- The Esc key ---------------------------------------------------------------------------

TEST(ReEmitEsc, HeldAtTheStartEmptiesTheBuffer) {
    for (const bool grouped : {false, true}) {
        SCOPED_TRACE(grouped ? "S_EntAllp" : "S_EntAll");
        TJGdata jg;
        jg.Zusun = true;
        jg.A_Line(0, 0, 1, 0);
        jg.CurLGrp = 2;
        jg.S_Init();
        // The comment is in the buffer before the run, so the expected result shows that an abort
        // also discards lines which the run did not write itself, and the run's own bz with them.
        jg.S_Comment(u"earlier");
        EscKey esc(1);
        if (grouped) {
            jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
        } else {
            jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
        }
        // What remains is the host's layer group 2 and layer 0, so the answer is not left on
        // another layer.
        EXPECT_EQ(Buffered(jg), (Lines{u"lg2", u"ly0"}));
        EXPECT_EQ(esc.polls(), 1);
    }
}

// 250 points on layer group 5; Esc is seen at the third poll, position 200.
TEST(ReEmitEsc, SwitchedOffNeverStopsARun) {
    // The probe would report Esc at its first poll. With the key disabled it is not asked at all,
    // hence zero polls, and the drawing of five entities must give the same lines as a run without
    // any probe.
    for (const bool grouped : {false, true}) {
        SCOPED_TRACE(grouped ? "S_EntAllp" : "S_EntAll");
        TJGdata unheld;
        BuildABCDE(unheld);
        const Lines all = grouped ? EntAllp(unheld) : EntAll(unheld);
        TJGdata jg;
        BuildABCDE(jg);
        EscKey esc(1);
        MyFunc::SetEscKeyEnabled(false);
        const Lines written = grouped ? EntAllp(jg) : EntAll(jg);
        // The switch lives in MyFunc and not in the drawing or in EscKey, so it has to be set back
        // here or the later Esc tests would see no polls.
        MyFunc::SetEscKeyEnabled(true);
        EXPECT_EQ(written, all);
        EXPECT_EQ(esc.polls(), 0);
    }
}

TEST(ReEmitEsc, HeldInTheMiddleLeavesAtMostTheLayerLines) {
    struct Case {
        int32_t curLGrp;
        Lines expected;
    };
    // The run has already written lg5 and ly0 when it stops. If the host is on that same layer
    // there is nothing to return to and the buffer stays empty. If the host is on group 0, both
    // lines are written, although only the group differs.
    const Case cases[] = {
        {5, {}},  // layer group and layer are already the host's: nothing at all
        {0, {u"lg0", u"ly0"}},
    };
    for (const Case& c : cases) {
        for (const bool grouped : {false, true}) {
            SCOPED_TRACE(testing::Message() << "CurLGrp " << c.curLGrp << " grouped " << grouped);
            TJGdata jg;
            jg.A_LGrp(5);
            // Polls fall at positions 0, 100 and 200, so an Esc from the third poll on comes with
            // 200 points already written, all of which must vanish.
            for (int i = 0; i < 250; ++i) {
                jg.A_Ten(i, 0);
            }
            jg.CurLGrp = c.curLGrp;
            jg.S_Init();
            EscKey esc(3);
            if (grouped) {
                jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
            } else {
                jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
            }
            EXPECT_EQ(Buffered(jg), c.expected);
            // Exactly three polls means that the run stops at once and does not ask again on its
            // way out.
            EXPECT_EQ(esc.polls(), 3);
        }
    }
}

TEST(ReEmitEsc, PolledEveryHundredEntitiesAndOncePerCurveNumber) {
    struct Case {
        int entities;
        std::vector<int32_t> curves;
        int expectedPolls;
    };
    // The first pass polls at positions 0, 100, 200 and so on, over points and lines together: 100
    // entities give one poll and 101 give two. The second pass adds one poll for each number from
    // 1 to the highest curve. With 20 points and curves 7, 7 and 3 that is 1 + 7 = 8. Numbers of
    // zero or below add none.
    const Case cases[] = {
        {0, {}, 0},           {1, {}, 1},
        {100, {}, 1},         {101, {}, 2},
        {250, {1, 5}, 3 + 5},  // 2 to 4 carry no line and are polled all the same
        {250, {-4, 0}, 3},    {20, {7, 7, 3}, 1 + 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.entities << " entities, " << c.curves.size() << " curves");
        TJGdata jg;
        for (int i = 0; i < c.entities; ++i) {
            jg.A_Ten(i, 0);
        }
        for (size_t k = 0; k < c.curves.size(); ++k) {
            // The end point (1, k) differs from the start for k = 0 too, so no line is degenerate.
            jg.A_Line(0, 0, 1, static_cast<double>(k));
            jg.EntLine[k].CrvNo = c.curves[k];
        }
        jg.S_Init();
        // Made without an argument, the key is never reported as down and only counts.
        EscKey esc;
        jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
        EXPECT_EQ(esc.polls(), c.expectedPolls);
    }
}

// Lines of curves 1 and 3 after 150 points: the first pass polls at positions 0 and 100, the
// second pass at curves 1, 2 and 3.
void BuildCurvesOneAndThree(TJGdata& jg) {
    // The entities lie on group 3 while the host stays on group 0, so the closing lg0 and ly0 are
    // written and can be checked.
    jg.A_LGrp(3);
    for (int i = 0; i < 150; ++i) {
        jg.A_Ten(i, 0);
    }
    jg.A_Line(0, 0, 1, 0);
    jg.A_Line(0, 0, 3, 0);
    jg.EntLine[0].CrvNo = 1;
    jg.EntLine[1].CrvNo = 3;
    jg.S_Init();
}

// By the poll of curve 2 the polyline of curve 1 is complete in the buffer. It must be discarded
// together with the points, so a host never receives half of the answer.
TEST(ReEmitEsc, HeldDuringThePolylinePass) {
    // Esc at the poll of curve 1, or of curve 2, which no line carries.
    for (const int downFromPoll : {3, 4}) {
        SCOPED_TRACE(testing::Message() << "Esc from poll " << downFromPoll);
        TJGdata jg;
        BuildCurvesOneAndThree(jg);
        EscKey esc(downFromPoll);
        jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
        EXPECT_EQ(Buffered(jg), (Lines{u"lg0", u"ly0"}));
        EXPECT_EQ(esc.polls(), downFromPoll);
    }

    TJGdata jg;
    BuildCurvesOneAndThree(jg);
    EscKey esc;
    jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
    // Two polls come from the first pass over 152 entities and three from curves 1 to 3.
    EXPECT_EQ(esc.polls(), 5);
    const Lines all = Buffered(jg);
    // The sum follows the output: lg3, ly0 and pn1, the 150 points, five lines up to the end of
    // the first polyline, three for the second, and the two closing layer lines. It is asserted
    // because the next check steps back ten lines from the end.
    ASSERT_EQ(all.size(), 3u + 150u + 5u + 3u + 2u);
    EXPECT_EQ(Lines(all.end() - 10, all.end()), (Lines{u"lc1", u"lt1", u"pl", u"0 0 1 0", u"#",
                                                       u"pl", u"0 0 3 0", u"#", u"lg0", u"ly0"}));
}

}  // namespace
