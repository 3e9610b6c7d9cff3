// The kind table and the walk over the stored entities: which record each order entry names,
// the attributes it has, entries and positions that name nothing, and the views cut at the
// counters.
#include <gtest/gtest.h>

#include <cstdint>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "exchange/EntityWalk.h"
#include "tests/exchange/AllKinds.h"

using namespace DazIvuve;
using k316test::AddAllKinds;

namespace {

// std::type_index wraps typeid results so that they can be stored in a table and compared;
// std::type_info itself cannot be copied.
struct KindCase {
    int32_t code;
    std::type_index record;
};

// Written out here, not taken from the table under test.
const KindCase kKinds[] = {
    {1, typeid(TJwwEntLine)},  {2, typeid(TJwwEntCircle)}, {3, typeid(TJwwEntArc)},
    {4, typeid(TJwwEntText)},  {5, typeid(TJwwEntPnt)},    {6, typeid(TJwwEntMark)},
    {7, typeid(TJwwEntDim)},   {8, typeid(TJwwEntBlk)},    {9, typeid(TJwwEntSld2)},
    {10, typeid(TJwwEntSld3)}, {11, typeid(TJwwEntSld4)},  {12, typeid(TJwwEntSldC)},
    {13, typeid(TJwwEntSldC)}, {14, typeid(TJwwEntSldD)},  {15, typeid(TJwwEntSldD)},
};

// Relies on AddAllKinds adding one entity of each kind in code order, with IPNo set to the code,
// so position k holds code k + 1. Codes 12 and 13 share one record type, and so do 14 and 15. The
// type alone cannot tell these apart, which is why IPNo is checked as well.
TEST(EntityWalk, EveryKindVisitsItsRecordWithItsAttributes) {
    TJGdata jg;
    AddAllKinds(jg);
    ASSERT_EQ(jg.EntN, 15);
    const TJGdata& cjg = jg;
    for (int32_t k = 0; k < 15; ++k) {
        const KindCase& c = kKinds[k];
        SCOPED_TRACE(c.code);
        ASSERT_EQ(jg.EntNo[static_cast<size_t>(k)].yn, c.code);

        std::vector<std::type_index> seen;
        EXPECT_TRUE(VisitEntity(jg, k, [&](auto& e) {
            seen.emplace_back(typeid(e));
            EXPECT_EQ(e.att.IPNo, c.code);
        }));
        // typeid ignores const and references, so the visit through the const object has to report
        // the same type as the first one.
        EXPECT_TRUE(VisitEntity(cjg, k, [&](const auto& e) { seen.emplace_back(typeid(e)); }));
        EXPECT_EQ(seen, (std::vector<std::type_index>{c.record, c.record}));

        ASSERT_NE(AttrOf(cjg, k), nullptr);
        EXPECT_EQ(AttrOf(cjg, k)->IPNo, c.code);
        // Writes through the pointer from the non-const overload and reads back through the const
        // one, which shows that both point into the stored entity and not to a copy.
        AttrOf(jg, k)->Wid = 7;
        EXPECT_EQ(AttrOf(cjg, k)->Wid, 7);
    }
}

// A dimension's record holds three sets of attributes: its own, its line's and its text's. The
// inner two get other values, and the address is compared, so returning either of them fails.
TEST(EntityWalk, ADimensionsAttributesAreItsOwn) {
    TJGdata jg;
    jg.A_Dim(k316test::KindAttr(kDim), 0, 0, 10, 0, 5, 1, 1, 0, u"10");
    jg.EntDim[0].lin.att.IPNo = 70;
    jg.EntDim[0].txt.att.IPNo = 71;
    EXPECT_EQ(AttrOf(jg, 0), &jg.EntDim[0].att);
}

// AddAllKinds fills positions 0 to 14, and the entries added here follow from 15. A position that
// names nothing gives false or a null pointer, and the function is not called.
TEST(EntityWalk, EntriesAndPositionsThatNameNothing) {
    TJGdata jg;
    AddAllKinds(jg);
    jg.SetEntNo(0, 0);        // 15: no kind
    jg.SetEntNo(16, 0);       // 16: past the last kind
    jg.SetEntNo(-3, 0);       // 17: negative kind
    jg.SetEntNo(kLine, 1);    // 18: past the counter (the spare entry is there)
    jg.SetEntNo(kLine, -1);   // 19: negative index
    jg.SetEntNo(kCircle, 0);  // 20: a second entry of the circle: names it
    const TJGdata& cjg = jg;
    // With 21 entries, EntN is the first position past the end and EntN + 1000 lies beyond the
    // 1000 allotted entries as well.
    for (const int32_t k : {15, 16, 17, 18, 19, -1, jg.EntN, jg.EntN + 1000}) {
        SCOPED_TRACE(k);
        int calls = 0;
        EXPECT_FALSE(VisitEntity(jg, k, [&](auto&) { ++calls; }));
        EXPECT_FALSE(VisitEntity(cjg, k, [&](const auto&) { ++calls; }));
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(AttrOf(cjg, k), nullptr);
        EXPECT_EQ(AttrOf(jg, k), nullptr);
    }
    EXPECT_EQ(AttrOf(cjg, 20), &jg.EntCirc[0].att);

    int32_t visited = 0;
    ForEachEntity(cjg, [&](const auto&) { ++visited; });
    // The 15 kinds plus the second entry of the circle, which is visited twice; the five entries
    // that name nothing are passed over.
    EXPECT_EQ(visited, 16);

    // EntN past the order list's length: only the entries there are read.
    jg.EntN = 5000;
    // Position 1500 is below the counter but past the list's 1000 entries, so a check against EntN
    // alone would read outside the list.
    EXPECT_FALSE(VisitEntity(jg, 1500, [](auto&) {}));
    EXPECT_EQ(Order(jg).size(), jg.EntNo.size());
    jg.EntN = -4;
    EXPECT_TRUE(Order(jg).empty());
    EXPECT_FALSE(VisitEntity(jg, 0, [](auto&) {}));
}

// The second argument is the position in the order list, not the index in the kind's own list: the
// second line is at position 2 but is EntLine[1].
TEST(EntityWalk, ForEachEntityGoesInOrderAndMayChangeWhatItIsGiven) {
    TJGdata jg;
    jg.A_Line(0, 0, 1, 0);
    jg.A_Circle(5, 5, 1);
    jg.A_Line(0, 0, 2, 0);
    std::vector<int32_t> positions;
    std::vector<int32_t> kinds;
    ForEachEntity(jg, [&](auto& e, int32_t k) {
        positions.push_back(k);
        kinds.push_back(Order(jg)[static_cast<size_t>(k)].yn);
        e.att.Lay = 9;
    });
    EXPECT_EQ(positions, (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(kinds, (std::vector<int32_t>{kLine, kCircle, kLine}));
    EXPECT_EQ(jg.EntLine[0].att.Lay, 9);
    EXPECT_EQ(jg.EntCirc[0].att.Lay, 9);
    EXPECT_EQ(jg.EntLine[1].att.Lay, 9);
}

TEST(EntityWalk, AFunctionOfOneRecordTypeSeesOnlyThatKind) {
    TJGdata jg;
    k316test::AddAllKinds(jg);
    jg.A_Line(0, 0, 3, 0);
    std::vector<int32_t> lines;
    // Adding the position to IPNo puts both into one number: the first line gives 0 + 1, and the
    // line added last gives 15 + 0, as its attributes were left at their defaults.
    ForEachEntity(jg, [&](const TJwwEntLine& l, int32_t k) { lines.push_back(k + l.att.IPNo); });
    EXPECT_EQ(lines, (std::vector<int32_t>{0 + kLine, 15 + 0}));
    // An entry whose record the function cannot take counts as not visited, so the result is false
    // although position 1 names a stored circle.
    EXPECT_FALSE(VisitEntity(jg, 1, [](TJwwEntLine&) { ADD_FAILURE(); }));
    EXPECT_TRUE(VisitEntity(jg, 1, [](TJwwEntCircle& c) { c.cr = 4; }));
    EXPECT_EQ(jg.EntCirc[0].cr, 4);
}

TEST(EntityKinds, TheTableHoldsEveryKindWithItsListAndCounter) {
    TJGdata jg;
    std::vector<int32_t> codes;
    std::vector<const void*> lists;
    std::vector<const int32_t*> counters;
    // The argument is a tag whose type carries the code, the record type and the access to list
    // and counter; its value is not used, hence the decltype.
    ForEachKind([&](auto kind) {
        using K = decltype(kind);
        codes.push_back(K::code);
        lists.push_back(&K::List(jg));
        // Addresses are collected because the lists have different element types, and because two
        // empty lists would compare equal by content even if a row named the wrong one.
        counters.push_back(&K::Counter(jg));
        EXPECT_EQ(std::type_index(typeid(typename K::Record)), kKinds[K::code - 1].record);
    });
    EXPECT_EQ(codes, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_EQ(lists, (std::vector<const void*>{&jg.EntLine, &jg.EntCirc, &jg.EntArc, &jg.EntText,
                                               &jg.EntPnt, &jg.EntMark, &jg.EntDim, &jg.EntBlk,
                                               &jg.EntSld2, &jg.EntSld3, &jg.EntSld4, &jg.EntSldC,
                                               &jg.EntSldE, &jg.EntSldO, &jg.EntSldG}));
    EXPECT_EQ(counters, (std::vector<const int32_t*>{
                            &jg.EntLineN, &jg.EntCircN, &jg.EntArcN, &jg.EntTextN, &jg.EntPntN,
                            &jg.EntMarkN, &jg.EntDimN, &jg.EntBlkN, &jg.EntSld2N, &jg.EntSld3N,
                            &jg.EntSld4N, &jg.EntSldCN, &jg.EntSldEN, &jg.EntSldON, &jg.EntSldGN}));
    EXPECT_EQ(kEntKindCount, 15);

    for (const int32_t code : {0, 16, -1, 1000}) {
        EXPECT_FALSE(WithKind(code, [](auto) { ADD_FAILURE(); }));
    }
    // Starts at 0, which is no kind's code, so the check below fails if the function is not
    // called.
    int32_t found = 0;
    EXPECT_TRUE(WithKind(kSolidE, [&](auto kind) { found = decltype(kind)::code; }));
    EXPECT_EQ(found, kSolidE);
}

// A view's length is the smaller of the counter and the list's length, with a negative counter
// taken as 0. Two lines occupy a list of 1000, and the view hides the 998 spare entries.
TEST(EntityKinds, ViewsAreCutAtTheCounter) {
    TJGdata jg;
    jg.A_Line(0, 0, 1, 0);
    jg.A_Line(0, 0, 2, 0);
    jg.A_Circle(0, 0, 1);
    ASSERT_EQ(jg.EntLine.size(), 1000u);
    EXPECT_EQ(Lines(jg).size(), 2u);
    EXPECT_EQ(Lines(jg).data(), jg.EntLine.data());
    EXPECT_EQ(Circles(static_cast<const TJGdata&>(jg)).size(), 1u);
    EXPECT_TRUE(Arcs(jg).empty());
    EXPECT_TRUE(SolidsG(jg).empty());
    double length = 0;
    for (const TJwwEntLine& l : Lines(jg)) {
        length += l.x2 - l.x1;
    }
    EXPECT_EQ(length, 3.0);

    jg.EntLineN = -1;
    EXPECT_TRUE(Lines(jg).empty());
    jg.EntLineN = 1'000'000;  // past the list: the list's length
    EXPECT_EQ(Lines(jg).size(), 1000u);
    // Here the counter claims more than the emptied list holds, and the list's length of 0
    // decides.
    jg.EntCircN = 5;
    jg.EntCirc.clear();
    EXPECT_TRUE(Circles(jg).empty());
}

}  // namespace
