// Polylines and dimensions: "pl", "msg", "#" and what they do to the records around them.
#include "tests/exchange/RecordCase.h"

namespace {

using DazIvuve::TJGdata;
using k316test::RecordCase;

// Feeds short record sequences through the reader and checks which lines share a polyline number
// and which records merge into one dimension. A "pl" gives the lines after it a common CrvNo,
// while "msg" holds lines back until a "cs" text completes the dimension. "#", another entity and
// the opposite opening record end either state. Attribute records separate the two: a colour or
// layer record closes a polyline but leaves a dimension pending. CurveNumbers reduces a drawing to
// its CrvNo sequence for the polyline cases, and each dimension case carries its own check.
std::vector<int32_t> CurveNumbers(const TJGdata& jg) {
    std::vector<int32_t> out;
    for (int32_t k = 0; k < jg.EntLineN; ++k) {
        out.push_back(jg.EntLine[static_cast<size_t>(k)].CrvNo);
    }
    return out;
}

TEST(ReadGrouping, PolylineNumbersTieLinesTogether) {
    struct Case {
        const char* what;
        std::vector<std::string_view> lines;
        // Expected CrvNo of each stored line in file order. 0 marks a line outside a polyline, and
        // the numbering starts at 1.
        std::vector<int32_t> curves;
    };
    // The number goes up by one with each "pl", so "pl", line, "#", "pl", line, line gives 1, 2,
    // 2. In the attribute row each record stands between its "pl" and the line, so all eight lines
    // are already outside and read 0.
    const Case cases[] = {
        {"pl, three lines, #, a line",
         {"pl", "0 0 1 0", "1 0 1 1", "1 1 0 1", "#", "0 0 5 5"},
         {1, 1, 1, 0}},
        {"a second pl gives the next number",
         {"pl", "0 0 1 0", "#", "pl", "1 0 1 1", "0 0 2 2"},
         {1, 2, 2}},
        {"pl while one is open", {"pl", "0 0 1 0", "pl", "1 0 1 1"}, {1, 2}},
        {"a colour record ends the polyline", {"pl", "0 0 1 0", "lc2", "1 0 1 1"}, {1, 0}},
        {"every current attribute record ends it",
         {"pl",      "lg1",     "0 0 1 0", "pl",      "ly1",     "0 0 1 0", "pl",      "lt2",
          "0 0 1 0", "pl",      "lw1",     "0 0 1 0", "pl",      "cn$x",    "0 0 1 0", "pl",
          "cn2",     "0 0 1 0", "pl",      "cc1",     "0 0 1 0", "pl",      "pn3",     "0 0 1 0"},
         {0, 0, 0, 0, 0, 0, 0, 0}},
        {"attribute bits, names, header and reference records keep it open",
         {"pl", "z1", "0 0 1 0", "lgnA", "lynB", "hk 1", "hp1 0 0", "hhp2", "bz", "1 0 1 1"},
         {1, 1}},
        {"another entity ends it", {"pl", "0 0 1 0", "ci 0 0 1", "1 0 1 1"}, {1, 0}},
        {"msg ends it", {"pl", "0 0 1 0", "msg", "#", "1 0 1 1"}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto jg = k316test::ReadLines(c.lines);
        // Comparing whole vectors also catches a line that was lost or stored twice, since the
        // lengths then differ.
        EXPECT_EQ(CurveNumbers(*jg), c.curves);
    }
}

TEST(ReadGrouping, AttributeBitsInsideAPolyline) {
    const auto jg = k316test::ReadLines({"pl", "0 0 1 0", "z1", "1 0 1 1"});
    // "z1" stands between the two lines, so only the second gets the bit, and its number stays 1
    // because the record does not close the polyline.
    EXPECT_EQ(jg->EntLine[0].att.Attr, 0);
    EXPECT_EQ(jg->EntLine[1].att.Attr, 1);
    EXPECT_EQ(jg->EntLine[1].CrvNo, 1);
}

TEST(ReadGrouping, Dimensions) {
    const std::vector<RecordCase> cases = {
        {"msg, a line and a cs text make one dimension",
         {"lc3", "msg", "0 0 10 0", "lc5", "cs 4 1 1 0 \"10.5"},
         [](const TJGdata& jg) {
             EXPECT_EQ(jg.EntDimN, 1);
             // The line and the text belong to the dimension alone. Counting them here too would
             // make them appear twice in the drawing.
             EXPECT_EQ(jg.EntLineN, 0);
             EXPECT_EQ(jg.EntTextN, 0);
             // EntNo[0] is read next, so a wrong count has to leave this check at once.
             ASSERT_EQ(jg.EntN, 1);
             // EntNo keeps the order of all entities: yn is the kind and no the index in that
             // kind's own array, here EntDim[0].
             EXPECT_EQ(jg.EntNo[0].yn, DazIvuve::kDim);
             EXPECT_EQ(jg.EntNo[0].no, 0);
             const auto& d = jg.EntDim[0];
             EXPECT_EQ(d.lin.x1, 0.0);
             EXPECT_EQ(d.lin.x2, 10.0);
             EXPECT_EQ(d.lin.CrvNo, 0);
             EXPECT_EQ(d.lin.att.Col, 3);  // the line's attributes when it was read
             // "lc5" came after the line, so the dimension has colour 5 while its line keeps the 3
             // that held when it was read.
             EXPECT_EQ(d.att.Col, 5);
             EXPECT_EQ(d.txt.no, 2);
             // The opening quote marks the start of the text and is not stored.
             EXPECT_EQ(d.txt.st, u"10.5");
             EXPECT_EQ(d.txt.x1, 4.0);
             EXPECT_EQ(d.txt.att.Col, 2);  // text kind 1's colour
             EXPECT_EQ(d.txt.fo, u"<ＭＳ ゴシック>");
         }},
        {"the last line before the text is the dimension's",
         {"msg", "0 0 10 0", "0 0 20 0", "cs 0 0 1 0 20"},
         [](const TJGdata& jg) {
             // The second line replaces the first as the pending one, and neither reaches EntLine.
             EXPECT_EQ(jg.EntDim[0].lin.x2, 20.0);
             EXPECT_EQ(jg.EntLineN, 0);
         }},
        {"another text ends the dimension and the line is lost",
         {"msg", "0 0 10 0", "ch 0 0 1 0 a", "cs 0 0 1 0 b"},
         [](const TJGdata& jg) {
             EXPECT_EQ(jg.EntDimN, 0);
             EXPECT_EQ(jg.EntLineN, 0);
             // "ch" already ended the dimension, so the "cs" after it is an ordinary text as well.
             EXPECT_EQ(jg.EntTextN, 2);
             // The held line is still in EntSunLine although no entity took it.
             EXPECT_EQ(jg.EntSunLine.x2, 10.0);
         }},
        {"another entity ends the dimension",
         {"msg", "0 0 10 0", "ci 0 0 1", "cs 0 0 1 0 b"},
         [](const TJGdata& jg) {
             EXPECT_EQ(jg.EntDimN, 0);
             EXPECT_EQ(jg.EntTextN, 1);
         }},
        {"# ends the dimension",
         {"msg", "#", "cs 0 0 1 0 b"},
         [](const TJGdata& jg) { EXPECT_EQ(jg.EntDimN, 0); }},
        {"pl ends the dimension",
         {"msg", "pl", "0 0 1 0"},
         [](const TJGdata& jg) {
             // After "pl" a line is stored at once again, as the first of polyline 1.
             EXPECT_EQ(jg.EntLineN, 1);
             EXPECT_EQ(jg.EntLine[0].CrvNo, 1);
         }},
        {"attribute records keep the dimension pending",
         {"msg", "0 0 10 0", "lc4", "lg1", "z1", "cs 0 0 1 0 b"},
         [](const TJGdata& jg) {
             EXPECT_EQ(jg.EntDimN, 1);
             // The bit and the group arrive after the line, so they go to the dimension itself.
             EXPECT_EQ(jg.EntDim[0].att.Attr, 1);
             EXPECT_EQ(jg.EntDim[0].att.LGrp, 1);
         }},
        {"a dimension without a line takes the starting line",
         {"msg", "cs 0 0 1 0 x"},
         [](const TJGdata& jg) {
             const auto& l = jg.EntDim[0].lin;
             // With no line read yet the dimension gets one from (0, 0) to (1, 0), in colour 1 and
             // line type 1.
             EXPECT_EQ(l.x1, 0.0);
             EXPECT_EQ(l.y1, 0.0);
             EXPECT_EQ(l.x2, 1.0);
             EXPECT_EQ(l.y2, 0.0);
             EXPECT_EQ(l.att.Col, 1);
             EXPECT_EQ(l.att.Ltp, 1);
         }},
        {"a dimension without a line takes the previous dimension's",
         {"msg", "0 0 7 0", "cs 0 0 1 0 x", "msg", "cs 0 0 1 0 y"},
         [](const TJGdata& jg) {
             ASSERT_EQ(jg.EntDimN, 2);
             // The pending line is not reset when a dimension is completed, so the second one
             // repeats the length of 7.
             EXPECT_EQ(jg.EntDim[1].lin.x2, 7.0);
         }},
        {"the dimension's line takes the bits and number given before it",
         {"msg", "z2", "hhp3", "0 0 7 0", "cs 0 0 1 0 x"},
         [](const TJGdata& jg) {
             // The line uses up the bits and the point number, and the dimension completed after
             // it gets 0 for both. Given after the line, they would go to the dimension.
             EXPECT_EQ(jg.EntDim[0].lin.att.Attr, 2);
             EXPECT_EQ(jg.EntDim[0].lin.att.IPNo, 3);
             EXPECT_EQ(jg.EntDim[0].att.Attr, 0);
             EXPECT_EQ(jg.EntDim[0].att.IPNo, 0);
         }},
        {"the text of a dimension after a quote",
         {"msg", "0 0 7 0", "cs 0 0 1 0 \"1 234"},
         [](const TJGdata& jg) { EXPECT_EQ(jg.EntDim[0].txt.st, u"1 234"); }},
    };
    k316test::RunRecordCases(cases);
}

}  // namespace
