// The grouping records: "pl" opens a polyline, whose coordinate lines then share its number;
// "msg" opens a dimension, whose coordinate line and "cs" text make one entity; "#" ends
// either. An open polyline and a pending dimension never exist together.
#include <cstdint>

#include "exchange/RecordReader.h"

namespace DazIvuve {

void RecordReader::ReadPolylineStart(TJGdata& jg, const LineFields&) {
    // The first polyline of the file is number 1. Wraps instead of overflowing, like every
    // Integer count of the host's.
    jg.w_CrvNo = static_cast<int32_t>(static_cast<uint32_t>(jg.w_CrvNo) + 1u);
    jg.w_CrvFl = true;
    jg.w_DimFl = false;
}

void RecordReader::ReadDimensionStart(TJGdata& jg, const LineFields&) {
    jg.w_DimFl = true;
    jg.w_CrvFl = false;
}

void RecordReader::ReadGroupEnd(TJGdata& jg, const LineFields&) {
    jg.w_CrvFl = false;
    jg.w_DimFl = false;
}

}  // namespace DazIvuve
