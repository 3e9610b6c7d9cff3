// Which entities the entity commands write: the test each command makes before it writes its
// line, for the commands themselves and for the read report, which tells of an entity stored as
// read that writing it back leaves out. An entity with a number that is not finite, or that is
// degenerate within kCommandTolerance, is left out.
#pragma once

#include <string_view>

#include "exchange/model/FiniteNumbers.h"
#include "exchange/model/SolidRules.h"
#include "exchange/model/Tolerance.h"
#include "exchange/model/VisibleText.h"

namespace DazIvuve {

// S_Line and S_Solid2: two points apart.
inline bool WritesTwoPoints(double x1, double y1, double x2, double y2) {
    return AllFinite({x1, y1, x2, y2}) && !kCommandTolerance.Coincide(x1, y1, x2, y2);
}

// S_Circle.
inline bool WritesCircle(double x, double y, double r) {
    return AllFinite({x, y, r}) && !kCommandTolerance.RadiusTooSmall(r);
}

// S_Arc: a radius and a flatness.
inline bool WritesArc(double x, double y, double r, double sa, double ea, double h, double ka) {
    return AllFinite({x, y, r, sa, ea, h, ka}) && !kCommandTolerance.RadiusTooSmall(r) &&
           !kCommandTolerance.IsZero(h);
}

// S_Text: a direction and something visible.
inline bool WritesText(double x1, double y1, double x2, double y2, std::u16string_view m) {
    return AllFinite({x1, y1, x2, y2}) && !kCommandTolerance.NoDirection(x2, y2) &&
           !HoldsNothingVisible(m);
}

// S_Dim: a line of some length and a text direction; a text without anything visible shows the
// line's length instead.
inline bool WritesDim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                      double tx2, double ty2) {
    return AllFinite({lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2}) &&
           !kCommandTolerance.Coincide(lx1, ly1, lx2, ly2) &&
           !kCommandTolerance.NoDirection(tx2, ty2);
}

// S_Solid3: three corners apart from each other.
inline bool WritesSolid3(double x1, double y1, double x2, double y2, double x3, double y3) {
    return AllFinite({x1, y1, x2, y2, x3, y3}) &&
           !TriangleIsDegenerate(kCommandTolerance, x1, y1, x2, y2, x3, y3);
}

// S_Solid4 writes the four corners when they are apart, or else the triangle that is left, if
// any: whether it writes anything.
inline bool WritesSolid4(double x1, double y1, double x2, double y2, double x3, double y3,
                         double x4, double y4) {
    if (!AllFinite({x1, y1, x2, y2, x3, y3, x4, y4})) {
        return false;
    }
    bool triangle = false;
    const auto left = [&triangle](auto... corners) { triangle = WritesSolid3(corners...); };
    return QuadrilateralIsWhole(kCommandTolerance, x1, y1, x2, y2, x3, y3, x4, y4, left) ||
           triangle;
}

// S_SolidC and S_SolidD: a radius, a flatness and a type code of the solid's own.
inline bool WritesSolidC(double x, double y, double r, double h, double ka, double sa, double da,
                         int32_t cod) {
    return AllFinite({x, y, r, h, ka, sa, da}) && !ArcSolidIsDegenerate(kCommandTolerance, r, h) &&
           IsSolidCCode(cod);
}

inline bool WritesSolidD(double x, double y, double r, double h, double ka, double sa, double da,
                         int32_t cod) {
    return AllFinite({x, y, r, h, ka, sa, da}) && !ArcSolidIsDegenerate(kCommandTolerance, r, h) &&
           IsSolidDCode(cod);
}

// S_SolidO and S_SolidG: besides an inner radius inside the outer one.
inline bool WritesRing(double x, double y, double r, double h, double ka, double sa, double da,
                       double ri) {
    return AllFinite({x, y, r, h, ka, sa, da, ri}) &&
           !RingIsDegenerate(kCommandTolerance, r, h, ri);
}

}  // namespace DazIvuve
