// Adding points and markers in memory. Both take the working point colour as their colour.
#include <new>
#include <utility>

#include "exchange/DazIvuve.h"
#include "exchange/build/BuildExplicit.h"
#include "exchange/model/EntityStore.h"
#include "exchange/model/FiniteNumbers.h"
#include "exchange/model/Tolerance.h"

namespace DazIvuve {

// Points and marks are refused only for numbers that are not finite. Otherwise the entity is made
// with the working attributes, its colour number is replaced by w_PtCol, and it is stored last.
void TJGdata::A_Ten(double ax, double ay) try {
    if (!AllFinite({ax, ay})) {
        return;
    }
    TJwwEntPnt e = NewEntity<TJwwEntPnt>(*this);
    e.att.Col = w_PtCol;
    e.px = ax;
    e.py = ay;
    StoreEntity<TKindPoint>(*this, std::move(e));
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

// The whole att is replaced after the point is stored, Col included, so the colour comes from at
// and not from w_PtCol.
void TJGdata::A_Ten(const TJwwEntAttr& at, double ax, double ay) {
    AddWithAttributes<TKindPoint>(*this, at, [&] { A_Ten(ax, ay); });
}

void TJGdata::A_Mark(double ax, double ay, double abai, double aang, int32_t acod) try {
    if (!AllFinite({ax, ay, abai, aang})) {
        return;
    }
    // The host knows the mark codes -7..11; -3 is its plain mark.
    if (acod < -7 || acod > 11) {
        // Codes -8 and 12 both become -3, while -7 and 11 are kept.
        acod = -3;
    }
    // An abai that counts as zero is stored as 1.0, so the mark is kept rather than refused.
    if (kAdderTolerance.IsZero(abai)) {
        abai = 1.0;
    }
    TJwwEntMark e = NewEntity<TJwwEntMark>(*this);
    e.att.Col = w_PtCol;
    e.px = ax;
    e.py = ay;
    e.bai = abai;
    e.ang = aang;
    e.cod = acod;
    StoreEntity<TKindMark>(*this, std::move(e));
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

void TJGdata::A_Mark(const TJwwEntAttr& at, double ax, double ay, double abai, double aang,
                     int32_t acod) {
    AddWithAttributes<TKindMark>(*this, at, [&] { A_Mark(ax, ay, abai, aang, acod); });
}

}  // namespace DazIvuve
