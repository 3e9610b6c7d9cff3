// The fields of TJGdata on jg, read and written in place: the drawing settings, the host's
// current attributes, the counters, aCol and aSCol. A counter may be set as in C++ (to 0 to
// empty a list); the lists never show entries past it, and a counter set lower leaves the
// record objects of its list's entries behind (Records.h).
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>

#include "exchange/EntityKinds.h"
#include "tools/k316js/Session.h"
#include "tools/k316js/bind/Arguments.h"
#include "tools/k316js/bind/Bindings.h"
#include "tools/k316js/bind/ListTable.h"
#include "tools/k316js/bind/Records.h"
#include "tools/k316js/engine/Engine.h"

namespace k316js {

namespace {

using DazIvuve::TJGdata;

// The list whose counter the field is, or -1.
template <auto M>
constexpr int32_t CountedList() {
    if constexpr (std::is_same_v<decltype(M), int32_t TJGdata::*>) {
        if constexpr (M == &TJGdata::EntN) {
            return kEntNo;
        } else if constexpr (M == &TJGdata::t_PLineN) {
            return kPLine;
        }
    }
    return -1;
}

template <auto M>
duk_ret_t GetField(duk_context* ctx) {
    PushValue(ctx, (*Engine::SessionOf(ctx).jg).*M);
    return 1;
}

// Magic 1: the field belongs to the answer (t_MemN), which must then be saved.
template <auto M>
duk_ret_t SetField(duk_context* ctx) {
    Session& session = Engine::SessionOf(ctx);
    auto value = (*session.jg).*M;
    TakeValue(ctx, 0, value);
    if constexpr (CountedList<M>() >= 0) {
        CounterSet(session, CountedList<M>(), (*session.jg).*M, value);
    }
    (*session.jg).*M = std::move(value);
    if (CurrentMagic(ctx) == 1) {
        session.answerChanged = true;
    }
    return 0;
}

struct FieldBinding {
    const char* name;
    duk_c_function get;
    duk_c_function set;
};

// The counters of the entity lists, by the kind table.
template <class K>
duk_ret_t GetCounter(duk_context* ctx) {
    duk_push_int(ctx, K::Counter(*Engine::SessionOf(ctx).jg));
    return 1;
}

template <class K>
duk_ret_t SetCounter(duk_context* ctx) {
    Session& session = Engine::SessionOf(ctx);
    int32_t value = 0;
    TakeValue(ctx, 0, value);
    CounterSet(session, K::code, K::Counter(*session.jg), value);
    K::Counter(*session.jg) = value;
    return 0;
}

template <auto M>
constexpr FieldBinding B(const char* name) {
    return {name, GetField<M>, SetField<M>};
}

const FieldBinding kFields[] = {
    B<&TJGdata::MojiCode>("MojiCode"),
    B<&TJGdata::Jikukaku>("Jikukaku"),
    B<&TJGdata::ZumenFile>("ZumenFile"),
    B<&TJGdata::ZumenXsize>("ZumenXsize"),
    B<&TJGdata::ZumenYsize>("ZumenYsize"),
    B<&TJGdata::Zusun>("Zusun"),
    B<&TJGdata::AreaX1>("AreaX1"),
    B<&TJGdata::AreaY1>("AreaY1"),
    B<&TJGdata::AreaX2>("AreaX2"),
    B<&TJGdata::AreaY2>("AreaY2"),
    B<&TJGdata::CurLGrp>("CurLGrp"),
    B<&TJGdata::CurLay>("CurLay"),
    B<&TJGdata::CurCol>("CurCol"),
    B<&TJGdata::CurLtp>("CurLtp"),
    B<&TJGdata::CurWid>("CurWid"),
    B<&TJGdata::CurMjs>("CurMjs"),
    B<&TJGdata::CurMjsW>("CurMjsW"),
    B<&TJGdata::CurMjsH>("CurMjsH"),
    B<&TJGdata::CurMjsD>("CurMjsD"),
    B<&TJGdata::CurMjsC>("CurMjsC"),
    B<&TJGdata::CurFont>("CurFont"),
    B<&TJGdata::IPointN>("IPointN"),
    B<&TJGdata::WidF>("WidF"),
    B<&TJGdata::EntN>("EntN"),
    B<&TJGdata::t_MemN>("t_MemN"),
    B<&TJGdata::t_PLineN>("t_PLineN"),
    B<&TJGdata::aCol>("aCol"),
    B<&TJGdata::aSCol>("aSCol"),
};

void DefineField(duk_context* ctx, duk_idx_t jg, const std::string& name, duk_c_function get,
                 duk_c_function set) {
    const duk_int_t magic = name == "t_MemN" ? 1 : 0;
    duk_push_string(ctx, name.c_str());
    PushFunction(ctx, get, 0, "jg." + name);
    PushFunction(ctx, set, 1, "jg." + name, magic);
    duk_def_prop(ctx, jg,
                 DUK_DEFPROP_HAVE_GETTER | DUK_DEFPROP_HAVE_SETTER | DUK_DEFPROP_SET_ENUMERABLE);
}

}  // namespace

void BindFields(duk_context* ctx) {
    const duk_idx_t jg = duk_normalize_index(ctx, -1);
    for (const FieldBinding& field : kFields) {
        DefineField(ctx, jg, field.name, field.get, field.set);
    }
    DazIvuve::ForEachKind([&](auto kind) {
        using K = decltype(kind);
        DefineField(ctx, jg, std::string(K::counterName), GetCounter<K>, SetCounter<K>);
    });
}

}  // namespace k316js
