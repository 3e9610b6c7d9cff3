// Which solids exist: the rules shared by the commands that write solids and the adders that
// store them, each side testing against its own tolerance.
#pragma once

#include <array>
#include <cstdint>

#include "exchange/Tolerance.h"

namespace DazIvuve {

// The type codes that an "sc" solid may carry.
inline bool IsSolidCCode(int32_t cod) {
    return cod == -1 || cod == 0 || cod == 5 || cod == 100;
}

// The type codes that an "se" solid may carry.
inline bool IsSolidDCode(int32_t cod) {
    return cod == 0 || cod == 100;
}

// A triangle needs three corners apart from each other.
inline bool TriangleIsDegenerate(const Tolerance& t, double x1, double y1, double x2, double y2,
                                 double x3, double y3) {
    return t.Coincide(x1, y1, x2, y2) || t.Coincide(x2, y2, x3, y3) || t.Coincide(x3, y3, x1, y1);
}

// An arc-based solid needs a radius and a flatness.
inline bool ArcSolidIsDegenerate(const Tolerance& t, double r, double h) {
    return t.RadiusTooSmall(r) || t.IsZero(h);
}

// A ring needs besides an inner radius inside the outer one.
inline bool RingIsDegenerate(const Tolerance& t, double r, double h, double ri) {
    return ArcSolidIsDegenerate(t, r, h) || !t.InnerRadiusFits(ri, r);
}

// What is left of a quadrilateral solid with corners 0..3 when corners coincide. The pairs are
// tested in the order 0-1, 0-2, 0-3, 1-2, 1-3, 2-3 and the first that coincides decides: two
// neighbouring corners leave the triangle without the later one, two opposite corners leave
// nothing.
inline constexpr int kNoCornerDropped = -1;
inline constexpr int kEveryCornerDropped = 4;
inline int DroppedCorner(const Tolerance& t, const double (&x)[4], const double (&y)[4]) {
    struct Pair {
        int a, b, dropped;
    };
    static constexpr Pair kPairs[] = {{0, 1, 1}, {0, 2, kEveryCornerDropped}, {0, 3, 3},
                                      {1, 2, 2}, {1, 3, kEveryCornerDropped}, {2, 3, 3}};
    for (const Pair& p : kPairs) {
        if (t.Coincide(x[p.a], y[p.a], x[p.b], y[p.b])) {
            return p.dropped;
        }
    }
    return kNoCornerDropped;
}

// The three corners other than the dropped one, in their order.
inline std::array<int, 3> OtherCorners(int dropped) {
    std::array<int, 3> kept{};
    size_t n = 0;
    for (int k = 0; k < 4; ++k) {
        if (k != dropped) {
            kept[n++] = k;
        }
    }
    return kept;
}

}  // namespace DazIvuve
