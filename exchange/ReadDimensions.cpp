// A dimension: "msg", its coordinate line (kept in EntSunLine), then a "cs" text. Line and
// text make one entity with one order entry. A "msg" without a coordinate line takes whatever
// EntSunLine holds: the previous dimension's line, or its starting value.
#include <utility>

#include "exchange/EntityStore.h"
#include "exchange/RecordReader.h"

namespace DazIvuve {

void RecordReader::ReadDimension(TJGdata& jg, const LineFields& f) {
    TJwwEntDim dim = NewEntity<TJwwEntDim>(jg);
    dim.lin = jg.EntSunLine;
    dim.lin.CrvNo = 0;
    jg.SetEntAttr(dim.txt.att);
    FillText(jg, dim.txt, kDimensionTextNo, f);
    StoreEntity(jg, kDim, jg.EntDim, jg.EntDimN, std::move(dim));
    EndEntity(jg);
}

}  // namespace DazIvuve
