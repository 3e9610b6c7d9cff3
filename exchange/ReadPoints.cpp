// "pt": a point with two numbers, a mark with five or more. Both take the point colour, not
// the current colour.
#include "exchange/EntityStore.h"
#include "exchange/RecordReader.h"

namespace DazIvuve {

void RecordReader::ReadPoint(TJGdata& jg, const LineFields& f) {
    TJwwEntPnt& point = NewEntity(jg, kPoint, jg.EntPnt, jg.EntPntN);
    point.px = Num(f, 1);
    point.py = Num(f, 2);
    point.att.Col = jg.w_PtCol;
    EndEntity(jg);
}

void RecordReader::ReadMark(TJGdata& jg, const LineFields& f) {
    TJwwEntMark& mark = NewEntity(jg, kMark, jg.EntMark, jg.EntMarkN);
    mark.px = Num(f, 1);
    mark.py = Num(f, 2);
    mark.bai = Num(f, 3);
    mark.ang = Num(f, 4);
    mark.cod = Int(f, 5);
    mark.att.Col = jg.w_PtCol;
    EndEntity(jg);
}

}  // namespace DazIvuve
