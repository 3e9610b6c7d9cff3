// "pt": a point with two numbers, a mark with five or more. Both take the point colour, not
// the current colour.
#include <utility>

#include "exchange/EntityStore.h"
#include "exchange/RecordReader.h"

namespace DazIvuve {

void RecordReader::ReadPoint(TJGdata& jg, const LineFields& f) {
    TJwwEntPnt point = NewEntity<TJwwEntPnt>(jg);
    point.px = Num(f, 1);
    point.py = Num(f, 2);
    point.att.Col = jg.w_PtCol;
    StoreEntity(jg, kPoint, jg.EntPnt, jg.EntPntN, std::move(point));
    EndEntity(jg);
}

void RecordReader::ReadMark(TJGdata& jg, const LineFields& f) {
    TJwwEntMark mark = NewEntity<TJwwEntMark>(jg);
    mark.px = Num(f, 1);
    mark.py = Num(f, 2);
    mark.bai = Num(f, 3);
    mark.ang = Num(f, 4);
    mark.cod = Int(f, 5);
    mark.att.Col = jg.w_PtCol;
    StoreEntity(jg, kMark, jg.EntMark, jg.EntMarkN, std::move(mark));
    EndEntity(jg);
}

}  // namespace DazIvuve
