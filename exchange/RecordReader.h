// The second stage of reading a line: the record dispatch.
#pragma once

#include "exchange/DazIvuve.h"
#include "exchange/LineSplitter.h"

namespace DazIvuve {

// Reads records into a TJGdata; a friend of the class, so that records can set its working
// state. Each record has one function; the recognition table names them in order.
struct RecordReader {
    // Applies the fields as the first record of the recognition table that takes them; a
    // line that no record takes changes nothing.
    static void Dispatch(TJGdata& jg, const LineFields& f);
};

}  // namespace DazIvuve
