// The solid records, with the reduction of coinciding "sl" points at 1e-12.
#include <array>
#include <string>

#include "tests/exchange/RecordCase.h"

namespace {

using DazIvuve::TJGdata;
using k316test::RecordCase;

// The one solid that a line added, as its kind and its corners.
struct Solid {
    // A default Solid, kind 0 with no corners, stands for "no single solid was added". The cases
    // for ignored lines expect it, written as {}.
    int32_t kind = 0;
    std::vector<double> corners;
    // Corners compare with exact ==, not within a tolerance. So a case also tells which of two
    // nearly equal points survives: for P1 = 0 0 and P2 = 1e-12 -1e-12 the result must hold 0 0,
    // the values of P1.
    bool operator==(const Solid&) const = default;
};

// GoogleTest finds this function by argument-dependent lookup when EXPECT_EQ fails, so it has to
// stay in the namespace of Solid. Without it a failure would show raw bytes instead of the
// corners.
void PrintTo(const Solid& s, std::ostream* os) {
    *os << "kind " << s.kind << ":";
    for (const double c : s.corners) {
        *os << " " << c;
    }
}

// Turns the typed solid lists into one comparable value. Any entity count other than one gives the
// default Solid, so a line that added two entities also fails against a case that expects a solid.
Solid OnlySolid(const TJGdata& jg) {
    if (jg.EntN != 1) {
        return {};
    }
    // The entry in the order list names the kind, and the kind selects the list that holds the
    // corners. With one entity in a new object, index 0 is right in both.
    switch (jg.EntNo[0].yn) {
        case DazIvuve::kSolid2: {
            const auto& s = jg.EntSld2[0];
            return {DazIvuve::kSolid2, {s.x1, s.y1, s.x2, s.y2}};
        }
        case DazIvuve::kSolid3: {
            const auto& s = jg.EntSld3[0];
            return {DazIvuve::kSolid3, {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3}};
        }
        case DazIvuve::kSolid4: {
            const auto& s = jg.EntSld4[0];
            return {DazIvuve::kSolid4, {s.x1, s.y1, s.x2, s.y2, s.x3, s.y3, s.x4, s.y4}};
        }
        // Another kind is passed on without corners. "sl 1 2 3" becomes a coordinate line and
        // compares as kind 1 with an empty list.
        default:
            return {jg.EntNo[0].yn, {}};
    }
}

TEST(ReadSolids, SlReducesCoincidingPoints) {
    struct Case {
        const char* what;
        const char* line;
        // The kind is written as a number: 9 for two corners, 10 for three and 11 for four. As
        // OnlySolid returns the named constants, the cases also pin the values of those constants.
        Solid solid;
    };
    // With the keyword counted, the sl forms have five, seven, or nine and more fields. A dropped
    // corner moves the later ones up: in "sl 0 0 1 0 0 0 1 1" P3 equals P1, so P3 goes and 0 0, 1
    // 0, 1 1 remain as kind 10. A triangle that has just P1 = P3 is not reduced, and four points
    // where P1, P3 and P4 coincide stop at three corners for the same reason.
    const Case cases[] = {
        {"two points", "sl 1 2 3 4", {9, {1, 2, 3, 4}}},
        {"three points, P1 = P2", "sl 0 0 0 0 5 6", {9, {0, 0, 5, 6}}},
        {"three points, P1 = P2 within 1e-12", "sl 0 0 1e-12 -1e-12 5 6", {9, {0, 0, 5, 6}}},
        {"three points, P1 and P2 1.1e-12 apart",
         "sl 0 0 1.1e-12 0 5 6",
         {10, {0, 0, 1.1e-12, 0, 5, 6}}},
        {"three points, P2 = P3", "sl 1 2 5 6 5 6", {9, {1, 2, 5, 6}}},
        {"three points, only P1 = P3", "sl 1 2 5 6 1 2", {10, {1, 2, 5, 6, 1, 2}}},
        {"three distinct points", "sl 0 0 1 0 1 1", {10, {0, 0, 1, 0, 1, 1}}},
        {"four equal points (rule 1)", "sl 3 3 3 3 3 3 3 3", {9, {3, 3, 3, 3}}},
        {"P1 = P2 = P3 (rule 1)", "sl 0 0 0 0 0 0 7 8", {9, {0, 0, 7, 8}}},
        {"P2 = P3 = P4 (rule 2)", "sl 0 0 7 8 7 8 7 8", {9, {0, 0, 7, 8}}},
        {"P1 = P2 and P3 = P4 (rule 3)", "sl 0 0 0 0 7 8 7 8", {9, {0, 0, 7, 8}}},
        {"P4 = P1 (rule 4)", "sl 0 0 1 0 1 1 0 0", {10, {0, 0, 1, 0, 1, 1}}},
        {"P4 = P3 (rule 4)", "sl 0 0 1 0 1 1 1 1", {10, {0, 0, 1, 0, 1, 1}}},
        {"P1, P3, P4 coincide, P2 differs (rule 4)",
         "sl 0 0 1 0 0 0 0 0",
         {10, {0, 0, 1, 0, 0, 0}}},
        {"only P1 = P3 (rule 5)", "sl 0 0 1 0 0 0 1 1", {10, {0, 0, 1, 0, 1, 1}}},
        {"only P3 = P2 (rule 5)", "sl 0 0 1 0 1 0 1 1", {10, {0, 0, 1, 0, 1, 1}}},
        {"only P2 = P1 (rule 6)", "sl 0 0 0 0 1 0 1 1", {10, {0, 0, 1, 0, 1, 1}}},
        {"four distinct points", "sl 0 0 1 0 1 1 0 1", {11, {0, 0, 1, 0, 1, 1, 0, 1}}},
        {"four points and further fields", "sl 0 0 1 0 1 1 0 1 9", {11, {0, 0, 1, 0, 1, 1, 0, 1}}},
        {"six fields are ignored", "sl 0 0 1 0 1", {}},
        {"eight fields are ignored", "sl 0 0 1 0 1 1 0", {}},
        {"four fields are a coordinate line", "sl 1 2 3", {1, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto jg = k316test::ReadLines({c.line});
        EXPECT_EQ(OnlySolid(*jg), c.solid);
    }
}

TEST(ReadSolids, SolidsCarryTheSpecialColour) {
    const std::vector<RecordCase> cases = {
        {"every sl form",
         {"lc10 4660", "sl 0 0 1 1", "sl 0 0 1 0 1 1", "sl 0 0 1 0 1 1 0 1"},
         [](const TJGdata& jg) {
             // Each solid form has its own list, so all three records are at index 0. The special
             // colour goes to Color, while the pen number 10 goes to att.Col.
             EXPECT_EQ(jg.EntSld2[0].Color, 4660);
             EXPECT_EQ(jg.EntSld3[0].Color, 4660);
             EXPECT_EQ(jg.EntSld4[0].Color, 4660);
             EXPECT_EQ(jg.EntSld4[0].att.Col, 10);
         }},
        {"a reduced solid too",
         {"lc10 77", "lc3", "sl 0 0 0 0 1 1"},
         [](const TJGdata& jg) {
             // P1 = P2 leaves two corners, so the record is found in EntSld2. The later "lc3"
             // changes att.Col to 3 but leaves the special colour at 77.
             EXPECT_EQ(jg.EntSld2[0].Color, 77);
             EXPECT_EQ(jg.EntSld2[0].att.Col, 3);
         }},
    };
    k316test::RunRecordCases(cases);
}

TEST(ReadSolids, RoundSolids) {
    const std::vector<RecordCase> cases = {
        {"sc and se",
         {"lc10 5", "sc 1 2 3 0.5 10 20 30 4", "se 6 7 8 1 0 -90 180 2 x"},
         [](const TJGdata& jg) {
             // The counts are asserted before the lists are indexed, because a record that was not
             // taken would leave index 0 out of range. A failed ASSERT leaves just this lambda,
             // and the next case still runs.
             ASSERT_EQ(jg.EntSldCN, 1);
             ASSERT_EQ(jg.EntSldEN, 1);
             const auto& c = jg.EntSldC[0];
             EXPECT_EQ(c.Color, 5);
             EXPECT_EQ(c.cx, 1.0);
             EXPECT_EQ(c.cy, 2.0);
             EXPECT_EQ(c.cr, 3.0);
             EXPECT_EQ(c.he, 0.5);
             EXPECT_EQ(c.ka, 10.0);
             EXPECT_EQ(c.sa, 20.0);
             EXPECT_EQ(c.da, 30.0);
             // The eighth value is the last one used. The tenth field "x" of the se line is extra
             // and does not stop the record from being taken.
             EXPECT_EQ(c.fl, 4);
             EXPECT_EQ(jg.EntSldE[0].cx, 6.0);
             EXPECT_EQ(jg.EntSldE[0].sa, -90.0);
             EXPECT_EQ(jg.EntSldE[0].fl, 2);
             EXPECT_EQ(jg.EntNo[1].yn, DazIvuve::kSolidE);
         }},
        {"so and sg",
         {"so 1 2 3 0.5 10 20 30 1.5", "sg 6 7 8 1 0 -90 180 2.5"},
         [](const TJGdata& jg) {
             ASSERT_EQ(jg.EntSldON, 1);
             ASSERT_EQ(jg.EntSldGN, 1);
             const auto& o = jg.EntSldO[0];
             EXPECT_EQ(o.cx, 1.0);
             EXPECT_EQ(o.da, 30.0);
             // In so and sg the eighth value goes to ri and keeps its fraction, where sc and se
             // store theirs in fl.
             EXPECT_EQ(o.ri, 1.5);
             EXPECT_EQ(jg.EntSldG[0].cr, 8.0);
             EXPECT_EQ(jg.EntSldG[0].ri, 2.5);
             EXPECT_EQ(jg.EntNo[0].yn, DazIvuve::kSolidO);
             EXPECT_EQ(jg.EntNo[1].yn, DazIvuve::kSolidG);
         }},
        {"seven values are too few",
         {"sc 1 2 3 4 5 6 7", "so 1 2 3 4 5 6 7"},
         [](const TJGdata& jg) { EXPECT_EQ(jg.EntN, 0); }},
    };
    k316test::RunRecordCases(cases);
}

}  // namespace
