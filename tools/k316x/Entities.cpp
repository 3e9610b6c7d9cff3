#include "tools/k316x/Entities.h"

#include <cmath>
#include <numbers>

namespace k316x {

using namespace DazIvuve;

const std::array<std::string_view, 16> kKindNames = {"",
                                                     "line",
                                                     "circle",
                                                     "arc",
                                                     "text",
                                                     "point",
                                                     "mark",
                                                     "dimension",
                                                     "block",
                                                     "two-point solid",
                                                     "three-point solid",
                                                     "four-point solid",
                                                     "sc solid",
                                                     "se solid",
                                                     "so solid",
                                                     "sg solid"};

const std::array<std::string_view, 16> kKindKeys = {
    "",      "line",   "circle", "arc",    "text",   "point",  "mark",   "dim",
    "block", "solid2", "solid3", "solid4", "solidc", "solide", "solido", "solidg"};

namespace {

// Steps along a circle or arc for its bounding points: fine enough that the box of a drawing
// misses at most a sliver of a round edge.
constexpr int kArcSteps = 64;

template <class T>
const T* Entry(const std::vector<T>& list, int32_t counter, int32_t no) {
    if (no < 0 || no >= counter || static_cast<size_t>(no) >= list.size()) {
        return nullptr;
    }
    return &list[static_cast<size_t>(no)];
}

// Calls f with the stored entity of order entry k, or does nothing when it names none.
template <class F>
void Visit(const TJGdata& jg, int32_t k, F&& f) {
    if (k < 0 || k >= OrderCount(jg)) {
        return;
    }
    const TJwwEntNo e = jg.EntNo[static_cast<size_t>(k)];
    const auto call = [&](const auto* entry) {
        if (entry != nullptr) {
            f(*entry);
        }
    };
    switch (e.yn) {
        case kLine:
            return call(Entry(jg.EntLine, jg.EntLineN, e.no));
        case kCircle:
            return call(Entry(jg.EntCirc, jg.EntCircN, e.no));
        case kArc:
            return call(Entry(jg.EntArc, jg.EntArcN, e.no));
        case kText:
            return call(Entry(jg.EntText, jg.EntTextN, e.no));
        case kPoint:
            return call(Entry(jg.EntPnt, jg.EntPntN, e.no));
        case kMark:
            return call(Entry(jg.EntMark, jg.EntMarkN, e.no));
        case kDim:
            return call(Entry(jg.EntDim, jg.EntDimN, e.no));
        case kBlock:
            return call(Entry(jg.EntBlk, jg.EntBlkN, e.no));
        case kSolid2:
            return call(Entry(jg.EntSld2, jg.EntSld2N, e.no));
        case kSolid3:
            return call(Entry(jg.EntSld3, jg.EntSld3N, e.no));
        case kSolid4:
            return call(Entry(jg.EntSld4, jg.EntSld4N, e.no));
        case kSolidC:
            return call(Entry(jg.EntSldC, jg.EntSldCN, e.no));
        case kSolidE:
            return call(Entry(jg.EntSldE, jg.EntSldEN, e.no));
        case kSolidO:
            return call(Entry(jg.EntSldO, jg.EntSldON, e.no));
        case kSolidG:
            return call(Entry(jg.EntSldG, jg.EntSldGN, e.no));
        default:
            return;
    }
}

void RoundPoints(double cx, double cy, double r, double he, double ka,
                 const std::function<void(double, double)>& point) {
    for (int i = 0; i < kArcSteps; ++i) {
        const Point p = EllipsePoint(cx, cy, r, he, ka, 360.0 * i / kArcSteps);
        point(p.x, p.y);
    }
}

}  // namespace

int32_t OrderCount(const TJGdata& jg) {
    if (jg.EntN <= 0) {
        return 0;
    }
    return static_cast<int32_t>(std::min(static_cast<size_t>(jg.EntN), jg.EntNo.size()));
}

const TJwwEntAttr* EntityAttr(const TJGdata& jg, int32_t k) {
    const TJwwEntAttr* attr = nullptr;
    Visit(jg, k, [&](const auto& e) { attr = &e.att; });
    return attr;
}

Point EllipsePoint(double cx, double cy, double r, double he, double ka, double t) {
    constexpr double kRad = std::numbers::pi / 180.0;
    const double u = r * std::cos(t * kRad);
    const double v = r * he * std::sin(t * kRad);
    const double c = std::cos(ka * kRad);
    const double s = std::sin(ka * kRad);
    return {cx + u * c - v * s, cy + u * s + v * c};
}

void EntityPoints(const TJGdata& jg, int32_t k, const std::function<void(double, double)>& point) {
    Visit(jg, k, [&](const auto& e) {
        using T = std::decay_t<decltype(e)>;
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
    const int32_t n = OrderCount(jg);
    for (int32_t k = 0; k < n; ++k) {
        if (!take || take(k)) {
            EntityPoints(jg, k, [&](double x, double y) { box.Add(x, y); });
        }
    }
    return box;
}

}  // namespace k316x
