// The entity lines of the answer: their exact text, the polyline groups, and the degenerate
// entities that write nothing.
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "exchange/DazIvuve.h"
#include "tests/exchange/WrittenLines.h"

namespace {

using DazIvuve::TJGdata;
using k316test::Buffered;
using k316test::ExpectWrites;
using k316test::WriteCase;

// A NaN compares false with every number, so a plain test for "too small" lets it through, while
// an infinity passes as a large number. Both therefore need rows of their own beside the
// degenerate ones.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A row is a name and a run of calls, and each call stands with the lines it alone adds. A segment
// is dropped when both differences are below 1e-10 in size: (0,0)-(5e-11,1) is still written, with
// its tiny x kept as 5E-11. The bound itself counts as long enough, so a difference of exactly
// 1e-10 is written. Number forms: -0.0 becomes 0, and 1/3 is cut to 15 significant digits.
const WriteCase kLineCases[] = {
    {"zero length", {{ON(S_Line(0, 0, 0, 0)), {}}}},
    {"four numbers, no keyword", {{ON(S_Line(0, 0, 0, 1)), {u"0 0 0 1"}}}},
    {"number forms",
     {{ON(S_Line(1.5, -2.25, 1e20, 0.001)), {u"1.5 -2.25 1E20 0.001"}},
      {ON(S_Line(-0.0, 1e-5, 123456789012345, 1.0 / 3)),
       {u"0 1E-5 123456789012345 0.333333333333333"}}}},
    {"both differences below 1e-10", {{ON(S_Line(0, 0, 5e-11, 5e-11)), {}}}},
    {"differences below 1e-10 of either sign", {{ON(S_Line(1, 1, 1 + 5e-11, 1 - 5e-11)), {}}}},
    {"each axis on its own: a long line along y", {{ON(S_Line(0, 0, 5e-11, 1)), {u"0 0 5E-11 1"}}}},
    {"a difference of 1e-10 is not below it",
     {{ON(S_Line(0, 0, 1e-10, 0)), {u"0 0 1E-10 0"}},
      {ON(S_Line(0, 0, 0, 2e-10)), {u"0 0 0 2E-10"}}}},
};

// The choice between a plain line and a pl group follows the number of segments buffered, not the
// number that can be written. Two buffered segments of which one is degenerate still give pl, one
// line and #, and two degenerate ones give an empty group, while a single one is written without a
// frame. S_PLine does not empty the buffer, so calling it twice repeats the group. A counter of 5
// over two stored segments reads two; a counter of -4 counts as 0, so the next segment lands at
// index 0.
const WriteCase kPolylineCases[] = {
    {"explicit group", {{ON(S_PLineStart()), {u"pl"}}, {ON(S_PLineEnd()), {u"#"}}}},
    {"empty buffer", {{ON(S_PLineReset()), {}}, {ON(S_PLine()), {}}}},
    {"one segment is a plain line",
     {{ON(S_PLineSet(0, 0, 1, 0)), {}}, {ON(S_PLine()), {u"0 0 1 0"}}}},
    {"one degenerate segment writes nothing",
     {{ON(S_PLineSet(1, 1, 1, 1)), {}}, {ON(S_PLine()), {}}}},
    {"a degenerate segment is left out of the group",
     {{ON(S_PLineSet(0, 0, 1, 0)), {}},
      {ON(S_PLineSet(1, 0, 1, 0)), {}},
      {ON(S_PLine()), {u"pl", u"0 0 1 0", u"#"}}}},
    {"a segment with a number that is not finite is left out of the group",
     {{ON(S_PLineSet(0, 0, 1, 0)), {}},
      {ON(S_PLineSet(1, 0, kNaN, 1)), {}},
      {ON(S_PLineSet(1, 1, 2, -kInf)), {}},
      {ON(S_PLine()), {u"pl", u"0 0 1 0", u"#"}}}},
    {"two degenerate segments",
     {{ON(S_PLineSet(0, 0, 0, 0)), {}},
      {ON(S_PLineSet(2, 2, 2, 2)), {}},
      {ON(S_PLine()), {u"pl", u"#"}}}},
    {"segments in buffer order; the buffer stays for a second group",
     {{ON(S_PLineSet(0, 0, 1, 0)), {}},
      {ON(S_PLineSet(1, 0, 1, 1)), {}},
      {ON(S_PLineSet(1, 1, 0, 0)), {}},
      {ON(S_PLine()), {u"pl", u"0 0 1 0", u"1 0 1 1", u"1 1 0 0", u"#"}},
      {ON(S_PLine()), {u"pl", u"0 0 1 0", u"1 0 1 1", u"1 1 0 0", u"#"}}}},
    {"reset empties the buffer",
     {{ON(S_PLineSet(0, 0, 1, 0)), {}},
      {ON(S_PLineSet(1, 0, 1, 1)), {}},
      {ON(S_PLineReset()), {}},
      {ON(S_PLineSet(5, 5, 6, 6)), {}},
      {ON(S_PLine()), {u"5 5 6 6"}}}},
    {"a counter set past the buffer reads only the segments it holds",
     {{ON(S_PLineSet(0, 0, 1, 0)), {}},
      {ON(S_PLineSet(1, 0, 1, 1)), {}},
      {ON(t_PLineN = 5), {}},
      {ON(S_PLine()), {u"pl", u"0 0 1 0", u"1 0 1 1", u"#"}}}},
    {"a negative counter is an empty buffer",
     {{ON(S_PLineSet(0, 0, 1, 0)), {}},
      {ON(t_PLineN = -4), {}},
      {ON(S_PLine()), {}},
      {ON(S_PLineSet(0, 0, 2, 0)), {}},
      {ON(S_PLine()), {u"0 0 2 0"}}}},
};

// S_Mark takes x, y, factor, angle and code and writes them in that order. Bad values are replaced
// here instead of suppressing the line: factor 0 with code 20 comes out as factor 1 and code -3,
// with the angle 45 untouched. The factor is judged by its size, so -2 stays, and 1e-10 itself
// still counts as zero, while 2e-10 is kept.
const WriteCase kPointCases[] = {
    {"point", {{ON(S_Ten(1, 2)), {u"pt 1 2"}}, {ON(S_Ten(-0.5, 1e-5)), {u"pt -0.5 1E-5"}}}},
    {"marker code out of range and zero factor",
     {{ON(S_Mark(1, 2, 0, 45, 20)), {u"pt 1 2 1 45 -3"}}}},
    {"marker codes -7 and 11 kept, -8 and 12 replaced",
     {{ON(S_Mark(1, 2, 3, 0, -7)), {u"pt 1 2 3 0 -7"}},
      {ON(S_Mark(1, 2, 3, 0, 11)), {u"pt 1 2 3 0 11"}},
      {ON(S_Mark(1, 2, 3, 0, -8)), {u"pt 1 2 3 0 -3"}},
      {ON(S_Mark(1, 2, 3, 0, 12)), {u"pt 1 2 3 0 -3"}}}},
    {"marker factors at most 1e-10 in size become 1",
     {{ON(S_Mark(0, 0, -5e-11, 0, 1)), {u"pt 0 0 1 0 1"}},
      {ON(S_Mark(0, 0, 1e-10, 0, 1)), {u"pt 0 0 1 0 1"}},
      {ON(S_Mark(0, 0, 2e-10, 0, 1)), {u"pt 0 0 2E-10 0 1"}},
      {ON(S_Mark(0, 0, -2, 90, 1)), {u"pt 0 0 -2 90 1"}}}},
};

// Unlike a line's differences, a radius of exactly 1e-10 is already too small. The radius is
// judged with its sign, so -1 writes nothing, but an arc's flatness is judged by its size: -0.5 is
// written as given, whereas -5e-11 drops the arc.
const WriteCase kCircleCases[] = {
    {"circle", {{ON(S_Circle(1, 2, 3.5)), {u"ci 1 2 3.5"}}}},
    {"negative, zero and tiny radii",
     {{ON(S_Circle(0, 0, -1)), {}},
      {ON(S_Circle(0, 0, 0)), {}},
      {ON(S_Circle(0, 0, 5e-11)), {}},
      {ON(S_Circle(0, 0, 1e-10)), {}}}},
    {"a radius of 2e-10", {{ON(S_Circle(0, 0, 2e-10)), {u"ci 0 0 2E-10"}}}},
    {"arc: angles before flatness and tilt",
     {{ON(S_Arc(0, 0, 1, 0, 90, 1, 0)), {u"ci 0 0 1 0 90 1 0"}},
      {ON(S_Arc(1, 2, 3, 4, 5, -0.5, 7)), {u"ci 1 2 3 4 5 -0.5 7"}}}},
    {"arc with zero flatness or radius",
     {{ON(S_Arc(0, 0, 1, 0, 90, 0, 0)), {}},
      {ON(S_Arc(0, 0, 1, 0, 90, -5e-11, 0)), {}},
      {ON(S_Arc(0, 0, 1, 0, 90, 1e-10, 0)), {}},
      {ON(S_Arc(0, 0, 0, 0, 90, 1, 0)), {}},
      {ON(S_Arc(0, 0, -1, 0, 90, 1, 0)), {}}}},
};

// The first argument selects the keyword, and the text runs from the first quote to the end of the
// line, which is why later quotes need no escaping. A pair \r\n becomes one blank but \n\r becomes
// two, hence the double blank before the e. Ideographic spaces count as blanks when deciding
// whether there is anything to write. A direction counts as zero when both parts are at most 1e-10
// in size; one larger part is enough to keep the text.
const WriteCase kTextCases[] = {
    {"keyword ch for an unknown kind; text after a quote",
     {{ON(S_Text(12, 1, 2, 3, 0, u"abc")), {u"ch 1 2 3 0 \"abc"}}}},
    {"zero direction", {{ON(S_Text(1, 1, 2, 0, 0, u"abc")), {}}}},
    {"direction at most 1e-10 on both axes", {{ON(S_Text(1, 1, 2, 5e-11, -1e-10, u"abc")), {}}}},
    {"direction along y only", {{ON(S_Text(1, 1, 2, 0, 2e-10, u"a")), {u"cv 1 2 0 2E-10 \"a"}}}},
    {"blanks and ideographic spaces only", {{ON(S_Text(1, 1, 2, 3, 0, u"  　 ")), {}}}},
    {"control characters and line breaks only", {{ON(S_Text(1, 1, 2, 3, 0, u"\t\r\n")), {}}}},
    {"empty text", {{ON(S_Text(1, 1, 2, 3, 0, u"")), {}}}},
    {"the text unchanged: blanks, quotes and = kept",
     {{ON(S_Text(2, 0, 0, 1, 0, u"  a \"b\" = c  ")), {u"cs 0 0 1 0 \"  a \"b\" = c  "}}}},
    {"line breaks become blanks",
     {{ON(S_Text(3, 0, 0, 1, 0, u"a\r\nb\rc\nd\n\re")), {u"cr 0 0 1 0 \"a b c d  e"}}}},
    {"text outside the basic plane",
     {{ON(S_Text(9, 0, 0, 1, 0, u"𠮷野家")), {u"c2 0 0 1 0 \"𠮷野家"}}}},
};

// A dimension is three lines, msg, the measured line and its text, and they are written together
// or not at all: a zero text direction also suppresses the line. The computed text is rounded more
// coarsely than the coordinates: for (0,0)-(1,1e-6) the length is about 1 + 5e-13, which rounds to
// 1. The row with 3e300 and 4e300 guards against overflow, since squaring either number, or
// scaling the length 5e300 by 1e10 to round it, would exceed the range of a double.
const WriteCase kDimCases[] = {
    {"an empty text is the length",
     {{ON(S_Dim(0, 0, 3, 4, 0, 0, 1, 0, u"")), {u"msg", u"0 0 3 4", u"cs 0 0 1 0 \"5"}}}},
    {"a blank text is the length, rounded to a multiple of 1e-10",
     {{ON(S_Dim(0, 0, 1.0 / 3, 0, 0, 0, 1, 0, u" 　")),
       {u"msg", u"0 0 0.333333333333333 0", u"cs 0 0 1 0 \"0.3333333333"}}}},
    {"a length a little above 1 is 1",
     {{ON(S_Dim(0, 0, 1, 1e-6, 0, 0, 1, 0, u"")), {u"msg", u"0 0 1 1E-6", u"cs 0 0 1 0 \"1"}}}},
    {"a very long line",
     {{ON(S_Dim(0, 0, 3e300, 4e300, 0, 0, 1, 0, u"")),
       {u"msg", u"0 0 3E300 4E300", u"cs 0 0 1 0 \"5E300"}}}},
    {"the text as given",
     {{ON(S_Dim(0, 0, 3, 4, 1, 2, 0, 1, u" 12.5 m")),
       {u"msg", u"0 0 3 4", u"cs 1 2 0 1 \" 12.5 m"}}}},
    {"line breaks become blanks",
     {{ON(S_Dim(0, 0, 3, 4, 0, 0, 1, 0, u"a\nb")), {u"msg", u"0 0 3 4", u"cs 0 0 1 0 \"a b"}}}},
    {"both ends of the line at one point", {{ON(S_Dim(1, 1, 1, 1, 0, 0, 1, 0, u"x")), {}}}},
    {"zero text direction", {{ON(S_Dim(0, 0, 3, 4, 0, 0, 5e-11, 0, u"x")), {}}}},
};

// When two neighbouring corners of a four-corner solid coincide, one is left out and a triangle
// remains: (0,0) (0,0) (1,1) (0,1) gives sl 0 0 1 1 0 1. When opposite corners coincide, or two
// neighbouring pairs do, nothing is written. Corners 5e-11 apart count as one point. For so and sg
// the inner radius has to stay clear of both ends: with an outer radius of 1, 1 - 5e-11 is refused
// and 1 - 2e-10 accepted, and an inner radius of 1e-10 counts as zero. The codes that sc accepts
// are not those of se: 5 and -1 are good for sc alone.
const WriteCase kSolidCases[] = {
    {"two corners", {{ON(S_Solid2(0, 0, 1, 1)), {u"sl 0 0 1 1"}}, {ON(S_Solid2(1, 1, 1, 1)), {}}}},
    {"three corners", {{ON(S_Solid3(0, 0, 1, 0, 0, 1)), {u"sl 0 0 1 0 0 1"}}}},
    {"three corners, any two coinciding",
     {{ON(S_Solid3(0, 0, 0, 0, 0, 1)), {}},
      {ON(S_Solid3(0, 0, 1, 0, 1, 0)), {}},
      {ON(S_Solid3(0, 0, 1, 0, 5e-11, 0)), {}}}},
    {"four corners", {{ON(S_Solid4(0, 0, 1, 0, 1, 1, 0, 1)), {u"sl 0 0 1 0 1 1 0 1"}}}},
    {"P1 = P2: P1, P3, P4", {{ON(S_Solid4(0, 0, 0, 0, 1, 1, 0, 1)), {u"sl 0 0 1 1 0 1"}}}},
    {"P1 = P3: nothing", {{ON(S_Solid4(0, 0, 1, 0, 0, 0, 0, 1)), {}}}},
    {"P1 = P4: P1, P2, P3", {{ON(S_Solid4(0, 0, 1, 0, 1, 1, 0, 0)), {u"sl 0 0 1 0 1 1"}}}},
    {"P2 = P3: P1, P2, P4", {{ON(S_Solid4(0, 0, 1, 0, 1, 0, 0, 1)), {u"sl 0 0 1 0 0 1"}}}},
    {"P2 = P4: nothing", {{ON(S_Solid4(0, 0, 1, 0, 1, 1, 1, 0)), {}}}},
    {"P3 = P4: P1, P2, P3", {{ON(S_Solid4(0, 0, 1, 0, 1, 1, 1, 1)), {u"sl 0 0 1 0 1 1"}}}},
    {"three coinciding corners", {{ON(S_Solid4(0, 0, 0, 0, 0, 0, 0, 1)), {}}}},
    {"P1 = P2 and P3 = P4", {{ON(S_Solid4(0, 0, 0, 0, 1, 1, 1, 1)), {}}}},
    {"sc with each accepted code",
     {{ON(S_SolidC(0, 0, 1, 1, 0, 0, 90, -1)), {u"sc 0 0 1 1 0 0 90 -1"}},
      {ON(S_SolidC(0, 0, 1, 1, 0, 0, 90, 0)), {u"sc 0 0 1 1 0 0 90 0"}},
      {ON(S_SolidC(1, 2, 3, 0.5, 30, 45, 90, 5)), {u"sc 1 2 3 0.5 30 45 90 5"}},
      {ON(S_SolidC(0, 0, 1, 1, 0, 0, 90, 100)), {u"sc 0 0 1 1 0 0 90 100"}}}},
    {"sc degenerate or with another code",
     {{ON(S_SolidC(0, 0, 1, 1, 0, 0, 90, 3)), {}},
      {ON(S_SolidC(0, 0, 0, 1, 0, 0, 90, 0)), {}},
      {ON(S_SolidC(0, 0, 1, 0, 0, 0, 90, 0)), {}}}},
    {"se with codes 0 and 100 only",
     {{ON(S_SolidD(0, 0, 1, 1, 0, 0, 90, 0)), {u"se 0 0 1 1 0 0 90 0"}},
      {ON(S_SolidD(0, 0, 1, 1, 0, 0, 90, 100)), {u"se 0 0 1 1 0 0 90 100"}},
      {ON(S_SolidD(0, 0, 1, 1, 0, 0, 90, 5)), {}},
      {ON(S_SolidD(0, 0, 1, 1, 0, 0, 90, -1)), {}},
      {ON(S_SolidD(0, 0, -1, 1, 0, 0, 90, 0)), {}},
      {ON(S_SolidD(0, 0, 1, 5e-11, 0, 0, 90, 0)), {}}}},
    {"so and sg with an inner radius",
     {{ON(S_SolidO(0, 0, 2, 1, 0, 0, 360, 1)), {u"so 0 0 2 1 0 0 360 1"}},
      {ON(S_SolidG(1, 2, 3, 0.5, 10, 20, 30, 1.5)), {u"sg 1 2 3 0.5 10 20 30 1.5"}}}},
    {"so and sg with an inner radius not inside the outer one",
     {{ON(S_SolidO(0, 0, 2, 1, 0, 0, 360, 2)), {}},
      {ON(S_SolidO(0, 0, 2, 1, 0, 0, 360, 3)), {}},
      {ON(S_SolidO(0, 0, 1, 1, 0, 0, 360, 1 - 5e-11)), {}},
      {ON(S_SolidG(0, 0, 1, 1, 0, 0, 360, 1 - 5e-11)), {}},
      {ON(S_SolidO(0, 0, 1, 1, 0, 0, 360, 1 - 2e-10)), {u"so 0 0 1 1 0 0 360 0.9999999998"}}}},
    {"so and sg with a zero inner radius, radius or flatness",
     {{ON(S_SolidO(0, 0, 2, 1, 0, 0, 360, 0)), {}},
      {ON(S_SolidO(0, 0, 2, 1, 0, 0, 360, 1e-10)), {}},
      {ON(S_SolidO(0, 0, 2, 1, 0, 0, 360, 2e-10)), {u"so 0 0 2 1 0 0 360 2E-10"}},
      {ON(S_SolidG(0, 0, 2, 1, 0, 0, 360, -1)), {}},
      {ON(S_SolidG(0, 0, 0, 1, 0, 0, 360, 1)), {}},
      {ON(S_SolidG(0, 0, 2, 0, 0, 0, 360, 1)), {}}}},
};

TEST(EntityCommands, Lines) {
    for (const auto& c : kLineCases) {
        ExpectWrites(c);
    }
}

TEST(EntityCommands, Polylines) {
    for (const auto& c : kPolylineCases) {
        ExpectWrites(c);
    }
}

TEST(EntityCommands, PointsAndMarkers) {
    for (const auto& c : kPointCases) {
        ExpectWrites(c);
    }
}

TEST(EntityCommands, CirclesAndArcs) {
    for (const auto& c : kCircleCases) {
        ExpectWrites(c);
    }
}

TEST(EntityCommands, Texts) {
    for (const auto& c : kTextCases) {
        ExpectWrites(c);
    }
}

TEST(EntityCommands, Dimensions) {
    for (const auto& c : kDimCases) {
        ExpectWrites(c);
    }
}

TEST(EntityCommands, Solids) {
    for (const auto& c : kSolidCases) {
        ExpectWrites(c);
    }
}

// Kinds 1 to 9 each have a keyword. The rows for 0 and 10 sit just outside that range and, like
// -1, fall back to ch, so an index into a keyword table without a range check would show up here.
TEST(EntityCommands, TextKeywordByKind) {
    const struct {
        int32_t no;
        std::u16string line;
    } kKeywords[] = {{-1, u"ch 0 0 1 0 \"t"}, {0, u"ch 0 0 1 0 \"t"}, {1, u"cv 0 0 1 0 \"t"},
                     {2, u"cs 0 0 1 0 \"t"},  {3, u"cr 0 0 1 0 \"t"}, {4, u"co 0 0 1 0 \"t"},
                     {5, u"cp 0 0 1 0 \"t"},  {6, u"ct 0 0 1 0 \"t"}, {7, u"ck 0 0 1 0 \"t"},
                     {8, u"cz 0 0 1 0 \"t"},  {9, u"c2 0 0 1 0 \"t"}, {10, u"ch 0 0 1 0 \"t"}};
    for (const auto& k : kKeywords) {
        // A new object for each kind keeps the line under test at index 0.
        TJGdata jg;
        jg.S_Text(k.no, 0, 0, 1, 0, u"t");
        // The assertion ends the test when nothing was written, before t_Mem[0] is read.
        ASSERT_EQ(jg.t_MemN, 1) << k.no;
        EXPECT_EQ(jg.t_Mem[0], k.line) << k.no;
    }
}

// This list holds exactly the buffered segments and has no spare entries, unlike the entity lists,
// which grow in blocks of 1000. Code that loops over t_PLine by its size depends on that.
TEST(EntityCommands, PolylineBufferGrowsByOnePerSegment) {
    TJGdata jg;
    for (int32_t n = 1; n <= 3; ++n) {
        jg.S_PLineSet(n, 0, n, 1);
        EXPECT_EQ(jg.t_PLineN, n);
        EXPECT_EQ(jg.t_PLine.size(), static_cast<size_t>(n));
    }
    // The third pass stored (3,0)-(3,1), so index 2 shows that the segments are appended in call
    // order and earlier ones are not overwritten.
    EXPECT_EQ(jg.t_PLine[2].x1, 3.0);
    EXPECT_EQ(jg.t_PLine[2].y2, 1.0);
    jg.S_PLineReset();
    // Reset has to clear the counter and the list together; a counter left at 3 over an empty list
    // would break the rule that both agree.
    EXPECT_EQ(jg.t_PLineN, 0);
    EXPECT_TRUE(jg.t_PLine.empty());
}

// S_Col skips its line when the colour asked for is the one it last wrote. If an entity command
// reset that memory, the second S_Col(2, 0) would write the colour again.
TEST(EntityCommands, LeaveTheAttributeTrackingAlone) {
    TJGdata jg;
    jg.S_Init();
    jg.S_Col(2, 0);
    // Two segments are buffered so that S_PLine writes a whole group with its pl and # lines, not
    // just a plain line.
    jg.S_PLineSet(0, 0, 1, 0);
    jg.S_PLineSet(1, 0, 2, 0);
    jg.S_PLine();
    jg.S_Dim(0, 0, 3, 4, 0, 0, 1, 0, u"");
    jg.S_Solid4(0, 0, 1, 0, 1, 1, 0, 1);
    // Taken after the entity commands, so that the comparison below measures nothing but the
    // repeated S_Col.
    const int32_t before = jg.t_MemN;
    jg.S_Col(2, 0);
    EXPECT_EQ(jg.t_MemN, before);
}

// An entity one of whose numbers is NaN or an infinity is not written, as a degenerate one is
// not: the host has no form for such a number. Each row is an entity that its numbers as
// given write; every number in turn is then replaced.
using Numbers = std::vector<double>;

// The numbers are kept apart from the call so that the test can replace them one by one. Codes and
// texts are fixed inside the call, because an integer code cannot hold a NaN or an infinity.
struct NonFiniteCase {
    const char* name;
    Numbers numbers;
    std::function<void(TJGdata&, const Numbers&)> call;
};

// The macro puts "jg." before the first call only, so a row with a second statement, such as the
// polyline, has to write it again itself. The commas of an argument list do not split the macro
// argument, since they stand inside the call's parentheses.
#define WITH(expr) [](TJGdata& jg, const Numbers& v) { jg.expr; }

// The numbers and the fixed codes of each row have to form an entity that is written, or the row
// would pass for the wrong reason. In the triangle row P1 and P2 coincide, and P2 would be left
// out. A NaN or infinity in P2 ends that coincidence, and the whole solid has to go; falling back
// to the other three corners would be wrong. The dimension has an empty text, so its length is
// computed from the numbers under test as well.
const NonFiniteCase kNonFiniteCases[] = {
    {"line", {0, 0, 1, 1}, WITH(S_Line(v[0], v[1], v[2], v[3]))},
    {"polyline of one segment",
     {0, 0, 1, 1},
     WITH(S_PLineSet(v[0], v[1], v[2], v[3]); jg.S_PLine())},
    {"point", {1, 2}, WITH(S_Ten(v[0], v[1]))},
    {"marker", {1, 2, 3, 45}, WITH(S_Mark(v[0], v[1], v[2], v[3], 1))},
    {"circle", {0, 0, 1}, WITH(S_Circle(v[0], v[1], v[2]))},
    {"arc", {0, 0, 1, 0, 90, 1, 0}, WITH(S_Arc(v[0], v[1], v[2], v[3], v[4], v[5], v[6]))},
    {"text", {1, 2, 3, 0}, WITH(S_Text(1, v[0], v[1], v[2], v[3], u"abc"))},
    {"dimension",
     {0, 0, 3, 4, 0, 0, 1, 0},
     WITH(S_Dim(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], u""))},
    {"solid of two corners", {0, 0, 1, 1}, WITH(S_Solid2(v[0], v[1], v[2], v[3]))},
    {"solid of three corners",
     {0, 0, 1, 0, 0, 1},
     WITH(S_Solid3(v[0], v[1], v[2], v[3], v[4], v[5]))},
    {"solid of four corners",
     {0, 0, 1, 0, 1, 1, 0, 1},
     WITH(S_Solid4(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]))},
    {"solid of four corners written as a triangle without its second corner",
     {0, 0, 0, 0, 1, 1, 0, 1},
     WITH(S_Solid4(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]))},
    {"sc", {1, 2, 3, 0.5, 30, 45, 90}, WITH(S_SolidC(v[0], v[1], v[2], v[3], v[4], v[5], v[6], 5))},
    {"se",
     {1, 2, 3, 0.5, 30, 45, 90},
     WITH(S_SolidD(v[0], v[1], v[2], v[3], v[4], v[5], v[6], 100))},
    {"so",
     {0, 0, 2, 1, 0, 0, 360, 1},
     WITH(S_SolidO(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]))},
    {"sg",
     {0, 0, 2, 1, 0, 0, 360, 1},
     WITH(S_SolidG(v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]))},
};

TEST(EntityCommands, NotWrittenWithANumberThatIsNotFinite) {
    for (const auto& c : kNonFiniteCases) {
        SCOPED_TRACE(c.name);
        {
            // Checks the row itself first: a row whose own numbers write nothing would make all
            // the checks below pass without testing anything.
            TJGdata jg;
            c.call(jg, c.numbers);
            ASSERT_GT(jg.t_MemN, 0) << "the row's own entity must be written";
        }
        // One position at a time takes each of the three bad values, so a line with four numbers
        // is tried 12 times. This catches a check that forgets a single argument, such as an angle
        // that no degeneracy test looks at.
        for (size_t at = 0; at < c.numbers.size(); ++at) {
            for (const double bad : {kNaN, kInf, -kInf}) {
                SCOPED_TRACE("number " + std::to_string(at + 1) + " " + std::to_string(bad));
                // Copied afresh each time, so that exactly one number is bad and no other argument
                // can be the cause of the refusal.
                Numbers v = c.numbers;
                v[at] = bad;
                TJGdata jg;
                c.call(jg, v);
                // The whole buffer is compared with an empty one, so a partial entity fails too,
                // for example a dimension that wrote msg or a polyline that wrote pl before
                // noticing the number.
                EXPECT_EQ(Buffered(jg), std::vector<std::u16string>{});
            }
        }
    }
}

}  // namespace
