// The geometric tolerance of the command writers: degenerate entities are not written.
//
// The threshold is the double nearest to 1e-10, the value a caller writes as 1e-10, so that a
// size of exactly that value counts as zero and a difference of exactly that value does not
// coincide. Differences are taken in extended precision, where the difference of two doubles
// is exact, so that no rounding moves a pair of points across the threshold.
#pragma once

#include <cmath>

namespace DazIvuve {

inline constexpr double kCommandTolerance = 1e-10;

// Two points coincide when each coordinate difference on its own is strictly below the
// tolerance (not the distance between them).
inline bool Coincide(double x1, double y1, double x2, double y2) {
    const long double dx = static_cast<long double>(x2) - static_cast<long double>(x1);
    const long double dy = static_cast<long double>(y2) - static_cast<long double>(y1);
    return std::fabs(dx) < kCommandTolerance && std::fabs(dy) < kCommandTolerance;
}

// A size counts as zero when its magnitude is at most the tolerance.
inline bool CountsAsZero(double v) {
    return std::fabs(v) <= kCommandTolerance;
}

// A radius is too small when it is at most the tolerance; every negative radius is.
inline bool RadiusTooSmall(double r) {
    return r <= kCommandTolerance;
}

// An inner radius leaves a ring when it lies above the tolerance and more than the tolerance
// below the outer radius.
inline bool InnerRadiusFits(double ri, double r) {
    return !RadiusTooSmall(ri) &&
           static_cast<long double>(ri) < static_cast<long double>(r) - kCommandTolerance;
}

}  // namespace DazIvuve
