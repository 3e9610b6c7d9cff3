// Walking the stored entities in their order: each with its kind, its attributes and the points
// that bound it.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <string_view>

#include "exchange/DazIvuve.h"
#include "exchange/EntityWalk.h"

namespace k316x {

// The kinds' names as the commands print them (the kind table's), by kind code 1..15 (entry 0
// unused), and the short names that --kinds takes.
extern const std::array<std::string_view, 16> kKindNames;
extern const std::array<std::string_view, 16> kKindKeys;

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

}  // namespace k316x
