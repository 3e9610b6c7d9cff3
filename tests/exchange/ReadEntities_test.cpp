// The entity records other than solids: lines, circles, arcs, texts, dimensions, points,
// marks and blocks, and the order list across kinds.
#include "tests/exchange/RecordCase.h"

namespace {

using DazIvuve::TJGdata;
using k316test::RecordCase;

// Reads entity records and checks what is stored for each, and in what order. A record adds its
// entity to the list of its kind and an entry to EntNo, where yn is the kind and no the index
// within that kind's list. Order turns those entries into pairs that can be compared; it stops at
// EntN and not at the size of the list, since the lists grow in blocks and end in spare entries.
// The tests after it go from single records through texts to the order across kinds and the growth
// of the lists.
std::vector<std::pair<int32_t, int32_t>> Order(const TJGdata& jg) {
    std::vector<std::pair<int32_t, int32_t>> order;
    for (int32_t k = 0; k < jg.EntN; ++k) {
        order.emplace_back(jg.EntNo[static_cast<size_t>(k)].yn,
                           jg.EntNo[static_cast<size_t>(k)].no);
    }
    return order;
}

TEST(ReadEntities, EachRecordStoresItsEntity) {
    const std::vector<RecordCase> cases = {
        {"coordinate line",
         {"lg2", "ly3", "lc4", "lt5", "lw6", "1.5 -2 3e2 4"},
         [](const TJGdata& jg) {
             // The count is asserted so that the fields are read only when there is an entry to
             // read.
             ASSERT_EQ(jg.EntLineN, 1);
             const auto& l = jg.EntLine[0];
             EXPECT_EQ(l.x1, 1.5);
             EXPECT_EQ(l.y1, -2.0);
             // Numbers may carry an exponent: 3e2 is stored as 300.
             EXPECT_EQ(l.x2, 300.0);
             EXPECT_EQ(l.y2, 4.0);
             // A line outside a polyline has curve number 0.
             EXPECT_EQ(l.CrvNo, 0);
             EXPECT_EQ(l.att.LGrp, 2);
             EXPECT_EQ(l.att.Lay, 3);
             EXPECT_EQ(l.att.Col, 4);
             EXPECT_EQ(l.att.Ltp, 5);
             EXPECT_EQ(l.att.Wid, 6);
         }},
        {"a line of zero length is stored",
         {"1 1 1 1"},
         [](const TJGdata& jg) { EXPECT_EQ(jg.EntLineN, 1); }},
        {"circle",
         {"ci 1 2 3"},
         [](const TJGdata& jg) {
             ASSERT_EQ(jg.EntCircN, 1);
             EXPECT_EQ(jg.EntCirc[0].cx, 1.0);
             EXPECT_EQ(jg.EntCirc[0].cy, 2.0);
             EXPECT_EQ(jg.EntCirc[0].cr, 3.0);
         }},
        {"a circle of radius 0 is stored",
         {"ci 1 2 0"},
         [](const TJGdata& jg) { EXPECT_EQ(jg.EntCircN, 1); }},
        {"arc",
         {"ci 1 2 3 10 20 0.5 30 extra"},
         [](const TJGdata& jg) {
             // Seven numbers make an arc, and the word after the seventh is ignored.
             ASSERT_EQ(jg.EntArcN, 1);
             const auto& a = jg.EntArc[0];
             EXPECT_EQ(a.cx, 1.0);
             EXPECT_EQ(a.cy, 2.0);
             EXPECT_EQ(a.cr, 3.0);
             EXPECT_EQ(a.sa, 10.0);
             EXPECT_EQ(a.ea, 20.0);
             EXPECT_EQ(a.he, 0.5);
             EXPECT_EQ(a.ka, 30.0);
         }},
        {"ci with four to six numbers is ignored",
         {"ci 1 2 3 4", "ci 1 2 3 4 5", "ci 1 2 3 4 5 6"},
         [](const TJGdata& jg) {
             // Such a record must not fall back to a circle made of its first three numbers, nor
             // be taken for a coordinate line.
             EXPECT_EQ(jg.EntCircN + jg.EntArcN + jg.EntLineN, 0);
             EXPECT_EQ(jg.EntN, 0);
         }},
        {"point",
         {"pt 1 2"},
         [](const TJGdata& jg) {
             ASSERT_EQ(jg.EntPntN, 1);
             EXPECT_EQ(jg.EntPnt[0].px, 1.0);
             EXPECT_EQ(jg.EntPnt[0].py, 2.0);
             // With no pn record read before it, a point has colour 1.
             EXPECT_EQ(jg.EntPnt[0].att.Col, 1);
         }},
        {"mark",
         {"pt 1 2 0.5 45 3"},
         [](const TJGdata& jg) {
             // Five numbers make a mark and two a point, and each goes to its own list.
             ASSERT_EQ(jg.EntMarkN, 1);
             const auto& m = jg.EntMark[0];
             EXPECT_EQ(m.px, 1.0);
             EXPECT_EQ(m.py, 2.0);
             EXPECT_EQ(m.bai, 0.5);
             EXPECT_EQ(m.ang, 45.0);
             EXPECT_EQ(m.cod, 3);
         }},
        {"pt with four numbers is ignored",
         {"pt 1 2 3 4"},
         [](const TJGdata& jg) { EXPECT_EQ(jg.EntN, 0); }},
        {"block",
         {"BL 1 2 door"},
         [](const TJGdata& jg) {
             ASSERT_EQ(jg.EntBlkN, 1);
             EXPECT_EQ(jg.EntBlk[0].px, 1.0);
             EXPECT_EQ(jg.EntBlk[0].py, 2.0);
             EXPECT_EQ(jg.EntBlk[0].nam, u"door");
         }},
        {"block name after a quote keeps its blanks",
         {"BL 1 2 \"front  door"},
         [](const TJGdata& jg) { EXPECT_EQ(jg.EntBlk[0].nam, u"front  door"); }},
        {"block without a name is ignored",
         {"BL 1 2"},
         [](const TJGdata& jg) { EXPECT_EQ(jg.EntN, 0); }},
        {"values are stored as read",
         {"ci 0 0 -5", "1e400 abc 0x10 -0"},
         [](const TJGdata& jg) {
             EXPECT_EQ(jg.EntCirc[0].cr, -5.0);
             // Nothing is rejected here. A number too large for a double, a word and a hexadecimal
             // form each read as 0, and the record still counts as a line. The circle keeps its
             // negative radius in the same way.
             EXPECT_EQ(jg.EntLine[0].x1, 0.0);
             EXPECT_EQ(jg.EntLine[0].y1, 0.0);
             EXPECT_EQ(jg.EntLine[0].x2, 0.0);
         }},
    };
    k316test::RunRecordCases(cases);
}

TEST(ReadEntities, TextKeywordGivesTheTextsNo) {
    // The place in this array is the expected no: ch gives 0, cs gives 2 and c2 gives 9. A keyword
    // added in the middle would shift the expected values of those after it.
    const char* const lines[] = {"ch", "cv", "cs", "cr", "co", "cp", "ct", "ck", "cz", "c2"};
    for (int32_t no = 0; no < 10; ++no) {
        SCOPED_TRACE(lines[no]);
        const std::string line = std::string(lines[no]) + " 1 2 3 4 a";
        const auto jg = k316test::ReadLines({line});
        ASSERT_EQ(jg->EntTextN, 1);
        EXPECT_EQ(jg->EntText[0].no, no);
        // All ten keywords share one kind in the order list; only no tells them apart.
        EXPECT_EQ(jg->EntNo[0].yn, DazIvuve::kText);
    }
}

TEST(ReadEntities, TextAfterTheNumbers) {
    struct Case {
        const char* what;
        const char* line;
        bool stored;
        std::u16string text;
    };
    // After the opening quote the rest of the line is the text, further quotes and double blanks
    // included, so a closing quote would become part of it. Without a quote the text ends at the
    // first blank. In the fourth case the quote is no field of its own, so the record is short of
    // one and is dropped.
    const Case cases[] = {
        {"quoted text keeps blanks, quotes and equals", "ch 1 2 3 4 \"寸法 = \"A\"  B", true,
         u"寸法 = \"A\"  B"},
        {"nothing after the quote", "ch 1 2 3 4 \"", true, u""},
        {"without a quote the first word", "ch 1 2 3 4 平面 図", true, u"平面"},
        {"a quote glued to the last number leaves too few fields", "ch 1 2 3 4\"abc", false, u""},
        {"half-width katakana stay in the text", "ch 1 2 3 4 \"ｶﾀｶﾅ ﾃｽﾄ", true, u"ｶﾀｶﾅ ﾃｽﾄ"},
        {"a text outside the basic plane", "ch 1 2 3 4 \"𠮷野家", true, u"𠮷野家"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto jg = k316test::ReadLines({c.line});
        ASSERT_EQ(jg->EntTextN, c.stored ? 1 : 0);
        // When the record is dropped there is no text to look at, and the count above is the whole
        // check.
        if (c.stored) {
            const auto& t = jg->EntText[0];
            EXPECT_EQ(t.st, c.text);
            EXPECT_EQ(t.x1, 1.0);
            EXPECT_EQ(t.y1, 2.0);
            EXPECT_EQ(t.x2, 3.0);
            EXPECT_EQ(t.y2, 4.0);
        }
    }
}

TEST(ReadEntities, TextTakesTheTextStateNotTheColour) {
    // lc5 is there to be ignored. No cn record is read, so text kind 1 applies, with width 3 and
    // colour 2.
    const auto jg = k316test::ReadLines({"lg1", "ly2", "lc5", "cc3", "z2", "hhp4", "cs 0 0 1 0 x"});
    const auto& t = jg->EntText[0];
    EXPECT_EQ(t.no, 2);  // "cs" without "msg" is an ordinary text
    EXPECT_EQ(t.cc, 3);
    EXPECT_EQ(t.cn, 1);
    EXPECT_EQ(t.mw, 3.0);
    EXPECT_EQ(t.att.Col, 2);  // text kind 1's colour
    EXPECT_EQ(t.att.LGrp, 1);
    EXPECT_EQ(t.att.Lay, 2);
    // z2 sets the second bit, which has the value 2.
    EXPECT_EQ(t.att.Attr, 2);
    EXPECT_EQ(t.att.IPNo, 4);
    EXPECT_EQ(jg->EntDimN, 0);
}

TEST(ReadEntities, OrderListFollowsTheFileAcrossKinds) {
    const auto jg = k316test::ReadLines(
        {"0 0 1 1", "ci 0 0 1", "0 0 2 2", "ch 0 0 1 0 a", "pt 1 1", "pt 1 1 1 0 2", "BL 0 0 b",
         "sl 0 0 1 1", "sl 0 0 1 0 1 1", "sl 0 0 1 0 1 1 0 1", "sc 0 0 1 1 0 0 90 1",
         "se 0 0 1 1 0 0 90 1", "so 0 0 2 1 0 0 90 1", "sg 0 0 2 1 0 0 90 1", "ci 0 0 1 0 90 1 0",
         "msg", "cs 0 0 1 0 5", "ci 0 0 2"});
    // The second number counts within a kind, so the second line is {1, 1} and the last circle {2,
    // 1}. The 18 lines give 17 entries: msg has none of its own, and together with the cs after it
    // makes the one dimension {7, 0}, not a text.
    const std::vector<std::pair<int32_t, int32_t>> expected = {
        {1, 0},  {2, 0},  {1, 1},  {4, 0},  {5, 0},  {6, 0}, {8, 0}, {9, 0}, {10, 0},
        {11, 0}, {12, 0}, {13, 0}, {14, 0}, {15, 0}, {3, 0}, {7, 0}, {2, 1}};
    EXPECT_EQ(Order(*jg), expected);
}

TEST(ReadEntities, ListsGrowInBlocksOf1000) {
    std::vector<std::string> lines(1000, "0 0 1 1");
    // The list is captured by reference, so the second call also sees the line added later. The
    // views are built anew in each call because push_back may move the strings, which would leave
    // older views pointing at freed memory.
    const auto read = [&lines] {
        std::vector<std::string_view> views(lines.begin(), lines.end());
        return k316test::ReadLines(views);
    };
    auto jg = read();
    EXPECT_EQ(jg->EntN, 1000);
    // Exactly 1000 entities fill the first block, and the list must not grow before the next one
    // arrives.
    EXPECT_EQ(jg->EntNo.size(), 1000u);
    EXPECT_EQ(jg->EntLine.size(), 1000u);
    lines.push_back("5 6 7 8");
    jg = read();
    EXPECT_EQ(jg->EntN, 1001);
    EXPECT_EQ(jg->EntNo.size(), 2000u);
    // The 1001st line adds a whole block to both lists, to 2000 entries each, not a single entry.
    EXPECT_EQ(jg->EntLine.size(), 2000u);
    // The last entry of the first block and the first of the second are both checked, as growing
    // must keep the old entries and put the new one right behind them.
    EXPECT_EQ(jg->EntLine[999].x2, 1.0);
    EXPECT_EQ(jg->EntLine[1000].x1, 5.0);
    EXPECT_EQ(jg->EntLine[1001].x1, 0.0);  // spare entries are zero
    EXPECT_EQ(jg->EntNo[1000].no, 1000);
}

}  // namespace
