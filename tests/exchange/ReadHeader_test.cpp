// The drawing header records.
#include <string>

#include "tests/exchange/RecordCase.h"

namespace {

using DazIvuve::TJGdata;
using k316test::RecordCase;

// "hrgb" followed by the values 1..n.
std::string ColourTable(int n) {
    // Each number brings its own leading blank, so the line has no trailing blank that would open
    // one more, empty field. ColourTable(8) has nine fields: the keyword and eight values.
    std::string line = "hrgb";
    for (int k = 1; k <= n; ++k) {
        line += ' ';
        line += std::to_string(k);
    }
    return line;
}

// A row for an ignored record checks the value a drawing has before any record, such as a scale of
// 1 or a width of 1189. If those starting values change, these rows have to change with them.
TEST(ReadHeader, EachRecordSetsItsFields) {
    const std::vector<RecordCase> cases = {
        {"file= keeps the blanks of the path",
         {"file=C:\\drawings\\plan  A.dat"},
         [](const TJGdata& jg) { EXPECT_EQ(jg.ZumenFile, u"C:\\drawings\\plan  A.dat"); }},
        {"file= after leading blanks",
         {"   file=x.dat"},
         [](const TJGdata& jg) { EXPECT_EQ(jg.ZumenFile, u"x.dat"); }},
        {"file= inside field 0 is no file name record",
         {"lgnfile=a"},
         [](const TJGdata& jg) {
             // "file=" counts only at the start of the line, leading blanks aside. Here "lgn" is
             // the keyword, and the rest of the field becomes the name of group 0, as no "lg" came
             // before.
             EXPECT_EQ(jg.ZumenFile, u"");
             EXPECT_EQ(jg.LGrpName[0], u"file=a");
         }},
        {"hk takes field 1 and ignores the rest",
         {"hk 1.5 7"},
         [](const TJGdata& jg) { EXPECT_EQ(jg.Jikukaku, 1.5); }},
        {"hk alone is ignored", {"hk"}, [](const TJGdata& jg) { EXPECT_EQ(jg.Jikukaku, 0.0); }},
        {"hk with text that is no number reads 0",
         {"hk 30", "hk 1,5"},
         [](const TJGdata& jg) { EXPECT_EQ(jg.Jikukaku, 0.0); }},
        {"hs sets all sixteen scales",
         {"hs 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 0.5"},
         [](const TJGdata& jg) {
             // Scale k holds the value k + 1. The sixteenth is checked apart because it is 0.5,
             // which also shows that fractions are kept.
             for (size_t k = 0; k < 15; ++k) {
                 EXPECT_EQ(jg.LGrpScale[k], static_cast<double>(k + 1));
             }
             EXPECT_EQ(jg.LGrpScale[15], 0.5);
         }},
        {"hs with fifteen values is ignored",
         {"hs 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15"},
         [](const TJGdata& jg) { EXPECT_EQ(jg.LGrpScale[0], 1.0); }},
        {"hzs",
         {"hzs 420 297"},
         [](const TJGdata& jg) {
             // The width comes first, then the height.
             EXPECT_EQ(jg.ZumenXsize, 420.0);
             EXPECT_EQ(jg.ZumenYsize, 297.0);
         }},
        {"hzs with one value is ignored",
         {"hzs 420"},
         [](const TJGdata& jg) { EXPECT_EQ(jg.ZumenXsize, 1189.0); }},
        {"the four text kind records",
         {"hcw 1 2 3 4 5 6 7 8 9 10", "hch 11 12 13 14 15 16 17 18 19 20",
          "hcd 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8 0.9 1", "hcc 1 2 3 4 5 6 7 8 9 $A"},
         [](const TJGdata& jg) {
             // The text kinds are numbered from 1, so value k of a record goes to Mojisyu[k].
             // Checking the first and the last entry catches a shift by one.
             EXPECT_EQ(jg.Mojisyu[1].mw, 1.0);
             EXPECT_EQ(jg.Mojisyu[10].mw, 10.0);
             EXPECT_EQ(jg.Mojisyu[1].mh, 11.0);
             EXPECT_EQ(jg.Mojisyu[10].mh, 20.0);
             EXPECT_EQ(jg.Mojisyu[3].md, 0.3);
             EXPECT_EQ(jg.Mojisyu[9].mc, 9);
             // "$A" is read as a hexadecimal number and gives 10.
             EXPECT_EQ(jg.Mojisyu[10].mc, 10);
         }},
        {"a text kind record with nine values is ignored",
         {"hcw 1 2 3 4 5 6 7 8 9", "hcc 1 2 3 4 5 6 7 8 9"},
         [](const TJGdata& jg) {
             // A short record is refused as a whole instead of storing its nine values, so the
             // starting width 3 and colour 2 remain.
             EXPECT_EQ(jg.Mojisyu[1].mw, 3.0);
             EXPECT_EQ(jg.Mojisyu[1].mc, 2);
         }},
        {"bz with any fields", {"bz 1 2"}, [](const TJGdata& jg) { EXPECT_TRUE(jg.Zusun); }},
        {"hn",
         {"hn -10 -20 30.5 40"},
         [](const TJGdata& jg) {
             // The fields are the two corners in the order x1, y1, x2, y2, and negative values are
             // kept.
             EXPECT_EQ(jg.AreaX1, -10.0);
             EXPECT_EQ(jg.AreaY1, -20.0);
             EXPECT_EQ(jg.AreaX2, 30.5);
             EXPECT_EQ(jg.AreaY2, 40.0);
         }},
    };
    k316test::RunRecordCases(cases);
}

// The table has 356 entries, and value k goes to RGB[k - 1]. A record needs the keyword and at
// least eight values to be taken at all.
TEST(ReadHeader, ColourTableStoresUpTo356Values) {
    const std::string eight = ColourTable(8);
    const std::string seven = ColourTable(7);
    const std::string ten = ColourTable(10);
    // 399 values and the keyword make exactly 400 fields, the most a line is split into. The 500
    // values of the next string go past that limit.
    const std::string many = ColourTable(399);
    const std::string tooMany = ColourTable(500);
    const std::vector<RecordCase> cases = {
        {"eight values",
         {eight},
         [](const TJGdata& jg) {
             EXPECT_EQ(jg.RGB[0], 1);
             EXPECT_EQ(jg.RGB[7], 8);
             // Eight values fill RGB[0] to RGB[7], so the ninth entry still has its starting
             // value.
             EXPECT_EQ(jg.RGB[8], 0);
         }},
        {"seven values make too few fields",
         {seven},
         [](const TJGdata& jg) { EXPECT_EQ(jg.RGB[0], 0); }},
        {"a later, shorter table keeps the entries after its last value",
         {ten, "hrgb 9 9 9 9 9 9 9 9 "},
         [](const TJGdata& jg) {
             // The second record has eight nines and then a blank, which opens a ninth value. That
             // one is empty, reads as 0 and overwrites the 9 of the first table in RGB[8], while
             // RGB[9] is not reached and keeps its 10.
             EXPECT_EQ(jg.RGB[7], 9);
             EXPECT_EQ(jg.RGB[8], 0);  // the empty last field
             EXPECT_EQ(jg.RGB[9], 10);
         }},
        {"399 values store the first 356",
         {many},
         [](const TJGdata& jg) {
             EXPECT_EQ(jg.RGB[0], 1);
             // Entry 355 is the last of the table. The values 357 to 399 have no entry and are not
             // stored.
             EXPECT_EQ(jg.RGB[355], 356);
         }},
        {"a line beyond 400 fields is still read",
         {tooMany},
         [](const TJGdata& jg) { EXPECT_EQ(jg.RGB[355], 356); }},
    };
    k316test::RunRecordCases(cases);
}

}  // namespace
