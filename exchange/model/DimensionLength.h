// The text of a dimension that is given none.
#pragma once

#include <cmath>

#include "helpers/MyFunc.h"

namespace DazIvuve {

// The length of the dimension line as its text shows it: rounded half up to a whole multiple
// of 1e-10 in extended precision, so that the last bits of the distance do not reach the text.
inline double DimensionLength(double lx1, double ly1, double lx2, double ly2) {
    const long double length = MyFunc::PointDist(lx1, ly1, lx2, ly2);
    return static_cast<double>(std::trunc(length / 1e-10L + 0.5L) * 1e-10L);
}

}  // namespace DazIvuve
