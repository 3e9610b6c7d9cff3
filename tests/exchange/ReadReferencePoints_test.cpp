// The reference-point records "hp" and "hhp".
#include "tests/exchange/RecordCase.h"

namespace {

using DazIvuve::TJGdata;
using k316test::RecordCase;

// Checks how "hp" stores numbered points with a code, and how "hhp" attaches a point number to the
// entity after it. The number is read from the digits right behind the keyword, and the characters
// after them select the code. "hp" fills the slot of IPoints with the same number and raises
// IPointN, while "hhp" stores no point and applies to one entity only.
TEST(ReadReferencePoints, HpDefinesPointsOneTo99) {
    struct Case {
        const char* line;
        int32_t point;  // 0: no point defined
        int32_t code;
    };
    // The ending gives the code: nothing 0, "-" 1, "ln" 2, "ci" 3, "ch" 4. Two letters win over a
    // dash behind them, so "hp3ci-" is 3. Numbers outside 1 to 99 and a missing number define no
    // point.
    const Case cases[] = {
        {"hp5 1.5 -2", 5, 0},   {"hp1 1.5 -2", 1, 0},     {"hp99 1.5 -2", 99, 0},
        {"hp0 1.5 -2", 0, 0},   {"hp100 1.5 -2", 0, 0},   {"hp-3 1.5 -2", 0, 0},
        {"hp7- 1.5 -2", 7, 1},  {"hp12ln 1.5 -2", 12, 2}, {"hp8ci 1.5 -2", 8, 3},
        {"hp9ch 1.5 -2", 9, 4}, {"hp3ci- 1.5 -2", 3, 3},  {"hp4ch-x 1.5 -2", 4, 4},
        {"hp 1.5 -2", 0, 0},    {"hpx 1.5 -2", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto jg = k316test::ReadLines({c.line});
        if (c.point == 0) {
            EXPECT_EQ(jg->IPointN, 0);
            // All slots are searched, because a refused number could otherwise have landed in a
            // slot the test does not expect.
            for (const auto& p : jg->IPoints) {
                EXPECT_FALSE(p.flg);
            }
            continue;
        }
        EXPECT_EQ(jg->IPointN, 1);
        // The point number is the index itself, with no shift by one.
        const auto& p = jg->IPoints[static_cast<size_t>(c.point)];
        EXPECT_TRUE(p.flg);
        EXPECT_EQ(p.x, 1.5);
        EXPECT_EQ(p.y, -2.0);
        EXPECT_EQ(p.sta, c.code);
    }
}

TEST(ReadReferencePoints, Records) {
    const std::vector<RecordCase> cases = {
        {"hp twice for one point keeps the second and counts both",
         {"hp5 1 2", "hp5 3 4"},
         [](const TJGdata& jg) {
             // IPointN counts accepted records, not distinct points, so it can be higher than the
             // number of slots in use.
             EXPECT_EQ(jg.IPointN, 2);
             EXPECT_EQ(jg.IPoints[5].x, 3.0);
             EXPECT_EQ(jg.IPoints[5].y, 4.0);
         }},
        {"hp with one coordinate is ignored",
         {"hp5 1"},
         [](const TJGdata& jg) { EXPECT_FALSE(jg.IPoints[5].flg); }},
        {"hhp gives the next entity its number",
         {"hhp7ci", "ci 0 0 1", "ci 0 0 2"},
         [](const TJGdata& jg) {
             // The first circle uses the number up. The second has no "hhp" of its own and gets 0.
             EXPECT_EQ(jg.EntCirc[0].att.IPNo, 7);
             EXPECT_EQ(jg.EntCirc[1].att.IPNo, 0);
         }},
        {"hhp forms",
         {"hhp12", "0 0 1 1", "hhp3ln", "0 0 1 1", "hhp4ch", "0 0 1 1", "hhp", "0 0 1 1",
          "hhp5ch6ln", "0 0 1 1"},
         [](const TJGdata& jg) {
             // Each line has its own "hhp" before it, so every form is seen on its own entity. The
             // letters behind the digits do not change the number, and a bare "hhp" gives 0.
             EXPECT_EQ(jg.EntLine[0].att.IPNo, 12);
             EXPECT_EQ(jg.EntLine[1].att.IPNo, 3);
             EXPECT_EQ(jg.EntLine[2].att.IPNo, 4);
             EXPECT_EQ(jg.EntLine[3].att.IPNo, 0);
             EXPECT_EQ(jg.EntLine[4].att.IPNo, 5);  // "ch" is looked for last
         }},
    };
    k316test::RunRecordCases(cases);
}

}  // namespace
