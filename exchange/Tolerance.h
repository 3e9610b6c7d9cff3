// The geometric tolerance shared by the command writers and the in-memory adders, so that an
// entity that one side accepts is never dropped by the other.
//
// The comparisons run in extended precision: 1e-10 as a long double lies closer to one
// ten-billionth than the nearest double does, and the difference of two doubles is held
// without rounding.
#pragma once

#include <cmath>

namespace DazIvuve {

inline constexpr long double kTolerance = 1e-10L;

// Two points coincide when each coordinate difference on its own is strictly below the
// tolerance (not the distance between them).
inline bool Coincide(double x1, double y1, double x2, double y2) {
    const long double dx = static_cast<long double>(x2) - static_cast<long double>(x1);
    const long double dy = static_cast<long double>(y2) - static_cast<long double>(y1);
    return std::fabs(dx) < kTolerance && std::fabs(dy) < kTolerance;
}

// A size counts as zero when its magnitude is at most the tolerance.
inline bool CountsAsZero(double v) { return std::fabs(static_cast<long double>(v)) <= kTolerance; }

// A radius is too small when it is at most the tolerance; every negative radius is.
inline bool RadiusTooSmall(double r) { return static_cast<long double>(r) <= kTolerance; }

}  // namespace DazIvuve
