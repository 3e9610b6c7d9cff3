// Appending to the lists of TJGdata, shared by the reader and the adders.
#pragma once

#include <cstdint>
#include <vector>

#include "exchange/DazIvuve.h"

namespace DazIvuve {

// Appends one entry to a list whose counter is separate: the counter goes up first; when it
// becomes 1, 1001, 2001, ... the list's length becomes counter + 999, so the length is always
// the next multiple of 1000 and the spare entries are zero-filled. The counters are public
// fields, so a counter that a caller set past the list's end still gets a list long enough.
template <class T>
T& AppendEntry(std::vector<T>& list, int32_t& counter) {
    if (counter < 0) {
        counter = 0;
    }
    ++counter;
    const auto n = static_cast<size_t>(counter);
    if (n % 1000 == 1) {
        list.resize(n + 999);
    } else if (list.size() < n) {
        list.resize((n + 999) / 1000 * 1000);
    }
    return list[n - 1];
}

// Stores a new entity of kind in list: its order entry (kind, index it is about to get),
// the entry itself, and its attributes from the working state.
template <class T>
T& NewEntity(TJGdata& jg, int32_t kind, std::vector<T>& list, int32_t& counter) {
    jg.SetEntNo(kind, counter < 0 ? 0 : counter);
    T& entity = AppendEntry(list, counter);
    jg.SetEntAttr(entity.att);
    return entity;
}

}  // namespace DazIvuve
