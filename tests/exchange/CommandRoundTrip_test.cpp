// The lines that the commands write, saved as an answer and read back as an exchange file,
// give back the attributes and entities that were written: the reader and the writers speak
// the same format.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/DazIvuve.h"

namespace {

using namespace DazIvuve;

// Writes one of every entity kind, each behind the attribute lines it needs.
void WriteDrawing(TJGdata& jg) {
    jg.WidF = true;
    jg.S_Init();
    // S_Area has no arguments and writes these four members, so they must be set before it is
    // called.
    jg.AreaX1 = -10;
    jg.AreaY1 = -20.5;
    jg.AreaX2 = 420;
    jg.AreaY2 = 297;
    jg.S_Area();

    jg.S_LGrp(3);
    jg.S_Lay(10);
    jg.S_Col(5, 0);
    jg.S_Ltp(3, 0);
    jg.S_Wid(7);
    // This value holds for the next line alone. The later entities are expected with Attr 0,
    // although no further S_Attr is called.
    jg.S_Attr(5);
    jg.S_Line(1.5, -2.25, 100, 0.125);
    // A polyline is collected first and written by S_PLine; the reset starts the next one. The two
    // runs must come back with the numbers 1 and 2, and the single line after them with 0 again.
    jg.S_PLineReset();
    jg.S_PLineSet(0, 0, 10, 0);
    jg.S_PLineSet(10, 0, 10, 10);
    jg.S_PLine();
    jg.S_PLineReset();
    jg.S_PLineSet(0, 0, -5, 0);
    jg.S_PLineSet(-5, 0, -5, -5);
    jg.S_PLine();
    jg.S_Line(0, 0, 1, 1);
    jg.S_Circle(2, 3, 4.5);
    jg.S_Arc(1, 2, 3, 0, 90, 0.5, 30);

    // The point colour is kept apart from the line colour: the point and the marker come back with
    // 7, while the line colour stays 5.
    jg.S_PCol(7, 0);
    jg.S_Ten(5, 6);
    jg.S_Mark(7, 8, 2, 45, 5);

    jg.S_Mjs(0, 2.5, 3.5, 0.25, 6, 0);
    jg.S_Mbs(4);
    jg.S_Font(u"<ＭＳ 明朝>");
    // The blanks at both ends, the quotes and the equals sign could be mistaken for syntax or
    // trimmed by a reader, so this text has to come back character for character.
    jg.S_Text(0, 10, 20, 1, 0, u"  日本語 \"quoted\" a=b  ");
    // The zeros are not used as sizes: kind 3 takes its own from the table.
    jg.S_Mjs(3, 0, 0, 0, 0, 0);
    jg.S_Font(u"<a\r\nb c>");
    jg.S_Text(1, 0, 0, 0, 1, u"line\r\nbreak");
    jg.S_Dim(0, 0, 3, 4, 1, 1, 1, 0, u"");
    jg.S_Dim(0, 0, 10, 0, 5, 1, 1, 0, u"10 m");

    jg.S_SCol(123456);
    jg.S_Solid2(0, 0, 1, 1);
    jg.S_Solid3(0, 0, 1, 0, 0, 1);
    jg.S_Solid4(0, 0, 1, 0, 1, 1, 0, 1);
    jg.S_SolidC(0, 0, 1, 0.5, 10, 20, 30, 5);
    jg.S_SolidD(1, 1, 2, 1, 0, 0, 180, 100);
    jg.S_SolidO(0, 0, 2, 1, 0, 0, 360, 1);
    jg.S_SolidG(0, 0, 3, 1, 0, 10, 20, 1.5);
}

struct Attrs {
    int32_t LGrp, Lay, Col, Ltp, Wid, Attr;
};

void ExpectAttr(const TJwwEntAttr& at, const Attrs& want) {
    EXPECT_EQ(at.LGrp, want.LGrp);
    EXPECT_EQ(at.Lay, want.Lay);
    EXPECT_EQ(at.Col, want.Col);
    EXPECT_EQ(at.Ltp, want.Ltp);
    EXPECT_EQ(at.Wid, want.Wid);
    EXPECT_EQ(at.Attr, want.Attr);
}

// The line attributes in force for every entity after the first.
constexpr Attrs kLineAttr{3, 10, 5, 3, 7, 0};

// Each test reads the same drawing, once in each encoding. SetUp runs anew for every test, so back
// is always freshly read.
class CommandRoundTrip : public testing::TestWithParam<bool> {
  protected:
    // Writes the drawing in the encoding of the parameter and reads it into back.
    void SetUp() override {
        // The writer is local to SetUp. The tests see nothing but back, which got its content
        // through the bytes of the answer, so no value can come straight from the writer's memory.
        TJGdata written;
        written.MojiCode = GetParam();
        WriteDrawing(written);
        std::string answer;
        // A fatal failure in SetUp keeps the test body from running, so no test looks at a drawing
        // that was not read.
        ASSERT_TRUE(written.SaveTempBytes(answer));
        ASSERT_TRUE(back.OpenTempBytes(answer));
        // Nothing here tells the reader the encoding; it has to work it out from the bytes.
        ASSERT_EQ(back.MojiCode, GetParam());
    }

    TJGdata back;
};

TEST_P(CommandRoundTrip, KeepsTheOrderOfEntities) {
    // The 21 entries follow the calls in WriteDrawing: the two polylines count as four lines, and
    // S_SolidD gives kSolidE.
    const std::vector<int32_t> kinds = {
        kLine, kLine, kLine, kLine,   kLine,   kLine,   kCircle, kArc,    kPoint,  kMark,  kText,
        kText, kDim,  kDim,  kSolid2, kSolid3, kSolid4, kSolidC, kSolidE, kSolidO, kSolidG};
    ASSERT_EQ(back.EntN, static_cast<int32_t>(kinds.size()));
    for (size_t k = 0; k < kinds.size(); ++k) {
        EXPECT_EQ(back.EntNo[k].yn, kinds[k]) << k;
    }
}

TEST_P(CommandRoundTrip, GivesBackTheDrawingSettings) {
    EXPECT_EQ(back.AreaX1, -10.0);
    EXPECT_EQ(back.AreaY1, -20.5);
    EXPECT_EQ(back.AreaX2, 420.0);
    EXPECT_EQ(back.AreaY2, 297.0);
    EXPECT_TRUE(back.WidF);
    EXPECT_EQ(back.CurLGrp, 3);
    EXPECT_EQ(back.CurLay, 10);
    EXPECT_EQ(back.CurCol, 5);
    EXPECT_EQ(back.CurLtp, 3);
    EXPECT_EQ(back.CurWid, 7);
    // WriteDrawing later switches to text kind 3 and another font, yet the first values are
    // expected here: the settings of the drawing are those written first, not those in force at
    // the end.
    EXPECT_EQ(back.CurMjs, 0);
    EXPECT_EQ(back.CurMjsW, 2.5);
    EXPECT_EQ(back.CurMjsH, 3.5);
    EXPECT_EQ(back.CurMjsD, 0.25);
    EXPECT_EQ(back.CurMjsC, 6);
    EXPECT_EQ(back.CurFont, u"<ＭＳ 明朝>");
}

TEST_P(CommandRoundTrip, GivesBackLinesAndPolylineNumbers) {
    const struct {
        double x1, y1, x2, y2;
        int32_t CrvNo;
    } kLines[] = {{1.5, -2.25, 100, 0.125, 0}, {0, 0, 10, 0, 1},
                  {10, 0, 10, 10, 1},          {0, 0, -5, 0, 2},
                  {-5, 0, -5, -5, 2},          {0, 0, 1, 1, 0}};
    ASSERT_EQ(back.EntLineN, 6);
    for (size_t k = 0; k < std::size(kLines); ++k) {
        SCOPED_TRACE(k);
        const TJwwEntLine& l = back.EntLine[k];
        // Exact comparison is sound because the numbers written, such as -2.25 and 0.125, are
        // exact in binary and short in decimal, so nothing is rounded on the way.
        EXPECT_EQ(l.x1, kLines[k].x1);
        EXPECT_EQ(l.y1, kLines[k].y1);
        EXPECT_EQ(l.x2, kLines[k].x2);
        EXPECT_EQ(l.y2, kLines[k].y2);
        EXPECT_EQ(l.CrvNo, kLines[k].CrvNo);
        // The flags z1 and z3 belong to the first line alone.
        ExpectAttr(l.att, k == 0 ? Attrs{3, 10, 5, 3, 7, 5} : kLineAttr);
    }
}

TEST_P(CommandRoundTrip, GivesBackCirclesArcsPointsAndMarkers) {
    ASSERT_EQ(back.EntCircN, 1);
    EXPECT_EQ(back.EntCirc[0].cx, 2.0);
    EXPECT_EQ(back.EntCirc[0].cy, 3.0);
    EXPECT_EQ(back.EntCirc[0].cr, 4.5);
    ExpectAttr(back.EntCirc[0].att, kLineAttr);

    ASSERT_EQ(back.EntArcN, 1);
    const TJwwEntArc& a = back.EntArc[0];
    EXPECT_EQ(a.cx, 1.0);
    EXPECT_EQ(a.cy, 2.0);
    EXPECT_EQ(a.cr, 3.0);
    EXPECT_EQ(a.sa, 0.0);
    EXPECT_EQ(a.ea, 90.0);
    EXPECT_EQ(a.he, 0.5);
    EXPECT_EQ(a.ka, 30.0);

    ASSERT_EQ(back.EntPntN, 1);
    EXPECT_EQ(back.EntPnt[0].px, 5.0);
    EXPECT_EQ(back.EntPnt[0].py, 6.0);
    EXPECT_EQ(back.EntPnt[0].att.Col, 7);  // the point colour

    ASSERT_EQ(back.EntMarkN, 1);
    const TJwwEntMark& m = back.EntMark[0];
    EXPECT_EQ(m.px, 7.0);
    EXPECT_EQ(m.py, 8.0);
    EXPECT_EQ(m.bai, 2.0);
    EXPECT_EQ(m.ang, 45.0);
    EXPECT_EQ(m.cod, 5);
    EXPECT_EQ(m.att.Col, 7);
}

TEST_P(CommandRoundTrip, GivesBackTextsWithTheirSettings) {
    ASSERT_EQ(back.EntTextN, 2);
    const TJwwEntText& free = back.EntText[0];
    EXPECT_EQ(free.no, 0);
    EXPECT_EQ(free.cn, 0);
    EXPECT_EQ(free.cc, 4);
    EXPECT_EQ(free.mw, 2.5);
    EXPECT_EQ(free.mh, 3.5);
    EXPECT_EQ(free.md, 0.25);
    // The colour comes from the text settings, not from the line colour 5 in force at the same
    // time.
    EXPECT_EQ(free.att.Col, 6);
    EXPECT_EQ(free.x1, 10.0);
    EXPECT_EQ(free.y1, 20.0);
    EXPECT_EQ(free.x2, 1.0);
    EXPECT_EQ(free.y2, 0.0);
    EXPECT_EQ(free.fo, u"<ＭＳ 明朝>");
    EXPECT_EQ(free.st, u"  日本語 \"quoted\" a=b  ");

    // A line break in a font or a text comes back as a blank, and nothing after it is lost.
    const TJwwEntText& kind3 = back.EntText[1];
    EXPECT_EQ(kind3.no, 1);
    EXPECT_EQ(kind3.cn, 3);
    // The sizes of kind 3 are compared with the reader's own table, which is where it must look
    // them up.
    EXPECT_EQ(kind3.mw, back.Mojisyu[3].mw);
    EXPECT_EQ(kind3.att.Col, back.Mojisyu[3].mc);
    EXPECT_EQ(kind3.y2, 1.0);
    EXPECT_EQ(kind3.fo, u"<a b c>");
    // The carriage return and the line feed together give one blank, not two.
    EXPECT_EQ(kind3.st, u"line break");
}

TEST_P(CommandRoundTrip, GivesBackDimensions) {
    ASSERT_EQ(back.EntDimN, 2);
    const TJwwEntDim& measured = back.EntDim[0];
    EXPECT_EQ(measured.lin.x1, 0.0);
    EXPECT_EQ(measured.lin.y1, 0.0);
    EXPECT_EQ(measured.lin.x2, 3.0);
    EXPECT_EQ(measured.lin.y2, 4.0);
    EXPECT_EQ(measured.lin.CrvNo, 0);
    ExpectAttr(measured.lin.att, kLineAttr);
    EXPECT_EQ(measured.txt.no, 2);
    EXPECT_EQ(measured.txt.x1, 1.0);
    EXPECT_EQ(measured.txt.y1, 1.0);
    EXPECT_EQ(measured.txt.x2, 1.0);
    // The dimension was written with an empty text, so this is the length of the line from (0, 0)
    // to (3, 4).
    EXPECT_EQ(measured.txt.st, u"5");
    // The font set for the text before it is still in force, since fonts hold until the next
    // S_Font.
    EXPECT_EQ(measured.txt.fo, u"<a b c>");

    const TJwwEntDim& labelled = back.EntDim[1];
    EXPECT_EQ(labelled.lin.x2, 10.0);
    EXPECT_EQ(labelled.txt.x1, 5.0);
    EXPECT_EQ(labelled.txt.st, u"10 m");
}

TEST_P(CommandRoundTrip, GivesBackSolidsInTheSpecialColour) {
    // The solids differ from the lines in one attribute: after S_SCol their colour number is 10
    // and not 5, and the RGB value itself is found in Color.
    constexpr Attrs kSolidAttr{3, 10, 10, 3, 7, 0};
    ASSERT_EQ(back.EntSld2N, 1);
    EXPECT_EQ(back.EntSld2[0].Color, 123456);
    ExpectAttr(back.EntSld2[0].att, kSolidAttr);
    EXPECT_EQ(back.EntSld2[0].x2, 1.0);
    EXPECT_EQ(back.EntSld2[0].y2, 1.0);

    ASSERT_EQ(back.EntSld3N, 1);
    EXPECT_EQ(back.EntSld3[0].Color, 123456);
    EXPECT_EQ(back.EntSld3[0].x2, 1.0);
    EXPECT_EQ(back.EntSld3[0].y3, 1.0);

    ASSERT_EQ(back.EntSld4N, 1);
    const TJwwEntSld4& q = back.EntSld4[0];
    EXPECT_EQ(q.Color, 123456);
    EXPECT_EQ(q.x3, 1.0);
    EXPECT_EQ(q.y3, 1.0);
    EXPECT_EQ(q.x4, 0.0);
    EXPECT_EQ(q.y4, 1.0);

    ASSERT_EQ(back.EntSldCN, 1);
    const TJwwEntSldC& c = back.EntSldC[0];
    EXPECT_EQ(c.Color, 123456);
    EXPECT_EQ(c.cr, 1.0);
    EXPECT_EQ(c.he, 0.5);
    EXPECT_EQ(c.ka, 10.0);
    EXPECT_EQ(c.sa, 20.0);
    EXPECT_EQ(c.da, 30.0);
    EXPECT_EQ(c.fl, 5);

    ASSERT_EQ(back.EntSldEN, 1);
    EXPECT_EQ(back.EntSldE[0].cx, 1.0);
    EXPECT_EQ(back.EntSldE[0].da, 180.0);
    EXPECT_EQ(back.EntSldE[0].fl, 100);

    ASSERT_EQ(back.EntSldON, 1);
    EXPECT_EQ(back.EntSldO[0].cr, 2.0);
    EXPECT_EQ(back.EntSldO[0].da, 360.0);
    EXPECT_EQ(back.EntSldO[0].ri, 1.0);

    ASSERT_EQ(back.EntSldGN, 1);
    const TJwwEntSldD& g = back.EntSldG[0];
    EXPECT_EQ(g.Color, 123456);
    EXPECT_EQ(g.cr, 3.0);
    EXPECT_EQ(g.sa, 10.0);
    EXPECT_EQ(g.da, 20.0);
    EXPECT_EQ(g.ri, 1.5);
}

// The parameter goes into MojiCode, so every test above runs twice.
INSTANTIATE_TEST_SUITE_P(Encodings, CommandRoundTrip, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             // The names become part of the test names, where GoogleTest accepts
                             // letters, digits and underscores but no hyphens or blanks.
                             return info.param ? "Utf8" : "AnsiCodePage";
                         });

}  // namespace
