/*
 * Reduces stored entities to points and boxes. Extent walks the order entries, asks take about
 * each and feeds what EntityPoints reports into a Box. EntityPoints chooses the points by the
 * record's type, and round shapes go through EllipsePoint by way of RoundPoints. Only the two
 * constant name tables outlive a call.
 */
#include "tools/k316x/Entities.h"

#include <cmath>
#include <numbers>

namespace k316x {

using namespace DazIvuve;

const std::array<std::string_view, 16> kKindNames = [] {
    std::array<std::string_view, 16> names{};
    ForEachKind([&](auto kind) { names[decltype(kind)::code] = decltype(kind)::name; });
    return names;
}();

// The position is the kind code, so the entries must stay in code order: "line" at 1, "solidg" at
// 15.
const std::array<std::string_view, 16> kKindKeys = {
    "",      "line",   "circle", "arc",    "text",   "point",  "mark",   "dim",
    "block", "solid2", "solid3", "solid4", "solidc", "solide", "solido", "solidg"};

namespace {

// Steps along a circle or arc for its bounding points: fine enough that the box of a drawing
// misses at most a sliver of a round edge.
constexpr int kArcSteps = 64;

// Goes round the whole ellipse, for arcs and sectors too, in steps of 5.625 degrees; i ends at 63
// because 360 would repeat the point at 0.
void RoundPoints(double cx, double cy, double r, double he, double ka,
                 const std::function<void(double, double)>& point) {
    for (int i = 0; i < kArcSteps; ++i) {
        const Point p = EllipsePoint(cx, cy, r, he, ka, 360.0 * i / kArcSteps);
        point(p.x, p.y);
    }
}

}  // namespace

// Flattens first, then tilts, then moves to the centre: r 10, he 0.5, ka 90, t 0 gives u 10, v 0
// and so (cx, cy + 10).
Point EllipsePoint(double cx, double cy, double r, double he, double ka, double t) {
    constexpr double kRad = std::numbers::pi / 180.0;
    const double u = r * std::cos(t * kRad);
    const double v = r * he * std::sin(t * kRad);
    const double c = std::cos(ka * kRad);
    const double s = std::sin(ka * kRad);
    return {cx + u * c - v * s, cy + u * s + v * c};
}

void EntityPoints(const TJGdata& jg, int32_t k, const std::function<void(double, double)>& point) {
    VisitEntity(jg, k, [&](const auto& e) {
        using T = std::decay_t<decltype(e)>;
        // The records have different members, so the choice must be made at compile time; a type
        // without a branch reports no point.
        if constexpr (std::is_same_v<T, TJwwEntLine> || std::is_same_v<T, TJwwEntSld2>) {
            point(e.x1, e.y1);
            point(e.x2, e.y2);
        } else if constexpr (std::is_same_v<T, TJwwEntCircle>) {
            RoundPoints(e.cx, e.cy, e.cr, 1.0, 0.0, point);
        } else if constexpr (std::is_same_v<T, TJwwEntArc> || std::is_same_v<T, TJwwEntSldC> ||
                             std::is_same_v<T, TJwwEntSldD>) {
            RoundPoints(e.cx, e.cy, e.cr, e.he, e.ka, point);
        } else if constexpr (std::is_same_v<T, TJwwEntText>) {
            point(e.x1, e.y1);
        } else if constexpr (std::is_same_v<T, TJwwEntPnt> || std::is_same_v<T, TJwwEntMark> ||
                             std::is_same_v<T, TJwwEntBlk>) {
            point(e.px, e.py);
        } else if constexpr (std::is_same_v<T, TJwwEntDim>) {
            point(e.lin.x1, e.lin.y1);
            point(e.lin.x2, e.lin.y2);
            point(e.txt.x1, e.txt.y1);
        } else if constexpr (std::is_same_v<T, TJwwEntSld3>) {
            point(e.x1, e.y1);
            point(e.x2, e.y2);
            point(e.x3, e.y3);
        } else if constexpr (std::is_same_v<T, TJwwEntSld4>) {
            point(e.x1, e.y1);
            point(e.x2, e.y2);
            point(e.x3, e.y3);
            point(e.x4, e.y4);
        }
    });
}

void Box::Add(double x, double y) {
    // One infinite coordinate would stretch the box without end, so the point is dropped whole.
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return;
    }
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
}

Box Extent(const TJGdata& jg, const std::function<bool(int32_t)>& take) {
    Box box;
    const auto n = static_cast<int32_t>(Order(jg).size());
    for (int32_t k = 0; k < n; ++k) {
        if (!take || take(k)) {
            EntityPoints(jg, k, [&](double x, double y) { box.Add(x, y); });
        }
    }
    return box;
}

}  // namespace k316x
