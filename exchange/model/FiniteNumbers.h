// Entities hold finite numbers only, whether written by the entity commands or stored by the
// adders. Neither the host nor the reader takes an infinity or a NaN: "INF" and "NAN" are no
// numbers of the exchange file and read as 0, so such a line would put the entity elsewhere or
// lose a field. NaN also passes every tolerance test, since each of its comparisons is false.
// An entity with such a number is therefore left out as a degenerate one is.
#pragma once

#include <cmath>
#include <initializer_list>

namespace DazIvuve {

// Whether every one of the entity's numbers is finite.
inline bool AllFinite(std::initializer_list<double> numbers) {
    for (const double v : numbers) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

}  // namespace DazIvuve
