// Which record a line is: keyword tests, field counts and the order of the rows.
#include "tests/exchange/RecordCase.h"

#include <string_view>

#include "platform/TextCodec.h"

namespace {

using DazIvuve::TJGdata;
using k316test::RecordCase;

// The lines added exactly one entity, this line.
void ExpectOnlyLine(const TJGdata& jg, double x1, double y1, double x2, double y2) {
    // The assertion comes before the reads below: without a line, EntLine[0] must not be touched.
    // A failure here leaves only this helper, so the caller's loop still goes on to its next row.
    ASSERT_EQ(jg.EntN, 1);
    ASSERT_EQ(jg.EntLineN, 1);
    // Exact comparison is sound because the rows use small whole numbers, which a double holds
    // without rounding.
    EXPECT_EQ(jg.EntLine[0].x1, x1);
    EXPECT_EQ(jg.EntLine[0].y1, y1);
    EXPECT_EQ(jg.EntLine[0].x2, x2);
    EXPECT_EQ(jg.EntLine[0].y2, y2);
}

// A line of four fields falls back to a coordinate line once no record claims it, and a first
// field that is no number then counts as 0. So "pt 1 2 " splits into pt, 1, 2 and an empty field,
// and gives the line from (0, 1) to (2, 0).
TEST(RecordTable, FourFieldLinesThatNoRecordTakesAreCoordinateLines) {
    struct Case {
        const char* what;
        const char* line;
        double x1, y1, x2, y2;
    };
    const Case cases[] = {
        {"four numbers", "1 2 3 4", 1, 2, 3, 4},
        {"tabs and runs of blanks", "\t1\t2  3 4", 1, 2, 3, 4},
        {"hn needs five fields", "hn 1 2 3", 0, 1, 2, 3},
        {"a point needs exactly three", "pt 1 2 3", 0, 1, 2, 3},
        {"a trailing blank adds an empty fourth field", "pt 1 2 ", 0, 1, 2, 0},
        {"no sl form has four fields", "sl 1 2 3", 0, 1, 2, 3},
        {"upper case is no keyword", "HK 1 2 3", 0, 1, 2, 3},
        {"an unknown keyword", "xyz 1 2 3", 0, 1, 2, 3},
        {"hk must stand alone", "hk1 1 2 3", 0, 1, 2, 3},
    };
    for (const Case& c : cases) {
        // Failures are reported from inside the shared helper, so the trace is what tells which
        // row failed.
        SCOPED_TRACE(c.what);
        const auto jg = k316test::ReadLines({c.line});
        ExpectOnlyLine(*jg, c.x1, c.y1, c.x2, c.y2);
    }
}

// None of these lines splits into four fields, so the coordinate fallback cannot take them either.
// The blank at the end of "ci 1 2 3 " counts as a fifth field, which leaves neither a circle nor a
// line.
TEST(RecordTable, LinesThatNoRecordTakesChangeNothing) {
    const char* const lines[] = {
        "",
        "   ",
        "\"",
        "HK 1.5",
        "hk",
        "ci 1 2 3 ",
        "ci 1 2 3 4",
        "xyz",
        "1 2 3",
        "1 2 3 4 5",
        "cs1 2 3 4 5 6",
        "ch 1 2 3 4\"text",
        "BL 1 2",
        "pt 1",
        "sc 1 2 3 4 5 6 7",
    };
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        const auto jg = k316test::ReadLines({line});
        EXPECT_EQ(jg->EntN, 0);
        // A record can change settings without adding an entity, so the entity count alone would
        // not prove that the line was ignored.
        EXPECT_EQ(jg->Jikukaku, 0.0);
        EXPECT_TRUE(jg->EntNo.empty());
    }
}

// These keywords win over the coordinate fallback even with exactly four fields; otherwise "lg3 1
// 2 3" would add a line.
TEST(RecordTable, RecordsOfAnyCountTakeFourFieldLines) {
    const std::vector<RecordCase> cases = {
        {"lg", {"lg3 1 2 3"}, [](const TJGdata& jg) { EXPECT_EQ(jg.LGrpStat[3], 1); }},
        {"#", {"# 1 2 3"}, [](const TJGdata&) {}},
        {"bz", {"bz 1 2 3"}, [](const TJGdata& jg) { EXPECT_TRUE(jg.Zusun); }},
        {"z1", {"z1 1 2 3"}, [](const TJGdata&) {}},
        {"pl", {"pl 1 2 3"}, [](const TJGdata&) {}},
        {"hp", {"hp4 1 2 3"}, [](const TJGdata& jg) { EXPECT_TRUE(jg.IPoints[4].flg); }},
        {"lgn", {"lgn 1 2 3"}, [](const TJGdata& jg) { EXPECT_EQ(jg.LGrpName[0], u" 1 2 3"); }},
    };
    for (const RecordCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto jg = k316test::ReadLines(c.lines);
        // For the rows with an empty check, this is the only proof that the record was taken and
        // not read as coordinates.
        EXPECT_EQ(jg->EntN, 0);
        c.check(*jg);
    }
}

TEST(RecordTable, LongerKeywordsAreTriedFirst) {
    const std::vector<RecordCase> cases = {
        {"lgn is no layer group record",
         {"lgnA", "lg3"},
         [](const TJGdata& jg) {
             // The name is at index 0 and not 3 because lgnA is read before lg3 changes the
             // current group.
             EXPECT_EQ(jg.LGrpName[0], u"A");
             EXPECT_EQ(jg.CurLGrp, 3);
         }},
        {"lyn is no layer record",
         {"lynB", "ly4"},
         [](const TJGdata& jg) {
             EXPECT_EQ(jg.LayName[0], u"B");
             EXPECT_EQ(jg.CurLay, 4);
         }},
        {"cn$ is no text kind record",
         {"cn$ABC", "ch 0 0 1 0 x"},
         [](const TJGdata& jg) {
             EXPECT_EQ(jg.EntText[0].cn, 1);
             // The font name is visible only on a text added afterwards, hence the ch line in this
             // case.
             EXPECT_EQ(jg.EntText[0].fo, u"ABC");
             EXPECT_EQ(jg.CurMjs, 1);
         }},
        {"hhp is no reference point",
         {"hhp5 1 2", "ci 0 0 1"},
         [](const TJGdata& jg) {
             EXPECT_EQ(jg.IPointN, 0);
             // The number 5 ends up on the circle that follows, while the list of reference points
             // stays empty.
             EXPECT_EQ(jg.EntCirc[0].att.IPNo, 5);
         }},
    };
    k316test::RunRecordCases(cases);
}

// LineRecord splits the line as the reader does and names the record by its keyword.
TEST(RecordTable, LineRecordNamesTheRecordsOfTheHostsFileAlone) {
    // The keyword is the whole first field with anything attached to it, while hostOnly is the
    // bare record name, or empty for a record that is not the hosts file's alone: "hp12ln 0 0"
    // gives hp12ln and hp. The file= row keeps its blank, so that keyword runs to the end of the
    // line.
    const struct {
        std::u16string_view line;
        std::u16string_view keyword;
        std::u16string_view hostOnly;
    } cases[] = {
        {u"hk 0", u"hk", u"hk"},
        {u"  \thk 0", u"hk", u"hk"},
        {u"lgnGroup name", u"lgnGroup", u"lgn"},
        {u"hp12ln 0 0", u"hp12ln", u"hp"},
        {u"BL 0 0 \"block", u"BL", u"BL"},
        {u"file=C:\\a b.jww", u"file=C:\\a b.jww", u"file="},
        {u"lg1", u"lg1", u""},
        {u"hn 0 0 1 1", u"hn", u""},
        {u"ch 0 0 1 0 \"hk", u"ch", u""},
        {u"hq", u"hq", u""},
        {u"1 2 3 4", u"1", u""},
        {u"", u"", u""},
        {u" \t ", u"", u""},
    };
    for (const auto& c : cases) {
        const DazIvuve::TLineRecord record = DazIvuve::LineRecord(c.line);
        EXPECT_EQ(record.keyword, c.keyword) << platform::EncodeUtf8(c.line);
        EXPECT_EQ(record.hostOnly, c.hostOnly) << platform::EncodeUtf8(c.line);
    }
}

}  // namespace
