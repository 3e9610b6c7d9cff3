// The coordinate line: any line of exactly four fields that no other record took, field 0
// included, so a keyword that its own record rejected reads as the coordinate 0.
#include <utility>

#include "exchange/EntityStore.h"
#include "exchange/RecordReader.h"

namespace DazIvuve {

void RecordReader::ReadCoordinateLine(TJGdata& jg, const LineFields& f) {
    if (jg.w_DimFl) {
        // The line of the pending dimension: no entity until its "cs" text arrives.
        TJwwEntLine& line = jg.EntSunLine;
        jg.SetEntAttr(line.att);
        line.CrvNo = 0;
        line.x1 = Num(f, 0);
        line.y1 = Num(f, 1);
        line.x2 = Num(f, 2);
        line.y2 = Num(f, 3);
    } else {
        TJwwEntLine line = NewEntity<TJwwEntLine>(jg);
        line.CrvNo = jg.w_CrvFl ? jg.w_CrvNo : 0;
        line.x1 = Num(f, 0);
        line.y1 = Num(f, 1);
        line.x2 = Num(f, 2);
        line.y2 = Num(f, 3);
        StoreEntity(jg, kLine, jg.EntLine, jg.EntLineN, std::move(line));
    }
    // An open polyline stays open and a pending dimension stays pending.
    jg.w_Attr = 0;
    jg.w_IPNo = 0;
}

}  // namespace DazIvuve
