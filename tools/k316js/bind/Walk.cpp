// The entity walk for scripts, under the global DazIvuve as in C++: ForEachEntity,
// VisitEntity, AttrOf, EraseIf, Transform with TTransform, Extent, the paper units of a layer
// group, the views (Lines(jg) ...) and the kind codes. A callback gets the record object, the order
// position k and the kind code yn: a script has no record types to tell the kinds apart by.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "exchange/EntityKinds.h"
#include "exchange/EntityWalk.h"
#include "exchange/Extent.h"
#include "exchange/Units.h"
#include "tools/k316js/Session.h"
#include "tools/k316js/bind/Arguments.h"
#include "tools/k316js/bind/Bindings.h"
#include "tools/k316js/bind/ListTable.h"
#include "tools/k316js/bind/Records.h"
#include "tools/k316js/engine/Engine.h"

namespace k316js {

namespace {

using DazIvuve::TTransform;

// Whether the value at idx is the jg object the script was given (not the global of that name,
// which the script may have replaced by a getter).
bool IsDrawing(duk_context* ctx, duk_idx_t idx) {
    return duk_is_object(ctx, idx) && duk_get_heapptr(ctx, idx) == Engine::SessionOf(ctx).jgObject;
}

// The jg object, which every walk takes as its first argument.
DazIvuve::TJGdata& DrawingAt(duk_context* ctx, duk_idx_t idx) {
    if (!IsDrawing(ctx, idx)) {
        Raise(ctx, DUK_ERR_TYPE_ERROR,
              RunningName(ctx) + ": argument " + std::to_string(idx + 1) + " must be jg");
    }
    return Engine::SessionOf(ctx).Jg();
}

void RequireFunction(duk_context* ctx, duk_idx_t idx) {
    if (!duk_is_function(ctx, idx)) {
        Raise(ctx, DUK_ERR_TYPE_ERROR,
              RunningName(ctx) + ": argument " + std::to_string(idx + 1) + " must be a function");
    }
}

// The order entry k as (yn, no), when it names a stored entity.
bool StoredEntry(DazIvuve::TJGdata& jg, int32_t k, DazIvuve::TJwwEntNo& entry) {
    if (!DazIvuve::VisitEntity(jg, k, [](auto&) {})) {
        return false;
    }
    entry = DazIvuve::Order(jg)[static_cast<size_t>(k)];
    return true;
}

// Calls the function at idx with (entity, k, yn) and leaves its result on the stack.
void CallBack(duk_context* ctx, duk_idx_t f, const DazIvuve::TJwwEntNo& entry, int32_t k) {
    duk_dup(ctx, f);
    PushRecord(ctx, {entry.yn, entry.no, kWhole});
    duk_push_int(ctx, k);
    duk_push_int(ctx, entry.yn);
    duk_call(ctx, 3);
}

// ForEachEntity(jg, f): f(e, k, yn) for every order entry that names a stored entity.
duk_ret_t ForEachEntity(duk_context* ctx) {
    DazIvuve::TJGdata& jg = DrawingAt(ctx, 0);
    RequireFunction(ctx, 1);
    const auto n = static_cast<int32_t>(DazIvuve::Order(jg).size());
    for (int32_t k = 0; k < n; ++k) {
        DazIvuve::TJwwEntNo entry;
        if (StoredEntry(jg, k, entry)) {
            CallBack(ctx, 1, entry, k);
            duk_pop(ctx);
        }
    }
    return 0;
}

// VisitEntity(jg, k, f): f(e, k, yn) for order entry k; whether it named a stored entity.
duk_ret_t VisitEntity(duk_context* ctx) {
    DazIvuve::TJGdata& jg = DrawingAt(ctx, 0);
    const int32_t k = IntegerAt(ctx, 1);
    RequireFunction(ctx, 2);
    DazIvuve::TJwwEntNo entry;
    const bool visited = StoredEntry(jg, k, entry);
    if (visited) {
        CallBack(ctx, 2, entry, k);
        duk_pop(ctx);
    }
    duk_push_boolean(ctx, visited);
    return 1;
}

// AttrOf(jg, k): the att object of order entry k, or null.
duk_ret_t AttrOf(duk_context* ctx) {
    DazIvuve::TJGdata& jg = DrawingAt(ctx, 0);
    DazIvuve::TJwwEntNo entry;
    if (StoredEntry(jg, IntegerAt(ctx, 1), entry)) {
        PushRecord(ctx, {entry.yn, entry.no, kAttOf});
    } else {
        duk_push_null(ctx);
    }
    return 1;
}

// The counters of the entity lists and the order list, and the lists' generations: what a
// predicate must leave as it found it.
std::pair<std::vector<int32_t>, std::array<uint32_t, 32>> Shape(Session& session) {
    std::vector<int32_t> counters{session.Jg().EntN};
    DazIvuve::ForEachKind(
        [&](auto kind) { counters.push_back(decltype(kind)::Counter(session.Jg())); });
    return {counters, session.generations};
}

// EraseIf(jg, pred): pred(e, k, yn) for every entry first, then the ones it picked go at
// once, so that an exception in pred leaves the drawing whole. The number removed, or -1.
// The lists that lose entries move on: their record objects are of the generation before.
duk_ret_t EraseIf(duk_context* ctx) {
    DazIvuve::TJGdata& jg = DrawingAt(ctx, 0);
    RequireFunction(ctx, 1);
    Session& session = Engine::SessionOf(ctx);
    const auto shape = Shape(session);
    const auto n = static_cast<int32_t>(DazIvuve::Order(jg).size());
    std::vector<bool> picked(static_cast<size_t>(n));
    for (int32_t k = 0; k < n; ++k) {
        DazIvuve::TJwwEntNo entry;
        if (StoredEntry(jg, k, entry)) {
            CallBack(ctx, 1, entry, k);
            picked[static_cast<size_t>(k)] = duk_to_boolean(ctx, -1) != 0;
            duk_pop(ctx);
        }
    }
    // The picks are by order position: they hold only for the entities they were made for.
    if (Shape(session) != shape) {
        Raise(ctx, DUK_ERR_ERROR,
              "EraseIf: the predicate must not add or remove entities nor set their counters");
    }
    const CounterWatch watch(session);
    duk_push_int(ctx, DazIvuve::EraseIf(jg, [&](const auto&, int32_t k) {
                     return picked[static_cast<size_t>(k)];
                 }));
    return 1;
}

// ---- TTransform -------------------------------------------------------------------------
// A script's TTransform holds the C++ value in a buffer of its own, under a hidden member that
// no script can name. A binding copies the value out before anything else runs, and checks its
// bytes all the same: a bool of any other byte than 0 or 1 is no bool.

// The members of a TTransform as the library lays them out.
struct TransformLayout {
    double s;
    double deg;
    bool mirror;
    double tx;
    double ty;
    double cos;
    double sin;
};
static_assert(sizeof(TransformLayout) == sizeof(TTransform) &&
              std::is_trivially_copyable_v<TTransform>);

TTransform TransformAt(duk_context* ctx, duk_idx_t idx) {
    unsigned char bytes[sizeof(TTransform)];
    bool valid = false;
    if (duk_is_object(ctx, idx)) {
        duk_get_prop_literal(ctx, idx, DUK_HIDDEN_SYMBOL("transform"));
        duk_size_t size = 0;
        const void* data =
            duk_is_buffer_data(ctx, -1) ? duk_get_buffer_data(ctx, -1, &size) : nullptr;
        if (data != nullptr && size == sizeof(TTransform)) {
            std::memcpy(bytes, data, sizeof(TTransform));
            valid = bytes[offsetof(TransformLayout, mirror)] <= 1;
        }
        duk_pop(ctx);
    }
    if (!valid) {
        Raise(ctx, DUK_ERR_TYPE_ERROR,
              RunningName(ctx) + ": argument " + std::to_string(idx + 1) +
                  " must be a TTransform (DazIvuve.TTransform.Translate(...))");
    }
    TTransform t;
    std::memcpy(&t, bytes, sizeof(TTransform));
    return t;
}

TTransform ThisTransform(duk_context* ctx) {
    duk_push_this(ctx);
    const TTransform t = TransformAt(ctx, -1);
    duk_pop(ctx);
    return t;
}

void PushTransform(duk_context* ctx, const TTransform& t) {
    duk_push_object(ctx);
    duk_push_global_stash(ctx);
    duk_get_prop_string(ctx, -1, "TTransform");
    duk_set_prototype(ctx, -3);
    duk_pop(ctx);
    std::memcpy(duk_push_fixed_buffer(ctx, sizeof(TTransform)), &t, sizeof(TTransform));
    duk_put_prop_literal(ctx, -2, DUK_HIDDEN_SYMBOL("transform"));
}

// Optional arguments of the C++ makers (the centre of a turn or a scale) default to 0.
double OptionalNumberAt(duk_context* ctx, duk_idx_t idx) {
    return duk_is_undefined(ctx, idx) ? 0.0 : NumberAt(ctx, idx);
}

duk_ret_t Translate(duk_context* ctx) {
    PushTransform(ctx, TTransform::Translate(NumberAt(ctx, 0), NumberAt(ctx, 1)));
    return 1;
}

duk_ret_t Rotate(duk_context* ctx) {
    PushTransform(ctx, TTransform::Rotate(NumberAt(ctx, 0), OptionalNumberAt(ctx, 1),
                                          OptionalNumberAt(ctx, 2)));
    return 1;
}

duk_ret_t Scale(duk_context* ctx) {
    PushTransform(ctx, TTransform::Scale(NumberAt(ctx, 0), OptionalNumberAt(ctx, 1),
                                         OptionalNumberAt(ctx, 2)));
    return 1;
}

duk_ret_t Mirror(duk_context* ctx) {
    PushTransform(ctx, TTransform::Mirror(NumberAt(ctx, 0), NumberAt(ctx, 1), NumberAt(ctx, 2),
                                          NumberAt(ctx, 3)));
    return 1;
}

duk_ret_t Then(duk_context* ctx) {
    PushTransform(ctx, ThisTransform(ctx).Then(TransformAt(ctx, 0)));
    return 1;
}

// ApplyToPoint(x, y) and ApplyToDirection(x, y): the image as [x, y] (C++ writes it into its
// arguments).
template <void (TTransform::*Apply)(double&, double&) const>
duk_ret_t ApplyTo(duk_context* ctx) {
    double x = NumberAt(ctx, 0);
    double y = NumberAt(ctx, 1);
    (ThisTransform(ctx).*Apply)(x, y);
    duk_push_array(ctx);
    duk_push_number(ctx, x);
    duk_put_prop_index(ctx, -2, 0);
    duk_push_number(ctx, y);
    duk_put_prop_index(ctx, -2, 1);
    return 1;
}

duk_ret_t ScaleFactor(duk_context* ctx) {
    duk_push_number(ctx, ThisTransform(ctx).ScaleFactor());
    return 1;
}

duk_ret_t Angle(duk_context* ctx) {
    duk_push_number(ctx, ThisTransform(ctx).Angle());
    return 1;
}

duk_ret_t Mirrors(duk_context* ctx) {
    duk_push_boolean(ctx, ThisTransform(ctx).Mirrors());
    return 1;
}

// Transform(jg, t) or Transform(e, t) for one record object.
duk_ret_t Transform(duk_context* ctx) {
    const TTransform t = TransformAt(ctx, 1);
    Session& session = Engine::SessionOf(ctx);
    if (IsDrawing(ctx, 0)) {
        duk_push_boolean(ctx, DazIvuve::Transform(session.Jg(), t));
        return 1;
    }
    const auto ref = RefAt(ctx, 0);
    // An entity, a dimension's line or text, or EntSunLine; not an att.
    const bool entity = ref && (ref->part & kAttOf) == 0 &&
                        (ref->list == kSunLine || DazIvuve::WithKind(ref->list, [](auto) {}));
    if (!entity) {
        Raise(ctx, DUK_ERR_TYPE_ERROR,
              "Transform: argument 1 must be jg or an entity of its lists");
    }
    bool done = false;
    bool found = false;
    VisitCurrent(session, *ref, [&](auto& r) {
        if constexpr (requires { DazIvuve::Transform(r, t); }) {
            done = DazIvuve::Transform(r, t);
            found = true;
        }
    });
    if (!found) {
        Raise(
            ctx, DUK_ERR_RANGE_ERROR,
            "Transform: entry " + std::to_string(ref->index) + " of its list is no longer stored");
    }
    duk_push_boolean(ctx, done);
    return 1;
}

// Extent(jg) or Extent(e) for one record object: {x1, y1, x2, y2}, or null when it bounds
// nothing (nothing drawn, or an entity without a finite number).
duk_ret_t Extent(duk_context* ctx) {
    Session& session = Engine::SessionOf(ctx);
    std::optional<DazIvuve::TBox> box;
    if (IsDrawing(ctx, 0)) {
        box = DazIvuve::Extent(session.Jg());
    } else {
        const auto ref = RefAt(ctx, 0);
        bool found = false;
        if (ref && (ref->part & kAttOf) == 0) {
            VisitCurrent(session, *ref, [&](auto& r) {
                if constexpr (requires { DazIvuve::Extent(r); }) {
                    box = DazIvuve::Extent(r);
                    found = true;
                }
            });
        }
        if (!found) {
            Raise(ctx, DUK_ERR_TYPE_ERROR,
                  "Extent: argument 1 must be jg or a stored entity of its lists");
        }
    }
    if (!box) {
        duk_push_null(ctx);
        return 1;
    }
    duk_push_object(ctx);
    const std::pair<const char*, double> corners[] = {
        {"x1", box->x1}, {"y1", box->y1}, {"x2", box->x2}, {"y2", box->y2}};
    for (const auto& [key, value] : corners) {
        duk_push_number(ctx, value);
        duk_put_prop_string(ctx, -2, key);
    }
    return 1;
}

// GroupScale(jg, lgrp), PaperToDrawing(jg, lgrp, mm), DrawingToPaper(jg, lgrp, length).
duk_ret_t GroupScale(duk_context* ctx) {
    const DazIvuve::TJGdata& jg = DrawingAt(ctx, 0);
    duk_push_number(ctx, DazIvuve::GroupScale(jg, IntegerAt(ctx, 1)));
    return 1;
}

template <double (*Convert)(const DazIvuve::TJGdata&, int32_t, double)>
duk_ret_t Units(duk_context* ctx) {
    const DazIvuve::TJGdata& jg = DrawingAt(ctx, 0);
    const int32_t lgrp = IntegerAt(ctx, 1);
    duk_push_number(ctx, Convert(jg, lgrp, NumberAt(ctx, 2)));
    return 1;
}

struct View {
    const char* name;
    const char* list;
};

const View kViews[] = {
    {"Lines", "EntLine"},   {"Circles", "EntCirc"}, {"Arcs", "EntArc"},     {"Texts", "EntText"},
    {"Points", "EntPnt"},   {"Marks", "EntMark"},   {"Dims", "EntDim"},     {"Blocks", "EntBlk"},
    {"Solids2", "EntSld2"}, {"Solids3", "EntSld3"}, {"Solids4", "EntSld4"}, {"SolidsC", "EntSldC"},
    {"SolidsE", "EntSldE"}, {"SolidsO", "EntSldO"}, {"SolidsG", "EntSldG"}, {"Order", "EntNo"},
};

// ForEachKind(f): f(kind) for each row of the kind table, by rising code; kind has the
// row's code, name, listName and counterName.
duk_ret_t ForEachKind(duk_context* ctx) {
    RequireFunction(ctx, 0);
    DazIvuve::ForEachKind([&](auto kind) {
        using K = decltype(kind);
        duk_dup(ctx, 0);
        duk_push_object(ctx);
        duk_push_int(ctx, K::code);
        duk_put_prop_string(ctx, -2, "code");
        const std::pair<const char*, std::string_view> names[] = {
            {"name", K::name}, {"listName", K::listName}, {"counterName", K::counterName}};
        for (const auto& [key, value] : names) {
            duk_push_lstring(ctx, value.data(), value.size());
            duk_put_prop_string(ctx, -2, key);
        }
        duk_call(ctx, 1);
        duk_pop(ctx);
    });
    return 0;
}

// Lines(jg) ... : the list objects of jg, which show the stored entries only.
duk_ret_t View(duk_context* ctx) {
    DrawingAt(ctx, 0);
    duk_get_prop_string(ctx, 0, kViews[CurrentMagic(ctx)].list);
    return 1;
}

struct KindCode {
    const char* name;
    int32_t code;
};

const KindCode kKindCodes[] = {
    {"kLine", DazIvuve::kLine},     {"kCircle", DazIvuve::kCircle}, {"kArc", DazIvuve::kArc},
    {"kText", DazIvuve::kText},     {"kPoint", DazIvuve::kPoint},   {"kMark", DazIvuve::kMark},
    {"kDim", DazIvuve::kDim},       {"kBlock", DazIvuve::kBlock},   {"kSolid2", DazIvuve::kSolid2},
    {"kSolid3", DazIvuve::kSolid3}, {"kSolid4", DazIvuve::kSolid4}, {"kSolidC", DazIvuve::kSolidC},
    {"kSolidE", DazIvuve::kSolidE}, {"kSolidO", DazIvuve::kSolidO}, {"kSolidG", DazIvuve::kSolidG},
};

struct Maker {
    const char* name;
    duk_c_function function;
    duk_idx_t nargs;
};

}  // namespace

void BindWalk(duk_context* ctx) {
    duk_push_global_object(ctx);
    duk_push_object(ctx);
    BindFunction(ctx, -1, "ForEachEntity", ForEachEntity, 2);
    BindFunction(ctx, -1, "VisitEntity", VisitEntity, 3);
    BindFunction(ctx, -1, "AttrOf", AttrOf, 2);
    BindFunction(ctx, -1, "EraseIf", EraseIf, 2);
    BindFunction(ctx, -1, "Transform", Transform, 2);
    BindFunction(ctx, -1, "ForEachKind", ForEachKind, 1);
    BindFunction(ctx, -1, "Extent", Extent, 1);
    BindFunction(ctx, -1, "GroupScale", GroupScale, 2);
    BindFunction(ctx, -1, "PaperToDrawing", Units<DazIvuve::PaperToDrawing>, 3);
    BindFunction(ctx, -1, "DrawingToPaper", Units<DazIvuve::DrawingToPaper>, 3);
    for (size_t i = 0; i < std::size(kViews); ++i) {
        BindFunction(ctx, -1, kViews[i].name, View, 1, static_cast<duk_int_t>(i));
    }
    for (const KindCode& kind : kKindCodes) {
        duk_push_int(ctx, kind.code);
        duk_put_prop_string(ctx, -2, kind.name);
    }
    // TTransform: its makers, and a prototype with the operations of a transformation, kept
    // in the stash for PushTransform.
    duk_push_object(ctx);
    const Maker makers[] = {{"Translate", Translate, 2},
                            {"Rotate", Rotate, 3},
                            {"Scale", Scale, 3},
                            {"Mirror", Mirror, 4}};
    for (const Maker& m : makers) {
        BindFunction(ctx, -1, m.name, m.function, m.nargs);
    }
    duk_push_global_stash(ctx);
    duk_push_object(ctx);
    BindFunction(ctx, -1, "Then", Then, 1);
    BindFunction(ctx, -1, "ApplyToPoint", ApplyTo<&TTransform::ApplyToPoint>, 2);
    BindFunction(ctx, -1, "ApplyToDirection", ApplyTo<&TTransform::ApplyToDirection>, 2);
    BindFunction(ctx, -1, "ScaleFactor", ScaleFactor, 0);
    BindFunction(ctx, -1, "Angle", Angle, 0);
    BindFunction(ctx, -1, "Mirrors", Mirrors, 0);
    duk_put_prop_string(ctx, -2, "TTransform");
    duk_pop(ctx);
    duk_put_prop_string(ctx, -2, "TTransform");
    duk_put_prop_string(ctx, -2, "DazIvuve");
    duk_pop(ctx);
}

}  // namespace k316js
