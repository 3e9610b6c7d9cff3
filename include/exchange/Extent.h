// The extent of a drawing: the box of what its entities draw, in drawing coordinates.
//
//   if (const std::optional<DazIvuve::TBox> box = DazIvuve::Extent(jg)) {
//       // box->x1, box->y1: the lower-left corner; box->x2, box->y2: the upper-right one
//   } else {
//       // nothing drawn: no entity, or none with finite numbers
//   }
//
// What bounds each kind:
// - lines, points, marks and blocks: their points (a mark and a block by their position only,
//   whatever their size or contents);
// - texts: their start point x1, y1 only, not the box of their characters (how wide a
//   character is on paper is the host's business);
// - dimensions: both ends of their line and the start point of their text;
// - solids of two to four corners: their corners;
// - circles, arcs, and the arc and ring solids: their true outline, the points where the
//   outline turns in x or in y within its angles as well as its ends, for a tilt ka and a
//   flatness he of any value; a sector of an arc solid ("sc", "se") also its centre, a ring
//   solid ("so", "sg") also its inner arc.
// An entity with a number that is not finite, or whose box would not be, bounds nothing.
#pragma once

#include <cstdint>
#include <optional>

#include "exchange/DazIvuve.h"
#include "exchange/EntityWalk.h"

namespace DazIvuve {

// An axis-parallel box: x1 <= x2 and y1 <= y2.
struct TBox {
    double x1{}, y1{}, x2{}, y2{};
};

// The smallest box that holds a and b; either alone when the other is nothing.
std::optional<TBox> Joined(const std::optional<TBox>& a, const std::optional<TBox>& b);

// The point at the angle deg (degrees, counter-clockwise) of the own frame of a circle or an
// ellipse of centre (cx, cy), radius r along its own x axis, flatness he (its other radius is
// r * he) and tilt ka (degrees): (r cos deg, r he sin deg) turned by ka and moved to the
// centre. Exact where deg and ka are multiples of 90.
void RoundPoint(double cx, double cy, double r, double he, double ka, double deg, double& x,
                double& y);

// How far an arc runs from sa, counter-clockwise, to reach ea: in 0 < sweep <= 360 degrees;
// angles equal modulo 360 make the whole turn. 0 when an angle is not finite.
double ArcSweep(double sa, double ea);
// How far a sector of an arc or ring solid runs from sa: da degrees (clockwise when
// negative); da 0, or 360 and more either way, is the whole turn, 360.
double SectorSweep(double da);

// The box of one entity, as the header's list says; nothing when it bounds nothing.
std::optional<TBox> Extent(const TJwwEntLine& e);
std::optional<TBox> Extent(const TJwwEntCircle& e);
std::optional<TBox> Extent(const TJwwEntArc& e);
std::optional<TBox> Extent(const TJwwEntText& e);
std::optional<TBox> Extent(const TJwwEntPnt& e);
std::optional<TBox> Extent(const TJwwEntMark& e);
std::optional<TBox> Extent(const TJwwEntDim& e);
std::optional<TBox> Extent(const TJwwEntBlk& e);
std::optional<TBox> Extent(const TJwwEntSld2& e);
std::optional<TBox> Extent(const TJwwEntSld3& e);
std::optional<TBox> Extent(const TJwwEntSld4& e);
std::optional<TBox> Extent(const TJwwEntSldC& e);
std::optional<TBox> Extent(const TJwwEntSldD& e);

// The box of the entities that pred picks, walked as ForEachEntity walks them: pred takes the
// entity (const), or the entity and its order position, and returns true for those that
// count. Nothing when none of them bounds anything.
template <class Pred>
std::optional<TBox> Extent(const TJGdata& jg, Pred&& pred) {
    std::optional<TBox> box;
    ForEachEntity(jg, [&](const auto& e, int32_t k) {
        if constexpr (detail::kTakes<Pred, decltype(e)>) {
            if (detail::CallWithPosition(pred, e, k)) {
                box = Joined(box, Extent(e));
            }
        }
    });
    return box;
}

// The box of the whole drawing: of every entity that the order list names. Nothing when
// nothing is drawn.
std::optional<TBox> Extent(const TJGdata& jg);

}  // namespace DazIvuve
