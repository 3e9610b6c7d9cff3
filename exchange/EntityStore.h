// Appending to the lists of TJGdata, shared by the reader and the adders.
#pragma once

#include <algorithm>
#include <cstdint>
#include <new>
#include <stdexcept>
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

// Makes the capacity of list at least count when the memory can be had; otherwise the list
// grows as before. Never changes the length; capacity that stays unused is never touched, so
// it takes no resident memory.
template <class T>
void ReserveRoom(std::vector<T>& list, size_t count) {
    if (list.capacity() >= count) {
        return;
    }
    try {
        list.reserve(count);
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
}

// Makes room ahead in a list that the reader fills, from how much the file is expected to bring
// in all: expected is the counter times the file's size over the bytes read so far. Room made
// early, while the list is small, spares the vector's growth by doubling later, which copies the
// list and holds the old and the new buffer at once.
template <class T>
void ReserveAhead(std::vector<T>& list, int32_t counter, double expectedPerCounted) {
    if (counter <= 0 || !(expectedPerCounted > 1.0)) {
        return;
    }
    // A margin, and a hysteresis so that a list is not moved for every small change of the
    // estimate; never more than the counter can count.
    const double expected = std::min(counter * expectedPerCounted, 2147483647.0);
    if (static_cast<double>(list.capacity()) >= expected * (1.0 + 1.0 / 32) + 1000) {
        return;
    }
    ReserveRoom(list, static_cast<size_t>(expected * (1.0 + 1.0 / 16)) + 2000);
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
