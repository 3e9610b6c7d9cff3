// The fields of TJGdata on jg, read and written in place: the drawing settings, the host's
// current attributes, the counters, aCol and aSCol. A counter may be set as in C++ (to 0 to
// empty a list); the lists never show entries past it, and a counter set lower leaves the
// record objects of its list's entries behind (Records.h).
#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "exchange/Members.h"
#include "tools/k316js/Session.h"
#include "tools/k316js/bind/Arguments.h"
#include "tools/k316js/bind/Bindings.h"
#include "tools/k316js/bind/ListTable.h"
#include "tools/k316js/bind/Records.h"
#include "tools/k316js/engine/Engine.h"

namespace k316js {

namespace {

using DazIvuve::TJGdata;

// Row K of TJGdata's members table.
template <size_t K>
constexpr auto kRow = std::get<K>(DazIvuve::TMembers<TJGdata>::rows);

// The list whose counter row K is, or -1.
template <size_t K>
constexpr int32_t CountedList() {
    if constexpr (std::is_same_v<typename decltype(kRow<K>)::Type, int32_t>) {
        if constexpr (kRow<K>.kind != 0) {
            return kRow<K>.kind;  // an entity kind's code is its list's
        } else if constexpr (kRow<K>.member == &TJGdata::EntN) {
            return kEntNo;
        } else if constexpr (kRow<K>.member == &TJGdata::t_PLineN) {
            return kPLine;
        }
    }
    return -1;
}

template <size_t K>
duk_ret_t GetField(duk_context* ctx) {
    PushValue(ctx, Engine::SessionOf(ctx).Jg().*kRow<K>.member);
    return 1;
}

// Magic 1: the field belongs to the answer (t_MemN), which must then be saved.
template <size_t K>
duk_ret_t SetField(duk_context* ctx) {
    Session& session = Engine::SessionOf(ctx);
    auto& field = session.Jg().*kRow<K>.member;
    auto value = field;
    TakeValue(ctx, 0, value);
    if constexpr (CountedList<K>() >= 0) {
        CounterSet(session, CountedList<K>(), field, value);
    }
    field = std::move(value);
    if (CurrentMagic(ctx) == 1) {
        session.answerChanged = true;
    }
    return 0;
}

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

// The members of TJGdata that hold one value (settings, the host's current attributes, every
// counter, aCol and aSCol), in the members table's order; the lists are bound in Lists.cpp.
void BindFields(duk_context* ctx) {
    const duk_idx_t jg = duk_normalize_index(ctx, -1);
    [&]<size_t... K>(std::index_sequence<K...>) {
        const auto bind = [&]<size_t R>(std::integral_constant<size_t, R>) {
            using T = typename decltype(kRow<R>)::Type;
            if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int32_t> ||
                          std::is_same_v<T, double> || std::is_same_v<T, std::u16string>) {
                DefineField(ctx, jg, std::string(kRow<R>.name), GetField<R>, SetField<R>);
            }
        };
        (bind(std::integral_constant<size_t, K>{}), ...);
    }
    (std::make_index_sequence<std::tuple_size_v<decltype(DazIvuve::TMembers<TJGdata>::rows)>>{});
}

}  // namespace k316js
