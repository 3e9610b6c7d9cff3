// Adding the seven kinds of solid in memory. Every solid keeps the working special colour in
// its Color, which counts when its colour number is 10.
#include <new>
#include <type_traits>
#include <utility>

#include "exchange/DazIvuve.h"
#include "exchange/build/BuildExplicit.h"
#include "exchange/model/EntityStore.h"
#include "exchange/model/FiniteNumbers.h"
#include "exchange/model/SolidRules.h"
#include "exchange/model/Tolerance.h"

namespace DazIvuve {

namespace {

// Stores the round solid of the kind K with the working attributes and the special colour
// color, or nothing when it is degenerate, a number is not finite or the arc solid's type code
// is not one its kind takes; last is the last field of its record: the arc solids' type code,
// the rings' inner radius.
template <class K, class Last>
void AddRoundSolid(TJGdata& jg, int32_t color, double ax, double ay, double ar, double ah,
                   double aka, double asa, double ada, Last last) {
    // The record type tells the two families apart at compile time: arc solids carry an integer
    // type code in fl, rings a double inner radius in ri. A new kind with another record would be
    // treated as a ring.
    constexpr bool kArc = std::is_same_v<typename K::Record, TJwwEntSldC>;
    // The cast lets one list hold either type of last; every int32_t is exact as a double, so a
    // type code passes this test.
    if (!AllFinite({ax, ay, ar, ah, aka, asa, ada, static_cast<double>(last)})) {
        return;
    }
    if constexpr (kArc) {
        // The two arc kinds take different codes: 5 is accepted for kSolidC but refused for the
        // other kind, which takes only 0 and 100.
        const bool taken = K::code == kSolidC ? IsSolidCCode(last) : IsSolidDCode(last);
        if (ArcSolidIsDegenerate(kAdderTolerance, ar, ah) || !taken) {
            return;
        }
    } else if (RingIsDegenerate(kAdderTolerance, ar, ah, last)) {
        return;
    }
    typename K::Record e = NewEntity<typename K::Record>(jg);
    e.Color = color;
    e.cx = ax;
    e.cy = ay;
    e.cr = ar;
    e.he = ah;
    e.ka = aka;
    e.sa = asa;
    e.da = ada;
    // This has to be if constexpr, as above: the branch not taken is discarded for each kind, so a
    // record needs only the field that belongs to its family.
    if constexpr (kArc) {
        e.fl = last;
    } else {
        e.ri = last;
    }
    StoreEntity<K>(jg, std::move(e));
}

}  // namespace

// Equal points are refused here, before an entity is made. Color is taken from w_SlCol whatever
// the colour number is, so it is already in place if att later gets the number 10.
void TJGdata::A_Solid2(double ax1, double ay1, double ax2, double ay2) try {
    if (!AllFinite({ax1, ay1, ax2, ay2}) || kAdderTolerance.Coincide(ax1, ay1, ax2, ay2)) {
        return;
    }
    TJwwEntSld2 e = NewEntity<TJwwEntSld2>(*this);
    e.Color = w_SlCol;
    e.x1 = ax1;
    e.y1 = ay1;
    e.x2 = ax2;
    e.y2 = ay2;
    StoreEntity<TKindSolid2>(*this, std::move(e));
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

// Only att is replaced afterwards. Color is a field of its own and keeps the working special
// colour, even when at brings the colour number 10.
void TJGdata::A_Solid2(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2) {
    AddWithAttributes<TKindSolid2>(*this, at, [&] { A_Solid2(ax1, ay1, ax2, ay2); });
}

void TJGdata::A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3) try {
    // One coinciding pair among the three corners is enough to refuse the triangle. Three distinct
    // corners on one straight line pass, since only the distances between corners are tested, not
    // the area.
    if (!AllFinite({ax1, ay1, ax2, ay2, ax3, ay3}) ||
        TriangleIsDegenerate(kAdderTolerance, ax1, ay1, ax2, ay2, ax3, ay3)) {
        return;
    }
    TJwwEntSld3 e = NewEntity<TJwwEntSld3>(*this);
    e.Color = w_SlCol;
    e.x1 = ax1;
    e.y1 = ay1;
    e.x2 = ax2;
    e.y2 = ay2;
    e.x3 = ax3;
    e.y3 = ay3;
    StoreEntity<TKindSolid3>(*this, std::move(e));
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

void TJGdata::A_Solid3(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2,
                       double ax3, double ay3) {
    AddWithAttributes<TKindSolid3>(*this, at, [&] { A_Solid3(ax1, ay1, ax2, ay2, ax3, ay3); });
}

// Stores a quadrilateral, or passes three of its corners to A_Solid3 when corners coincide. By the
// rule of DroppedCorner, the corners (0,0), (4,0), (4,0), (0,3) first coincide at the pair 1-2,
// which drops corner 2 and leaves the triangle (0,0), (4,0), (0,3).
void TJGdata::A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3,
                       double ax4, double ay4) try {
    if (!AllFinite({ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4})) {
        return;
    }
    // The triangle goes through the plain A_Solid3, so it is tested again there, takes the working
    // attributes and special colour, and lands in the triangle list, not in the quadrilateral one.
    const auto triangle = [this](auto... corners) { A_Solid3(corners...); };
    if (!QuadrilateralIsWhole(kAdderTolerance, ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4, triangle)) {
        return;
    }
    TJwwEntSld4 e = NewEntity<TJwwEntSld4>(*this);
    e.Color = w_SlCol;
    e.x1 = ax1;
    e.y1 = ay1;
    e.x2 = ax2;
    e.y2 = ay2;
    e.x3 = ax3;
    e.y3 = ay3;
    e.x4 = ax4;
    e.y4 = ay4;
    StoreEntity<TKindSolid4>(*this, std::move(e));
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

void TJGdata::A_Solid4(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2,
                       double ax3, double ay3, double ax4, double ay4) {
    // AddWithAttributes makes its own copy, but that one is gone when the triangle is patched
    // below. at may be the att of a list entry that the addition moves, so it is not read again
    // after the add.
    const TJwwEntAttr copy = at;
    // Taken before the add, since stored reports on the quadrilateral list alone. If this count
    // goes from 5 to 6, entry 5 is the new triangle; if it stays, nothing was stored and no older
    // triangle may be touched.
    const int32_t triangles = EntSld3N;
    const bool stored = AddWithAttributes<TKindSolid4>(
        *this, copy, [&] { A_Solid4(ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4); });
    // The triangle that a degenerate quadrilateral becomes is the caller's entity as well.
    if (!stored && EntSld3N != triangles) {
        EntSld3[static_cast<size_t>(EntSld3N) - 1].att = copy;
    }
}

// AddRoundSolid catches nothing itself, so a memory failure inside it is handled here. The type of
// acod makes last an int32_t, which ends up in fl.
void TJGdata::A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, int32_t acod) try {
    AddRoundSolid<TKindSolidC>(*this, w_SlCol, ax, ay, ar, ah, aka, asa, ada, acod);
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

void TJGdata::A_SolidC(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, int32_t acod) {
    AddWithAttributes<TKindSolidC>(*this, at,
                                   [&] { A_SolidC(ax, ay, ar, ah, aka, asa, ada, acod); });
}

// The D in the name goes with the kind TKindSolidE. The overload below must name that same kind,
// because AddWithAttributes detects the new entity by that kind's counter.
void TJGdata::A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, int32_t acod) try {
    AddRoundSolid<TKindSolidE>(*this, w_SlCol, ax, ay, ar, ah, aka, asa, ada, acod);
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

void TJGdata::A_SolidD(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, int32_t acod) {
    AddWithAttributes<TKindSolidE>(*this, at,
                                   [&] { A_SolidD(ax, ay, ar, ah, aka, asa, ada, acod); });
}

// Here last is the double ari, stored in ri. The ring is refused when its radius or flatness is
// too small or when ari does not fit inside ar.
void TJGdata::A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari) try {
    AddRoundSolid<TKindSolidO>(*this, w_SlCol, ax, ay, ar, ah, aka, asa, ada, ari);
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

void TJGdata::A_SolidO(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, double ari) {
    AddWithAttributes<TKindSolidO>(*this, at,
                                   [&] { A_SolidO(ax, ay, ar, ah, aka, asa, ada, ari); });
}

// Differs from A_SolidO only in its kind; the tests and the filled fields are the same.
void TJGdata::A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari) try {
    AddRoundSolid<TKindSolidG>(*this, w_SlCol, ax, ay, ar, ah, aka, asa, ada, ari);
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

void TJGdata::A_SolidG(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, double ari) {
    AddWithAttributes<TKindSolidG>(*this, at,
                                   [&] { A_SolidG(ax, ay, ar, ah, aka, asa, ada, ari); });
}

}  // namespace DazIvuve
