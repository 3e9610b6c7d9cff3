// Walking, transforming and removing the stored entities of a TJGdata, whatever their kind.
//
//   TJGdata jg;
//   jg.OpenTempFile(u"JWC_TEMP.TXT");
//   DazIvuve::Transform(jg, DazIvuve::TTransform::Translate(100, 50));
//   DazIvuve::EraseIf(jg, [](const auto& e) { return e.att.Lay == 15; });
//   jg.S_Drawing();
//
// The callbacks are called with the stored record itself (a TJwwEntLine&, TJwwEntCircle&, ...,
// const when the object is), so a generic lambda (auto& e) sees the fields of each kind; every
// record has its attributes in att. The "sc" and "se" solids share the record TJwwEntSldC and
// the "so" and "sg" solids TJwwEntSldD: Order(jg)[k].yn tells them apart. A callback must not
// add or remove entities (the lists may move); it may change the entity it is given.
#pragma once

#include <cstdint>
#include <type_traits>

#include "exchange/DazIvuve.h"
#include "exchange/EntityKinds.h"

namespace DazIvuve {

namespace detail {

// Whether f takes a record of type E, alone or with the order position.
template <class F, class E>
inline constexpr bool kTakes = std::is_invocable_v<F&, E&> || std::is_invocable_v<F&, E&, int32_t>;

// f(entity, k) when f takes the position as well, f(entity) otherwise.
template <class F, class E>
decltype(auto) CallWithPosition(F& f, E& entity, int32_t k) {
    if constexpr (std::is_invocable_v<F&, E&, int32_t>) {
        return f(entity, k);
    } else {
        return f(entity);
    }
}

template <class J, class F>
bool VisitIn(J& jg, int32_t k, F& f) {
    const auto order = Order(jg);
    if (k < 0 || static_cast<size_t>(k) >= order.size()) {
        return false;
    }
    const TJwwEntNo e = order[static_cast<size_t>(k)];
    bool visited = false;
    WithKind(e.yn, [&](auto kind) {
        const auto stored = decltype(kind)::Stored(jg);
        if constexpr (kTakes<F, typename decltype(stored)::element_type>) {
            if (e.no >= 0 && static_cast<size_t>(e.no) < stored.size()) {
                CallWithPosition(f, stored[static_cast<size_t>(e.no)], k);
                visited = true;
            }
        }
    });
    return visited;
}

// The one loop of EraseIf, outside the template: picked(context, k) says whether order entry k
// goes. Returns the number of entities removed, or -1 when memory ran out (nothing removed).
int32_t EraseOrderEntries(TJGdata& jg, bool (*picked)(void* context, int32_t k), void* context);

}  // namespace detail

// Calls f with the stored entity of order entry k and returns true; returns false, without
// calling f, when k is negative, at or past EntN, or names no stored entity (a kind code
// outside 1..15, an index below 0 or at or past its list's counter). f takes the entity, or
// the entity and k (int32_t). A generic f (auto& e) takes every kind; an f of one record type
// (TJwwEntCircle& c) only that one, and the others are passed over as if they named nothing.
template <class F>
bool VisitEntity(TJGdata& jg, int32_t k, F&& f) {
    return detail::VisitIn(jg, k, f);
}
template <class F>
bool VisitEntity(const TJGdata& jg, int32_t k, F&& f) {
    return detail::VisitIn(jg, k, f);
}

// Calls f, as VisitEntity does, with the stored entity of every order entry, in order.
template <class F>
void ForEachEntity(TJGdata& jg, F&& f) {
    const auto n = static_cast<int32_t>(Order(jg).size());
    for (int32_t k = 0; k < n; ++k) {
        detail::VisitIn(jg, k, f);
    }
}
template <class F>
void ForEachEntity(const TJGdata& jg, F&& f) {
    const auto n = static_cast<int32_t>(Order(jg).size());
    for (int32_t k = 0; k < n; ++k) {
        detail::VisitIn(jg, k, f);
    }
}

// The attributes of the entity of order entry k, or null when it names none (as VisitEntity).
// For a dimension, its own att: the layer group, layer and attribute bits it is written with;
// its line's colour, line type and width are in lin.att, its text's in txt.att.
inline const TJwwEntAttr* AttrOf(const TJGdata& jg, int32_t k) {
    const TJwwEntAttr* attr = nullptr;
    VisitEntity(jg, k, [&](const auto& e) { attr = &e.att; });
    return attr;
}
inline TJwwEntAttr* AttrOf(TJGdata& jg, int32_t k) {
    TJwwEntAttr* attr = nullptr;
    VisitEntity(jg, k, [&](auto& e) { attr = &e.att; });
    return attr;
}

// Takes out of the drawing every entity that pred picks: pred is called as VisitEntity calls
// f, once for each order entry that names a stored entity of a kind it takes, with the entity
// (const), and returns true for the entities to remove (EraseIf(jg, [](const TJwwEntCircle&)
// { return true; }) removes the circles). The lists and the order list are
// compacted, keeping their order: afterwards the counters, EntNo, the views, ForEachEntity,
// S_EntAll and S_EntAllp agree, as if the removed entities had never been stored (each list
// and EntNo has the length its counter gives, spare entries zero-filled). An entity named by
// several order entries goes with all of them when pred picks it at any. Lines are judged
// one by one: a polyline goes whole when pred picks every line of its CrvNo (test CrvNo to
// take it whole), and its other lines stay a polyline. Entries that name nothing, and stored
// entities that no entry names, stay. Returns the number of entities removed; -1 when memory
// ran out (it needs an int32_t per stored entity, its new place), and then nothing is removed.
// pred must not change the drawing.
template <class Pred>
int32_t EraseIf(TJGdata& jg, Pred&& pred) {
    struct Context {
        TJGdata& jg;
        Pred& pred;
    } context{jg, pred};
    return detail::EraseOrderEntries(
        jg,
        [](void* c, int32_t k) {
            auto& ctx = *static_cast<Context*>(c);
            bool picked = false;
            VisitEntity(static_cast<const TJGdata&>(ctx.jg), k, [&](const auto& e) {
                if constexpr (detail::kTakes<Pred, decltype(e)>) {
                    picked = static_cast<bool>(detail::CallWithPosition(ctx.pred, e, k));
                }
            });
            return picked;
        },
        &context);
}

// A similarity transformation of the plane: translations, rotations about a point, uniform
// scales about a point, mirrors about a line, and their compositions. Angles are in degrees,
// counter-clockwise, as the host's file gives them. Made only by the functions below, so it
// is always a similarity; the default is the identity.
class TTransform {
  public:
    TTransform() = default;

    // Moves by (dx, dy). Not finite: the identity.
    static TTransform Translate(double dx, double dy);
    // Turns by deg degrees counter-clockwise about (cx, cy); multiples of 90 are exact.
    // Not finite: the identity.
    static TTransform Rotate(double deg, double cx = 0, double cy = 0);
    // Scales by s about (cx, cy); a negative s also turns by 180 degrees. A scale of 0 would
    // put everything on one point and is refused: 0, like a value that is not finite, gives
    // the identity.
    static TTransform Scale(double s, double cx = 0, double cy = 0);
    // Mirrors about the line through (x1, y1) and (x2, y2). Coinciding points (no line) or a
    // value that is not finite: the identity.
    static TTransform Mirror(double x1, double y1, double x2, double y2);

    // This transformation followed by next.
    TTransform Then(const TTransform& next) const;

    // The image of the point (x, y), written into x and y.
    void ApplyToPoint(double& x, double& y) const;
    // The image of the direction (x, y): turned and mirrored, its length kept.
    void ApplyToDirection(double& x, double& y) const;

    double ScaleFactor() const { return s_; }
    // The turn in degrees, 0 <= a < 360, that follows the mirror when Mirrors().
    double Angle() const { return deg_; }
    // Whether it mirrors (reverses the sense of turning).
    bool Mirrors() const { return mirror_; }

  private:
    // p' = s * R(deg) * M * p + (tx, ty), with M the mirror in the x axis when mirror_.
    TTransform(double s, double deg, bool mirror, double tx, double ty);
    // The same turn, scale and mirror, about (x, y) instead of the origin: (x, y) stays.
    TTransform About(double x, double y) const;

    double s_ = 1.0;
    double deg_ = 0.0;
    bool mirror_ = false;
    double tx_ = 0.0;
    double ty_ = 0.0;
    double cos_ = 1.0;  // of deg_, exact for multiples of 90
    double sin_ = 0.0;
};

// Transforms one entity as a user sees it move: its points, and its radii, inner radii and
// text sizes by the scale; arcs and sectors turn their angles (an ellipse its tilt ka), a
// mirror reverses their sense; a text's start point moves and its direction vector turns (a
// mirrored text runs the mirrored way; its characters are not mirrored); a text of kind 1..10
// that a scale other than 1 resizes becomes a free size (cn 0) of its scaled sizes, keeping its
// colour; marks turn their angle and scale bai; a block moves its insertion point only (it has
// no angle or scale). Colours, attributes, codes and flatness stay. Returns true; returns
// false, and leaves the entity as it was, when a value would not be finite (a result beyond the
// range of a Double, or an entity that held such a value).
bool Transform(TJwwEntLine& e, const TTransform& t);
bool Transform(TJwwEntCircle& e, const TTransform& t);
bool Transform(TJwwEntArc& e, const TTransform& t);
bool Transform(TJwwEntText& e, const TTransform& t);
bool Transform(TJwwEntPnt& e, const TTransform& t);
bool Transform(TJwwEntMark& e, const TTransform& t);
bool Transform(TJwwEntDim& e, const TTransform& t);
bool Transform(TJwwEntBlk& e, const TTransform& t);
bool Transform(TJwwEntSld2& e, const TTransform& t);
bool Transform(TJwwEntSld3& e, const TTransform& t);
bool Transform(TJwwEntSld4& e, const TTransform& t);
bool Transform(TJwwEntSldC& e, const TTransform& t);
bool Transform(TJwwEntSldD& e, const TTransform& t);

// Transforms every stored entity (each list up to its counter, each entity once, whether an
// order entry names it or not). Settings that are no entity (the drawing area, the reference
// points, the axis angle) stay. Returns true when every entity was transformed; false when
// some kept their values because theirs would not be finite.
bool Transform(TJGdata& jg, const TTransform& t);

}  // namespace DazIvuve
