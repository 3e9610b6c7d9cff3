// The geometric tolerance below which an entity is degenerate: the entity commands then write
// nothing and the adders store nothing. Both sides test the same rules against 1e-10, but each
// against its own threshold:
//
// - kCommandTolerance, of the entity commands (S_Line ... S_SolidG, S_Text, S_Dim), is the
//   double nearest to 1e-10, the value a caller writes as 1e-10, so that a size of exactly that
//   value counts as zero and a difference of exactly that value does not coincide;
// - kAdderTolerance, of the adders (A_Line ... A_SolidG, A_Text, A_Dim), is 1e-10 in extended
//   precision, which lies a little below that double.
//
// Differences are taken in extended precision, where the difference of two doubles is exact, so
// that no rounding moves a pair of points across the threshold.
#pragma once

#include <cmath>

namespace DazIvuve {

struct Tolerance {
    long double threshold;

    // Two points coincide when each coordinate difference on its own is strictly below the
    // threshold (not the distance between them).
    bool Coincide(double x1, double y1, double x2, double y2) const {
        const long double dx = static_cast<long double>(x2) - static_cast<long double>(x1);
        const long double dy = static_cast<long double>(y2) - static_cast<long double>(y1);
        return std::fabs(dx) < threshold && std::fabs(dy) < threshold;
    }

    // A size counts as zero when its magnitude is at most the threshold.
    bool IsZero(double v) const { return std::fabs(static_cast<long double>(v)) <= threshold; }

    // A vector has no direction when both of its components count as zero.
    bool NoDirection(double x, double y) const { return IsZero(x) && IsZero(y); }

    // A radius is too small when it is at most the threshold; every negative radius is.
    bool RadiusTooSmall(double r) const { return static_cast<long double>(r) <= threshold; }

    // An inner radius leaves a ring when it lies above the threshold and more than the
    // threshold below the outer radius.
    bool InnerRadiusFits(double ri, double r) const {
        return !RadiusTooSmall(ri) &&
               static_cast<long double>(ri) < static_cast<long double>(r) - threshold;
    }
};

inline constexpr Tolerance kCommandTolerance{static_cast<long double>(1e-10)};
inline constexpr Tolerance kAdderTolerance{1e-10L};

}  // namespace DazIvuve
