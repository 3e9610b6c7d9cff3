// The current attribute records, observed through the entities that take them.
#include "tests/exchange/RecordCase.h"

namespace {

using DazIvuve::TJGdata;
using k316test::RecordCase;

// Reads short lists of records and checks which attributes the entities after them receive. An
// attribute record changes a running state, and each entity copies that state when it is stored,
// so the order of the lines in a case matters. Beside this state the drawing keeps Cur values,
// which hold the host's settings and are taken from the first record of a kind. Most cases are a
// name, the lines to read and a check on the result, handed to RunRecordCases.
constexpr std::u16string_view kDefaultFont = u"<ＭＳ ゴシック>";

TEST(ReadAttributes, EntitiesTakeTheCurrentAttributes) {
    const std::vector<RecordCase> cases = {
        {"lc 10 with a second field sets the solid colour",
         {"lc10 255", "sl 0 0 1 1"},
         [](const TJGdata& jg) {
             EXPECT_EQ(jg.EntSld2[0].att.Col, 10);
             // The second field of lc10 goes to the solid's Color and leaves its colour number at
             // 10.
             EXPECT_EQ(jg.EntSld2[0].Color, 255);
         }},
        {"lc 10 alone keeps the solid colour",
         {"lc10 7", "lc10", "sl 0 0 1 1"},
         [](const TJGdata& jg) { EXPECT_EQ(jg.EntSld2[0].Color, 7); }},
        {"lc of another colour ignores the second field",
         {"lc3 99", "sl 0 0 1 1"},
         [](const TJGdata& jg) {
             EXPECT_EQ(jg.EntSld2[0].att.Col, 3);
             // For colour 3 the 99 is dropped, so the solid colour is still 0.
             EXPECT_EQ(jg.EntSld2[0].Color, 0);
         }},
        {"lc has no range rule",
         {"lc999", "0 0 1 1"},
         [](const TJGdata& jg) { EXPECT_EQ(jg.EntLine[0].att.Col, 999); }},
        {"lt and lw",
         {"lt2", "lt4", "lw3", "lw1", "0 0 1 1"},
         [](const TJGdata& jg) {
             // The first lt and lw give the host's values 2 and 3, while the line takes the latest
             // ones, 4 and 1. Reading any lw also turns WidF on.
             EXPECT_EQ(jg.CurLtp, 2);
             EXPECT_EQ(jg.CurWid, 3);
             EXPECT_EQ(jg.EntLine[0].att.Ltp, 4);
             EXPECT_EQ(jg.EntLine[0].att.Wid, 1);
             EXPECT_TRUE(jg.WidF);
         }},
        {"no lw leaves widths off", {"lt2"}, [](const TJGdata& jg) { EXPECT_FALSE(jg.WidF); }},
        {"pn gives points and marks their colour",
         {"lc4", "pn5", "pt 1 2", "pt 1 2 3 4 5"},
         [](const TJGdata& jg) {
             // Points and marks have a colour of their own from pn; the lc4 read before it must
             // not reach them.
             EXPECT_EQ(jg.EntPnt[0].att.Col, 5);
             EXPECT_EQ(jg.EntMark[0].att.Col, 5);
         }},
        {"z records set attribute bits once",
         {"z1", "z1", "0 0 1 1", "z4", "z5", "0 0 2 2"},
         [](const TJGdata& jg) {
             // z followed by n sets bit n - 1, and repeating a record changes nothing, so z1 twice
             // gives 1. z4 and z5 give 8 + 16 = 24; a result of 25 would mean that bit 1 had been
             // carried over from the first line.
             EXPECT_EQ(jg.EntLine[0].att.Attr, 1);
             EXPECT_EQ(jg.EntLine[1].att.Attr, 24);
         }},
        {"attribute bits go to the next entity only",
         {"z2", "z3", "ci 0 0 1", "ci 0 0 2"},
         [](const TJGdata& jg) {
             // z2 and z3 give 2 + 4 = 6 for the first circle. The bits are then cleared, so the
             // second has none.
             EXPECT_EQ(jg.EntCirc[0].att.Attr, 6);
             EXPECT_EQ(jg.EntCirc[1].att.Attr, 0);
         }},
        {"z with a suffix is no record",
         {"z12", "0 0 1 1"},
         [](const TJGdata& jg) { EXPECT_EQ(jg.EntLine[0].att.Attr, 0); }},
    };
    k316test::RunRecordCases(cases);
}

TEST(ReadAttributes, FirstRecordOfEachKindGivesTheHostsCurrentValue) {
    // Each kind is given twice with different values, and the second must leave the Cur value
    // alone. For cn the first is a free size, so its width, height, spacing and colour are kept as
    // well.
    const auto jg = k316test::ReadLines({"lc3", "lc5", "lt2", "lt6", "lw1", "lw2", "cn0 3 4 1 5",
                                         "cn2", "lg1", "lg2", "ly3", "ly4"});
    EXPECT_EQ(jg->CurCol, 3);
    EXPECT_EQ(jg->CurLtp, 2);
    EXPECT_EQ(jg->CurWid, 1);
    EXPECT_EQ(jg->CurMjs, 0);
    EXPECT_EQ(jg->CurMjsW, 3.0);
    EXPECT_EQ(jg->CurMjsH, 4.0);
    EXPECT_EQ(jg->CurMjsD, 1.0);
    EXPECT_EQ(jg->CurMjsC, 5);
    EXPECT_EQ(jg->CurLGrp, 1);
    EXPECT_EQ(jg->CurLay, 3);
}

TEST(ReadAttributes, TextsTakeTextKindCodeAndFont) {
    const std::vector<RecordCase> cases = {
        {"cn 0 with the free size",
         {"cn0 3 4 1 5", "lc7", "ch 0 0 1 0 a"},
         [](const TJGdata& jg) {
             const auto& t = jg.EntText[0];
             EXPECT_EQ(t.cn, 0);
             EXPECT_EQ(t.mw, 3.0);
             EXPECT_EQ(t.mh, 4.0);
             EXPECT_EQ(t.md, 1.0);
             // A text's colour comes from the cn record, here its last field 5, and not from the
             // lc7 that follows it.
             EXPECT_EQ(t.att.Col, 5);
             EXPECT_EQ(jg.CurMjsW, 3.0);
         }},
        {"a later cn0 with three fields keeps the free size",
         {"cn0 3 4 1 5", "cn0 9 9", "ch 0 0 1 0 a"},
         [](const TJGdata& jg) {
             // The short record must not change part of the size: if its 9s were taken, the width
             // would be 9 and no longer 3.
             EXPECT_EQ(jg.EntText[0].mw, 3.0);
             EXPECT_EQ(jg.EntText[0].att.Col, 5);
         }},
        {"cn0 with too few fields keeps the default free size",
         {"cn0 9", "ch 0 0 1 0 a"},
         [](const TJGdata& jg) {
             // The record still counts as the host's choice of a free size, though its lone 9 is
             // dropped and width 2 and colour 1 stay.
             EXPECT_EQ(jg.CurMjs, 0);
             EXPECT_EQ(jg.CurMjsW, 2.0);
             EXPECT_EQ(jg.EntText[0].mw, 2.0);
             EXPECT_EQ(jg.EntText[0].att.Col, 1);
         }},
        {"cn of a text kind takes its sizes and colour",
         {"hcw 1 2 3 4 5 6 7 8 9 10", "hcc 11 12 13 14 15 16 17 18 19 20", "cn3", "ch 0 0 1 0 a"},
         [](const TJGdata& jg) {
             EXPECT_EQ(jg.EntText[0].cn, 3);
             EXPECT_EQ(jg.EntText[0].mw, 3.0);
             EXPECT_EQ(jg.EntText[0].mh, 3.0);
             // cn3 picks the third value of the hcc list, 11 12 13, and so gets 13.
             EXPECT_EQ(jg.EntText[0].att.Col, 13);
         }},
        {"cn outside 1..10 reads as a free size",
         {"cn11", "ch 0 0 1 0 a"},
         [](const TJGdata& jg) {
             // The number 11 is stored unchanged, although the size and colour come from the free
             // size.
             EXPECT_EQ(jg.EntText[0].cn, 11);
             EXPECT_EQ(jg.EntText[0].mw, 2.0);
             EXPECT_EQ(jg.EntText[0].att.Col, 1);
         }},
        {"default font",
         {"ch 0 0 1 0 a"},
         [](const TJGdata& jg) {
             EXPECT_EQ(jg.EntText[0].fo, kDefaultFont);
             EXPECT_EQ(jg.CurFont, u"");
         }},
        {"a blank ends the font name",
         {"cn$ＭＳ 明朝", "ch 0 0 1 0 a"},
         [](const TJGdata& jg) { EXPECT_EQ(jg.EntText[0].fo, u"ＭＳ"); }},
        {"the quoted form keeps the blanks",
         {"cn\"$ＭＳ 明朝", "ch 0 0 1 0 a"},
         [](const TJGdata& jg) {
             EXPECT_EQ(jg.EntText[0].fo, u"ＭＳ 明朝");
             EXPECT_EQ(jg.CurFont, u"ＭＳ 明朝");
         }},
        {"CurFont is the first name that is not empty",
         {"cn$", "cn$A", "cn$B", "ch 0 0 1 0 a"},
         [](const TJGdata& jg) {
             // The text takes the latest name, B, while CurFont stays at the first one, A.
             EXPECT_EQ(jg.CurFont, u"A");
             EXPECT_EQ(jg.EntText[0].fo, u"B");
         }},
    };
    k316test::RunRecordCases(cases);
}

TEST(ReadAttributes, TextCodeIsOneDigitFrom0To8) {
    struct Case {
        const char* line;
        int32_t code;
    };
    // Only the first character after cc counts, so cc45 gives 4. Anything but a digit from 0 to 8
    // sets the code to 0.
    const Case cases[] = {
        {"cc0", 0}, {"cc8", 8}, {"cc9", 0}, {"cc", 0}, {"cc45", 4}, {"cc-1", 0}, {"ccx", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The leading cc3 tells a reset from a record that was ignored: if cc9 were skipped, the
        // text would still have code 3.
        const auto jg = k316test::ReadLines({"cc3", c.line, "ch 0 0 1 0 a"});
        EXPECT_EQ(jg->EntText[0].cc, c.code);
    }
}

}  // namespace
