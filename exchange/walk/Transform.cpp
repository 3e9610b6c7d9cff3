// Similarity transformations and their effect on each kind of stored entity.
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "exchange/EntityWalk.h"
#include "exchange/model/FiniteNumbers.h"
#include "exchange/model/SolidRules.h"
#include "exchange/model/TextStyles.h"

namespace DazIvuve {

namespace {

constexpr double kFullTurn = 360.0;

// a in 0 <= a < 360.
double Normalized(double deg) {
    double a = std::fmod(deg, kFullTurn);
    if (a < 0.0) {
        a += kFullTurn;
    }
    // A tiny negative angle rounds up to 360 itself.
    return a >= kFullTurn ? 0.0 : a;
}

double Radians(double deg) {
    return deg * (std::numbers::pi / 180.0);
}

// The angle of the direction (dx, dy) in degrees; exact along the axes, so that a mirror in a
// vertical or horizontal line gives exact coordinates.
double DirectionDegrees(double dx, double dy) {
    if (dy == 0.0) {
        return dx < 0.0 ? 180.0 : 0.0;
    }
    if (dx == 0.0) {
        return dy < 0.0 ? 270.0 : 90.0;
    }
    return std::atan2(dy, dx) * (180.0 / std::numbers::pi);
}

bool TurnsOrMirrors(const TTransform& t) {
    return t.Angle() != 0.0 || t.Mirrors();
}

// The angle of a direction at deg after t: turned, and reversed in sense by a mirror. An angle
// that t leaves alone stays exactly as stored.
double TurnedAngle(const TTransform& t, double deg) {
    if (!TurnsOrMirrors(t)) {
        return deg;
    }
    return Normalized(t.Mirrors() ? t.Angle() - deg : t.Angle() + deg);
}

// The round entities (arcs, arc and ring solids) in their own frame: centre, radius, tilt ka,
// flatness he and the angle of a point on them measured in that frame from the tilted axis.
struct Round {
    double cx, cy, cr, ka;
    bool circular;
};

// Moves the centre and scales the radius; a circle turns its angles and keeps its tilt (whose
// turn would be the same), an ellipse turns its tilt, so that an arc's angles stay what the
// host wrote wherever the shape allows.
Round Transformed(const TTransform& t, Round r) {
    t.ApplyToPoint(r.cx, r.cy);
    r.cr *= t.ScaleFactor();
    if (!r.circular) {
        r.ka = TurnedAngle(t, r.ka);
    }
    return r;
}

template <class T>
Round RoundOf(const T& e) {
    return {e.cx, e.cy, e.cr, e.ka, e.he == 1.0};
}

template <class T>
void StoreRound(T& e, const Round& r, double sa) {
    e.cx = r.cx;
    e.cy = r.cy;
    e.cr = r.cr;
    e.ka = r.ka;
    e.sa = sa;
}

// The start angle of the part of a round entity from from to from + sweep after t (the sweep is
// kept, since a similarity keeps it; a mirror makes the part run from the image of its end).
double TurnedStart(const TTransform& t, const Round& before, double from, double sweep) {
    if (!TurnsOrMirrors(t)) {
        return from;
    }
    if (before.circular) {
        // A point at from + ka (from the x axis) goes to Angle +- (from + ka); the tilt stays.
        return t.Mirrors() ? Normalized(t.Angle() - (from + sweep) - 2.0 * before.ka)
                           : Normalized(t.Angle() + from);
    }
    // In the ellipse's own frame a mirror negates the angles; the tilt took the turn.
    return t.Mirrors() ? Normalized(-(from + sweep)) : from;
}

struct TextPlace {
    double x1, y1, x2, y2, mw, mh, md;
    int32_t cn;
};

// The start point moves, the direction turns with its length kept (the host reads it as a
// direction); sizes scale, and a text of a kind of the host's table that changes size becomes a
// free size of its own sizes, since the kind would give it the table's.
TextPlace TransformedText(const TJwwEntText& e, const TTransform& t) {
    TextPlace p{e.x1, e.y1, e.x2, e.y2, e.mw, e.mh, e.md, e.cn};
    t.ApplyToPoint(p.x1, p.y1);
    t.ApplyToDirection(p.x2, p.y2);
    const double s = t.ScaleFactor();
    if (s != 1.0) {
        p.mw *= s;
        p.mh *= s;
        p.md *= s;
        if (IsHostTextKind(p.cn)) {
            p.cn = kFreeSize;
        }
    }
    return p;
}

bool Finite(const TextPlace& p) {
    return AllFinite({p.x1, p.y1, p.x2, p.y2, p.mw, p.mh, p.md});
}

void Store(TJwwEntText& e, const TextPlace& p) {
    e.x1 = p.x1;
    e.y1 = p.y1;
    e.x2 = p.x2;
    e.y2 = p.y2;
    e.mw = p.mw;
    e.mh = p.mh;
    e.md = p.md;
    e.cn = p.cn;
}

// Corners of lines and solids: all moved, or none when one would not be finite.
template <size_t N>
bool TransformCorners(const TTransform& t, const std::array<Corner, N>& corners) {
    double x[N];
    double y[N];
    for (size_t i = 0; i < N; ++i) {
        x[i] = *corners[i].x;
        y[i] = *corners[i].y;
        t.ApplyToPoint(x[i], y[i]);
        if (!AllFinite({x[i], y[i]})) {
            return false;
        }
    }
    for (size_t i = 0; i < N; ++i) {
        *corners[i].x = x[i];
        *corners[i].y = y[i];
    }
    return true;
}

template <class T>
bool TransformPosition(const TTransform& t, T& e) {
    double x = e.px;
    double y = e.py;
    t.ApplyToPoint(x, y);
    if (!AllFinite({x, y})) {
        return false;
    }
    e.px = x;
    e.py = y;
    return true;
}

// Arc solids ("sc", "se") and ring solids ("so", "sg"): a part from sa sweeping da. The inner
// radius of a ring scales with the outer one.
template <class T>
bool TransformSector(const TTransform& t, T& e, double* ri) {
    const Round before = RoundOf(e);
    const Round r = Transformed(t, before);
    const double sa = TurnedStart(t, before, e.sa, e.da);
    const double inner = ri != nullptr ? *ri * t.ScaleFactor() : 0.0;
    if (!AllFinite({r.cx, r.cy, r.cr, r.ka, sa, e.da, e.he, inner})) {
        return false;
    }
    StoreRound(e, r, sa);
    if (ri != nullptr) {
        *ri = inner;
    }
    return true;
}

// Exact for multiples of 90 degrees, so that a quarter turn of whole numbers gives whole
// numbers.
void CosSin(double deg, double& c, double& s) {
    if (std::fmod(deg, 90.0) == 0.0) {
        const auto quarter = static_cast<int>(deg / 90.0) % 4;
        constexpr double kCos[4] = {1.0, 0.0, -1.0, 0.0};
        constexpr double kSin[4] = {0.0, 1.0, 0.0, -1.0};
        c = kCos[quarter];
        s = kSin[quarter];
        return;
    }
    c = std::cos(Radians(deg));
    s = std::sin(Radians(deg));
}

}  // namespace

TTransform::TTransform(double s, double deg, bool mirror, double tx, double ty)
    : s_(s), deg_(Normalized(deg)), mirror_(mirror), tx_(tx), ty_(ty) {
    CosSin(deg_, cos_, sin_);
}

TTransform TTransform::Translate(double dx, double dy) {
    if (!AllFinite({dx, dy})) {
        return {};
    }
    return {1.0, 0.0, false, dx, dy};
}

TTransform TTransform::Rotate(double deg, double cx, double cy) {
    if (!AllFinite({deg, cx, cy})) {
        return {};
    }
    return TTransform(1.0, deg, false, 0.0, 0.0).About(cx, cy);
}

TTransform TTransform::Scale(double s, double cx, double cy) {
    if (!AllFinite({s, cx, cy}) || s == 0.0) {
        return {};
    }
    return TTransform(std::fabs(s), s < 0.0 ? 180.0 : 0.0, false, 0.0, 0.0).About(cx, cy);
}

TTransform TTransform::Mirror(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    if (!AllFinite({x1, y1, x2, y2, dx, dy}) || (dx == 0.0 && dy == 0.0)) {
        return {};
    }
    // The mirror in a line at angle phi through the origin is the mirror in the x axis followed
    // by a turn of 2 phi; (x1, y1) is on the line.
    return TTransform(1.0, 2.0 * DirectionDegrees(dx, dy), true, 0.0, 0.0).About(x1, y1);
}

TTransform TTransform::About(double x, double y) const {
    double ix = x;
    double iy = y;
    TTransform linear(s_, deg_, mirror_, 0.0, 0.0);
    linear.ApplyToPoint(ix, iy);
    linear.tx_ = x - ix;
    linear.ty_ = y - iy;
    return linear;
}

TTransform TTransform::Then(const TTransform& next) const {
    // A mirror reverses the sense of the turn before it: M R(a) = R(-a) M.
    const double deg = next.deg_ + (next.mirror_ ? -deg_ : deg_);
    double tx = tx_;
    double ty = ty_;
    next.ApplyToPoint(tx, ty);
    return {s_ * next.s_, deg, mirror_ != next.mirror_, tx, ty};
}

void TTransform::ApplyToPoint(double& x, double& y) const {
    const double my = mirror_ ? -y : y;
    const double nx = s_ * (cos_ * x - sin_ * my) + tx_;
    const double ny = s_ * (sin_ * x + cos_ * my) + ty_;
    x = nx;
    y = ny;
}

void TTransform::ApplyToDirection(double& x, double& y) const {
    const double my = mirror_ ? -y : y;
    const double nx = cos_ * x - sin_ * my;
    const double ny = sin_ * x + cos_ * my;
    x = nx;
    y = ny;
}

bool Transform(TJwwEntLine& e, const TTransform& t) {
    return TransformCorners<2>(t, {{{&e.x1, &e.y1}, {&e.x2, &e.y2}}});
}

bool Transform(TJwwEntCircle& e, const TTransform& t) {
    double x = e.cx;
    double y = e.cy;
    t.ApplyToPoint(x, y);
    const double r = e.cr * t.ScaleFactor();
    if (!AllFinite({x, y, r})) {
        return false;
    }
    e.cx = x;
    e.cy = y;
    e.cr = r;
    return true;
}

bool Transform(TJwwEntArc& e, const TTransform& t) {
    const Round before = RoundOf(e);
    const Round r = Transformed(t, before);
    const double sweep = e.ea - e.sa;
    const double sa = TurnedStart(t, before, e.sa, sweep);
    // The difference of the angles is kept exactly, whatever the host makes of it.
    const double ea = TurnsOrMirrors(t) ? sa + sweep : e.ea;
    if (!AllFinite({r.cx, r.cy, r.cr, r.ka, sa, ea, e.he})) {
        return false;
    }
    StoreRound(e, r, sa);
    e.ea = ea;
    return true;
}

bool Transform(TJwwEntText& e, const TTransform& t) {
    const TextPlace p = TransformedText(e, t);
    if (!Finite(p)) {
        return false;
    }
    Store(e, p);
    return true;
}

bool Transform(TJwwEntPnt& e, const TTransform& t) {
    return TransformPosition(t, e);
}

bool Transform(TJwwEntMark& e, const TTransform& t) {
    double x = e.px;
    double y = e.py;
    t.ApplyToPoint(x, y);
    const double bai = e.bai * t.ScaleFactor();
    const double ang = TurnedAngle(t, e.ang);
    if (!AllFinite({x, y, bai, ang})) {
        return false;
    }
    e.px = x;
    e.py = y;
    e.bai = bai;
    e.ang = ang;
    return true;
}

bool Transform(TJwwEntDim& e, const TTransform& t) {
    double x1 = e.lin.x1;
    double y1 = e.lin.y1;
    double x2 = e.lin.x2;
    double y2 = e.lin.y2;
    t.ApplyToPoint(x1, y1);
    t.ApplyToPoint(x2, y2);
    const TextPlace p = TransformedText(e.txt, t);
    if (!AllFinite({x1, y1, x2, y2}) || !Finite(p)) {
        return false;
    }
    e.lin.x1 = x1;
    e.lin.y1 = y1;
    e.lin.x2 = x2;
    e.lin.y2 = y2;
    Store(e.txt, p);
    return true;
}

bool Transform(TJwwEntBlk& e, const TTransform& t) {
    return TransformPosition(t, e);
}

bool Transform(TJwwEntSld2& e, const TTransform& t) {
    return TransformCorners(t, CornersOf(e));
}

bool Transform(TJwwEntSld3& e, const TTransform& t) {
    return TransformCorners(t, CornersOf(e));
}

bool Transform(TJwwEntSld4& e, const TTransform& t) {
    return TransformCorners(t, CornersOf(e));
}

bool Transform(TJwwEntSldC& e, const TTransform& t) {
    return TransformSector(t, e, nullptr);
}

bool Transform(TJwwEntSldD& e, const TTransform& t) {
    return TransformSector(t, e, &e.ri);
}

bool Transform(TJGdata& jg, const TTransform& t) {
    bool all = true;
    ForEachKind([&](auto kind) {
        for (auto& e : decltype(kind)::Stored(jg)) {
            all = Transform(e, t) && all;
        }
    });
    return all;
}

}  // namespace DazIvuve
