// "ci": a circle with three numbers, an arc with seven or more. Values are stored as read.
#include <utility>

#include "exchange/EntityStore.h"
#include "exchange/RecordReader.h"

namespace DazIvuve {

void RecordReader::ReadCircle(TJGdata& jg, const LineFields& f) {
    TJwwEntCircle circle = NewEntity<TJwwEntCircle>(jg);
    circle.cx = Num(f, 1);
    circle.cy = Num(f, 2);
    circle.cr = Num(f, 3);
    StoreEntity(jg, kCircle, jg.EntCirc, jg.EntCircN, std::move(circle));
    EndEntity(jg);
}

void RecordReader::ReadArc(TJGdata& jg, const LineFields& f) {
    TJwwEntArc arc = NewEntity<TJwwEntArc>(jg);
    arc.cx = Num(f, 1);
    arc.cy = Num(f, 2);
    arc.cr = Num(f, 3);
    arc.sa = Num(f, 4);
    arc.ea = Num(f, 5);
    arc.he = Num(f, 6);
    arc.ka = Num(f, 7);
    StoreEntity(jg, kArc, jg.EntArc, jg.EntArcN, std::move(arc));
    EndEntity(jg);
}

}  // namespace DazIvuve
