// The attribute lines of the answer: their exact text, the change tracking that leaves out
// lines which change nothing, and the replacement of out-of-range values.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string_view>
#include <vector>

#include "exchange/DazIvuve.h"
#include "exchange/model/LineTypes.h"
#include "helpers/MyFunc.h"
#include "tests/exchange/WrittenLines.h"

namespace {

using k316test::ExpectWrites;
using k316test::WriteCase;

// Each row is a run of steps in which the state left by one call decides what the next one writes,
// so the order of steps matters; an empty list means the call must add no line. Numbers are
// written as unsigned 32-bit hexadecimal in capitals without padding, so 15 gives F and -2 gives
// FFFFFFFE. Only a group that differs from the last one makes the layer due again: after lgA and
// ly0, group 2 brings ly0 back, while repeating group 3 leaves layer 4 unwritten. The drawing area
// has no such tracking.
const WriteCase kLayerCases[] = {
    {"group and layer in hexadecimal, then nothing for the same values",
     {{ON(S_LGrp(10)), {u"lgA"}},
      {ON(S_Lay(0)), {u"ly0"}},
      {ON(S_LGrp(10)), {}},
      {ON(S_Lay(0)), {}}}},
    {"a new group re-arms the layer, which is then written though unchanged",
     {{ON(S_LGrp(10)), {u"lgA"}},
      {ON(S_Lay(0)), {u"ly0"}},
      {ON(S_LGrp(2)), {u"lg2"}},
      {ON(S_Lay(0)), {u"ly0"}}}},
    {"an unchanged group re-arms nothing",
     {{ON(S_LGrp(3)), {u"lg3"}},
      {ON(S_Lay(4)), {u"ly4"}},
      {ON(S_LGrp(3)), {}},
      {ON(S_Lay(4)), {}}}},
    {"the first group after S_Init is written though it equals the default",
     {{ON(S_LGrp(0)), {u"lg0"}}, {ON(S_Lay(15)), {u"lyF"}}}},
    {"negative and large numbers as their 32-bit pattern",
     {{ON(S_LGrp(-1)), {u"lgFFFFFFFF"}},
      {ON(S_Lay(-2)), {u"lyFFFFFFFE"}},
      {ON(S_Lay(255)), {u"lyFF"}},
      {ON(S_LGrp(INT32_MIN)), {u"lg80000000"}},
      {ON(S_Lay(0x7FFFFFFF)), {u"ly7FFFFFFF"}}}},
    {"the drawing area is written on every call",
     {{ON(AreaX1 = 0), {}},
      {ON(AreaY1 = 0.5), {}},
      {ON(AreaX2 = 1189), {}},
      {ON(AreaY2 = -841.25), {}},
      {ON(S_Area()), {u"hn 0 0.5 1189 -841.25"}},
      {ON(S_Area()), {u"hn 0 0.5 1189 -841.25"}}}},
};

// A special colour is left out only when the last colour written was 10 and the value is
// unchanged, so 0 after lc1 is written again. Values are put in range before they are compared.
// RGB packs red in the lowest byte: (300, 1, 2) counts as (0, 1, 2), which is 1 * 256 + 2 * 65536
// = 131328. In mode 1, 0 takes CurCol and the mapped numbers here gain 91, as 10 gives 101 and 25
// gives 116; mode 0 writes the number as given, even a negative one.
const WriteCase kColourCases[] = {
    {"colour, the special colour and back",
     {{ON(S_Col(1, 0)), {u"lc1"}},
      {ON(S_Col(1, 0)), {}},
      {ON(S_SCol(0)), {u"lc10 0"}},
      {ON(S_Col(1, 0)), {u"lc1"}},
      // The value equals the last special colour, but another colour was written since.
      {ON(S_SColRGB(0, 0, 0)), {u"lc10 0"}}}},
    {"the same special colour twice, then colour 10 itself, then another colour",
     {{ON(S_SCol(5)), {u"lc10 5"}},
      {ON(S_SCol(5)), {}},
      {ON(S_Col(10, 0)), {}},
      {ON(S_SCol(6)), {u"lc10 6"}},
      {ON(S_Col(3, 0)), {u"lc3"}},
      {ON(S_SCol(6)), {u"lc10 6"}}}},
    {"a plain colour 10 counts as the special colour already written",
     {{ON(S_Col(10, 0)), {u"lc10"}}, {ON(S_SCol(0)), {}}, {ON(S_SCol(1)), {u"lc10 1"}}}},
    {"S_Init re-arms every flag",
     {{ON(S_Col(1, 0)), {u"lc1"}},
      {ON(S_SCol(0)), {u"lc10 0"}},
      {ON(S_Init()), {}},
      {ON(S_SCol(0)), {u"lc10 0"}},
      {ON(S_Init()), {}},
      {ON(S_Col(1, 0)), {u"lc1"}}}},
    {"simple colour numbers are mapped in mode 1 only",
     {{ON(CurCol = 5), {}},
      {ON(S_Col(0, 1)), {u"lc5"}},
      {ON(S_Col(10, 1)), {u"lc101"}},
      {ON(S_Col(25, 1)), {u"lc116"}},
      {ON(S_Col(25, 0)), {u"lc25"}},
      {ON(S_Col(-7, 0)), {u"lc-7"}}}},
    {"point colour",
     {{ON(S_PCol(1, 0)), {u"pn1"}},
      {ON(S_PCol(1, 0)), {}},
      {ON(S_PCol(25, 1)), {u"pn116"}},
      {ON(CurCol = 4), {}},
      {ON(S_PCol(0, 1)), {u"pn4"}},
      {ON(S_PCol(0, 0)), {u"pn0"}}}},
    {"the point colour and the line colour are tracked apart",
     {{ON(S_Col(3, 0)), {u"lc3"}}, {ON(S_PCol(3, 0)), {u"pn3"}}, {ON(S_Col(3, 0)), {}}}},
    {"special colour outside 0..FFFFFF becomes 0",
     {{ON(S_SCol(16777216)), {u"lc10 0"}},
      {ON(S_SCol(16777215)), {u"lc10 16777215"}},
      {ON(S_SCol(-1)), {u"lc10 0"}}}},
    {"RGB components, each outside 0..255 counted as 0",
     {{ON(S_SColRGB(0, 0, 255)), {u"lc10 16711680"}},
      {ON(S_SColRGB(300, 1, 2)), {u"lc10 131328"}},
      {ON(S_SColRGB(255, 255, 255)), {u"lc10 16777215"}},
      {ON(S_SColRGB(-1, 256, 7)), {u"lc10 458752"}},
      {ON(S_SCol(458752)), {}}}},
};

// The width goes through three stages before it is compared: -1 is replaced by CurWid, a result
// outside 0..30000 becomes 0, and that result is checked against the last width written. So CurWid
// = -5 gives lw0, and after 30001 has given lw0, both -2 and a CurWid of 40000 add nothing. A call
// made while WidF is false must leave the remembered width alone: after lw3 and a refused 5, width
// 3 is still the current one and only the next 5 is written.
const WriteCase kLineStyleCases[] = {
    {"line type, mapped in mode 1",
     {{ON(S_Ltp(1, 0)), {u"lt1"}},
      {ON(S_Ltp(1, 0)), {}},
      {ON(S_Ltp(18, 1)), {u"lt19"}},
      {ON(S_Ltp(19, 1)), {u"lt31"}},
      {ON(CurLtp = 6), {}},
      {ON(S_Ltp(0, 1)), {u"lt6"}},
      {ON(S_Ltp(-3, 0)), {u"lt-3"}}}},
    {"no width line while WidF is false, and nothing remembered",
     {{ON(WidF = true), {}},
      {ON(S_Wid(3)), {u"lw3"}},
      {ON(WidF = false), {}},
      {ON(S_Wid(5)), {}},
      {ON(WidF = true), {}},
      {ON(S_Wid(3)), {}},
      {ON(S_Wid(5)), {u"lw5"}}}},
    {"a width refused while WidF is false leaves the flag set",
     {{ON(S_Wid(5)), {}}, {ON(WidF = true), {}}, {ON(S_Wid(0)), {u"lw0"}}}},
    {"-1 takes the host's width, then the range 0..30000 applies",
     {{ON(WidF = true), {}},
      {ON(CurWid = -5), {}},
      {ON(S_Wid(-1)), {u"lw0"}},
      {ON(CurWid = 7), {}},
      {ON(S_Wid(-1)), {u"lw7"}},
      {ON(S_Wid(30000)), {u"lw30000"}},
      {ON(S_Wid(30001)), {u"lw0"}},
      {ON(S_Wid(-2)), {}},
      {ON(CurWid = 40000), {}},
      {ON(S_Wid(-1)), {}}}},
};

// Kind 0 carries four values, and a change in one of them is enough for a new line; other kinds
// ignore them. Numbers keep 15 significant digits, so 1.0 / 3 ends after fifteen threes. When the
// kind is out of range and CurMjs is 0, the host's values are used and remembered as they are:
// colour 12 stays 12 even in mode 1, where a caller's 12 would become 103. In fonts CR LF gives
// one blank but LF CR gives two, and the host's own font is treated the same way.
const WriteCase kTextStyleCases[] = {
    {"text kind, then a free size equal to the defaults, then the same again",
     {{ON(S_Mjs(3, 0, 0, 0, 0, 0)), {u"cn3"}},
      {ON(S_Mjs(0, 2, 2, 0, 1, 0)), {u"cn0 2 2 0 1"}},
      {ON(S_Mjs(0, 2, 2, 0, 1, 0)), {}}}},
    {"a free size is written again when any of its four values changes",
     {{ON(S_Mjs(0, 2.5, 3.25, 0.1, 7, 0)), {u"cn0 2.5 3.25 0.1 7"}},
      {ON(S_Mjs(0, 2.5, 3.25, 0.5, 7, 0)), {u"cn0 2.5 3.25 0.5 7"}},
      {ON(S_Mjs(0, 2.5, 3.25, 0.5, 8, 0)), {u"cn0 2.5 3.25 0.5 8"}},
      {ON(S_Mjs(0, 2.5, 3.0, 0.5, 8, 0)), {u"cn0 2.5 3 0.5 8"}},
      {ON(S_Mjs(0, 1.0 / 3, 3.0, 0.5, 8, 0)), {u"cn0 0.333333333333333 3 0.5 8"}}}},
    {"free sizes that are not finite are written in their number forms",
     {{ON(S_Mjs(0, std::numeric_limits<double>::quiet_NaN(),
                std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                1, 0)),
       {u"cn0 NAN INF -INF 1"}}}},
    {"sizes of a predefined kind are neither written nor compared",
     {{ON(S_Mjs(3, 0, 0, 0, 0, 0)), {u"cn3"}},
      {ON(S_Mjs(3, 9, 9, 9, 9, 0)), {}},
      {ON(S_Mjs(10, 9, 9, 9, 9, 0)), {u"cn10"}}}},
    {"the first free size after S_Init is written though it equals the defaults",
     {{ON(S_Mjs(0, 2, 2, 0, 1, 0)), {u"cn0 2 2 0 1"}}}},
    {"the colour of a free size is mapped in mode 1",
     {{ON(S_Mjs(0, 2, 2, 0, 12, 1)), {u"cn0 2 2 0 103"}},
      {ON(CurCol = 5), {}},
      {ON(S_Mjs(0, 2, 2, 0, 0, 1)), {u"cn0 2 2 0 5"}}}},
    {"a kind outside 0..10 takes the host's kind",
     {{ON(CurMjs = 4), {}},
      {ON(S_Mjs(11, 1, 1, 1, 1, 0)), {u"cn4"}},
      {ON(S_Mjs(-1, 1, 1, 1, 1, 0)), {}}}},
    {"a kind outside 0..10 takes the host's free size, its colour not mapped again",
     {{ON(CurMjs = 0), {}},
      {ON(CurMjsW = 3), {}},
      {ON(CurMjsH = 4), {}},
      {ON(CurMjsD = 0.5), {}},
      {ON(CurMjsC = 12), {}},
      {ON(S_Mjs(-1, 1, 1, 1, 1, 1)), {u"cn0 3 4 0.5 12"}},
      {ON(S_Mjs(0, 3, 4, 0.5, 12, 0)), {}}}},
    {"text code, outside 0..8 written as 0",
     {{ON(S_Mbs(9)), {u"cc0"}},
      {ON(S_Mbs(0)), {}},
      {ON(S_Mbs(8)), {u"cc8"}},
      {ON(S_Mbs(-1)), {u"cc0"}},
      {ON(S_Mbs(8)), {u"cc8"}},
      {ON(S_Mbs(8)), {}}}},
    {"font, written once per change and compared case by case",
     {{ON(S_Font(u"<ＭＳ ゴシック>")), {u"cn\"$<ＭＳ ゴシック>"}},
      {ON(S_Font(u"<ＭＳ ゴシック>")), {}},
      {ON(S_Font(u"<Arial>")), {u"cn\"$<Arial>"}},
      {ON(S_Font(u"<arial>")), {u"cn\"$<arial>"}}}},
    {"an empty font or <> takes the host's font",
     {{ON(CurFont = u"<ＭＳ 明朝>"), {}},
      {ON(S_Font(u"")), {u"cn\"$<ＭＳ 明朝>"}},
      {ON(S_Font(u"<>")), {}},
      {ON(S_Font(u"<ＭＳ 明朝>")), {}}}},
    {"with no host font an empty font is the keyword alone",
     {{ON(S_Font(u"<>")), {u"cn\"$"}}, {ON(S_Font(u"")), {}}}},
    {"line breaks in a font become blanks before it is compared",
     {{ON(S_Font(u"<a\r\nb>")), {u"cn\"$<a b>"}},
      {ON(S_Font(u"<a b>")), {}},
      {ON(S_Font(u"<a\nb>")), {}},
      {ON(S_Font(u"<a\rb\nc\n\rd>")), {u"cn\"$<a b c  d>"}},
      {ON(CurFont = u"<x\ny>"), {}},
      {ON(S_Font(u"<>")), {u"cn\"$<x y>"}}}},
};

// The fourth flag gives way to the fifth: 24 is 8 + 16 and yields z5 alone, while 15 still yields
// z4. The argument types pick the overload, so the Boolean rows must keep true and false and the
// Integer rows plain numbers, or they would no longer test their own form.
const WriteCase kAttrCases[] = {
    {"bits 1, 2, 4 and 16; 8 left out beside 16", {{ON(S_Attr(31)), {u"z1", u"z2", u"z3", u"z5"}}}},
    {"bit 8 alone", {{ON(S_Attr(8)), {u"z4"}}}},
    {"bits 8 and 16", {{ON(S_Attr(24)), {u"z5"}}}},
    {"bits 1 to 8", {{ON(S_Attr(15)), {u"z1", u"z2", u"z3", u"z4"}}}},
    {"no bit, and bits above 16 ignored", {{ON(S_Attr(0)), {}}, {ON(S_Attr(32)), {}}}},
    {"every bit", {{ON(S_Attr(-1)), {u"z1", u"z2", u"z3", u"z5"}}}},
    {"written on every call", {{ON(S_Attr(1)), {u"z1"}}, {ON(S_Attr(1)), {u"z1"}}}},
    {"Boolean form",
     {{ON(S_Attr(false, false, false, true, true)), {u"z5"}},
      {ON(S_Attr(true, false, true, false, false)), {u"z1", u"z3"}},
      {ON(S_Attr(false, false, false, true, false)), {u"z4"}},
      {ON(S_Attr(false, false, false, false, false)), {}}}},
    {"Integer form, any value other than 0 set",
     {{ON(S_Attr(0, 0, 0, 7, 0)), {u"z4"}},
      {ON(S_Attr(2, -1, 0, 0, 0)), {u"z1", u"z2"}},
      {ON(S_Attr(0, 0, 0, 1, 1)), {u"z5"}},
      {ON(S_Attr(0, 0, 0, 0, 0)), {}}}},
    {"the flags leave the tracking of other commands alone",
     {{ON(S_Col(2, 0)), {u"lc2"}}, {ON(S_Attr(1)), {u"z1"}}, {ON(S_Col(2, 0)), {}}}},
};

// The rows expect a first lg0 without calling S_Init themselves, so they rely on ExpectWrites to
// start from that state.
TEST(AttributeCommands, LayerGroupLayerAndArea) {
    for (const auto& c : kLayerCases) {
        ExpectWrites(c);
    }
}

TEST(AttributeCommands, Colours) {
    for (const auto& c : kColourCases) {
        ExpectWrites(c);
    }
}

// The second row needs WidF false at its start although the first ends with it true, so rows must
// not share an object.
TEST(AttributeCommands, LineTypeAndWidth) {
    for (const auto& c : kLineStyleCases) {
        ExpectWrites(c);
    }
}

// The simple line-type numbers map onto the host's numbering, every host number up to the last
// mapped one is reached, and the reader's report counts no other number as the host's.
TEST(AttributeCommands, SimpleLineTypesAreTheHostsNumbering) {
    std::vector<int32_t> mapped;
    // Simple number 0 is left out because it stands for CurLtp and not for a fixed host number.
    for (int32_t simple = 1; simple <= 40; ++simple) {
        // A new object for each number keeps change tracking from suppressing a line.
        DazIvuve::TJGdata jg;
        jg.S_Init();
        jg.S_Ltp(simple, 1);
        // Stops the test before t_Mem[0] is read if no line was buffered.
        ASSERT_EQ(jg.t_MemN, 1);
        // Skips the two-letter keyword, so "lt31" gives 31.
        const int32_t ltp = MyFunc::StrInt(std::u16string_view(jg.t_Mem[0]).substr(2));
        EXPECT_TRUE(DazIvuve::IsHostLineType(ltp)) << ltp;
        mapped.push_back(ltp);
    }
    // The upper bound is what simple number 40 maps to, the last value stored.
    for (int32_t ltp = 1; ltp <= mapped.back(); ++ltp) {
        // Comparing both answers for equality checks both directions: a reached number must be
        // accepted, and one that no simple number reaches must be refused.
        EXPECT_EQ(DazIvuve::IsHostLineType(ltp),
                  std::find(mapped.begin(), mapped.end(), ltp) != mapped.end())
            << ltp;
    }
}

TEST(AttributeCommands, TextKindCodeAndFont) {
    for (const auto& c : kTextStyleCases) {
        ExpectWrites(c);
    }
}

// All three forms of S_Attr run through this loop, since each step names its own call.
TEST(AttributeCommands, AttributeFlags) {
    for (const auto& c : kAttrCases) {
        ExpectWrites(c);
    }
}

}  // namespace
