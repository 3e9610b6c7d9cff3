// Removing entities: afterwards the drawing is, field for field and in the answers of S_EntAll
// and S_EntAllp byte for byte, the drawing that never held them.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "exchange/EntityWalk.h"
#include "tests/exchange/AllKinds.h"
#include "tests/support/DrawingDiff.h"

using namespace DazIvuve;
using k316test::DrawingDifference;

namespace {

// One entity, added with its number (its place in the table below) as its IPNo.
using Adder = std::function<void(TJGdata&, const TJwwEntAttr&)>;

// Template attributes for Build, which puts its own number in IPNo; the adders Line and Circle
// work on a copy and set the layer there, so lay here is a placeholder for them.
TJwwEntAttr On(int32_t lay) {
    return {.IPNo = 0, .LGrp = 0, .Lay = lay, .Col = 3, .Ltp = 1, .Wid = 0, .Attr = 0};
}

// The line runs from (x, 0) to (x + 1, 0), so lines with different x differ in their coordinates
// too, and a wrong survivor shows up in the comparison.
Adder Line(double x, int32_t lay, int32_t crv = 0) {
    return [=](TJGdata& jg, const TJwwEntAttr& at) {
        TJwwEntAttr a = at;
        a.Lay = lay;
        jg.A_Line(a, x, 0, x + 1, 0);
        // The curve number is written into the record after A_Line has stored it. The counter
        // gives its place, not the length of EntLine, because the list grows in blocks and has
        // spare entries at its end.
        jg.EntLine[static_cast<size_t>(jg.EntLineN - 1)].CrvNo = crv;
    };
}

Adder Circle(double r, int32_t lay) {
    return [=](TJGdata& jg, const TJwwEntAttr& at) {
        TJwwEntAttr a = at;
        a.Lay = lay;
        jg.A_Circle(a, 0, 0, r);
    };
}

// Lines, circles and a polyline of three lines (curve 1) among them, and one of each kind.
std::vector<Adder> Entities() {
    // Places 0 to 9 become IPNo 100 to 109. Lines stand at 0, 2, 4, 5, 7, 8 and 9, circles at 1, 3
    // and 6; the sets in EraseCase::gone name these places, so inserting an entry shifts them all.
    std::vector<Adder> adders = {
        Line(0, 1),    Circle(1, 3), Line(1, 1, 1), Circle(2, 1),  Line(2, 3, 1),
        Line(3, 1, 1), Circle(3, 3), Line(4, 3),    Line(5, 1, 2), Line(6, 1, 2),
    };
    // This adder ignores the attributes it is given. Its entities keep the numbers AddAllKinds
    // gives them, 1 to 15, which stay clear of the range from 100 up.
    adders.push_back([](TJGdata& jg, const TJwwEntAttr&) { k316test::AddAllKinds(jg); });
    return adders;
}

// The number comes from the place in the table, not from a running count. A drawing built without
// places 1 and 6 therefore gives its other entities the same IPNo as the full drawing, and the two
// can be compared field for field.
void Build(TJGdata& jg, const std::vector<Adder>& adders, const std::set<int32_t>& leaveOut) {
    for (size_t i = 0; i < adders.size(); ++i) {
        if (leaveOut.count(static_cast<int32_t>(i)) == 0) {
            TJwwEntAttr at = On(0);
            at.IPNo = static_cast<int32_t>(i) + 100;
            adders[i](jg, at);
        }
    }
}

std::string Answer(TJGdata& jg, bool polylines) {
    jg.StopDazIvuve();
    jg.S_Init();
    if (polylines) {
        jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
    } else {
        jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, 0);
    }
    std::string bytes;
    EXPECT_TRUE(jg.SaveTempBytes(bytes));
    return bytes;
}

struct EraseCase {
    const char* name;
    std::function<int32_t(TJGdata&)> erase;
    std::set<int32_t> gone;  // the adders whose entities go (the last adds one of each kind)
    // The value EraseIf returns: entities removed. It equals the size of gone because places 0 to
    // 9 store one entity apiece.
    int32_t removed;
};

TEST(EraseIf, TheDrawingIsTheOneThatNeverHeldTheEntities) {
    const std::vector<EraseCase> cases = {
        {"nothing",
         [](TJGdata& jg) { return EraseIf(jg, [](const auto&) { return false; }); },
         {},
         0},
        {"the circles of layer 3",
         [](TJGdata& jg) {
             return EraseIf(jg, [](const TJwwEntCircle& c) { return c.att.Lay == 3; });
         },
         {1, 6},
         2},
        {"the middle line of polyline 1",
         [](TJGdata& jg) { return EraseIf(jg, [](const auto& e) { return e.att.IPNo == 104; }); },
         {4},
         1},
        {"polyline 1 whole",
         [](TJGdata& jg) { return EraseIf(jg, [](const TJwwEntLine& l) { return l.CrvNo == 1; }); },
         {2, 4, 5},
         3},
        {"the first and the last line",
         [](TJGdata& jg) {
             // Order(jg) has 10 + 15 = 25 entries here, so last is 25 - 16 = 9, the line just
             // before the fifteen kinds. The predicate's k is the position before anything is
             // removed: if the entries moved up after k == 0 went, this line would be met at 8 and
             // stay.
             const auto last = static_cast<int32_t>(Order(jg).size()) - 16;
             return EraseIf(jg, [&](const auto&, int32_t k) { return k == 0 || k == last; });
         },
         {0, 9},
         2},
        {"all but the kinds",
         [](TJGdata& jg) { return EraseIf(jg, [](const auto& e) { return e.att.IPNo >= 100; }); },
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9},
         10},
    };
    for (const EraseCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const bool polylines : {false, true}) {
            // Both drawings are built anew for either form of the answer, since erase and Answer
            // change the object they work on. The field comparison comes before Answer for the
            // same reason.
            TJGdata erased;
            Build(erased, Entities(), {});
            EXPECT_EQ(c.erase(erased), c.removed);
            TJGdata fresh;
            Build(fresh, Entities(), c.gone);
            EXPECT_EQ(DrawingDifference(erased, fresh), "");
            EXPECT_EQ(Answer(erased, polylines), Answer(fresh, polylines));
        }
    }
}

TEST(EraseIf, EveryKindCanGoAndTheRestStays) {
    for (int32_t code = 1; code <= kEntKindCount; ++code) {
        SCOPED_TRACE(code);
        TJGdata jg;
        k316test::AddAllKinds(jg);
        // AddAllKinds numbers its entities by kind code, so one number picks out one kind, and 15
        // entities become 14.
        EXPECT_EQ(EraseIf(jg, [&](const auto& e) { return e.att.IPNo == code; }), 1);
        EXPECT_EQ(jg.EntN, 14);
        std::vector<int32_t> left;
        ForEachEntity(jg, [&](const auto& e) { left.push_back(e.att.IPNo); });
        std::vector<int32_t> want;
        for (int32_t k = 1; k <= kEntKindCount; ++k) {
            if (k != code) {
                want.push_back(k);
            }
        }
        EXPECT_EQ(left, want);
        // WithKind turns the run-time code into a type through which the counter and the list of
        // that kind are reached. A kind with no entity left has an empty list, not a block of
        // spare entries.
        WithKind(code, [&](auto kind) {
            EXPECT_EQ(decltype(kind)::Counter(jg), 0);
            EXPECT_TRUE(decltype(kind)::List(jg).empty());
        });
    }
}

TEST(EraseIf, ListsKeepTheirBlockLengthAndSpareEntriesAreEmpty) {
    TJGdata jg;
    for (int32_t i = 0; i < 2500; ++i) {
        jg.A_Line(i, 0, i, 1);
    }
    jg.A_Text(0, 0, 0, 1, 0, u"kept");
    jg.A_Text(0, 0, 0, 1, 0, u"a text long enough to live outside the string itself");
    EXPECT_EQ(
        EraseIf(jg,
                [](const auto& e) {
                    // The generic predicate is compiled for each record type, and st and x1 are
                    // not members of them all. With a plain if, the branches for other types would
                    // not compile.
                    if constexpr (std::is_same_v<std::decay_t<decltype(e)>, TJwwEntText>) {
                        return e.st != u"kept";
                    } else if constexpr (std::is_same_v<std::decay_t<decltype(e)>, TJwwEntLine>) {
                        return e.x1 >= 900;
                    } else {
                        return false;
                    }
                }),
        1601);
    EXPECT_EQ(jg.EntLineN, 900);
    EXPECT_EQ(jg.EntLine.size(), 1000u);
    EXPECT_EQ(jg.EntLine[900].x1, 0);
    EXPECT_EQ(jg.EntLine[999].y2, 0);
    EXPECT_EQ(jg.EntN, 901);
    EXPECT_EQ(jg.EntNo.size(), 1000u);
    // The kept text was added after the lines, so its order entry moves from 2500 to 900, right
    // behind the last line left.
    EXPECT_EQ(jg.EntNo[900].yn, kText);
    EXPECT_EQ(jg.EntNo[900].no, 0);
    EXPECT_EQ(jg.EntNo[901].yn, 0);
    EXPECT_EQ(jg.EntTextN, 1);
    EXPECT_TRUE(jg.EntText[1].st.empty());
}

TEST(EraseIf, APredicateOfOneRecordTypeJudgesOnlyThatKind) {
    TJGdata jg;
    k316test::AddAllKinds(jg);
    jg.A_Circle(9, 9, 5);
    // The two removed are the circle from AddAllKinds and the one of radius 5 added here: 16
    // entities become 14.
    EXPECT_EQ(EraseIf(jg, [](const TJwwEntCircle& c) { return c.cr > 1; }), 2);
    EXPECT_EQ(jg.EntCircN, 0);
    EXPECT_EQ(jg.EntN, 14);
    // "sc" and "se" share their record: the order entry tells them apart.
    EXPECT_EQ(
        EraseIf(jg, [&](const TJwwEntSldC&, int32_t k) { return Order(jg)[k].yn == kSolidE; }), 1);
    EXPECT_EQ(jg.EntSldCN, 1);
    EXPECT_EQ(jg.EntSldEN, 0);
}

TEST(EraseIf, EntriesThatNameNothingStayAndAnEntityNamedTwiceGoesWithBoth) {
    TJGdata jg;
    jg.A_Line(0, 0, 1, 0);
    jg.A_Circle(0, 0, 1);
    jg.A_Line(0, 0, 2, 0);
    jg.SetEntNo(kCircle, 0);  // the circle again
    jg.SetEntNo(kLine, 7);    // past the counter
    jg.SetEntNo(99, 0);       // no kind
    int32_t calls = 0;
    EXPECT_EQ(EraseIf(jg,
                      [&](const TJwwEntCircle& c, int32_t k) {
                          ++calls;
                          return k == 3 && c.cr == 1;  // the circle, at its second entry
                      }),
              1);
    EXPECT_EQ(calls, 2);
    ASSERT_EQ(jg.EntN, 4);
    EXPECT_EQ(jg.EntNo[0].yn, kLine);
    EXPECT_EQ(jg.EntNo[1].yn, kLine);
    EXPECT_EQ(jg.EntNo[1].no, 1);
    EXPECT_EQ(jg.EntNo[2].yn, kLine);
    EXPECT_EQ(jg.EntNo[2].no, 7);
    EXPECT_EQ(jg.EntNo[3].yn, 99);
    EXPECT_EQ(jg.EntCircN, 0);
}

}  // namespace
