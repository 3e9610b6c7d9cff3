// The geometric tolerance of the adders: degenerate entities are not stored.
//
// The threshold, the differences and the magnitudes are all held in extended precision: the
// threshold is 1e-10 as a long double, which lies a little below the double nearest to 1e-10,
// and the difference of two doubles is exact in a long double.
#pragma once

#include <cmath>

namespace DazIvuve::Build {

inline constexpr long double kTolerance = 1e-10L;

// Two points coincide when each coordinate difference on its own is strictly below the
// tolerance (not the distance between them).
inline bool Coincide(double x1, double y1, double x2, double y2) {
    const long double dx = static_cast<long double>(x2) - static_cast<long double>(x1);
    const long double dy = static_cast<long double>(y2) - static_cast<long double>(y1);
    return std::fabs(dx) < kTolerance && std::fabs(dy) < kTolerance;
}

// A size counts as zero when its magnitude is at most the tolerance.
inline bool IsZero(double v) {
    return std::fabs(static_cast<long double>(v)) <= kTolerance;
}

// A radius is too small when it is at most the tolerance; every negative radius is.
inline bool RadiusTooSmall(double r) {
    return static_cast<long double>(r) <= kTolerance;
}

}  // namespace DazIvuve::Build
