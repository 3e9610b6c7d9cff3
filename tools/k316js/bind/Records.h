// A record of the drawing as a script sees it: an object whose members read and write the
// record where it is stored (jg.EntLine[3].x1 = 5 changes the line), with the names of the
// C++ struct. The object holds no copy, only where the record is: its list, its index and the
// part of it (a dimension's line or text, an att), found again at every access, so that it
// stays right when the list grows. An index that is no longer valid (the counter went below
// it) is a RangeError.
#pragma once

#include <cstdint>
#include <optional>

#include "duktape.h"
#include "tools/k316js/bind/ListTable.h"

namespace k316js {

// Makes the prototypes of the record objects; once, before the first PushRecord.
void MakeRecordPrototypes(duk_context* ctx);

// Pushes the object of the record at ref; undefined when ref names no stored record.
void PushRecord(duk_context* ctx, const RecordRef& ref);

// Where the record object at idx stands; nothing for any other value.
std::optional<RecordRef> RefAt(duk_context* ctx, duk_idx_t idx);

}  // namespace k316js
