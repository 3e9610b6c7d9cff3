// A record of the drawing as a script sees it: an object whose members read and write the
// record where it is stored (jg.EntLine[3].x1 = 5 changes the line), with the names of the
// C++ struct. The object holds no copy, only where the record is: its list, its index and the
// part of it (a dimension's line or text, an att), found again at every access, so that it
// stays right when the list grows. An index that is no longer valid (the counter went below
// it) is a RangeError.
#pragma once

#include <cstdint>

#include "duktape.h"

namespace k316js {

// Parts of a record: the whole, a dimension's line or text, and (added) the att of these.
enum RecordPart : int32_t { kWhole = 0, kDimLine = 1, kDimText = 2, kAttOf = 4 };

struct RecordRef {
    int32_t list;   // a ListId or an entity kind's code
    int32_t index;  // the entry of the list
    int32_t part;   // RecordPart
};

// Makes the prototypes of the record objects; once, before the first PushRecord.
void MakeRecordPrototypes(duk_context* ctx);

// Pushes the object of the record at ref.
void PushRecord(duk_context* ctx, const RecordRef& ref);

}  // namespace k316js
