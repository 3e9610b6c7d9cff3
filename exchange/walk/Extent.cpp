// The boxes of the entities: points as they are, round outlines by where they turn.
#include "exchange/Extent.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <utility>

namespace DazIvuve {

namespace {

constexpr double kFullTurn = 360.0;

double Degrees(double rad) {
    return rad * (180.0 / std::numbers::pi);
}

// Exact for multiples of 90 degrees, so that the ends of quarter arcs of whole numbers are
// whole numbers.
void CosSin(double deg, double& c, double& s) {
    if (std::fmod(deg, 90.0) == 0.0) {
        const auto quarter = static_cast<int>(std::fmod(deg, kFullTurn) / 90.0 + 4) % 4;
        constexpr double kCos[4] = {1.0, 0.0, -1.0, 0.0};
        constexpr double kSin[4] = {0.0, 1.0, 0.0, -1.0};
        c = kCos[quarter];
        s = kSin[quarter];
        return;
    }
    const double rad = deg * (std::numbers::pi / 180.0);
    c = std::cos(rad);
    s = std::sin(rad);
}

// The box of points; nothing when one of them is not finite.
std::optional<TBox> BoxOf(std::initializer_list<std::pair<double, double>> points) {
    TBox box{points.begin()->first, points.begin()->second, points.begin()->first,
             points.begin()->second};
    for (const auto& [x, y] : points) {
        if (!std::isfinite(x) || !std::isfinite(y)) {
            return std::nullopt;
        }
        box.x1 = std::min(box.x1, x);
        box.y1 = std::min(box.y1, y);
        box.x2 = std::max(box.x2, x);
        box.y2 = std::max(box.y2, y);
    }
    return box;
}

// Whether the angle t lies on the part from from sweeping sweep degrees (0 <= sweep <= 360).
bool Within(double t, double from, double sweep) {
    if (sweep >= kFullTurn) {
        return true;
    }
    double d = std::fmod(t - from, kFullTurn);
    if (d < 0.0) {
        d += kFullTurn;
    }
    return d <= sweep;
}

// The box of the outline of a circle or ellipse from from sweeping sweep degrees (negative:
// clockwise): its two ends, and where it turns within them. x(t) = cx + A cos t + B sin t is
// largest at t = atan2(B, A), where it is cx + hypot(A, B), and smallest half a turn on; y
// likewise with C and D.
std::optional<TBox> RoundBox(double cx, double cy, double r, double he, double ka, double from,
                             double sweep) {
    if (!std::isfinite(from) || !std::isfinite(sweep)) {
        return std::nullopt;
    }
    if (sweep < 0.0) {
        from += sweep;
        sweep = -sweep;
    }
    double x1 = 0.0;
    double y1 = 0.0;
    double x2 = 0.0;
    double y2 = 0.0;
    RoundPoint(cx, cy, r, he, ka, from, x1, y1);
    RoundPoint(cx, cy, r, he, ka, from + sweep, x2, y2);
    std::optional<TBox> box = BoxOf({{x1, y1}, {x2, y2}});
    if (!box) {
        return std::nullopt;
    }
    double c = 0.0;
    double s = 0.0;
    CosSin(ka, c, s);
    const double a = r * c;
    const double b = -r * he * s;
    const double cc = r * s;
    const double d = r * he * c;
    const double tx = Degrees(std::atan2(b, a));
    const double ty = Degrees(std::atan2(d, cc));
    const double rx = std::hypot(a, b);
    const double ry = std::hypot(cc, d);
    if (Within(tx, from, sweep)) {
        box->x2 = std::max(box->x2, cx + rx);
    }
    if (Within(tx + 180.0, from, sweep)) {
        box->x1 = std::min(box->x1, cx - rx);
    }
    if (Within(ty, from, sweep)) {
        box->y2 = std::max(box->y2, cy + ry);
    }
    if (Within(ty + 180.0, from, sweep)) {
        box->y1 = std::min(box->y1, cy - ry);
    }
    if (!std::isfinite(box->x1) || !std::isfinite(box->x2) || !std::isfinite(box->y1) ||
        !std::isfinite(box->y2)) {
        return std::nullopt;
    }
    return box;
}

template <class T>
std::optional<TBox> PositionBox(const T& e) {
    return BoxOf({{e.px, e.py}});
}

}  // namespace

std::optional<TBox> Joined(const std::optional<TBox>& a, const std::optional<TBox>& b) {
    if (!a || !b) {
        return a ? a : b;
    }
    return TBox{std::min(a->x1, b->x1), std::min(a->y1, b->y1), std::max(a->x2, b->x2),
                std::max(a->y2, b->y2)};
}

void RoundPoint(double cx, double cy, double r, double he, double ka, double deg, double& x,
                double& y) {
    double ct = 0.0;
    double st = 0.0;
    CosSin(deg, ct, st);
    double ck = 0.0;
    double sk = 0.0;
    CosSin(ka, ck, sk);
    const double u = r * ct;
    const double v = r * he * st;
    x = cx + u * ck - v * sk;
    y = cy + u * sk + v * ck;
}

double ArcSweep(double sa, double ea) {
    if (!std::isfinite(sa) || !std::isfinite(ea)) {
        return 0.0;
    }
    const double sweep = std::fmod(ea - sa, kFullTurn);
    return sweep <= 0.0 ? sweep + kFullTurn : sweep;
}

double SectorSweep(double da) {
    return da == 0.0 || std::fabs(da) >= kFullTurn ? kFullTurn : da;
}

std::optional<TBox> Extent(const TJwwEntLine& e) {
    return BoxOf({{e.x1, e.y1}, {e.x2, e.y2}});
}

std::optional<TBox> Extent(const TJwwEntCircle& e) {
    return RoundBox(e.cx, e.cy, e.cr, 1.0, 0.0, 0.0, kFullTurn);
}

std::optional<TBox> Extent(const TJwwEntArc& e) {
    return RoundBox(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, ArcSweep(e.sa, e.ea));
}

std::optional<TBox> Extent(const TJwwEntText& e) {
    return BoxOf({{e.x1, e.y1}});
}

std::optional<TBox> Extent(const TJwwEntPnt& e) {
    return PositionBox(e);
}

std::optional<TBox> Extent(const TJwwEntMark& e) {
    return PositionBox(e);
}

std::optional<TBox> Extent(const TJwwEntDim& e) {
    return BoxOf({{e.lin.x1, e.lin.y1}, {e.lin.x2, e.lin.y2}, {e.txt.x1, e.txt.y1}});
}

std::optional<TBox> Extent(const TJwwEntBlk& e) {
    return PositionBox(e);
}

std::optional<TBox> Extent(const TJwwEntSld2& e) {
    return BoxOf({{e.x1, e.y1}, {e.x2, e.y2}});
}

std::optional<TBox> Extent(const TJwwEntSld3& e) {
    return BoxOf({{e.x1, e.y1}, {e.x2, e.y2}, {e.x3, e.y3}});
}

std::optional<TBox> Extent(const TJwwEntSld4& e) {
    return BoxOf({{e.x1, e.y1}, {e.x2, e.y2}, {e.x3, e.y3}, {e.x4, e.y4}});
}

std::optional<TBox> Extent(const TJwwEntSldC& e) {
    const double sweep = SectorSweep(e.da);
    const std::optional<TBox> outline = RoundBox(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, sweep);
    if (!outline || sweep == kFullTurn) {
        return outline;
    }
    return Joined(outline, BoxOf({{e.cx, e.cy}}));
}

std::optional<TBox> Extent(const TJwwEntSldD& e) {
    const double sweep = SectorSweep(e.da);
    const std::optional<TBox> outer = RoundBox(e.cx, e.cy, e.cr, e.he, e.ka, e.sa, sweep);
    const std::optional<TBox> inner = RoundBox(e.cx, e.cy, e.ri, e.he, e.ka, e.sa, sweep);
    if (!outer || !inner) {
        return std::nullopt;
    }
    return Joined(outer, inner);
}

std::optional<TBox> Extent(const TJGdata& jg) {
    return Extent(jg, [](const auto&) { return true; });
}

}  // namespace DazIvuve
