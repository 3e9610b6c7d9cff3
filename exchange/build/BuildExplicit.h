// The overloads of the adders that take explicit attributes share one pattern: the plain
// adder stores the entity with the working attributes, then its att is overwritten.
#pragma once

#include <cstdint>

#include "exchange/DazIvuve.h"
#include "exchange/EntityKinds.h"

namespace DazIvuve {

// Runs add (a call of the plain adder) and, when it stored an entity in the list of the kind K,
// gives that entity the attributes at. at is copied before add runs: it may be the att of an
// entry of the lists themselves, which the addition can move. Returns whether an entity was
// stored.
template <class K, class Add>
bool AddWithAttributes(TJGdata& jg, const TJwwEntAttr& at, Add add) {
    const TJwwEntAttr copy = at;
    const int32_t before = K::Counter(jg);
    add();
    const int32_t counter = K::Counter(jg);
    if (counter == before) {
        return false;
    }
    K::List(jg)[static_cast<size_t>(counter) - 1].att = copy;
    return true;
}

}  // namespace DazIvuve
