// The script API against the C++ one: the same change made by a script and by C++ on the same
// drawing gives the same answer, byte for byte, for every kind of entity, every adder and the
// overloads; texts stay UTF-16 both ways; lists show their valid entries only.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "exchange/DazIvuve.h"
#include "exchange/EntityWalk.h"
#include "exchange/Extent.h"
#include "exchange/Units.h"
#include "helpers/MyFunc.h"
#include "tests/k316js/ScriptRun.h"

namespace {

using DazIvuve::TJGdata;
using k316test::ExampleDrawing;
using k316test::ScriptRun;

// The answer that C++ makes: change on the example drawing, then write.
std::string CppAnswer(const std::function<void(TJGdata&)>& change) {
    // Each call reads the example drawing anew, so a change made for one case cannot show in
    // another.
    TJGdata jg;
    jg.OpenTempBytes(ExampleDrawing());
    change(jg);
    std::string bytes;
    jg.SaveTempBytes(bytes);
    return bytes;
}

// The script's side of each comparison, run on its own copy of the example drawing. A failed
// status is reported with the script's error text but does not end the test, so the comparison of
// the answers still follows.
std::string ScriptAnswer(const std::string& script) {
    ScriptRun run(ExampleDrawing());
    const auto r = run.Run(script);
    EXPECT_EQ(r.status, 0) << r.err;
    return r.answer;
}

// The script's twin of WriteAll. The two must stay alike, or the cases by kind would compare
// different commands instead of the changed entities.
const char* const kWriteAll = "jg.S_Init(); jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);";

// Changes to an entity stay in the drawing until S_EntAll writes it out. Passed alone to
// CppAnswer, this also gives the answer of the unchanged drawing, against which the test checks
// that a change shows.
void WriteAll(TJGdata& jg) {
    jg.S_Init();
    jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
}

// One kind of entity with the same change written twice, in JavaScript and in C++. Neither side
// writes the answer itself; the test adds that step to both.
struct KindCase {
    // The name of the list on jg, used to build the script and to pick out the one kind that is
    // not written back.
    const char* list;
    const char* change;  // on e, entry 0 of the list
    std::function<void(TJGdata&)> cpp;
};

// Holds a row for each of the 15 kinds that ForEachKind counts. Except for blocks, a row must set
// at least one written value that differs from the example drawing, or the check that the change
// shows fails.
const KindCase kKinds[] = {
    {"EntLine", "e.x1 += 1; e.y2 = -2; e.att.Col = 5; e.CrvNo = 0;",
     [](TJGdata& jg) {
         // The += makes the script read the old coordinate before it writes, so a wrong value from
         // the getter would show as well as a lost write.
         auto& e = jg.EntLine[0];
         e.x1 += 1;
         e.y2 = -2;
         e.att.Col = 5;
         e.CrvNo = 0;
     }},
    {"EntCirc", "e.cr *= 2; e.att.Lay = 3;",
     [](TJGdata& jg) {
         jg.EntCirc[0].cr *= 2;
         jg.EntCirc[0].att.Lay = 3;
     }},
    {"EntArc", "e.sa = 10; e.he = 0.5; e.ka = 15;",
     [](TJGdata& jg) {
         jg.EntArc[0].sa = 10;
         jg.EntArc[0].he = 0.5;
         jg.EntArc[0].ka = 15;
     }},
    {"EntText", "e.st = '日本語\\uD83D\\uDE00'; e.x2 = 0; e.y2 = 1; e.cn = 0; e.mw = 4;",
     [](TJGdata& jg) {
         // The script spells the last character as the escapes D83D and DE00, which the engine
         // decodes, while C++ writes U+1F600. Minus 10000 that is F600, whose upper ten bits 3D
         // and lower ten bits 200 give D800 + 3D and DC00 + 200, the same two code units.
         auto& e = jg.EntText[0];
         e.st = u"日本語\U0001F600";
         e.x2 = 0;
         e.y2 = 1;
         e.cn = 0;
         e.mw = 4;
     }},
    {"EntPnt", "e.px = -3; e.att.Col = 2;",
     [](TJGdata& jg) {
         jg.EntPnt[0].px = -3;
         jg.EntPnt[0].att.Col = 2;
     }},
    {"EntMark", "e.cod = 4; e.bai = 2; e.ang = 45;",
     [](TJGdata& jg) {
         jg.EntMark[0].cod = 4;
         jg.EntMark[0].bai = 2;
         jg.EntMark[0].ang = 45;
     }},
    {"EntDim", "e.lin.x2 += 5; e.txt.st = 'W'; e.txt.att.Col = 3; e.att.LGrp = 1;",
     [](TJGdata& jg) {
         // Reaches through the nested line and text. The text has attributes of its own beside
         // those of the dimension, and each must land in its own record.
         auto& e = jg.EntDim[0];
         e.lin.x2 += 5;
         e.txt.st = u"W";
         e.txt.att.Col = 3;
         e.att.LGrp = 1;
     }},
    {"EntBlk", "e.px = 1; e.nam = 'B';",
     [](TJGdata& jg) {
         // The answer cannot show this change, as blocks are not written back. The row proves that
         // a script may set both members without failing.
         jg.EntBlk[0].px = 1;
         jg.EntBlk[0].nam = u"B";
     }},
    {"EntSld2", "e.Color = 255; e.att.Col = 10; e.x2 = 9;",
     [](TJGdata& jg) {
         jg.EntSld2[0].Color = 255;
         jg.EntSld2[0].att.Col = 10;
         jg.EntSld2[0].x2 = 9;
     }},
    {"EntSld3", "e.x3 = 7; e.y1 = -1;",
     [](TJGdata& jg) {
         jg.EntSld3[0].x3 = 7;
         jg.EntSld3[0].y1 = -1;
     }},
    {"EntSld4", "e.y4 = 8; e.x1 = 0.25;",
     [](TJGdata& jg) {
         jg.EntSld4[0].y4 = 8;
         // A value with a fraction in a coordinate shows that it is not cut to an integer on its
         // way from the script.
         jg.EntSld4[0].x1 = 0.25;
     }},
    {"EntSldC", "e.da = 45; e.cx = 2;",
     [](TJGdata& jg) {
         jg.EntSldC[0].da = 45;
         jg.EntSldC[0].cx = 2;
     }},
    {"EntSldE", "e.cr = 3; e.he = 0.5;",
     [](TJGdata& jg) {
         jg.EntSldE[0].cr = 3;
         jg.EntSldE[0].he = 0.5;
     }},
    {"EntSldO", "e.ri = 0.5; e.sa = 30;",
     [](TJGdata& jg) {
         jg.EntSldO[0].ri = 0.5;
         jg.EntSldO[0].sa = 30;
     }},
    {"EntSldG", "e.ka = 30; e.cy = -4;",
     [](TJGdata& jg) {
         jg.EntSldG[0].ka = 30;
         jg.EntSldG[0].cy = -4;
     }},
};

TEST(ScriptApi, EachKindIsChangedInPlaceAndWrittenBackAsInCpp) {
    for (const KindCase& c : kKinds) {
        SCOPED_TRACE(c.list);
        // For EntCirc this gives "var e = jg.EntCirc[0];", then the change, then the writing.
        // Because e is held in a variable, its assignments must reach the drawing itself and not a
        // copy.
        const std::string script =
            std::string("var e = jg.") + c.list + "[0];\n" + c.change + "\n" + kWriteAll;
        // The same order as in the script: first the change, then the writing, since a change made
        // after WriteAll would miss the answer.
        const std::string expected = CppAnswer([&](TJGdata& jg) {
            c.cpp(jg);
            WriteAll(jg);
        });
        EXPECT_EQ(ScriptAnswer(script), expected);
        if (std::string(c.list) != "EntBlk") {  // blocks are never written back
            // Without this a row whose change had no effect on either side would pass, since two
            // unchanged answers are equal too.
            EXPECT_NE(expected, CppAnswer(WriteAll)) << "the change shows in the answer";
        }
    }
}

TEST(ScriptApi, EachKindReadsAsCppReadsIt) {
    // Each print gives one line with its values parted by blanks. The expected lines below follow
    // the same order, so a member added here needs its place there as well.
    const std::string script =
        "var l = jg.EntLine[1], a = jg.EntArc[0], t = jg.EntText[0], d = jg.EntDim[0];\n"
        "print(l.x1, l.y1, l.x2, l.y2, l.CrvNo, l.att.LGrp, l.att.Lay, l.att.Col, l.att.Ltp);\n"
        "print(a.cx, a.cy, a.cr, a.sa, a.ea, a.he, a.ka);\n"
        "print(t.st, t.fo, t.no, t.cn, t.mw, t.mh);\n"
        "print(d.lin.x1, d.lin.x2, d.txt.st, d.txt.no);\n"
        "print(jg.EntSld4[0].x4, jg.EntSldO[0].ri, jg.EntSldC[0].fl, jg.EntBlk[0].nam);\n"
        "print(jg.ZumenFile, jg.CurCol, jg.Mojisyu[1].mw, jg.LGrpScale[0], jg.EntNo[0].yn);";
    TJGdata jg;
    jg.OpenTempBytes(ExampleDrawing());
    // Formats a floating value through the library and turns its UTF-16 text into the UTF-8 that
    // the script prints. Integer members go through std::to_string instead.
    const auto n = [](double v) { return MyFunc::ToUtf8(MyFunc::FloatStr(v)); };
    const auto& l = jg.EntLine[1];
    const auto& a = jg.EntArc[0];
    const auto& t = jg.EntText[0];
    const auto& d = jg.EntDim[0];
    std::string expected;
    for (const std::string& line : {
             n(l.x1) + " " + n(l.y1) + " " + n(l.x2) + " " + n(l.y2) + " " +
                 std::to_string(l.CrvNo) + " " + std::to_string(l.att.LGrp) + " " +
                 std::to_string(l.att.Lay) + " " + std::to_string(l.att.Col) + " " +
                 std::to_string(l.att.Ltp),
             n(a.cx) + " " + n(a.cy) + " " + n(a.cr) + " " + n(a.sa) + " " + n(a.ea) + " " +
                 n(a.he) + " " + n(a.ka),
             MyFunc::ToUtf8(t.st) + " " + MyFunc::ToUtf8(t.fo) + " " + std::to_string(t.no) + " " +
                 std::to_string(t.cn) + " " + n(t.mw) + " " + n(t.mh),
             n(d.lin.x1) + " " + n(d.lin.x2) + " " + MyFunc::ToUtf8(d.txt.st) + " " +
                 std::to_string(d.txt.no),
             n(jg.EntSld4[0].x4) + " " + n(jg.EntSldO[0].ri) + " " +
                 std::to_string(jg.EntSldC[0].fl) + " " + MyFunc::ToUtf8(jg.EntBlk[0].nam),
             MyFunc::ToUtf8(jg.ZumenFile) + " " + std::to_string(jg.CurCol) + " " +
                 n(jg.Mojisyu[1].mw) + " " + n(jg.LGrpScale[0]) + " " +
                 std::to_string(jg.EntNo[0].yn),
         }) {
        // print ends each call with a line break, so the last line has one too.
        expected += line + "\n";
    }
    ScriptRun run(ExampleDrawing());
    const auto r = run.Run(script);
    EXPECT_EQ(r.status, 0) << r.err;
    // JavaScript prints numbers its own way; the library's FloatStr agrees for these values.
    EXPECT_EQ(r.out, expected);
}

// A script and the C++ that it mirrors, on the example drawing.
struct AnswerCase {
    const char* what;
    const char* script;
    // Must make the same calls in the same order as the script: settings such as A_Col or S_Lay
    // act on what follows them, so a swapped pair would change the answer.
    std::function<void(TJGdata&)> cpp;
};

// The rows cover adders, commands, the everyday answer, boxes and units. Results that are numbers,
// such as boxes and scales, are passed on as coordinates of lines or circles, which brings them
// into the answer without relying on how JavaScript prints numbers.
const AnswerCase kAnswers[] = {
    {"adders with and without attributes build what C++ builds",
     "jg.A_Col(3, 0); jg.A_Lay(2); jg.A_Attr(1);\n"
     "jg.A_Line(0, 0, 5, 5);\n"
     "var at = {IPNo: 0, LGrp: 1, Lay: 4, Col: 6, Ltp: 2, Wid: 0, Attr: 0};\n"
     "jg.A_Line(at, 1, 1, 2, 3);\n"
     "jg.A_Circle(jg.EntLine[0].att, 1, 1, 2);\n"
     "jg.A_Arc(1, 1, 2, 0, 90, 1, 0);\n"
     "jg.A_Mjs(0, 3, 4, 0.5, 2, 0); jg.A_Font('ＭＳ 明朝');\n"
     "jg.A_Text(0, 0, 0, 1, 0, '日本語\\uD83D\\uDE00');\n"
     "jg.A_Ten(at, 4, 4); jg.A_Mark(4, 5, 2, 30, 3);\n"
     "jg.A_Dim(0, 0, 10, 0, 5, 1, 1, 0, '');\n"
     "jg.A_SColRGB(10, 20, 30); jg.A_Col(10, 0);\n"
     "jg.A_Solid2(0, 0, 1, 1); jg.A_Solid3(0, 0, 1, 0, 0, 1);\n"
     "jg.A_Solid4(at, 0, 0, 1, 0, 1, 1, 0, 1);\n"
     "jg.A_SolidC(0, 0, 2, 1, 0, 0, 90, 0); jg.A_SolidD(0, 0, 2, 0.5, 0, 0, 90, 100);\n"
     "jg.A_SolidO(0, 0, 2, 1, 0, 0, 180, 1); jg.A_SolidG(at, 0, 0, 2, 1, 0, 0, 180, 1);\n"
     "jg.S_Init(); jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);",
     [](TJGdata& jg) {
         // These three set the current attributes, which the adders without an attribute argument
         // take over; the line that follows depends on them.
         jg.A_Col(3, 0);
         jg.A_Lay(2);
         jg.A_Attr(1);
         jg.A_Line(0, 0, 5, 5);
         // The values stand in the order in which the script's object names them: IPNo 0, LGrp 1,
         // Lay 4, Col 6, Ltp 2, Wid 0, Attr 0. The script may pass such a plain object wherever
         // C++ takes this struct.
         const DazIvuve::TJwwEntAttr at{0, 1, 4, 6, 2, 0, 0};
         jg.A_Line(at, 1, 1, 2, 3);
         // Here the attributes come from an entity already in the drawing, so the script passes a
         // record of the library where the line before passed a plain object.
         jg.A_Circle(jg.EntLine[0].att, 1, 1, 2);
         jg.A_Arc(1, 1, 2, 0, 90, 1, 0);
         jg.A_Mjs(0, 3, 4, 0.5, 2, 0);
         jg.A_Font(u"ＭＳ 明朝");
         jg.A_Text(0, 0, 0, 1, 0, u"日本語\U0001F600");
         jg.A_Ten(at, 4, 4);
         jg.A_Mark(4, 5, 2, 30, 3);
         jg.A_Dim(0, 0, 10, 0, 5, 1, 1, 0, u"");
         jg.A_SColRGB(10, 20, 30);
         jg.A_Col(10, 0);
         jg.A_Solid2(0, 0, 1, 1);
         jg.A_Solid3(0, 0, 1, 0, 0, 1);
         jg.A_Solid4(at, 0, 0, 1, 0, 1, 1, 0, 1);
         jg.A_SolidC(0, 0, 2, 1, 0, 0, 90, 0);
         jg.A_SolidD(0, 0, 2, 0.5, 0, 0, 90, 100);
         jg.A_SolidO(0, 0, 2, 1, 0, 0, 180, 1);
         jg.A_SolidG(at, 0, 0, 2, 1, 0, 0, 180, 1);
         // The adders above only fill the drawing. Without these two calls the answer would hold
         // none of the new entities, and the comparison would say nothing about them.
         jg.S_Init();
         jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
     }},
    {"commands and their overloads write what C++ writes",
     "jg.S_Init(); jg.S_LGrp(3); jg.S_Lay(12); jg.S_Col(12, 1); jg.S_Ltp(19, 1);\n"
     "jg.S_Wid(2); jg.S_Mjs(0, 3, 3, 0, 2, 0); jg.S_Mbs(4); jg.S_Font('<ＭＳ 明朝>');\n"
     "jg.S_PCol(5, 0); jg.S_SCol(0xFF00FF); jg.S_SColRGB(1, 2, 3); jg.S_Area();\n"
     "jg.S_Attr(5); jg.S_Attr(true, false, true, false, false); jg.S_Attr(0, 1, 0, 1, 0);\n"
     "jg.S_PLineStart(); jg.S_Line(0, 0, 1, 0); jg.S_Line(1, 0, 1, 1); jg.S_PLineEnd();\n"
     "jg.S_PLineSet(0, 0, 2, 0); jg.S_PLineSet(2, 0, 2, 2); jg.S_PLine(); jg.S_PLineReset();\n"
     "jg.S_Ten(1, 2); jg.S_Mark(1, 2, 1, 0, 3); jg.S_Circle(0, 0, 1);\n"
     "jg.S_Arc(0, 0, 1, 0, 90, 1, 0); jg.S_Text(3, 0, 0, 1, 0, 'a \"b\" = c');\n"
     "jg.S_Dim(0, 0, 3, 4, 1, 1, 1, 0, ''); jg.S_Solid2(0, 0, 1, 1);\n"
     "jg.S_Solid3(0, 0, 1, 0, 0, 1); jg.S_Solid4(0, 0, 1, 0, 1, 1, 0, 1);\n"
     "jg.S_SolidC(0, 0, 1, 1, 0, 0, 90, 5); jg.S_SolidD(0, 0, 1, 1, 0, 0, 90, 0);\n"
     "jg.S_SolidO(0, 0, 2, 1, 0, 0, 90, 1); jg.S_SolidG(0, 0, 2, 1, 0, 0, 90, 1);\n"
     "jg.SendMem('raw'); jg.S_Comment('done');",
     [](TJGdata& jg) {
         jg.S_Init();
         jg.S_LGrp(3);
         jg.S_Lay(12);
         jg.S_Col(12, 1);
         jg.S_Ltp(19, 1);
         jg.S_Wid(2);
         jg.S_Mjs(0, 3, 3, 0, 2, 0);
         jg.S_Mbs(4);
         jg.S_Font(u"<ＭＳ 明朝>");
         jg.S_PCol(5, 0);
         jg.S_SCol(0xFF00FF);
         jg.S_SColRGB(1, 2, 3);
         jg.S_Area();
         // The three forms, one number, five booleans and five numbers, test how a call from the
         // script finds its overload from the count and the types of its arguments.
         jg.S_Attr(5);
         jg.S_Attr(true, false, true, false, false);
         jg.S_Attr(0, 1, 0, 1, 0);
         // A polyline built in two ways: from lines drawn between start and end, and from segments
         // that are collected first and then written by S_PLine. In both, the second segment
         // starts where the first one ends, at (1, 0) and at (2, 0).
         jg.S_PLineStart();
         jg.S_Line(0, 0, 1, 0);
         jg.S_Line(1, 0, 1, 1);
         jg.S_PLineEnd();
         jg.S_PLineSet(0, 0, 2, 0);
         jg.S_PLineSet(2, 0, 2, 2);
         jg.S_PLine();
         jg.S_PLineReset();
         jg.S_Ten(1, 2);
         jg.S_Mark(1, 2, 1, 0, 3);
         jg.S_Circle(0, 0, 1);
         jg.S_Arc(0, 0, 1, 0, 90, 1, 0);
         // Quotes and an equals sign inside the text must pass through the script layer as they
         // are, with the library alone deciding how they are written.
         jg.S_Text(3, 0, 0, 1, 0, u"a \"b\" = c");
         jg.S_Dim(0, 0, 3, 4, 1, 1, 1, 0, u"");
         jg.S_Solid2(0, 0, 1, 1);
         jg.S_Solid3(0, 0, 1, 0, 0, 1);
         jg.S_Solid4(0, 0, 1, 0, 1, 1, 0, 1);
         jg.S_SolidC(0, 0, 1, 1, 0, 0, 90, 5);
         jg.S_SolidD(0, 0, 1, 1, 0, 0, 90, 0);
         jg.S_SolidO(0, 0, 2, 1, 0, 0, 90, 1);
         jg.S_SolidG(0, 0, 2, 1, 0, 0, 90, 1);
         jg.SendMem(u"raw");
         jg.S_Comment(u"done");
     }},
    {"S_Drawing writes the everyday answer as C++ does", "jg.EntLine[0].x1 = 7; jg.S_Drawing();",
     [](TJGdata& jg) {
         jg.EntLine[0].x1 = 7;
         // Called without S_Init on either side; the changed x1 is there so that the answer
         // depends on the script's edit.
         jg.S_Drawing();
     }},
    // The boxes go into the answer as lines, so that both sides' numbers compare as the
    // library writes them.
    {"Extent gives the library's box of the drawing and of each entity",
     "var boxes = [DazIvuve.Extent(jg), DazIvuve.Extent(jg.EntArc[0]),\n"
     "             DazIvuve.Extent(jg.EntSldO[0]), DazIvuve.Extent(jg.EntText[0]),\n"
     "             DazIvuve.Extent(jg.EntDim[0]), DazIvuve.Extent(jg.EntDim[0].txt)];\n"
     "jg.S_Init();\n"
     "boxes.forEach(function (b) { jg.S_Line(b.x1, b.y1, b.x2, b.y2); });",
     [](TJGdata& jg) {
         // Taken before any command is queued, in the order of the script's array. The last two
         // ask for the whole dimension and for its text alone, so a nested record must be accepted
         // as an entity too.
         const std::optional<DazIvuve::TBox> boxes[] = {DazIvuve::Extent(jg),
                                                        DazIvuve::Extent(jg.EntArc[0]),
                                                        DazIvuve::Extent(jg.EntSldO[0]),
                                                        DazIvuve::Extent(jg.EntText[0]),
                                                        DazIvuve::Extent(jg.EntDim[0]),
                                                        DazIvuve::Extent(jg.EntDim[0].txt)};
         jg.S_Init();
         for (const auto& b : boxes) {
             // Each box is read without asking whether it is there, so the example drawing must
             // have something with an extent in every one of these places.
             jg.S_Line(b->x1, b->y1, b->x2, b->y2);
         }
     }},
    {"paper and drawing units follow the layer group's scale as in C++",
     "jg.LGrpScale[1] = 100; jg.LGrpScale[2] = 0; jg.S_Init();\n"
     "jg.S_Circle(DazIvuve.PaperToDrawing(jg, 1, 5), DazIvuve.DrawingToPaper(jg, 1, 250),\n"
     "            DazIvuve.GroupScale(jg, 1));\n"
     "jg.S_Circle(DazIvuve.GroupScale(jg, 2), DazIvuve.GroupScale(jg, 16),\n"
     "            DazIvuve.PaperToDrawing(jg, -1, 3));",
     [](TJGdata& jg) {
         // The scales are set here so that the result does not hang on the example drawing: an
         // ordinary 100 for group 1 and a zero for group 2. The calls below add the group numbers
         // 16 and -1, for which the script must give the same numbers as C++.
         jg.LGrpScale[1] = 100;
         jg.LGrpScale[2] = 0;
         jg.S_Init();
         jg.S_Circle(DazIvuve::PaperToDrawing(jg, 1, 5), DazIvuve::DrawingToPaper(jg, 1, 250),
                     DazIvuve::GroupScale(jg, 1));
         jg.S_Circle(DazIvuve::GroupScale(jg, 2), DazIvuve::GroupScale(jg, 16),
                     DazIvuve::PaperToDrawing(jg, -1, 3));
     }},
};

TEST(ScriptApi, ScriptsWriteWhatCppWrites) {
    for (const AnswerCase& c : kAnswers) {
        SCOPED_TRACE(c.what);
        // Compares the whole answer, so a command that is missing, extra or out of order fails the
        // row just as a wrong number does.
        EXPECT_EQ(ScriptAnswer(c.script), CppAnswer(c.cpp));
    }
}

// A script and what it prints.
struct PrintCase {
    const char* what;
    const char* script;
    // The complete standard output, with the line break after each print.
    const char* out;
};

// The text of three characters and one surrogate pair counts 5 code units, and unit 3 is the
// pair's first half, d83d. A lone D800 must survive as well, which a detour over UTF-8 could
// spoil. MakeRGB(1, 2, 3) is 1 + 2 * 256 + 3 * 65536 = 197121. The EraseIf predicate has already
// said true for earlier entries when it throws at k 3, yet EntN stays the same. In the last row
// the script keeps line over DataInit, after which it is no entity any more.
const PrintCase kPrints[] = {
    {"texts are the same UTF-16 code units on both sides",
     "var s = '日本語\\uD83D\\uDE00';\n"
     "jg.A_Text(0, 0, 0, 1, 0, s);\n"
     "var t = jg.EntText[jg.EntTextN - 1];\n"
     "print(t.st === s, t.st.length, t.st.charCodeAt(3).toString(16));\n"
     "t.st = 'a\\uD800b';\n"
     "print(t.st.length, t.st.charCodeAt(1).toString(16), MyFunc.StrLength(t.st));\n"
     "print('日本語😀'.length, MyFunc.StrPart('日本語😀', 3, 2) === '\\uD83D\\uDE00');",
     "true 5 d83d\n3 d800 3\n5 true\n"},
    {"lists show their valid entries only",
     "try { jg.EntLine.x; } catch (e) { print(e.message); }\n"
     "print(jg.EntLine.length === jg.EntLineN, jg.EntLine[jg.EntLineN]);\n"
     "jg.EntLineN = 2;\n"
     "print(jg.EntLine.length, jg.EntLine[2], typeof jg.EntLine[1]);\n"
     "print(jg.LayName.length, jg.RGB.length, jg.Mojisyu.length, jg.IPoints.length);\n"
     "jg.LayName[3] = 'north'; jg.RGB[1] = 7; jg.LGrpScale[2] = 0.5;\n"
     "print(jg.LayName[3], jg.RGB[1], jg.LGrpScale[2], jg.t_Mem.length);",
     "EntLine has no member x\ntrue undefined\n2 undefined object\n256 356 11 100\n"
     "north 7 0.5 0\n"},
    {"helpers give what MyFunc gives",
     "print(MyFunc.StrInt('$ff'), MyFunc.StrInt('1 '), MyFunc.StrFloat('1e3'),\n"
     "      MyFunc.FloatStr(0.1 + 0.2), MyFunc.FloatStr(1e20), MyFunc.IntStr(-5));\n"
     "print(MyFunc.PointDist(0, 0, 3, 4), MyFunc.StrIndex('b', 'abc'), MyFunc.StrTail('abc', "
     "1),\n"
     "      MyFunc.StripBlanks(' a\\u3000b '), MyFunc.IsHalfWidth('ｱ'), "
     "MyFunc.SurrogateKind('\\uDC00'),\n"
     "      MyFunc.CharAt('abc', 2), MyFunc.MakeRGB(1, 2, 3), MyFunc.EscPressed());",
     "255 0 1000 0.3 1E20 -5\n5 1 bc ab true 2 c 197121 false\n"},
    {"an exception in the EraseIf predicate removes nothing",
     "var before = jg.EntN;\n"
     "try { DazIvuve.EraseIf(jg, function (e, k) { if (k === 3) throw 0; return true; }); }\n"
     "catch (e) {}\n"
     "print(jg.EntN === before, DazIvuve.VisitEntity(jg, -1, print), DazIvuve.AttrOf(jg, "
     "1e6));",
     "true false null\n"},
    {"the kind table names each kind's list and counter",
     "var rows = [];\n"
     "DazIvuve.ForEachKind(function (kind) {\n"
     "    var list = jg[kind.listName];\n"
     "    rows.push(kind.code + ' ' + kind.name + ' ' + (list.length === "
     "jg[kind.counterName]));\n"
     "});\n"
     "print(rows.length, rows[0], rows[6], rows[14]);",
     "15 1 line true 7 dimension true 15 sg solid true\n"},
    {"Extent is null for nothing drawn and refuses what is no entity",
     "function refused(f) { try { f(); return 'taken'; } catch (e) { return e.name; } }\n"
     "var line = jg.EntLine[0], att = line.att;\n"
     "print(refused(function () { DazIvuve.Extent(5); }),\n"
     "      refused(function () { DazIvuve.Extent(att); }),\n"
     "      refused(function () { DazIvuve.Extent({x1: 0, y1: 0, x2: 1, y2: 1}); }),\n"
     "      refused(function () { DazIvuve.PaperToDrawing(jg, 1, 'x'); }));\n"
     "line.x1 = NaN; print(DazIvuve.Extent(line));\n"
     "jg.DataInit(); print(DazIvuve.Extent(jg));\n"
     "print(refused(function () { DazIvuve.Extent(line); }));",
     "TypeError TypeError TypeError TypeError\nnull\nnull\nTypeError\n"},
};

TEST(ScriptApi, ScriptsPrintWhatTheApiGives) {
    for (const PrintCase& c : kPrints) {
        SCOPED_TRACE(c.what);
        ScriptRun run(ExampleDrawing());
        const auto r = run.Run(c.script);
        // A script that catches its exceptions itself still ends with status 0; one that escapes
        // would show here with its message.
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.out);
    }
}

// Both sides do the same steps in the same order, and each step works on the drawing that the one
// before left. Return values are compared through the printed text, the resulting entities through
// the answer.
TEST(ScriptApi, TheWalkTransformsAndErasesAsInCpp) {
    const std::string script =
        "var D = DazIvuve, T = D.TTransform;\n"
        "var t = T.Rotate(30, 5, 5).Then(T.Mirror(0, 0, 1, 2)).Then(T.Scale(2, 1, 1));\n"
        "print(D.Transform(jg, t.Then(T.Translate(3, -4))));\n"
        "print(D.Transform(jg.EntText[0], T.Rotate(90)), D.Transform(jg.EntDim[0].lin, t));\n"
        "print(D.EraseIf(jg, function (e, k, yn) {\n"
        "    return yn === D.kCircle || (yn === D.kLine && D.AttrOf(jg, k).Lay === 2);\n"
        "}));\n"
        "var kinds = [];\n"
        "D.ForEachEntity(jg, function (e, k, yn) { kinds.push(yn); });\n"
        "print(kinds.join(' '));\n"
        "jg.S_Init(); jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);";
    TJGdata jg;
    jg.OpenTempBytes(ExampleDrawing());
    using DazIvuve::TTransform;
    // Turning, mirroring and scaling about a point give another result when swapped, so the chain
    // must be built in the order that the script uses.
    const TTransform t = TTransform::Rotate(30, 5, 5)
                             .Then(TTransform::Mirror(0, 0, 1, 2))
                             .Then(TTransform::Scale(2, 1, 1));
    // The result of each call goes into the text as the script prints it, with true or false in
    // words.
    std::string out =
        DazIvuve::Transform(jg, t.Then(TTransform::Translate(3, -4))) ? "true\n" : "false\n";
    out += DazIvuve::Transform(jg.EntText[0], TTransform::Rotate(90)) ? "true " : "false ";
    // Moves the line of the dimension by itself and leaves its text where the first step put it.
    out += DazIvuve::Transform(jg.EntDim[0].lin, t) ? "true\n" : "false\n";
    // Gives the number of erased entities. The script's predicate is handed the kind as a third
    // argument; the C++ one gets the entity and its index and has to look the kind up.
    out += std::to_string(DazIvuve::EraseIf(
               jg,
               [&](const auto& e, int32_t k) {
                   // Needs entry k of the order to be that of e while the predicate runs. Circles
                   // go in any layer, lines only if they are in layer 2, which the script reads
                   // through AttrOf and C++ from e itself.
                   return DazIvuve::Order(jg)[static_cast<size_t>(k)].yn == DazIvuve::kCircle ||
                          (DazIvuve::Order(jg)[static_cast<size_t>(k)].yn == DazIvuve::kLine &&
                           e.att.Lay == 2);
               })) +
           "\n";
    std::string kinds;
    DazIvuve::ForEachEntity(jg, [&](const auto&, int32_t k) {
        // A blank goes before each kind but the first, matching join(' ') in the script.
        if (!kinds.empty()) {
            kinds += ' ';
        }
        // Walks after the erasing, so the list shows both which entities are left and that their
        // order was kept.
        kinds += std::to_string(DazIvuve::Order(jg)[static_cast<size_t>(k)].yn);
    });
    out += kinds + "\n";
    jg.S_Init();
    // The last argument is 0 here, unlike the -1 of the other cases, and must be the same in the
    // script's call.
    jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
    std::string answer;
    jg.SaveTempBytes(answer);

    // The script starts from a fresh example drawing and not from jg, which the steps above have
    // already changed.
    ScriptRun run(ExampleDrawing());
    const auto r = run.Run(script);
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, out);
    EXPECT_EQ(r.answer, answer);
}

TEST(ScriptApi, TransformationsGiveTheirImagesAsArrays) {
    ScriptRun run(ExampleDrawing());
    const auto r = run.Run(
        "var T = DazIvuve.TTransform, t = T.Rotate(90, 1, 1).Then(T.Scale(-2));\n"
        "print(t.ApplyToPoint(2, 1), t.ApplyToDirection(1, 0), t.ScaleFactor(), t.Angle(),\n"
        "      t.Mirrors(), T.Mirror(0, 0, 1, 0).Mirrors());");
    DazIvuve::TTransform t =
        DazIvuve::TTransform::Rotate(90, 1, 1).Then(DazIvuve::TTransform::Scale(-2));
    // In C++ the two calls below overwrite these variables with the image. The script cannot hand
    // over numbers to be changed, so there the calls return an array.
    double x = 2, y = 1, dx = 1, dy = 0;
    t.ApplyToPoint(x, y);
    t.ApplyToDirection(dx, dy);
    const auto n = [](double v) { return MyFunc::ToUtf8(MyFunc::FloatStr(v)); };
    EXPECT_EQ(r.status, 0) << r.err;
    // print shows an array with a comma between its items, hence "," inside each pair and a blank
    // between the values. The scale of -2 turns both axes round, which is a half turn and no
    // mirroring, so Mirrors is false for t and true for the plain mirror.
    EXPECT_EQ(r.out, n(x) + "," + n(y) + " " + n(dx) + "," + n(dy) + " " + n(t.ScaleFactor()) +
                         " " + n(t.Angle()) + " false true\n");
}

}  // namespace
