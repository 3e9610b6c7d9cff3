// The overloads of the adders that take explicit attributes share one pattern: the plain
// adder stores the entity with the working attributes, then its att is overwritten.
#pragma once

#include <cstdint>
#include <vector>

#include "exchange/DazIvuve.h"

namespace DazIvuve {

// Runs add (a call of the plain adder) and, when it stored an entity in list, gives that
// entity the attributes at. at is copied before add runs: it may be the att of an entry of
// the lists themselves, which the addition can move. Returns whether an entity was stored.
template <class T, class Add>
bool AddWithAttributes(const TJwwEntAttr& at, std::vector<T>& list, const int32_t& counter,
                       Add add) {
    const TJwwEntAttr copy = at;
    const int32_t before = counter;
    add();
    if (counter == before) {
        return false;
    }
    list[static_cast<size_t>(counter) - 1].att = copy;
    return true;
}

}  // namespace DazIvuve
