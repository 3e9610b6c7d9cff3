// Distances between points.
#include "helpers/MyFunc.h"

#include <cmath>

namespace MyFunc {

double PointDist(double x1, double y1, double x2, double y2) {
    // Widened before subtracting: where long double exceeds double's range, large differences and
    // their squares do not overflow.
    const long double dx = static_cast<long double>(x2) - x1;
    const long double dy = static_cast<long double>(y2) - y1;
    return static_cast<double>(std::sqrt(dx * dx + dy * dy));
}

}  // namespace MyFunc
