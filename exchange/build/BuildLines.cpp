// Adding lines, circles and arcs in memory.
#include <new>
#include <utility>

#include "exchange/DazIvuve.h"
#include "exchange/build/BuildExplicit.h"
#include "exchange/model/EntityStore.h"
#include "exchange/model/FiniteNumbers.h"
#include "exchange/model/Tolerance.h"

namespace DazIvuve {

// Each plain adder here tests its numbers, fills a local entity that starts from the working
// attributes, and hands it to StoreEntity as its last step, so a refused call leaves the lists as
// they were. The overloads that take at run the plain adder and then replace the att of what it
// stored.
void TJGdata::A_Line(double ax1, double ay1, double ax2, double ay2) try {
    // Finiteness is tested first because a NaN makes every ordering comparison false: a test for
    // lying below the tolerance would not catch it.
    if (!AllFinite({ax1, ay1, ax2, ay2}) || kAdderTolerance.Coincide(ax1, ay1, ax2, ay2)) {
        return;
    }
    TJwwEntLine e = NewEntity<TJwwEntLine>(*this);
    e.CrvNo = 0;
    e.x1 = ax1;
    e.y1 = ay1;
    e.x2 = ax2;
    e.y2 = ay2;
    StoreEntity<TKindLine>(*this, std::move(e));
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

// When A_Line refuses the points, the line counter does not move, and the last line already in the
// list keeps its own att.
void TJGdata::A_Line(const TJwwEntAttr& at, double ax1, double ay1, double ax2, double ay2) {
    AddWithAttributes<TKindLine>(*this, at, [&] { A_Line(ax1, ay1, ax2, ay2); });
}

void TJGdata::A_Circle(double ax, double ay, double ar) try {
    if (!AllFinite({ax, ay, ar}) || kAdderTolerance.RadiusTooSmall(ar)) {
        return;
    }
    TJwwEntCircle e = NewEntity<TJwwEntCircle>(*this);
    e.cx = ax;
    e.cy = ay;
    e.cr = ar;
    StoreEntity<TKindCircle>(*this, std::move(e));
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

void TJGdata::A_Circle(const TJwwEntAttr& at, double ax, double ay, double ar) {
    AddWithAttributes<TKindCircle>(*this, at, [&] { A_Circle(ax, ay, ar); });
}

void TJGdata::A_Arc(double ax, double ay, double ar, double asa, double aea, double ah,
                    double aka) try {
    if (!AllFinite({ax, ay, ar, asa, aea, ah, aka}) || kAdderTolerance.RadiusTooSmall(ar)) {
        return;
    }
    // A zero ah is replaced, not refused: ah = 0 is stored as he = 1.0. The round solids refuse
    // such a value instead.
    if (kAdderTolerance.IsZero(ah)) {
        ah = 1.0;
    }
    TJwwEntArc e = NewEntity<TJwwEntArc>(*this);
    e.cx = ax;
    e.cy = ay;
    e.cr = ar;
    e.sa = asa;
    e.ea = aea;
    e.he = ah;
    e.ka = aka;
    StoreEntity<TKindArc>(*this, std::move(e));
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

void TJGdata::A_Arc(const TJwwEntAttr& at, double ax, double ay, double ar, double asa, double aea,
                    double ah, double aka) {
    AddWithAttributes<TKindArc>(*this, at, [&] { A_Arc(ax, ay, ar, asa, aea, ah, aka); });
}

}  // namespace DazIvuve
