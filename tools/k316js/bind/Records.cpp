#include "tools/k316js/bind/Records.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "exchange/Members.h"
#include "tools/k316js/Session.h"
#include "tools/k316js/bind/Arguments.h"
#include "tools/k316js/engine/Engine.h"
#include "tools/k316js/engine/Strings.h"

namespace k316js {

namespace {

using namespace DazIvuve;

// The records as the script sees them: each member of the library's members table, in the
// record's order; a record's place in TRecordTypes is its prototype's.
template <class R, size_t K = 0>
constexpr size_t TypeIndex() {
    if constexpr (std::is_same_v<R, std::tuple_element_t<K, TRecordTypes>>) {
        return K;
    } else {
        return TypeIndex<R, K + 1>();
    }
}

// Where the record that the this of the running accessor stands for is.
RecordRef ThisRef(duk_context* ctx) {
    duk_push_this(ctx);
    const std::optional<RecordRef> found = RefAt(ctx, -1);
    duk_pop(ctx);
    if (!found) {
        Raise(ctx, DUK_ERR_TYPE_ERROR, RunningName(ctx) + ": not a record of the drawing");
    }
    return *found;
}

// The record at ref, found now; valid until the next script code runs.
template <class R>
R& StoredRecord(duk_context* ctx, const RecordRef& ref) {
    R* record = nullptr;
    VisitCurrent(Engine::SessionOf(ctx), ref, [&](auto& r) {
        if constexpr (std::is_same_v<std::decay_t<decltype(r)>, R>) {
            record = &r;
        }
    });
    if (record == nullptr) {
        Raise(ctx, DUK_ERR_RANGE_ERROR,
              RunningName(ctx) + ": entry " + std::to_string(ref.index) +
                  " of its list is no longer stored");
    }
    return *record;
}

// Pushes a member; runs no script code while v is used (a text is copied before the engine
// allocates).
template <class V>
void PushMember(duk_context* ctx, const RecordRef&, const V& v) {
    PushValue(ctx, v);
}
void PushMember(duk_context* ctx, const RecordRef& ref, const TJwwEntAttr&) {
    PushRecord(ctx, {ref.list, ref.index, ref.part | kAttOf});
}
void PushMember(duk_context* ctx, const RecordRef& ref, const TJwwEntLine&) {
    PushRecord(ctx, {ref.list, ref.index, kDimLine});
}
void PushMember(duk_context* ctx, const RecordRef& ref, const TJwwEntText&) {
    PushRecord(ctx, {ref.list, ref.index, kDimText});
}

// The script's value for a member of type V, read before the record is found: reading an
// att runs the getters of the script's object.
template <class V>
V TakeMember(duk_context* ctx) {
    V v{};
    TakeValue(ctx, 0, v);
    return v;
}
template <>
TJwwEntAttr TakeMember<TJwwEntAttr>(duk_context* ctx) {
    return AttrAt(ctx, 0);
}

template <class R, size_t K>
duk_ret_t GetMember(duk_context* ctx) {
    const RecordRef ref = ThisRef(ctx);
    PushMember(ctx, ref, StoredRecord<R>(ctx, ref).*std::get<K>(TMembers<R>::rows).member);
    return 1;
}

template <class R, size_t K>
duk_ret_t SetMember(duk_context* ctx) {
    using V = std::decay_t<decltype(std::declval<R&>().*std::get<K>(TMembers<R>::rows).member)>;
    const RecordRef ref = ThisRef(ctx);
    if constexpr (HasMembers<V> && !std::is_same_v<V, TJwwEntAttr>) {
        Raise(ctx, DUK_ERR_TYPE_ERROR, RunningName(ctx) + ": set its members one by one");
    } else {
        V value = TakeMember<V>(ctx);
        StoredRecord<R>(ctx, ref).*std::get<K>(TMembers<R>::rows).member = std::move(value);
    }
    return 0;
}

// "TJwwEntLine.x1": the record's and the member's names, as errors name an accessor.
template <class R, size_t K>
std::string MemberName() {
    return std::string(TMembers<R>::name) + "." + std::string(std::get<K>(TMembers<R>::rows).name);
}

template <class R>
void MakePrototype(duk_context* ctx) {
    duk_push_object(ctx);
    [&]<size_t... K>(std::index_sequence<K...>) {
        ((duk_push_lstring(ctx, std::get<K>(TMembers<R>::rows).name.data(),
                           std::get<K>(TMembers<R>::rows).name.size()),
          PushFunction(ctx, GetMember<R, K>, 0, MemberName<R, K>()),
          PushFunction(ctx, SetMember<R, K>, 1, MemberName<R, K>()),
          duk_def_prop(
              ctx, -4,
              DUK_DEFPROP_HAVE_GETTER | DUK_DEFPROP_HAVE_SETTER | DUK_DEFPROP_SET_ENUMERABLE)),
         ...);
    }
    (std::make_index_sequence<std::tuple_size_v<decltype(TMembers<R>::rows)>>{});
}

}  // namespace

void MakeRecordPrototypes(duk_context* ctx) {
    Session& session = Engine::SessionOf(ctx);
    duk_push_global_stash(ctx);
    duk_push_array(ctx);
    [&]<size_t... K>(std::index_sequence<K...>) {
        ((MakePrototype<std::tuple_element_t<K, TRecordTypes>>(ctx),
          session.prototypes.push_back(duk_get_heapptr(ctx, -1)), duk_put_prop_index(ctx, -2, K)),
         ...);
    }
    (std::make_index_sequence<std::tuple_size_v<TRecordTypes>>{});
    // Kept in the stash, so that the collector leaves them while the cached pointers are used.
    duk_put_prop_string(ctx, -2, "recordPrototypes");
    duk_pop(ctx);
}

// A record object's one hidden member holds where its record is in 64 bits: the part (3), the
// list (5), the index (31) and the generation (25). A pointer value of the engine holds them
// whole, and reading one member is what a member access costs.
constexpr int kListShift = 3;
constexpr int kIndexShift = 8;
constexpr int kGenerationShift = 39;

std::optional<RecordRef> RefAt(duk_context* ctx, duk_idx_t idx) {
    if (!duk_is_object(ctx, idx)) {
        return std::nullopt;
    }
    // A hidden member: no script can name, define or trap it (a Proxy's traps are not asked
    // for it), so reading it runs no script code.
    duk_get_prop_literal(ctx, idx, DUK_HIDDEN_SYMBOL("ref"));
    const bool found = duk_is_pointer(ctx, -1) != 0;
    const auto code = reinterpret_cast<uintptr_t>(duk_get_pointer(ctx, -1));
    duk_pop(ctx);
    if (!found) {
        return std::nullopt;
    }
    const auto bits = static_cast<uint64_t>(code);
    return RecordRef{static_cast<int32_t>((bits >> kListShift) & 31),
                     static_cast<int32_t>((bits >> kIndexShift) & 0x7FFFFFFF),
                     static_cast<int32_t>(bits & 7),
                     static_cast<uint32_t>(bits >> kGenerationShift)};
}

void PushRecord(duk_context* ctx, const RecordRef& ref) {
    Session& session = Engine::SessionOf(ctx);
    size_t type = std::tuple_size_v<TRecordTypes>;
    VisitRecord(*session.jg, ref, [&](auto& r) { type = TypeIndex<std::decay_t<decltype(r)>>(); });
    if (type == std::tuple_size_v<TRecordTypes>) {
        duk_push_undefined(ctx);
        return;
    }
    const uint64_t generation = session.generations[static_cast<size_t>(ref.list)];
    duk_push_object(ctx);
    duk_push_heapptr(ctx, session.prototypes[type]);
    duk_set_prototype(ctx, -2);
    const uint64_t code =
        generation << kGenerationShift | static_cast<uint64_t>(ref.index) << kIndexShift |
        static_cast<uint64_t>(ref.list) << kListShift | static_cast<uint64_t>(ref.part);
    duk_push_pointer(ctx, reinterpret_cast<void*>(static_cast<uintptr_t>(code)));
    duk_put_prop_literal(ctx, -2, DUK_HIDDEN_SYMBOL("ref"));
}

namespace {

// Calls f(list, counter) for each list that has a counter.
template <class F>
void ForEachCounter(DazIvuve::TJGdata& jg, F&& f) {
    DazIvuve::ForEachKind([&](auto kind) { f(decltype(kind)::code, decltype(kind)::Counter(jg)); });
    f(kEntNo, jg.EntN);
    f(kPLine, jg.t_PLineN);
}

}  // namespace

void ListMoved(Session& session, int32_t list) {
    uint32_t& generation = session.generations[static_cast<size_t>(list)];
    if (generation < kSpentGeneration) {
        ++generation;
    }
}

void EntityListsMoved(Session& session) {
    ForEachCounter(*session.jg, [&](int32_t list, int32_t) { ListMoved(session, list); });
}

CounterWatch::CounterWatch(Session& session) : session_(session) {
    ForEachCounter(*session.jg, [&](int32_t list, int32_t counter) {
        before_[static_cast<size_t>(list)] = counter;
    });
}

CounterWatch::~CounterWatch() {
    ForEachCounter(*session_.jg, [&](int32_t list, int32_t counter) {
        CounterSet(session_, list, before_[static_cast<size_t>(list)], counter);
    });
}

void CounterSet(Session& session, int32_t list, int32_t before, int32_t value) {
    if (value < before) {
        ListMoved(session, list);
    }
}

}  // namespace k316js
