// The layer group and layer records.
#include "tests/exchange/RecordCase.h"

namespace {

using DazIvuve::TJGdata;
using k316test::RecordCase;

// Checks how "lg" and "ly" choose the working group and layer, and how the state and name records
// use that choice. The digit after the keyword is one hexadecimal character, and an unusable one
// counts as 0. The first "lg" and "ly" of a file also set CurLGrp and CurLay, while later ones
// change only what the following entities receive. Layer tables are flat, indexed by group * 16 +
// layer. The last two tests start from group or layer numbers set by the caller, where a number
// outside 0 to 15 must not touch a table entry.
TEST(ReadLayers, GroupDigitIsOneHexadecimalCharacter) {
    struct Case {
        const char* line;
        int32_t group;
    };
    // Only the first character after "lg" counts, so "lg12" is group 1. With no character, or one
    // that is no hexadecimal digit such as "G", "-" or "$", the group is 0.
    const Case cases[] = {
        {"lg", 0},   {"lg0", 0},  {"lg7", 7}, {"lga", 10}, {"lgA", 10},
        {"lgF", 15}, {"lg12", 1}, {"lgG", 0}, {"lg-1", 0}, {"lg$", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Starting with "lg5" makes the result distinct: an unusable digit has to move the line to
        // group 0, not leave it in 5.
        const auto jg = k316test::ReadLines({"lg5", c.line, "0 0 1 1"});
        EXPECT_EQ(jg->CurLGrp, 5);  // the first record of the file
        EXPECT_EQ(jg->EntLine[0].att.LGrp, c.group);
    }
}

TEST(ReadLayers, EachRecordSetsItsFields) {
    const std::vector<RecordCase> cases = {
        {"first lg sets CurLGrp, a later one only the working group",
         {"lg2", "lg5", "0 0 1 1"},
         [](const TJGdata& jg) {
             EXPECT_EQ(jg.CurLGrp, 2);
             EXPECT_EQ(jg.EntLine[0].att.LGrp, 5);
         }},
        {"lg with a state", {"lga 1"}, [](const TJGdata& jg) { EXPECT_EQ(jg.LGrpStat[10], 1); }},
        {"lg without a state keeps it",
         {"lg3 4", "lg3"},
         [](const TJGdata& jg) { EXPECT_EQ(jg.LGrpStat[3], 4); }},
        {"lg of four fields is a group record, not a line",
         {"lg3 1 2 3"},
         [](const TJGdata& jg) {
             // Four fields are also the form of a plain line, but the keyword decides. The first
             // value becomes the state and the other two are ignored.
             EXPECT_EQ(jg.LGrpStat[3], 1);
             EXPECT_EQ(jg.EntLineN, 0);
         }},
        {"ly after lg goes to that group",
         {"lg2", "ly3 5"},
         [](const TJGdata& jg) {
             // Group 2, layer 3 has the index 2 * 16 + 3 = 35.
             EXPECT_EQ(jg.LayStat[35], 5);
             EXPECT_EQ(jg.CurLay, 3);
         }},
        {"ly before any lg is in group 0",
         {"ly3 5"},
         [](const TJGdata& jg) { EXPECT_EQ(jg.LayStat[3], 5); }},
        {"first ly sets CurLay",
         {"lyb", "ly4", "0 0 1 1"},
         [](const TJGdata& jg) {
             // "b" is 11. The second "ly" moves the line to layer 4 and leaves CurLay alone.
             EXPECT_EQ(jg.CurLay, 11);
             EXPECT_EQ(jg.EntLine[0].att.Lay, 4);
         }},
        {"lgn joins its words with one blank",
         {"lg1", "lgnFirst   Second"},
         [](const TJGdata& jg) { EXPECT_EQ(jg.LGrpName[1], u"First Second"); }},
        {"lgn written with a blank keeps one leading blank",
         {"lgn  平面図  A"},
         [](const TJGdata& jg) { EXPECT_EQ(jg.LGrpName[0], u" 平面図 A"); }},
        {"lgn alone clears the name",
         {"lgnX", "lgn"},
         [](const TJGdata& jg) { EXPECT_EQ(jg.LGrpName[0], u""); }},
        {"lyn names the working layer of the working group",
         {"lg1", "ly2", "lyn壁\tEast"},
         [](const TJGdata& jg) { EXPECT_EQ(jg.LayName[18], u"壁 East"); }},
        {"lyn with the trailing blank of the host's line",
         {"lynA "},
         [](const TJGdata& jg) { EXPECT_EQ(jg.LayName[0], u"A "); }},
    };
    k316test::RunRecordCases(cases);
}

TEST(ReadLayers, WorkingGroupOrLayerOutside0To15LeavesTheTablesAlone) {
    // The public setters take any Integer before a file is read.
    struct Case {
        int32_t group, layer;
    };
    // Each pair has at least one number out of range, so no layer name may be stored in any row. A
    // valid group with a bad layer must still name its group.
    const Case cases[] = {{20, 0}, {-1, 0}, {0, 16}, {0, 20}, {1, -1}, {-1, 17}, {-1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "group " << c.group << ", layer " << c.layer);
        TJGdata jg;
        jg.S_LGrp(c.group);
        jg.S_Lay(c.layer);
        // "lynL" comes before "ly3 5", so the name meets the caller's layer, while the state goes
        // to layer 3 and depends on the group alone. For group 1, layer -1 this names group 1,
        // sets LayStat[19] to 5 and leaves the layer names empty.
        ASSERT_TRUE(k316test::ReadExchangeBytes(jg, k316test::Utf8File({"lgnG", "lynL", "ly3 5"})));
        const bool groupInRange = c.group >= 0 && c.group <= 15;
        // Every entry is checked, not only the expected one, so that a value written to a wrong
        // index is found too.
        for (size_t g = 0; g < 16; ++g) {
            EXPECT_EQ(jg.LGrpName[g],
                      groupInRange && g == static_cast<size_t>(c.group) ? u"G" : u"");
        }
        for (size_t k = 0; k < 256; ++k) {
            EXPECT_EQ(jg.LayName[k], u"") << k;
            // groupInRange is tested first: for group -1 the sum is -13, which the cast would turn
            // into a huge index.
            const bool stateSet = groupInRange && k == static_cast<size_t>(c.group * 16 + 3);
            EXPECT_EQ(jg.LayStat[k], stateSet ? 5 : 0) << k;
        }
    }
}

TEST(ReadLayers, AnLgRecordBringsTheGroupBackInRange) {
    TJGdata jg;
    // 99 stands until "lg2" replaces it. The name, the state at 2 * 16 + 1 = 33 and the layer name
    // are then stored as usual.
    jg.S_LGrp(99);
    ASSERT_TRUE(
        k316test::ReadExchangeBytes(jg, k316test::Utf8File({"lg2", "lgnG", "ly1 4", "lynL"})));
    EXPECT_EQ(jg.LGrpName[2], u"G");
    EXPECT_EQ(jg.LayStat[33], 4);
    EXPECT_EQ(jg.LayName[33], u"L");
}

}  // namespace
