// The adders: which entities they drop, how they normalise what they store, the order list,
// the growth of the lists and the overloads with explicit attributes.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "exchange/DazIvuve.h"
#include "exchange/EntityKinds.h"
#include "helpers/MyFunc.h"

using DazIvuve::TJGdata;
using DazIvuve::TJwwEntAttr;

namespace {

// Every counter of the fifteen lists, in kind order.
std::vector<int32_t> Counters(const TJGdata& jg) {
    // The result is compared as a whole vector, so its length and its order both count: kind k
    // must land at position k - 1, the place where ExpectStoredAs puts its expected 1.
    std::vector<int32_t> counters;
    // The lambda is generic because each kind arrives as an object of its own type; Counter is
    // called on that type, and the object itself carries nothing that is used here.
    DazIvuve::ForEachKind([&](auto kind) { counters.push_back(decltype(kind)::Counter(jg)); });
    return counters;
}

// One row of the drop table. The adder runs on a fresh TJGdata, and kind is the 1-based number of
// the list that should receive the entity, which need not be the kind the adder is named after: a
// four-corner solid can end as kind 10.
struct AddCase {
    const char* what;
    std::function<void(TJGdata&)> add;
    int32_t kind;  // 0: dropped
};

// Runs one row on an empty drawing and compares the whole state rather than one list. An entity
// that lands in the wrong list, or in two lists, therefore fails as well as one that is wrongly
// kept or dropped.
void ExpectStoredAs(const AddCase& c) {
    SCOPED_TRACE(c.what);
    TJGdata jg;
    c.add(jg);
    std::vector<int32_t> expected(15, 0);
    if (c.kind == 0) {
        EXPECT_EQ(jg.EntN, 0);
        // The order list grows in blocks, so it would hold a thousand spare entries after the
        // first addition. Empty here means that a dropped entity does not even cause the first
        // block to be made.
        EXPECT_TRUE(jg.EntNo.empty());
    } else {
        // Kinds count from 1 and the vector from 0: a triangle, kind 10, is expected at index 9.
        expected[static_cast<size_t>(c.kind) - 1] = 1;
        // The fatal check guards the access to EntNo[0] below. It leaves this helper and not the
        // calling test, so the remaining rows still run.
        ASSERT_EQ(jg.EntN, 1);
        EXPECT_EQ(jg.EntNo[0].yn, c.kind);
        EXPECT_EQ(jg.EntNo[0].no, 0);
    }
    EXPECT_EQ(Counters(jg), expected);
}

// The rows sit on both sides of a tolerance of 1e-10: a radius of 9e-11 is dropped and one of
// 2e-10 is stored. Two points coincide when they are close on both axes, so the line from (0, 0)
// to (1, 5e-11) stays although its y values nearly agree.
TEST(BuildAdders, DropDegenerateEntities) {
    // A four-corner solid depends on which corners meet. Neighbours (1-2, 2-3, 3-4, 4-1) leave a
    // triangle, kind 10, while opposite corners (1-3, 2-4) leave no area of that shape and the
    // solid is dropped. The accepted codes differ between the two arc solids: A_SolidC takes 5, -1
    // and 100 but not 3, whereas A_SolidD takes 100 but neither 5 nor -1.
    const AddCase cases[] = {
        {"line, ends 5e-11 apart on both axes", [](TJGdata& jg) { jg.A_Line(0, 0, 5e-11, 5e-11); },
         0},
        {"line, ends 9.9e-11 apart", [](TJGdata& jg) { jg.A_Line(3, 3, 3 + 9.9e-11, 3); }, 0},
        {"line, 2e-10 long", [](TJGdata& jg) { jg.A_Line(0, 0, 0, 2e-10); }, 1},
        {"line, apart on one axis only", [](TJGdata& jg) { jg.A_Line(0, 0, 1, 5e-11); }, 1},
        {"circle, radius 0", [](TJGdata& jg) { jg.A_Circle(1, 1, 0); }, 0},
        {"circle, radius -5", [](TJGdata& jg) { jg.A_Circle(1, 1, -5); }, 0},
        {"circle, radius 9e-11", [](TJGdata& jg) { jg.A_Circle(1, 1, 9e-11); }, 0},
        {"circle, radius 2e-10", [](TJGdata& jg) { jg.A_Circle(1, 1, 2e-10); }, 2},
        {"arc, radius 1e-11", [](TJGdata& jg) { jg.A_Arc(0, 0, 1e-11, 0, 90, 1, 0); }, 0},
        {"arc, flatness 0", [](TJGdata& jg) { jg.A_Arc(0, 0, 1, 0, 90, 0, 0); }, 3},
        {"text, no direction", [](TJGdata& jg) { jg.A_Text(1, 0, 0, 0, 0, u"a"); }, 0},
        {"text, direction within 1e-10",
         [](TJGdata& jg) { jg.A_Text(1, 0, 0, 1e-11, -1e-11, u"a"); }, 0},
        {"text, direction along y", [](TJGdata& jg) { jg.A_Text(1, 0, 0, 0, -1, u"a"); }, 4},
        {"text, blanks and ideographic spaces",
         [](TJGdata& jg) { jg.A_Text(1, 0, 0, 1, 0, u" \u3000 \u3000"); }, 0},
        {"text, empty", [](TJGdata& jg) { jg.A_Text(1, 0, 0, 1, 0, u""); }, 0},
        {"point", [](TJGdata& jg) { jg.A_Ten(0, 0); }, 5},
        {"marker", [](TJGdata& jg) { jg.A_Mark(0, 0, 0, 0, 99); }, 6},
        {"dimension, ends coincide", [](TJGdata& jg) { jg.A_Dim(1, 1, 1, 1, 0, 0, 1, 0, u"x"); },
         0},
        {"dimension, no text direction",
         [](TJGdata& jg) { jg.A_Dim(0, 0, 1, 0, 0, 0, 0, 1e-10 / 2, u"x"); }, 0},
        {"dimension", [](TJGdata& jg) { jg.A_Dim(0, 0, 1, 0, 0, 0, 0, 1, u""); }, 7},
        {"solid2, corners coincide", [](TJGdata& jg) { jg.A_Solid2(1, 2, 1, 2); }, 0},
        {"solid2", [](TJGdata& jg) { jg.A_Solid2(1, 2, 1, 3); }, 9},
        {"solid3, 1 and 2 coincide", [](TJGdata& jg) { jg.A_Solid3(0, 0, 0, 0, 1, 1); }, 0},
        {"solid3, 2 and 3 coincide", [](TJGdata& jg) { jg.A_Solid3(0, 0, 1, 1, 1, 1); }, 0},
        {"solid3, 3 and 1 coincide", [](TJGdata& jg) { jg.A_Solid3(0, 0, 1, 1, 0, 0); }, 0},
        {"solid3", [](TJGdata& jg) { jg.A_Solid3(0, 0, 1, 0, 0, 1); }, 10},
        {"solid4", [](TJGdata& jg) { jg.A_Solid4(0, 0, 1, 0, 1, 1, 0, 1); }, 11},
        {"solid4, 1 and 2 coincide: triangle",
         [](TJGdata& jg) { jg.A_Solid4(0, 0, 0, 0, 1, 1, 0, 1); }, 10},
        {"solid4, 1 and 3 coincide", [](TJGdata& jg) { jg.A_Solid4(0, 0, 1, 0, 0, 0, 0, 1); }, 0},
        {"solid4, 1 and 4 coincide: triangle",
         [](TJGdata& jg) { jg.A_Solid4(0, 0, 1, 0, 1, 1, 0, 0); }, 10},
        {"solid4, 2 and 3 coincide: triangle",
         [](TJGdata& jg) { jg.A_Solid4(0, 0, 1, 0, 1, 0, 0, 1); }, 10},
        {"solid4, 2 and 4 coincide", [](TJGdata& jg) { jg.A_Solid4(0, 0, 1, 0, 1, 1, 1, 0); }, 0},
        {"solid4, 3 and 4 coincide: triangle",
         [](TJGdata& jg) { jg.A_Solid4(0, 0, 1, 0, 1, 1, 1, 1); }, 10},
        {"solid4, first three coincide", [](TJGdata& jg) { jg.A_Solid4(0, 0, 0, 0, 0, 0, 1, 1); },
         0},
        {"solidC, code 3", [](TJGdata& jg) { jg.A_SolidC(0, 0, 1, 1, 0, 0, 90, 3); }, 0},
        {"solidC, code 5", [](TJGdata& jg) { jg.A_SolidC(0, 0, 1, 1, 0, 0, 90, 5); }, 12},
        {"solidC, code -1", [](TJGdata& jg) { jg.A_SolidC(0, 0, 1, 1, 0, 0, 90, -1); }, 12},
        {"solidC, code 100", [](TJGdata& jg) { jg.A_SolidC(0, 0, 1, 1, 0, 0, 90, 100); }, 12},
        {"solidC, radius 0", [](TJGdata& jg) { jg.A_SolidC(0, 0, 0, 1, 0, 0, 90, 0); }, 0},
        {"solidC, flatness 1e-11", [](TJGdata& jg) { jg.A_SolidC(0, 0, 1, 1e-11, 0, 0, 90, 0); },
         0},
        {"solidD, code 5", [](TJGdata& jg) { jg.A_SolidD(0, 0, 1, 1, 0, 0, 90, 5); }, 0},
        {"solidD, code -1", [](TJGdata& jg) { jg.A_SolidD(0, 0, 1, 1, 0, 0, 90, -1); }, 0},
        {"solidD, code 100", [](TJGdata& jg) { jg.A_SolidD(0, 0, 1, 1, 0, 0, 90, 100); }, 13},
        {"solidD, flatness 0", [](TJGdata& jg) { jg.A_SolidD(0, 0, 1, 0, 0, 0, 90, 0); }, 0},
        {"solidO, inner radius 2 of 2", [](TJGdata& jg) { jg.A_SolidO(0, 0, 2, 1, 0, 0, 90, 2); },
         0},
        {"solidO, inner radius 0", [](TJGdata& jg) { jg.A_SolidO(0, 0, 2, 1, 0, 0, 90, 0); }, 0},
        {"solidO, inner radius within 1e-10 of the outer",
         [](TJGdata& jg) { jg.A_SolidO(0, 0, 2, 1, 0, 0, 90, 2 - 5e-11); }, 0},
        {"solidO, inner radius above the outer",
         [](TJGdata& jg) { jg.A_SolidO(0, 0, 2, 1, 0, 0, 90, 3); }, 0},
        {"solidO, inner radius 1 of 2", [](TJGdata& jg) { jg.A_SolidO(0, 0, 2, 1, 0, 0, 90, 1); },
         14},
        {"solidO, flatness 0", [](TJGdata& jg) { jg.A_SolidO(0, 0, 2, 0, 0, 0, 90, 1); }, 0},
        {"solidG, inner radius 1 of 2", [](TJGdata& jg) { jg.A_SolidG(0, 0, 2, 1, 0, 0, 90, 1); },
         15},
        {"solidG, inner radius -1", [](TJGdata& jg) { jg.A_SolidG(0, 0, 2, 1, 0, 0, 90, -1); }, 0},
        {"solidG, radius -2", [](TJGdata& jg) { jg.A_SolidG(0, 0, -2, 1, 0, 0, 90, -3); }, 0},
    };
    for (const AddCase& c : cases) {
        ExpectStoredAs(c);
    }
}

// An order entry is a pair: yn names the kind, and no is the index within the list of that kind,
// not a running number over the drawing.
TEST(BuildAdders, OrderListNamesKindAndIndex) {
    TJGdata jg;
    jg.A_Line(0, 0, 1, 0);
    jg.A_Circle(0, 0, 1);
    jg.A_Line(0, 0, 0, 1);
    jg.A_Line(0, 0, 0, 0);  // dropped: takes no place in the order
    // Corners 1 and 2 coincide, so this is stored as a triangle. The order list must name the kind
    // that was really stored, 10, and not the 11 of the adder that was called.
    jg.A_Solid4(0, 0, 0, 0, 1, 1, 0, 1);
    ASSERT_EQ(jg.EntN, 4);
    // The second line is the third entity, yet its pair is {1, 1}, because the circle before it
    // counts in its own list. The triangle starts its list and so gets index 0.
    const std::pair<int32_t, int32_t> expected[] = {{1, 0}, {2, 0}, {1, 1}, {10, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(jg.EntNo[i].yn, expected[i].first) << i;
        EXPECT_EQ(jg.EntNo[i].no, expected[i].second) << i;
    }
    // The size of a list is its room, not its content: two lines occupy a list of 1000 entries.
    // Code that walks a list must stop at its counter, here EntLineN or EntN for the order list.
    EXPECT_EQ(jg.EntLine.size(), 1000u);
    EXPECT_EQ(jg.EntCirc.size(), 1000u);
    EXPECT_EQ(jg.EntNo.size(), 1000u);
    EXPECT_EQ(jg.EntLine[1].y2, 1.0);
    EXPECT_EQ(jg.EntLine[2].x2, 0.0);  // a spare entry stays zero-filled
}

// Each line carries its own number in x1, so an entry that was lost or shifted when the list grew
// would show in its coordinate.
TEST(BuildAdders, ListsGrowInBlocksOfAThousand) {
    TJGdata jg;
    // These additions fill the first block exactly. The size must still be 1000 afterwards, which
    // shows that a list grows when an addition finds it full and not when its last free entry is
    // taken.
    for (int i = 0; i < 1000; ++i) {
        jg.A_Line(i, 0, i, 1);
    }
    EXPECT_EQ(jg.EntLineN, 1000);
    EXPECT_EQ(jg.EntLine.size(), 1000u);
    EXPECT_EQ(jg.EntNo.size(), 1000u);
    // Entity 1001 needs a second block in both the line list and the order list. Since the drawing
    // holds nothing but lines, the two cross the boundary at the same addition.
    jg.A_Line(1000, 0, 1000, 1);
    EXPECT_EQ(jg.EntLineN, 1001);
    EXPECT_EQ(jg.EntLine.size(), 2000u);
    EXPECT_EQ(jg.EntNo.size(), 2000u);
    // Both numbers count from 0, so the order entry at 1000 points to the line at 1000, the first
    // entry of the new block.
    EXPECT_EQ(jg.EntNo[1000].no, 1000);
    EXPECT_EQ(jg.EntLine[1000].x1, 1000.0);
    EXPECT_EQ(jg.EntLine[999].x1, 999.0);
}

// The setters change the working state, and an adder stores that state in the entity it creates.
// The values 2, 3, 4, 5, 6, 16 and 7 all differ, so an attribute that ended in a neighbouring
// field would be noticed.
TEST(BuildAdders, EntitiesTakeTheWorkingAttributes) {
    TJGdata jg;
    jg.A_LGrp(2);
    jg.A_Lay(3);
    jg.A_Col(4, 0);
    jg.A_Ltp(5, 0);
    jg.A_Wid(6);
    jg.A_Attr(16);
    jg.A_PCol(7, 0);
    jg.A_SCol(0x123456);
    jg.A_Circle(0, 0, 1);
    jg.A_Ten(1, 1);
    jg.A_Solid3(0, 0, 1, 0, 0, 1);
    // The reference points into the list itself and stays usable because no circle is added after
    // it is taken; an addition that grows the list would move the entries.
    const TJwwEntAttr& c = jg.EntCirc[0].att;
    EXPECT_EQ(c.IPNo, 0);
    EXPECT_EQ(c.LGrp, 2);
    EXPECT_EQ(c.Lay, 3);
    EXPECT_EQ(c.Col, 4);
    EXPECT_EQ(c.Ltp, 5);
    EXPECT_EQ(c.Wid, 6);
    EXPECT_EQ(c.Attr, 16);
    EXPECT_EQ(jg.EntPnt[0].att.Col, 7);  // points take the point colour
    EXPECT_EQ(jg.EntPnt[0].att.Lay, 3);
    EXPECT_EQ(jg.EntSld3[0].att.Col, 4);
    // A solid holds two colours: att.Col is the working line colour, as for the circle, and Color
    // is the RGB value from A_SCol.
    EXPECT_EQ(jg.EntSld3[0].Color, 0x123456);
}

// A flatness close to zero is replaced by 1 and the arc is kept. The solids of A_SolidC, A_SolidD
// and A_SolidO react differently to it: there a flatness within the tolerance drops the entity.
TEST(BuildAdders, ArcFlatnessWithin1e10BecomesOne) {
    struct Case {
        double ah, expected;
    };
    // The tolerance applies to the absolute value: -9e-11 becomes 1, but -2 is far enough from
    // zero and keeps its sign.
    const Case cases[] = {{0, 1}, {1e-10 / 2, 1}, {-9e-11, 1}, {0.5, 0.5}, {-2, -2}};
    for (const Case& c : cases) {
        TJGdata jg;
        // The other six arguments are all different and nonzero, so an exchange of any two of them
        // on the way into the entry is caught below.
        jg.A_Arc(1, 2, 3, 10, 20, c.ah, 30);
        ASSERT_EQ(jg.EntArcN, 1);
        const auto& a = jg.EntArc[0];
        EXPECT_EQ(a.he, c.expected) << c.ah;
        EXPECT_EQ(a.cx, 1);
        EXPECT_EQ(a.cy, 2);
        EXPECT_EQ(a.cr, 3);
        EXPECT_EQ(a.sa, 10);
        EXPECT_EQ(a.ea, 20);
        EXPECT_EQ(a.ka, 30);
    }
}

// A marker is normalised where other entities would be dropped: neither a code out of range nor a
// scale of zero prevents it from being stored.
TEST(BuildAdders, MarkerCodeAndScale) {
    struct Case {
        double bai;
        int32_t cod;
        double expectedBai;
        int32_t expectedCod;
    };
    // The codes -7 and 11 are the outermost ones that are kept; their neighbours -8 and 12 both
    // become -3. A scale within 1e-10 of zero becomes 1, so 5e-11 gives 1 while -2 stays as it is.
    const Case cases[] = {
        {2, 12, 2, -3}, {2, -8, 2, -3},   {2, -7, 2, -7}, {2, 11, 2, 11},
        {0, 1, 1, 1},   {5e-11, 1, 1, 1}, {-2, 1, -2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bai " << c.bai << " cod " << c.cod);
        TJGdata jg;
        jg.A_Mark(4, 5, c.bai, 45, c.cod);
        ASSERT_EQ(jg.EntMarkN, 1);
        EXPECT_EQ(jg.EntMark[0].bai, c.expectedBai);
        EXPECT_EQ(jg.EntMark[0].cod, c.expectedCod);
        EXPECT_EQ(jg.EntMark[0].ang, 45);
        EXPECT_EQ(jg.EntMark[0].px, 4);
        EXPECT_EQ(jg.EntMark[0].py, 5);
    }
}

// The record kind has one digit. A value outside the range is set to 0 and not to the nearest end,
// so 10 and 12 give 0 and not 9, and the text itself is still stored.
TEST(BuildAdders, TextRecordKindOutsideZeroToNineBecomesZero) {
    struct Case {
        int32_t ano, expected;
    };
    const Case cases[] = {{12, 0}, {-1, 0}, {10, 0}, {9, 9}, {0, 0}, {2, 2}};
    for (const Case& c : cases) {
        TJGdata jg;
        jg.A_Text(c.ano, 1, 2, 3, 4, u" a ");
        ASSERT_EQ(jg.EntTextN, 1);
        EXPECT_EQ(jg.EntText[0].no, c.expected) << c.ano;
    }
}

// The text settings come in two forms: a kind from the Mojisyu table brings its own sizes and
// colour, while kind 0 uses the numbers handed to A_Mjs.
TEST(BuildAdders, TextTakesItsTextKind) {
    TJGdata jg;
    jg.Mojisyu[3] = {4.5, 5.5, 0.5, 105};
    // The 9s are decoys. With kind 3 the sizes and the colour come from Mojisyu[3], so a 9 in the
    // stored text would mean that the arguments had been taken instead.
    jg.A_Mjs(3, 9, 9, 9, 9, 0);
    jg.A_Mbs(7);
    jg.A_Font(u"<ＭＳ 明朝>");
    jg.A_Col(6, 0);
    jg.A_Text(5, 1, 2, 3, 4, u" 文字 ");
    ASSERT_EQ(jg.EntTextN, 1);
    const auto& t = jg.EntText[0];
    EXPECT_EQ(t.no, 5);
    EXPECT_EQ(t.cc, 7);
    EXPECT_EQ(t.cn, 3);
    EXPECT_EQ(t.mw, 4.5);
    EXPECT_EQ(t.mh, 5.5);
    EXPECT_EQ(t.md, 0.5);
    EXPECT_EQ(t.att.Col, 105);  // the text kind's colour, not the line colour
    EXPECT_EQ(t.fo, u"<ＭＳ 明朝>");
    EXPECT_EQ(t.x1, 1);
    EXPECT_EQ(t.y1, 2);
    EXPECT_EQ(t.x2, 3);
    EXPECT_EQ(t.y2, 4);
    EXPECT_EQ(t.st, u" 文字 ");  // blanks kept

    // Kind 0 reverses the roles: 2.5, 3.5, 0.25 and 104 are now used and stored as they are. The
    // values of kind 3 from the first text must not linger in the second.
    jg.A_Mjs(0, 2.5, 3.5, 0.25, 104, 0);
    jg.A_Text(0, 0, 0, 1, 0, u"b");
    const auto& free = jg.EntText[1];
    EXPECT_EQ(free.cn, 0);
    EXPECT_EQ(free.mw, 2.5);
    EXPECT_EQ(free.mh, 3.5);
    EXPECT_EQ(free.md, 0.25);
    EXPECT_EQ(free.att.Col, 104);
}

// A blank text is replaced by the distance between the ends of the dimension line, so (0, 0) to
// (3, 4) shows 5. The test for blank treats the ideographic space like an ordinary one, but a text
// with other characters is stored with its blanks.
TEST(BuildAdders, DimensionWithABlankTextShowsItsLength) {
    struct Case {
        double lx2, ly2;
        std::u16string m, expected;
    };
    // The length is rounded to ten decimal places before it is written. In 2.00000000004 the
    // excess of 4e-11 is less than half a step and vanishes; in 2.00000000006 the 6e-11 is more
    // than half and becomes 1e-10.
    const Case cases[] = {
        {3, 4, u"", u"5"},
        {3, 4, u" \u3000", u"5"},
        {3, 4, u" 12 ", u" 12 "},
        // 0.30000000000000004 rounds to the nearest multiple of 1e-10
        {0.1 + 0.2, 0, u"", u"0.3"},
        {2.00000000004, 0, u"", u"2"},
        {2.00000000006, 0, u"", u"2.0000000001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "to " << c.lx2 << ", " << c.ly2);
        TJGdata jg;
        jg.A_Dim(0, 0, c.lx2, c.ly2, 1, 2, 1, 0, c.m);
        ASSERT_EQ(jg.EntDimN, 1);
        EXPECT_EQ(jg.EntDim[0].txt.st, c.expected);
    }
}

// A dimension is one entity with a line and a text inside it, and all three carry attributes of
// their own. They have to be filled separately, so each part is checked here.
TEST(BuildAdders, DimensionStoresItsLineAndText) {
    TJGdata jg;
    jg.A_Col(5, 0);
    jg.A_Ltp(2, 0);
    jg.A_Attr(1);
    jg.A_Mjs(0, 2.5, 2.5, 0, 103, 0);
    jg.A_Mbs(4);
    jg.A_Font(u"<f>");
    jg.A_Dim(0, 0, 3, 4, 1, 2, 0.5, 0.5, u"");
    ASSERT_EQ(jg.EntDimN, 1);
    const auto& d = jg.EntDim[0];
    EXPECT_EQ(d.att.Col, 5);
    EXPECT_EQ(d.att.Attr, 1);
    EXPECT_EQ(d.lin.att.Col, 5);
    EXPECT_EQ(d.lin.att.Ltp, 2);
    // The line inside a dimension belongs to no polyline, which is what the number 0 stands for.
    EXPECT_EQ(d.lin.CrvNo, 0);
    EXPECT_EQ(d.lin.x2, 3);
    EXPECT_EQ(d.lin.y2, 4);
    // A_Dim has no argument for the record kind; the text inside a dimension gets 2.
    EXPECT_EQ(d.txt.no, 2);
    EXPECT_EQ(d.txt.cn, 0);
    EXPECT_EQ(d.txt.cc, 4);
    EXPECT_EQ(d.txt.mw, 2.5);
    // The text mixes two sources: its colour 103 comes from the text settings, while the line type
    // 2 comes from the working line attributes.
    EXPECT_EQ(d.txt.att.Col, 103);
    EXPECT_EQ(d.txt.att.Ltp, 2);
    EXPECT_EQ(d.txt.fo, u"<f>");
    EXPECT_EQ(d.txt.x1, 1);
    EXPECT_EQ(d.txt.y1, 2);
    EXPECT_EQ(d.txt.x2, 0.5);
    // The expected text is built with FloatStr, so this holds whatever form that function gives to
    // 5; the exact characters are checked in the test of blank texts.
    EXPECT_EQ(d.txt.st, MyFunc::FloatStr(5.0));
}

// Codes and inner radii are stored unchanged once the entity is accepted. What A_SolidD adds is
// found in the EntSldE list, not in one named after the adder.
TEST(BuildAdders, SolidsKeepTheirCodeAndInnerRadius) {
    TJGdata jg;
    jg.A_SCol(99);
    // The numbers after the centre are all different, which fixes where each one goes: 3 to cr,
    // 0.5 to he, then 10, 20 and 30 to ka, sa and da.
    jg.A_SolidC(1, 2, 3, 0.5, 10, 20, 30, -1);
    jg.A_SolidD(1, 2, 3, 0.5, 10, 20, 30, 100);
    jg.A_SolidO(1, 2, 3, 0.5, 10, 20, 30, 1.5);
    jg.A_SolidG(1, 2, 3, 0.5, 10, 20, 30, 2.5);
    ASSERT_EQ(jg.EntN, 4);
    EXPECT_EQ(jg.EntSldC[0].fl, -1);
    EXPECT_EQ(jg.EntSldE[0].fl, 100);
    EXPECT_EQ(jg.EntSldO[0].ri, 1.5);
    EXPECT_EQ(jg.EntSldG[0].ri, 2.5);
    const auto& c = jg.EntSldC[0];
    EXPECT_EQ(c.Color, 99);
    EXPECT_EQ(c.cx, 1);
    EXPECT_EQ(c.cy, 2);
    EXPECT_EQ(c.cr, 3);
    EXPECT_EQ(c.he, 0.5);
    EXPECT_EQ(c.ka, 10);
    EXPECT_EQ(c.sa, 20);
    EXPECT_EQ(c.da, 30);
    EXPECT_EQ(jg.EntSldG[0].da, 30);
}

// Of two corners that meet, the later one is left out and the others keep their order, so the
// outline is still walked in the same direction.
TEST(BuildAdders, QuadrilateralBecomesTheTriangleOfItsDistinctCorners) {
    struct Case {
        // Four corners as x, y pairs in the order of the arguments of A_Solid4; the triangle below
        // holds three corners in the same way.
        double c[8];
        double triangle[6];
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 2, 2, 0, 2}, {0, 0, 2, 2, 0, 2}},  // P1 = P2: P1, P3, P4
        {{0, 0, 2, 0, 2, 2, 0, 0}, {0, 0, 2, 0, 2, 2}},  // P1 = P4: P1, P2, P3
        {{0, 0, 2, 0, 2, 0, 0, 2}, {0, 0, 2, 0, 0, 2}},  // P2 = P3: P1, P2, P4
        {{0, 0, 2, 0, 2, 2, 2, 2}, {0, 0, 2, 0, 2, 2}},  // P3 = P4: P1, P2, P3
    };
    for (const Case& k : cases) {
        TJGdata jg;
        jg.A_SCol(5);
        jg.A_Solid4(k.c[0], k.c[1], k.c[2], k.c[3], k.c[4], k.c[5], k.c[6], k.c[7]);
        ASSERT_EQ(jg.EntSld3N, 1);
        const auto& t = jg.EntSld3[0];
        // The six members are gathered in an array so that one loop can compare them, and the
        // index printed on failure tells the coordinate: 4 is the x of the third corner.
        const double got[6] = {t.x1, t.y1, t.x2, t.y2, t.x3, t.y3};
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(got[i], k.triangle[i]) << i;
        }
        EXPECT_EQ(t.Color, 5);
        EXPECT_EQ(jg.EntSld4N, 0);
    }
}

// ---- Explicit attributes ------------------------------------------------------------------

constexpr TJwwEntAttr kExplicit{7, 11, 12, 103, 4, 9, 2};

// Compares attribute by attribute, so a failure names the one that differs. The seven values of
// kExplicit are all different, which exposes an exchange between two of them.
void ExpectExplicit(const TJwwEntAttr& at) {
    EXPECT_EQ(at.IPNo, kExplicit.IPNo);
    EXPECT_EQ(at.LGrp, kExplicit.LGrp);
    EXPECT_EQ(at.Lay, kExplicit.Lay);
    EXPECT_EQ(at.Col, kExplicit.Col);
    EXPECT_EQ(at.Ltp, kExplicit.Ltp);
    EXPECT_EQ(at.Wid, kExplicit.Wid);
    EXPECT_EQ(at.Attr, kExplicit.Attr);
}

// Covers the overloads that take the attributes as their first argument. The dimension is left to
// a test of its own because the colour of its text follows another rule.
TEST(BuildExplicitAttributes, EveryAdderGivesItsEntityTheAttributes) {
    TJGdata jg;
    // The working colours are set to 3, 42 and 5, none of which is the 103 of the explicit
    // attributes. An overload that fell back to the working state would store one of them and
    // fail.
    jg.A_PCol(3, 0);
    jg.A_SCol(42);
    jg.A_Mjs(0, 1, 1, 0, 5, 0);
    const TJwwEntAttr& at = kExplicit;
    jg.A_Line(at, 0, 0, 1, 0);
    jg.A_Circle(at, 0, 0, 1);
    jg.A_Arc(at, 0, 0, 1, 0, 90, 1, 0);
    jg.A_Text(at, 0, 0, 0, 1, 0, u"t");
    jg.A_Ten(at, 0, 0);
    jg.A_Mark(at, 0, 0, 1, 0, 1);
    jg.A_Solid2(at, 0, 0, 1, 1);
    jg.A_Solid3(at, 0, 0, 1, 0, 0, 1);
    jg.A_Solid4(at, 0, 0, 1, 0, 1, 1, 0, 1);
    jg.A_SolidC(at, 0, 0, 1, 1, 0, 0, 90, 0);
    jg.A_SolidD(at, 0, 0, 1, 1, 0, 0, 90, 0);
    jg.A_SolidO(at, 0, 0, 2, 1, 0, 0, 90, 1);
    jg.A_SolidG(at, 0, 0, 2, 1, 0, 0, 90, 1);
    ASSERT_EQ(jg.EntN, 13);
    ExpectExplicit(jg.EntLine[0].att);
    ExpectExplicit(jg.EntCirc[0].att);
    ExpectExplicit(jg.EntArc[0].att);
    ExpectExplicit(jg.EntText[0].att);  // a text keeps at.Col
    ExpectExplicit(jg.EntPnt[0].att);   // points take at.Col, not the point colour
    ExpectExplicit(jg.EntMark[0].att);
    ExpectExplicit(jg.EntSld2[0].att);
    ExpectExplicit(jg.EntSld3[0].att);
    ExpectExplicit(jg.EntSld4[0].att);
    ExpectExplicit(jg.EntSldC[0].att);
    ExpectExplicit(jg.EntSldE[0].att);
    ExpectExplicit(jg.EntSldO[0].att);
    ExpectExplicit(jg.EntSldG[0].att);
    EXPECT_EQ(jg.EntSld2[0].Color, 42);  // a solid's RGB value stays the working one
    EXPECT_EQ(jg.EntSldG[0].Color, 42);
}

// The risk here is an overload that adds first and then writes its attributes to the last entry:
// when the addition is dropped, the last entry is an older entity, here the line at index 0.
TEST(BuildExplicitAttributes, DroppedEntityChangesNothing) {
    TJGdata jg;
    jg.A_Line(0, 0, 1, 0);
    // This has to be a copy. A reference would follow any change to the entry, and the comparison
    // below would then hold whatever happened.
    const TJwwEntAttr before = jg.EntLine[0].att;
    jg.A_Line(kExplicit, 0, 0, 0, 0);
    jg.A_Text(kExplicit, 0, 0, 0, 0, 0, u"t");
    jg.A_Solid4(kExplicit, 0, 0, 1, 0, 0, 0, 0, 1);
    EXPECT_EQ(jg.EntN, 1);
    EXPECT_EQ(jg.EntLineN, 1);
    EXPECT_EQ(jg.EntLine[0].att.Col, before.Col);
    EXPECT_EQ(jg.EntLine[0].att.IPNo, before.IPNo);
    EXPECT_EQ(jg.EntLine[0].att.LGrp, before.LGrp);
}

// The attributes must go to the list where the entity really ended. Corners 1 and 2 coincide, so
// that is the triangle list, while the four-corner list stays empty.
TEST(BuildExplicitAttributes, TriangleOfADegenerateQuadrilateralTakesThemToo) {
    TJGdata jg;
    jg.A_Solid4(kExplicit, 0, 0, 0, 0, 1, 1, 0, 1);
    ASSERT_EQ(jg.EntSld3N, 1);
    EXPECT_EQ(jg.EntSld4N, 0);
    ExpectExplicit(jg.EntSld3[0].att);
}

// With a kind from the table, the colour of a dimension text is that of the kind and the remaining
// attributes are the explicit ones. A plain text differs: A_Text with attributes takes their
// colour even while kind 2 is in force.
TEST(BuildExplicitAttributes, DimensionTextKeepsTheColourOfItsTextKind) {
    TJGdata jg;
    jg.Mojisyu[2].mc = 6;
    jg.A_Mjs(2, 0, 0, 0, 0, 0);
    jg.A_Dim(kExplicit, 0, 0, 1, 0, 0, 0, 1, 0, u"d");
    jg.A_Text(kExplicit, 0, 0, 0, 1, 0, u"t");
    ASSERT_EQ(jg.EntDimN, 1);
    const auto& d = jg.EntDim[0];
    ExpectExplicit(d.att);
    ExpectExplicit(d.lin.att);
    EXPECT_EQ(d.txt.att.Col, 6);
    EXPECT_EQ(d.txt.att.LGrp, kExplicit.LGrp);
    EXPECT_EQ(d.txt.att.Attr, kExplicit.Attr);
    EXPECT_EQ(jg.EntText[0].att.Col, kExplicit.Col);

    jg.A_Mjs(0, 1, 1, 0, 5, 0);  // a free-size dimension text takes at.Col
    jg.A_Dim(kExplicit, 0, 0, 1, 0, 0, 0, 1, 0, u"d");
    ExpectExplicit(jg.EntDim[1].txt.att);
}

// The attributes may be those of an entry of the very list that the addition grows, and
// the text may be that entry's text: both must survive the list's move.
TEST(BuildExplicitAttributes, AttributesAndTextTakenFromTheGrowingList) {
    TJGdata jg;
    // Entry 0 of each list gets the explicit attributes, and the texts differ from the filler
    // below, so the copies made at the end can be told from the other entries.
    jg.A_Line(kExplicit, 0, 0, 1, 0);
    jg.A_Text(kExplicit, 3, 0, 0, 1, 0, u"ab");
    jg.A_Dim(kExplicit, 0, 0, 1, 0, 0, 0, 1, 0, u"cd");
    // Counting starts at 1 because entry 0 exists already; the 999 additions fill each list to
    // exactly 1000. It also keeps the lines and dimensions from having length zero, which would
    // drop them and leave a gap.
    for (int i = 1; i < 1000; ++i) {
        jg.A_Line(0, 0, i, 0);
        jg.A_Text(0, 0, 0, 1, 0, u"x");
        jg.A_Dim(0, 0, i, 0, 0, 0, 1, 0, u"y");
    }
    ASSERT_EQ(jg.EntLine.size(), 1000u);
    // The list is full, so this addition has to enlarge it while its argument still refers to
    // entry 0. The values must therefore be taken before the entries move; read afterwards, the
    // reference would point into released memory.
    jg.A_Line(jg.EntLine[0].att, 0, 0, 2, 0);
    jg.A_Text(jg.EntText[0].att, 1, 0, 0, 1, 0, jg.EntText[0].st);
    jg.A_Dim(jg.EntDim[0].att, 0, 0, 1, 0, 0, 0, 1, 0, jg.EntDim[0].txt.st);
    // Confirms that the three additions really made the lists grow. Without that, the checks below
    // would pass without having tested a move.
    ASSERT_EQ(jg.EntLine.size(), 2000u);
    ASSERT_EQ(jg.EntText.size(), 2000u);
    ASSERT_EQ(jg.EntDim.size(), 2000u);
    ExpectExplicit(jg.EntLine[1000].att);
    ExpectExplicit(jg.EntText[1000].att);
    EXPECT_EQ(jg.EntText[1000].st, u"ab");
    ExpectExplicit(jg.EntDim[1000].att);
    EXPECT_EQ(jg.EntDim[1000].txt.st, u"cd");
}

// ---- Numbers that are not finite ------------------------------------------------------------

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Runs an adder with the numbers v, through the overload with explicit attributes when at is
// given.
using Numbers = std::vector<double>;
using Adder = std::function<void(TJGdata&, const TJwwEntAttr*, const Numbers&)>;

// Makes one callable out of both overloads of an adder. The arguments are pasted into the body of
// the lambda, so they can name its parameter v and are evaluated anew at each call, with the
// numbers of that call.
#define ADDER(name, ...)                                       \
    [](TJGdata& jg, const TJwwEntAttr* at, const Numbers& v) { \
        if (at != nullptr) {                                   \
            jg.name(*at, __VA_ARGS__);                         \
        } else {                                               \
            jg.name(__VA_ARGS__);                              \
        }                                                      \
    }

// Looks at the counters as well as EntN: an adder that had raised the counter of its list before
// giving up would leave an entry that the order list does not know.
void ExpectNothingStored(const TJGdata& jg) {
    EXPECT_EQ(jg.EntN, 0);
    EXPECT_EQ(Counters(jg), std::vector<int32_t>(15, 0));
}

// Each row is an entity that its numbers as given store; every number in turn is then made NaN
// or an infinity, and neither overload stores anything, as for a degenerate entity.
TEST(BuildAdders, DropEntitiesWithANumberThatIsNotFinite) {
    // The usual tolerance tests do not catch these numbers, because a comparison with NaN is false
    // and an infinite radius is well above 1e-10. Arguments that are not in numbers, such as a
    // code or a text, stay fixed. The rows with a flatness or factor of 0 check that replacing it
    // by 1 does not let another bad number through.
    const struct {
        const char* what;
        Numbers numbers;
        Adder add;
    } cases[] = {
        {"line", {0, 0, 1, 1}, ADDER(A_Line, v[0], v[1], v[2], v[3])},
        {"circle", {0, 0, 1}, ADDER(A_Circle, v[0], v[1], v[2])},
        {"arc", {0, 0, 1, 0, 90, 1, 0}, ADDER(A_Arc, v[0], v[1], v[2], v[3], v[4], v[5], v[6])},
        {"arc whose flatness would become 1",
         {0, 0, 1, 0, 90, 0, 0},
         ADDER(A_Arc, v[0], v[1], v[2], v[3], v[4], v[5], v[6])},
        {"text", {1, 2, 3, 0}, ADDER(A_Text, 1, v[0], v[1], v[2], v[3], u"abc")},
        {"point", {1, 2}, ADDER(A_Ten, v[0], v[1])},
        {"marker", {1, 2, 3, 45}, ADDER(A_Mark, v[0], v[1], v[2], v[3], 1)},
        {"marker whose factor would become 1",
         {1, 2, 0, 45},
         ADDER(A_Mark, v[0], v[1], v[2], v[3], 1)},
        {"dimension",
         {0, 0, 3, 4, 0, 0, 1, 0},
         ADDER(A_Dim, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], u"")},
        {"solid of two corners", {0, 0, 1, 1}, ADDER(A_Solid2, v[0], v[1], v[2], v[3])},
        {"solid of three corners",
         {0, 0, 1, 0, 0, 1},
         ADDER(A_Solid3, v[0], v[1], v[2], v[3], v[4], v[5])},
        {"solid of four corners",
         {0, 0, 1, 0, 1, 1, 0, 1},
         ADDER(A_Solid4, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7])},
        {"solid of four corners stored as a triangle without its second corner",
         {0, 0, 0, 0, 1, 1, 0, 1},
         ADDER(A_Solid4, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7])},
        {"sc",
         {1, 2, 3, 0.5, 30, 45, 90},
         ADDER(A_SolidC, v[0], v[1], v[2], v[3], v[4], v[5], v[6], 5)},
        {"se",
         {1, 2, 3, 0.5, 30, 45, 90},
         ADDER(A_SolidD, v[0], v[1], v[2], v[3], v[4], v[5], v[6], 100)},
        {"so",
         {0, 0, 2, 1, 0, 0, 360, 1},
         ADDER(A_SolidO, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7])},
        {"sg",
         {0, 0, 2, 1, 0, 0, 360, 1},
         ADDER(A_SolidG, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7])},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The cast gives both elements the same pointer type, which the braced list needs for its
        // type to be deduced. The null pointer selects the overload without attributes.
        for (const TJwwEntAttr* at : {static_cast<const TJwwEntAttr*>(nullptr), &kExplicit}) {
            SCOPED_TRACE(at != nullptr ? "explicit attributes" : "working attributes");
            {
                // The control run: if the unchanged numbers were dropped already, the runs below
                // would find nothing stored and prove nothing.
                TJGdata jg;
                c.add(jg, at, c.numbers);
                ASSERT_EQ(jg.EntN, 1) << "the row's own entity must be stored";
            }
            for (size_t k = 0; k < c.numbers.size(); ++k) {
                for (const double bad : {kNaN, kInf, -kInf}) {
                    SCOPED_TRACE("number " + std::to_string(k + 1) + " " + std::to_string(bad));
                    // Starts again from the good numbers, so exactly one is bad in each run. An
                    // arc with its 7 numbers gives 21 runs for each overload.
                    Numbers v = c.numbers;
                    v[k] = bad;
                    TJGdata jg;
                    c.add(jg, at, v);
                    ExpectNothingStored(jg);
                }
            }
        }
    }
}

// A text and a dimension text take their sizes from the working state: a size that is not
// finite there drops them too, as it would be stored in them.
TEST(BuildAdders, DropTextsWhoseSizesAreNotFinite) {
    // Each row prepares the working state, and stored tells whether a text added afterwards is
    // kept. S_Mjs appears beside A_Mjs because the command that writes a line sets the same state.
    const struct {
        const char* what;
        std::function<void(TJGdata&)> set;
        bool stored;
    } cases[] = {
        {"free width NaN", [](TJGdata& jg) { jg.A_Mjs(0, kNaN, 2, 0, 1, 0); }, false},
        {"free height infinite", [](TJGdata& jg) { jg.A_Mjs(0, 2, kInf, 0, 1, 0); }, false},
        {"free spacing written as -INF", [](TJGdata& jg) { jg.S_Mjs(0, 2, 2, -kInf, 1, 0); },
         false},
        {"spacing of the text kind -INF",
         [](TJGdata& jg) {
             // The bad value goes into the table itself, since with kind 3 the sizes given to
             // A_Mjs are not used. The last row relies on the same rule from the other side: its
             // NaN arguments do no harm.
             jg.Mojisyu[3].md = -kInf;
             jg.A_Mjs(3, 0, 0, 0, 0, 0);
         },
         false},
        {"a text kind takes its own sizes, not a free size of NaN",
         [](TJGdata& jg) { jg.A_Mjs(3, kNaN, kNaN, kNaN, 1, 0); }, true},
    };
    // The two dimension adders are given an empty text, which is replaced by the length. The sizes
    // have to be checked for that generated text too.
    const std::function<void(TJGdata&)> adders[] = {
        [](TJGdata& jg) { jg.A_Text(1, 0, 0, 1, 0, u"t"); },
        [](TJGdata& jg) { jg.A_Text(kExplicit, 1, 0, 0, 1, 0, u"t"); },
        [](TJGdata& jg) { jg.A_Dim(0, 0, 1, 0, 0, 0, 1, 0, u""); },
        [](TJGdata& jg) { jg.A_Dim(kExplicit, 0, 0, 1, 0, 0, 0, 1, 0, u""); },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (size_t k = 0; k < std::size(adders); ++k) {
            SCOPED_TRACE("adder " + std::to_string(k + 1));
            // The state is prepared on a new drawing for each adder, so EntN is either 0 or 1 and
            // no earlier text can hide a wrong result.
            TJGdata jg;
            c.set(jg);
            adders[k](jg);
            EXPECT_EQ(jg.EntN, c.stored ? 1 : 0);
        }
    }
}

}  // namespace
