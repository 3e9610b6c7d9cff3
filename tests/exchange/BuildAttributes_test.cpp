// The setters of the working attributes, seen through the entities added after them and
// through aCol and aSCol.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "exchange/DazIvuve.h"

using DazIvuve::TJGdata;
using DazIvuve::TJwwEntAttr;

namespace {

// Red fills the lowest byte, green the next and blue the third, so Rgb(0, 0, 255) is 255 * 65536 =
// 16711680. Parts are not checked: a red of 256 would read as a green of 1.
constexpr int32_t Rgb(int32_t r, int32_t g, int32_t b) {
    return r + g * 256 + b * 65536;
}

// The attributes that a line added now takes.
TJwwEntAttr LineAttributes(TJGdata& jg) {
    // The line is only a probe that picks up the attributes set so far. It is found through the
    // counter, because the list itself grows in blocks and its last element is usually a spare
    // one.
    jg.A_Line(0, 0, 1, 0);
    return jg.EntLine[static_cast<size_t>(jg.EntLineN) - 1].att;
}

TEST(BuildSetters, LayerGroupAndLayerAreStoredUnchecked) {
    TJGdata jg;
    jg.A_LGrp(20);
    jg.A_Lay(-4);
    const TJwwEntAttr at = LineAttributes(jg);
    EXPECT_EQ(at.LGrp, 20);
    EXPECT_EQ(at.Lay, -4);
}

TEST(BuildSetters, ColourAndItsRgb) {
    struct Case {
        // The inputs: curCol stands for the host's current colour and matters only where mode 1
        // gets 0 or less.
        int32_t col, mode, curCol;
        // The results: wCol is the number stored in the entity, aCol its RGB value. A number
        // without a colour is still stored, with an RGB of 0; black, number 2, has that value too.
        int32_t wCol, aCol;
    };
    // In the mode 1 rows 5 stays 5, while numbers from 10 up gain 91: 10 becomes 101 and 25
    // becomes 116. 0 and -5 are replaced by curCol.
    const Case cases[] = {
        {1, 0, 1, 1, Rgb(0, 192, 192)},
        {2, 0, 1, 2, Rgb(0, 0, 0)},
        {8, 0, 1, 8, Rgb(255, 0, 128)},
        {9, 0, 1, 9, Rgb(255, 128, 255)},
        {101, 0, 1, 101, 0},
        {102, 0, 1, 102, Rgb(255, 0, 0)},
        {108, 0, 1, 108, 0},
        {110, 0, 1, 110, Rgb(192, 128, 64)},
        {116, 0, 1, 116, Rgb(128, 128, 128)},
        {117, 0, 1, 117, 0},
        {10, 0, 1, 10, 0},
        {100, 0, 1, 100, 0},
        {0, 0, 1, 0, 0},
        {-1, 0, 1, -1, 0},
        // mode 1: a simple number, mapped to the host's numbering first
        {0, 1, 7, 7, Rgb(0, 128, 128)},
        {-5, 1, 3, 3, Rgb(0, 192, 0)},
        {5, 1, 1, 5, Rgb(192, 0, 192)},
        {10, 1, 1, 101, 0},
        {11, 1, 1, 102, Rgb(255, 0, 0)},
        {25, 1, 1, 116, Rgb(128, 128, 128)},
        {26, 1, 1, 117, 0},
        // any other mode leaves the number as it is
        {11, 2, 1, 11, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "col " << c.col << " mode " << c.mode);
        TJGdata jg;
        jg.CurCol = c.curCol;
        jg.A_Col(c.col, c.mode);
        EXPECT_EQ(jg.aCol, c.aCol);
        EXPECT_EQ(LineAttributes(jg).Col, c.wCol);
        // The public table of the host's colours gives the same value.
        EXPECT_EQ(DazIvuve::HostColourRGB(c.wCol), c.aCol);
    }
}

TEST(BuildSetters, PointColourAndItsRgb) {
    TJGdata jg;
    // In mode 1 the 12 becomes 12 + 91 = 103, whose RGB is pure green.
    jg.A_PCol(12, 1);
    EXPECT_EQ(jg.aCol, Rgb(0, 255, 0));
    jg.A_Ten(1, 2);
    EXPECT_EQ(jg.EntPnt[0].att.Col, 103);
    // Lines keep the line colour.
    EXPECT_EQ(LineAttributes(jg).Col, 1);

    // 0 in mode 1 takes this value, and a mark is given the same point colour as a point.
    jg.CurCol = 4;
    jg.A_PCol(0, 1);
    jg.A_Mark(0, 0, 1, 0, 1);
    EXPECT_EQ(jg.EntMark[0].att.Col, 4);
    EXPECT_EQ(jg.aCol, Rgb(192, 192, 0));
}

TEST(BuildSetters, AColFollowsTheLastColourSetter) {
    TJGdata jg;
    jg.A_Col(6, 0);
    EXPECT_EQ(jg.aCol, Rgb(0, 0, 255));
    jg.A_PCol(3, 0);
    EXPECT_EQ(jg.aCol, Rgb(0, 192, 0));
    // Kind 0 is free size, so the passed colour counts; mode 0 leaves 102 unmapped.
    jg.A_Mjs(0, 1, 1, 0, 102, 0);
    EXPECT_EQ(jg.aCol, Rgb(255, 0, 0));
    jg.A_SCol(77);  // the special colour has its own field
    EXPECT_EQ(jg.aCol, Rgb(255, 0, 0));
    EXPECT_EQ(jg.aSCol, 77);
}

TEST(BuildSetters, LineType) {
    struct Case {
        int32_t ltp, mode, expected;
    };
    // Mode 1 replaces 0 and below by CurLtp, here 6. It keeps 1 to 9, adds 1 from 10 to 18 (18
    // gives 19) and adds 12 from 19 on (19 gives 31, 30 gives 42). Modes 0 and 3 store the number
    // as it is.
    const Case cases[] = {
        {5, 0, 5}, {25, 0, 25}, {-2, 0, -2}, {0, 1, 6},   {-1, 1, 6},  {1, 1, 1},
        {9, 1, 9}, {10, 1, 11}, {18, 1, 19}, {19, 1, 31}, {30, 1, 42}, {19, 3, 19},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "ltp " << c.ltp << " mode " << c.mode);
        TJGdata jg;
        jg.CurLtp = 6;
        jg.A_Ltp(c.ltp, c.mode);
        EXPECT_EQ(LineAttributes(jg).Ltp, c.expected);
    }
}

TEST(BuildSetters, WidthOutsideTheHostsRangeBecomesZero) {
    struct Case {
        int32_t wid, curWid, expected;
    };
    // Only -1 asks for the host's width, and that width must pass the same range of 0 to 30000: a
    // CurWid of -5 or 40000 ends as 0. -2 is simply out of range.
    const Case cases[] = {
        {0, 9, 0},  {5, 9, 5},  {30000, 9, 30000}, {30001, 9, 0},  {40000, 9, 0},
        {-2, 9, 0}, {-1, 9, 9}, {-1, -5, 0},       {-1, 40000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "wid " << c.wid << " CurWid " << c.curWid);
        TJGdata jg;
        jg.CurWid = c.curWid;
        jg.WidF = false;  // plays no part in memory
        jg.A_Wid(c.wid);
        EXPECT_EQ(LineAttributes(jg).Wid, c.expected);
    }
}

TEST(BuildSetters, AttributeBits) {
    struct Case {
        int32_t att, expected;
    };
    // Bit 16 drops bit 8, so 24 gives 16 and 31 gives 23, while 15 keeps its 8. Bits from 32 up
    // are dropped: 33 gives 1, and -1, with every bit set, gives 23.
    const Case cases[] = {
        {0, 0},   {1, 1},   {2, 2},  {4, 4},  {8, 8},   {16, 16},    {15, 15},
        {24, 16}, {31, 23}, {32, 0}, {33, 1}, {-1, 23}, {8 | 64, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "att " << c.att);
        TJGdata jg;
        jg.A_Attr(c.att);
        EXPECT_EQ(LineAttributes(jg).Attr, c.expected);
    }
}

TEST(BuildSetters, SpecialColour) {
    struct Case {
        // A callable, so that one table can hold calls of both A_SCol and A_SColRGB.
        std::function<void(TJGdata&)> set;
        int32_t expected;
    };
    // A_SCol turns a whole value outside 0 to 0xFFFFFF into 0. A_SColRGB judges each part by
    // itself, and a part outside 0 to 255 becomes 0 instead of being clamped: (300, 1, 2) gives 0
    // + 256 + 131072 = 131328.
    const Case cases[] = {
        {[](TJGdata& jg) { jg.A_SCol(255); }, 255},
        {[](TJGdata& jg) { jg.A_SCol(0xFFFFFF); }, 0xFFFFFF},
        {[](TJGdata& jg) { jg.A_SCol(0x1000000); }, 0},
        {[](TJGdata& jg) { jg.A_SCol(-1); }, 0},
        {[](TJGdata& jg) { jg.A_SColRGB(300, 1, 2); }, 131328},
        {[](TJGdata& jg) { jg.A_SColRGB(0, 0, 255); }, 16711680},
        {[](TJGdata& jg) { jg.A_SColRGB(-1, 255, 256); }, Rgb(0, 255, 0)},
        {[](TJGdata& jg) { jg.A_SColRGB(255, 255, 255); }, 0xFFFFFF},
    };
    int row = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "row " << row++);
        TJGdata jg;
        // A value that no row expects: the rows expecting 0 then prove that the setter wrote 0 and
        // did not just leave the field alone.
        jg.aSCol = 12345;
        c.set(jg);
        EXPECT_EQ(jg.aSCol, c.expected);
        jg.A_Solid2(0, 0, 1, 1);
        EXPECT_EQ(jg.EntSld2[0].Color, c.expected);
    }
}

TEST(BuildSetters, TextCodeOutsideZeroToEightBecomesZero) {
    struct Case {
        int32_t mbs, expected;
    };
    const Case cases[] = {{0, 0}, {8, 8}, {3, 3}, {9, 0}, {-1, 0}};
    for (const Case& c : cases) {
        TJGdata jg;
        jg.A_Mbs(c.mbs);
        jg.A_Text(0, 0, 0, 1, 0, u"a");
        EXPECT_EQ(jg.EntText[0].cc, c.expected) << "mbs " << c.mbs;
    }
}

TEST(BuildSetters, EmptyFontStandsForTheHostsFont) {
    struct Case {
        std::u16string font, expected;
    };
    // An empty name and an empty pair of brackets both take CurFont. A single blank is not empty
    // and stays a font name.
    const Case cases[] = {
        {u"", u"<ホスト>"},
        {u"<>", u"<ホスト>"},
        {u"<ＭＳ 明朝>", u"<ＭＳ 明朝>"},
        {u" ", u" "},
    };
    for (const Case& c : cases) {
        TJGdata jg;
        jg.CurFont = u"<ホスト>";
        jg.A_Font(c.font);
        jg.A_Text(0, 0, 0, 1, 0, u"a");
        EXPECT_EQ(jg.EntText[0].fo, c.expected);
    }
}

TEST(BuildSetters, FreeSizeTextKind) {
    TJGdata jg;
    // The arguments are kind, width, height, spacing, colour and mode. Kind 0 keeps the passed
    // sizes, and mode 1 turns colour 11 into 102.
    jg.A_Mjs(0, 4.5, 5.5, 0.25, 11, 1);
    EXPECT_EQ(jg.aCol, Rgb(255, 0, 0));
    jg.A_Text(0, 0, 0, 1, 0, u"a");
    const auto& t = jg.EntText[0];
    EXPECT_EQ(t.cn, 0);
    EXPECT_EQ(t.mw, 4.5);
    EXPECT_EQ(t.mh, 5.5);
    EXPECT_EQ(t.md, 0.25);
    EXPECT_EQ(t.att.Col, 102);
}

TEST(BuildSetters, TextKindOutsideTheRangeTakesTheHostsKind) {
    // The host's current kind is free size: its sizes and colour replace the passed ones,
    // and its colour is not mapped again even in mode 1.
    TJGdata jg;
    jg.CurMjs = 0;
    jg.CurMjsW = 7;
    jg.CurMjsH = 8;
    jg.CurMjsD = 1;
    jg.CurMjsC = 10;
    jg.A_Mjs(11, 1, 1, 1, 5, 1);
    // Colours 10 and 101 both have an RGB of 0, so this line can't tell whether 10 was mapped; the
    // check of att.Col below does.
    EXPECT_EQ(jg.aCol, 0);
    jg.A_Text(0, 0, 0, 1, 0, u"a");
    const auto& t = jg.EntText[0];
    EXPECT_EQ(t.cn, 0);
    EXPECT_EQ(t.mw, 7);
    EXPECT_EQ(t.mh, 8);
    EXPECT_EQ(t.md, 1);
    EXPECT_EQ(t.att.Col, 10);

    // The host's current kind is a table kind: the text takes that kind.
    TJGdata other;
    other.CurMjs = 4;
    other.Mojisyu[4] = {6, 7, 0.5, 9};
    other.A_Mjs(-1, 1, 1, 1, 5, 0);
    // This is the RGB of the passed colour 5, not of the table entry's colour 9, although the text
    // added next takes 9.
    EXPECT_EQ(other.aCol, Rgb(192, 0, 192));
    other.A_Text(0, 0, 0, 1, 0, u"a");
    EXPECT_EQ(other.EntText[0].cn, 4);
    EXPECT_EQ(other.EntText[0].mw, 6);
    EXPECT_EQ(other.EntText[0].att.Col, 9);
}

TEST(BuildSetters, FreeSizesAreKeptWhileATableKindIsChosen) {
    TJGdata jg;
    jg.A_Mjs(3, 4, 5, 0.5, 6, 0);
    jg.A_Text(0, 0, 0, 1, 0, u"a");
    EXPECT_EQ(jg.EntText[0].cn, 3);
    EXPECT_EQ(jg.EntText[0].mw, 3.0);  // the table's entry 3

    // The entry changes with no new A_Mjs call, so the second text shows when the sizes are looked
    // up.
    jg.Mojisyu[3] = {1, 1, 1, 1};
    jg.A_Text(0, 0, 0, 1, 0, u"b");
    EXPECT_EQ(jg.EntText[1].mw, 1.0);  // taken when the text is added
}

}  // namespace
