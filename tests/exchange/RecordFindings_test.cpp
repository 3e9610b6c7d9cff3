// Every row of the recognition table tells what its record decides: for each row, malformed
// lines (a field that is no number, a value out of range, an entity that writing back leaves
// out) and the findings they give. A row without a case here fails, so a new record comes with
// its findings; a record that reads no number and holds no range says so with a line that
// gives none.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "exchange/DazIvuve.h"
#include "exchange/read/RecordTable.h"
#include "platform/TextCodec.h"

namespace {

using DazIvuve::CountTest;

// Findings as "line keyword: reason [field]".
class Findings : public DazIvuve::TReadObserver {
  public:
    // The same form as in the read report's tests, without the detail. Whether findings are wanted
    // is left to the base class. Field 0 is the first word of the line, where keywords such as lc
    // carry their number, so "lcx" gives "[0]"; a negative field gives no brackets.
    void OnFinding(const DazIvuve::TReadFinding& f) override {
        std::string text = std::to_string(f.line) + " " + platform::EncodeUtf8(f.keyword) + ": " +
                           std::string(DazIvuve::ReadReasonText(f.reason));
        if (f.field >= 0) {
            text += " [" + std::to_string(f.field) + "]";
        }
        all.push_back(std::move(text));
    }
    std::vector<std::string> all;
};

// The keyword alone does not name a row: ci has two and sl three, told apart by how they test the
// field count and by the number they test it with. All three members together are the key.
struct RowCase {
    // The row: its first keyword, empty for the coordinate line, and its field count.
    std::u16string_view keyword;
    CountTest count;
    // Counts the keyword too: "ci 0 x 5" has four fields and belongs to the row for exactly 4,
    // while "ci 0 0 5 0 x 1 0" has eight and belongs to the row for at least 8.
    int32_t n;
    // Neither the mark nor the final break is part of it; FindingsOf adds both. The numbers in the
    // findings count from the first of these lines.
    std::string lines;  // joined by CR LF
    std::vector<std::string> findings;
};

// These two are std::string objects and not plain literals so that the table can join them to its
// texts with +. They must stay above the table: objects of one source file are initialised in the
// order they are defined, and the table reads them while it is built.
const std::string kNotANumber = "not a number, read as 0";
const std::string kDegenerate = "degenerate, not written back";

// clang-format off
const std::vector<RowCase> kRowCases = {
    {u"file=", CountTest::Any,     0,  "file=C:\\a b x", {}},
    {u"hk",    CountTest::AtLeast, 2,  "hk x", {"1 hk: " + kNotANumber + " [1]"}},
    {u"hs",    CountTest::AtLeast, 17, "hs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 x",
     {"1 hs: " + kNotANumber + " [16]"}},
    {u"hzs",   CountTest::AtLeast, 3,  "hzs 420 1e999", {"1 hzs: number too large, read as 0 [2]"}},
    {u"hcw",   CountTest::AtLeast, 11, "hcw 1 1 1 1 1 1 1 1 1 w", {"1 hcw: " + kNotANumber + " [10]"}},
    {u"hch",   CountTest::AtLeast, 11, "hch x 1 1 1 1 1 1 1 1 1", {"1 hch: " + kNotANumber + " [1]"}},
    {u"hcd",   CountTest::AtLeast, 11, "hcd 1 1 1 1 x 1 1 1 1 1", {"1 hcd: " + kNotANumber + " [5]"}},
    {u"hcc",   CountTest::AtLeast, 11, "hcc 1 1 1 1 1 1 1 1 1 1.5", {"1 hcc: " + kNotANumber + " [10]"}},
    {u"bz",    CountTest::Any,     0,  "bz x", {}},
    {u"hn",    CountTest::AtLeast, 5,  "hn 0 0 x 1", {"1 hn: " + kNotANumber + " [3]"}},
    {u"hrgb",  CountTest::AtLeast, 9,  "hrgb 1 2 3 4 5 6 7 x", {"1 hrgb: " + kNotANumber + " [8]"}},
    {u"lgn",   CountTest::Any,     0,  "lgn x y", {}},
    {u"lyn",   CountTest::Any,     0,  "lyn x y", {}},
    {u"lg",    CountTest::Any,     0,  "lgG\r\nlg1 x",
     {"1 lg: out of range, replaced by 0 [0]", "2 lg: " + kNotANumber + " [1]"}},
    {u"ly",    CountTest::Any,     0,  "ly\r\nly1 x",
     {"1 ly: out of range, replaced by 0 [0]", "2 ly: " + kNotANumber + " [1]"}},
    {u"lc",    CountTest::Any,     0,  "lcx\r\nlc10 -1",
     {"1 lc: " + kNotANumber + " [0]", "1 lc: outside the host's numbering, kept [0]",
      "2 lc: outside the host's numbering, kept [1]"}},
    {u"lt",    CountTest::Any,     0,  "lt10", {"1 lt: outside the host's numbering, kept [0]"}},
    {u"lw",    CountTest::Any,     0,  "lw-1", {"1 lw: outside the host's numbering, kept [0]"}},
    {u"cn$",   CountTest::Any,     0,  "cn$ x y", {}},
    {u"cn",    CountTest::Any,     0,  "cn11\r\ncn0 3 x 0 2",
     {"1 cn: outside the host's numbering, kept [0]", "2 cn: " + kNotANumber + " [2]"}},
    {u"cc",    CountTest::Any,     0,  "cc9", {"1 cc: out of range, replaced by 0 [0]"}},
    {u"z1",    CountTest::Any,     0,  "z1 x", {}},
    {u"z2",    CountTest::Any,     0,  "z2 x", {}},
    {u"z3",    CountTest::Any,     0,  "z3 x", {}},
    {u"z4",    CountTest::Any,     0,  "z4 x", {}},
    {u"z5",    CountTest::Any,     0,  "z5 x", {}},
    {u"pn",    CountTest::Any,     0,  "pn200", {"1 pn: outside the host's numbering, kept [0]"}},
    {u"pl",    CountTest::Any,     0,  "pl x\r\n#", {}},
    {u"msg",   CountTest::Any,     0,  "msg x\r\n#", {}},
    {u"#",     CountTest::Any,     0,  "# x", {}},
    {u"hp",    CountTest::AtLeast, 3,  "hp100 1 2\r\nhp5ln 1 x",
     {"1 hp: out of range, not stored [0]", "2 hp: " + kNotANumber + " [2]"}},
    {u"hhp",   CountTest::Any,     0,  "hhpabc", {"1 hhp: " + kNotANumber + " [0]"}},
    {u"ci",    CountTest::Exactly, 4,  "ci 0 x 5\r\nci 0 0 0",
     {"1 ci: " + kNotANumber + " [2]", "2 ci: " + kDegenerate}},
    {u"ci",    CountTest::AtLeast, 8,  "ci 0 0 5 0 x 1 0\r\nci 0 0 5 0 90 0 0",
     {"1 ci: " + kNotANumber + " [5]", "2 ci: " + kDegenerate}},
    {u"ch",    CountTest::AtLeast, 6,  "cv 0 0 x 1 \"t\r\nch 0 0 1 0 a b\r\ncs 0 0 0 0 \"t",
     {"1 cv: " + kNotANumber + " [3]",
      "2 ch: text without its quote, words after the first dropped [6]", "3 cs: " + kDegenerate}},
    {u"pt",    CountTest::Exactly, 3,  "pt x 1", {"1 pt: " + kNotANumber + " [1]"}},
    {u"pt",    CountTest::AtLeast, 6,  "pt 0 0 1 0 1.5", {"1 pt: " + kNotANumber + " [5]"}},
    {u"BL",    CountTest::AtLeast, 4,  "BL x 0 name", {"1 BL: " + kNotANumber + " [1]"}},
    {u"sl",    CountTest::Exactly, 5,  "sl 0 0 x 1\r\nsl 0 0 0 0",
     {"1 sl: " + kNotANumber + " [3]", "2 sl: " + kDegenerate}},
    {u"sl",    CountTest::Exactly, 7,  "sl 0 0 x 5 1 1\r\nsl 0 0 1 0 1 0",
     {"1 sl: " + kNotANumber + " [3]", "2 sl: corners coincide, fewer corners kept"}},
    {u"sl",    CountTest::AtLeast, 9,  "sl 0 0 1 0 1 1 5 x\r\nsl 0 0 1 0 1 0 0 1",
     {"1 sl: " + kNotANumber + " [8]", "2 sl: corners coincide, fewer corners kept"}},
    {u"sc",    CountTest::AtLeast, 9,  "sc 0 0 5 1 0 0 90 x\r\nsc 0 0 5 1 0 0 90 7",
     {"1 sc: " + kNotANumber + " [8]", "2 sc: " + kDegenerate}},
    {u"se",    CountTest::AtLeast, 9,  "se 0 0 5 1 0 x 90 0\r\nse 0 0 5 1 0 0 90 5",
     {"1 se: " + kNotANumber + " [6]", "2 se: " + kDegenerate}},
    {u"so",    CountTest::AtLeast, 9,  "so 0 0 5 1 x 0 90 2\r\nso 0 0 5 1 0 0 90 6",
     {"1 so: " + kNotANumber + " [5]", "2 so: " + kDegenerate}},
    {u"sg",    CountTest::AtLeast, 9,  "sg 0 0 5 0 0 0 90 1\r\nsg x 0 5 1 0 0 90 1",
     {"1 sg: " + kDegenerate, "2 sg: " + kNotANumber + " [1]"}},
    {u"",      CountTest::Exactly, 4,  "x 1 2 3\r\n1 1 1 1\r\npt 1 2 3",
     {"1 : " + kNotANumber + " [0]", "2 : " + kDegenerate,
      "3 pt: read as a line of four numbers"}},
};
// clang-format on

std::vector<std::string> FindingsOf(const std::string& lines) {
    // Comes before the drawing so that it is destroyed after it, as the drawing holds a pointer to
    // it.
    Findings findings;
    DazIvuve::TJGdata jg;
    jg.SetReadObserver(&findings);
    // The mark in front settles the encoding as UTF-8, and the break at the end closes the last
    // line. A failed read is reported here and not mistaken for a text without findings.
    EXPECT_TRUE(jg.OpenTempBytes("\xEF\xBB\xBF" + lines + "\r\n"));
    return findings.all;
}

TEST(RecordFindings, EveryRowOfTheTableTellsWhatItsRecordDecides) {
    // The library's own table drives the loop, not the list of cases. A row added there is
    // therefore visited at once, and fails until it has a case.
    for (const DazIvuve::RecordRow& row : DazIvuve::RecordRows()) {
        // The coordinate line has an empty keyword, so its name starts with a blank: " with 4
        // fields".
        const std::string name =
            platform::EncodeUtf8(row.keywords[0]) + " with " + std::to_string(row.n) + " fields";
        SCOPED_TRACE(name);
        int cases = 0;
        for (const RowCase& c : kRowCases) {
            // Only the first keyword of a row is compared. A row with several keywords is still
            // one row with one case, and that case may use the others in its lines, as the one for
            // ch does with cv and cs.
            if (c.keyword != row.keywords[0] || c.count != row.count || c.n != row.n) {
                continue;
            }
            ++cases;
            // The lines are added to the message because the trace names only the row, not the
            // text that was read.
            EXPECT_EQ(FindingsOf(c.lines), c.findings) << c.lines;
        }
        // 0 means a row without a case, 2 a case entered twice. If a row's first keyword, count
        // test or number changes in the library, its case must change with it, or the row finds no
        // match and ends here with 0.
        EXPECT_EQ(cases, 1) << "each row of the recognition table needs one case here";
    }
}

}  // namespace
