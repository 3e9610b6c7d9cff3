// Which solids exist: the rules shared by the commands that write solids and the adders that
// store them, each side testing against its own tolerance; and where a solid of straight sides
// keeps its corners, for the reader that stores them and the transformations that move them.
#pragma once

#include <array>
#include <cstdint>

#include "exchange/DazIvuve.h"
#include "exchange/model/Tolerance.h"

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

// Whether a quadrilateral solid with corners 1..4 keeps all four; when it does not, the
// triangle that is left, if any, is handed to triangle (six numbers, as S_Solid3 takes them).
// The pairs of corners are tested in the order 1-2, 1-3, 1-4, 2-3, 2-4, 3-4 and the first that
// coincides decides: two neighbouring corners leave the triangle of the other three, in their
// order; two opposite corners leave nothing.
template <class Triangle>
bool QuadrilateralIsWhole(const Tolerance& t, double x1, double y1, double x2, double y2, double x3,
                          double y3, double x4, double y4, Triangle triangle) {
    const double x[4] = {x1, x2, x3, x4};
    const double y[4] = {y1, y2, y3, y4};
    struct Case {
        int a, b;                 // the coinciding corners, from 0
        bool triangleLeft;        // whether they were neighbours
        std::array<int, 3> left;  // the corners of the triangle left
    };
    static constexpr Case kCases[] = {{0, 1, true, {0, 2, 3}}, {0, 2, false, {}},
                                      {0, 3, true, {0, 1, 2}}, {1, 2, true, {0, 1, 3}},
                                      {1, 3, false, {}},       {2, 3, true, {0, 1, 2}}};
    for (const Case& c : kCases) {
        if (t.Coincide(x[c.a], y[c.a], x[c.b], y[c.b])) {
            if (c.triangleLeft) {
                const auto [p, q, r] = c.left;
                triangle(x[p], y[p], x[q], y[q], x[r], y[r]);
            }
            return false;
        }
    }
    return true;
}

// A corner of an entity: its x and y fields.
struct Corner {
    double* x;
    double* y;
};

// The corners of the solids of straight sides, in their order 1, 2, 3, 4.
inline std::array<Corner, 2> CornersOf(TJwwEntSld2& s) {
    return {{{&s.x1, &s.y1}, {&s.x2, &s.y2}}};
}
inline std::array<Corner, 3> CornersOf(TJwwEntSld3& s) {
    return {{{&s.x1, &s.y1}, {&s.x2, &s.y2}, {&s.x3, &s.y3}}};
}
inline std::array<Corner, 4> CornersOf(TJwwEntSld4& s) {
    return {{{&s.x1, &s.y1}, {&s.x2, &s.y2}, {&s.x3, &s.y3}, {&s.x4, &s.y4}}};
}

}  // namespace DazIvuve
