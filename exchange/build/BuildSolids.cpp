// Adding the seven kinds of solid in memory. Every solid keeps the working special colour in
// its Color, which counts when its colour number is 10.
#include <new>
#include <utility>

#include "exchange/DazIvuve.h"
#include "exchange/build/BuildExplicit.h"
#include "exchange/model/EntityStore.h"
#include "exchange/model/FiniteNumbers.h"
#include "exchange/model/SolidRules.h"
#include "exchange/model/Tolerance.h"

namespace DazIvuve {

namespace {

template <class T>
void FillArcSolid(T& e, int32_t color, double ax, double ay, double ar, double ah, double aka,
                  double asa, double ada) {
    e.Color = color;
    e.cx = ax;
    e.cy = ay;
    e.cr = ar;
    e.he = ah;
    e.ka = aka;
    e.sa = asa;
    e.da = ada;
}

}  // namespace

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
    StoreEntity(*this, kSolid2, EntSld2, EntSld2N, std::move(e));
} catch (const std::bad_alloc&) {
    OutOfMemory();
}

void TJGdata::A_Solid2(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2) {
    AddWithAttributes(at, EntSld2, EntSld2N, [&] { A_Solid2(ax1, ay1, ax2, ay2); });
}

void TJGdata::A_Solid3(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3) try {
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
    StoreEntity(*this, kSolid3, EntSld3, EntSld3N, std::move(e));
} catch (const std::bad_alloc&) {
    OutOfMemory();
}

void TJGdata::A_Solid3(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2,
                       double ax3, double ay3) {
    AddWithAttributes(at, EntSld3, EntSld3N, [&] { A_Solid3(ax1, ay1, ax2, ay2, ax3, ay3); });
}

void TJGdata::A_Solid4(double ax1, double ay1, double ax2, double ay2, double ax3, double ay3,
                       double ax4, double ay4) try {
    if (!AllFinite({ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4})) {
        return;
    }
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
    StoreEntity(*this, kSolid4, EntSld4, EntSld4N, std::move(e));
} catch (const std::bad_alloc&) {
    OutOfMemory();
}

void TJGdata::A_Solid4(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2,
                       double ax3, double ay3, double ax4, double ay4) {
    const TJwwEntAttr copy = at;
    const int32_t triangles = EntSld3N;
    const bool stored = AddWithAttributes(
        copy, EntSld4, EntSld4N, [&] { A_Solid4(ax1, ay1, ax2, ay2, ax3, ay3, ax4, ay4); });
    // The triangle that a degenerate quadrilateral becomes is the caller's entity as well.
    if (!stored && EntSld3N != triangles) {
        EntSld3[static_cast<size_t>(EntSld3N) - 1].att = copy;
    }
}

void TJGdata::A_SolidC(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, int32_t acod) try {
    if (!AllFinite({ax, ay, ar, ah, aka, asa, ada}) ||
        ArcSolidIsDegenerate(kAdderTolerance, ar, ah) || !IsSolidCCode(acod)) {
        return;
    }
    TJwwEntSldC e = NewEntity<TJwwEntSldC>(*this);
    FillArcSolid(e, w_SlCol, ax, ay, ar, ah, aka, asa, ada);
    e.fl = acod;
    StoreEntity(*this, kSolidC, EntSldC, EntSldCN, std::move(e));
} catch (const std::bad_alloc&) {
    OutOfMemory();
}

void TJGdata::A_SolidC(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, int32_t acod) {
    AddWithAttributes(at, EntSldC, EntSldCN,
                      [&] { A_SolidC(ax, ay, ar, ah, aka, asa, ada, acod); });
}

void TJGdata::A_SolidD(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, int32_t acod) try {
    if (!AllFinite({ax, ay, ar, ah, aka, asa, ada}) ||
        ArcSolidIsDegenerate(kAdderTolerance, ar, ah) || !IsSolidDCode(acod)) {
        return;
    }
    TJwwEntSldC e = NewEntity<TJwwEntSldC>(*this);
    FillArcSolid(e, w_SlCol, ax, ay, ar, ah, aka, asa, ada);
    e.fl = acod;
    StoreEntity(*this, kSolidE, EntSldE, EntSldEN, std::move(e));
} catch (const std::bad_alloc&) {
    OutOfMemory();
}

void TJGdata::A_SolidD(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, int32_t acod) {
    AddWithAttributes(at, EntSldE, EntSldEN,
                      [&] { A_SolidD(ax, ay, ar, ah, aka, asa, ada, acod); });
}

void TJGdata::A_SolidO(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari) try {
    if (!AllFinite({ax, ay, ar, ah, aka, asa, ada, ari}) ||
        RingIsDegenerate(kAdderTolerance, ar, ah, ari)) {
        return;
    }
    TJwwEntSldD e = NewEntity<TJwwEntSldD>(*this);
    FillArcSolid(e, w_SlCol, ax, ay, ar, ah, aka, asa, ada);
    e.ri = ari;
    StoreEntity(*this, kSolidO, EntSldO, EntSldON, std::move(e));
} catch (const std::bad_alloc&) {
    OutOfMemory();
}

void TJGdata::A_SolidO(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, double ari) {
    AddWithAttributes(at, EntSldO, EntSldON, [&] { A_SolidO(ax, ay, ar, ah, aka, asa, ada, ari); });
}

void TJGdata::A_SolidG(double ax, double ay, double ar, double ah, double aka, double asa,
                       double ada, double ari) try {
    if (!AllFinite({ax, ay, ar, ah, aka, asa, ada, ari}) ||
        RingIsDegenerate(kAdderTolerance, ar, ah, ari)) {
        return;
    }
    TJwwEntSldD e = NewEntity<TJwwEntSldD>(*this);
    FillArcSolid(e, w_SlCol, ax, ay, ar, ah, aka, asa, ada);
    e.ri = ari;
    StoreEntity(*this, kSolidG, EntSldG, EntSldGN, std::move(e));
} catch (const std::bad_alloc&) {
    OutOfMemory();
}

void TJGdata::A_SolidG(const TJwwEntAttr& at, double ax, double ay, double ar, double ah,
                       double aka, double asa, double ada, double ari) {
    AddWithAttributes(at, EntSldG, EntSldGN, [&] { A_SolidG(ax, ay, ar, ah, aka, asa, ada, ari); });
}

}  // namespace DazIvuve
