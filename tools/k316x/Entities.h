// Walking the stored entities in their order: each with its kind, its attributes and the points
// that bound it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>
#include <vector>

#include "exchange/DazIvuve.h"

namespace k316x {

// The kinds' names as the commands print them, by kind code 1..15 (entry 0 unused), and the
// short names that --kinds takes.
extern const std::array<std::string_view, 16> kKindNames;
extern const std::array<std::string_view, 16> kKindKeys;

// The attributes of the order entry k, or null when it names no stored entity.
const DazIvuve::TJwwEntAttr* EntityAttr(const DazIvuve::TJGdata& jg, int32_t k);

// Calls point with the points that bound the entity of order entry k: ends and corners, and
// points along circles and arcs; texts and blocks by their insertion point.
void EntityPoints(const DazIvuve::TJGdata& jg, int32_t k,
                  const std::function<void(double x, double y)>& point);

// The point of a circle or an ellipse at the angle t (degrees) of its own frame: radius r,
// flatness he (the minor radius over r), tilt ka (degrees).
struct Point {
    double x, y;
};
Point EllipsePoint(double cx, double cy, double r, double he, double ka, double t);

// A bounding box; empty until the first point.
struct Box {
    double minX = std::numeric_limits<double>::infinity();
    double minY = std::numeric_limits<double>::infinity();
    double maxX = -std::numeric_limits<double>::infinity();
    double maxY = -std::numeric_limits<double>::infinity();

    bool empty() const { return !(minX <= maxX); }
    void Add(double x, double y);
};

// The box of the order entries for which take returns true (all when take is empty).
Box Extent(const DazIvuve::TJGdata& jg, const std::function<bool(int32_t k)>& take = {});

// The number of order entries that name a stored entity: EntN, unless a counter or the order
// list was left short of it.
int32_t OrderCount(const DazIvuve::TJGdata& jg);

// Entry no of a list whose counter is counter, or null when there is none.
template <class T>
const T* StoredEntity(const std::vector<T>& list, int32_t counter, int32_t no) {
    if (no < 0 || no >= counter || static_cast<size_t>(no) >= list.size()) {
        return nullptr;
    }
    return &list[static_cast<size_t>(no)];
}

// Calls f with the stored entity of order entry k (a TJwwEntLine, TJwwEntCircle, ...), or does
// nothing when it names none.
template <class F>
void VisitEntity(const DazIvuve::TJGdata& jg, int32_t k, F&& f) {
    using namespace DazIvuve;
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
            return call(StoredEntity(jg.EntLine, jg.EntLineN, e.no));
        case kCircle:
            return call(StoredEntity(jg.EntCirc, jg.EntCircN, e.no));
        case kArc:
            return call(StoredEntity(jg.EntArc, jg.EntArcN, e.no));
        case kText:
            return call(StoredEntity(jg.EntText, jg.EntTextN, e.no));
        case kPoint:
            return call(StoredEntity(jg.EntPnt, jg.EntPntN, e.no));
        case kMark:
            return call(StoredEntity(jg.EntMark, jg.EntMarkN, e.no));
        case kDim:
            return call(StoredEntity(jg.EntDim, jg.EntDimN, e.no));
        case kBlock:
            return call(StoredEntity(jg.EntBlk, jg.EntBlkN, e.no));
        case kSolid2:
            return call(StoredEntity(jg.EntSld2, jg.EntSld2N, e.no));
        case kSolid3:
            return call(StoredEntity(jg.EntSld3, jg.EntSld3N, e.no));
        case kSolid4:
            return call(StoredEntity(jg.EntSld4, jg.EntSld4N, e.no));
        case kSolidC:
            return call(StoredEntity(jg.EntSldC, jg.EntSldCN, e.no));
        case kSolidE:
            return call(StoredEntity(jg.EntSldE, jg.EntSldEN, e.no));
        case kSolidO:
            return call(StoredEntity(jg.EntSldO, jg.EntSldON, e.no));
        case kSolidG:
            return call(StoredEntity(jg.EntSldG, jg.EntSldGN, e.no));
        default:
            return;
    }
}

}  // namespace k316x
