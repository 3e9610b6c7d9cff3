// The grouping records: "pl" opens a polyline, whose coordinate lines then share its number;
// "msg" opens a dimension, whose coordinate line and "cs" text make one entity; "#" ends
// either. An open polyline and a pending dimension never exist together.
#include <cstdint>

#include "exchange/read/ReadReport.h"
#include "exchange/read/RecordReader.h"

namespace DazIvuve {

template <class Sink>
void RecordReader::ReadPolylineStart(TJGdata& jg, const LineFields&, Sink& sink) {
    // The first polyline of the file is number 1. Wraps instead of overflowing, like every
    // Integer count of the host's.
    jg.w_CrvNo = static_cast<int32_t>(static_cast<uint32_t>(jg.w_CrvNo) + 1u);
    jg.w_CrvFl = true;
    jg.w_DimFl = false;
    sink.PolylineOpened();
}

template <class Sink>
void RecordReader::ReadDimensionStart(TJGdata& jg, const LineFields&, Sink& sink) {
    jg.w_DimFl = true;
    jg.w_CrvFl = false;
    sink.DimensionOpened();
}

template <class Sink>
void RecordReader::ReadGroupEnd(TJGdata& jg, const LineFields&, Sink&) {
    jg.w_CrvFl = false;
    jg.w_DimFl = false;
}

K316_RECORD_FOR_BOTH_SINKS(ReadPolylineStart);
K316_RECORD_FOR_BOTH_SINKS(ReadDimensionStart);
K316_RECORD_FOR_BOTH_SINKS(ReadGroupEnd);

}  // namespace DazIvuve
