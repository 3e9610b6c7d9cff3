#include "tools/k316js/bind/Records.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "exchange/Members.h"
#include "tools/k316js/Session.h"
#include "tools/k316js/bind/Arguments.h"
#include "tools/k316js/bind/Names.h"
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

// The record's members by name, in the record's order.
template <class R>
constexpr size_t kMemberCount = std::tuple_size_v<decltype(TMembers<R>::rows)>;

template <class R>
std::vector<std::string> MemberNames() {
    std::vector<std::string> names;
    DazIvuve::ForEachMemberRow<R>([&](const auto& row) { names.emplace_back(row.name); });
    return names;
}

// The member that the key at idx names, or -1. The engine keeps one string of each text, so
// that a member's name is found by its string's address first.
template <class R>
int MemberIndex(duk_context* ctx, duk_idx_t idx) {
    const std::vector<void*>& keys = Engine::SessionOf(ctx).memberKeys[TypeIndex<R>()];
    void* const key = duk_get_heapptr(ctx, idx);
    for (size_t k = 0; k < keys.size(); ++k) {
        if (keys[k] == key) {
            return static_cast<int>(k);
        }
    }
    return -1;
}

// The member that key names, or -1.
template <class R>
int MemberIndex(std::string_view key) {
    int found = -1;
    int k = 0;
    DazIvuve::ForEachMemberRow<R>([&](const auto& row) {
        if (found < 0 && row.name == key) {
            found = k;
        }
        ++k;
    });
    return found;
}

// Where the record that the object at idx (a trap's target, an accessor's this) stands for is.
RecordRef RefOf(duk_context* ctx, duk_idx_t idx) {
    const std::optional<RecordRef> found = RefAt(ctx, idx);
    if (!found) {
        Raise(ctx, DUK_ERR_TYPE_ERROR, RunningName(ctx) + ": not a record of the drawing");
    }
    return *found;
}

// "EntLine[3].x1": the member as errors name it; made only for an error.
std::string MemberName(const RecordRef& ref, std::string_view member) {
    return member.empty() ? RecordName(ref) : RecordName(ref) + "." + std::string(member);
}

// The record at ref, found now; valid until the next script code runs. member names what was
// used of it in the error of a record whose entity is gone.
template <class R>
R& StoredRecord(duk_context* ctx, const RecordRef& ref, std::string_view member) {
    R* record = nullptr;
    VisitCurrent(Engine::SessionOf(ctx), ref, [&](auto& r) {
        if constexpr (std::is_same_v<std::decay_t<decltype(r)>, R>) {
            record = &r;
        }
    });
    if (record == nullptr) {
        Raise(ctx, DUK_ERR_RANGE_ERROR,
              MemberName(ref, member) + ": entry " + std::to_string(ref.index) +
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
    // The bit is added to the part, not put in its place, so that the att of a dimension's line
    // still names the line.
    PushRecord(ctx, {ref.list, ref.index, ref.part | kAttOf});
}
void PushMember(duk_context* ctx, const RecordRef& ref, const TJwwEntLine&) {
    // The part can be set outright, because lin and txt occur only in TJwwEntDim, whose own part
    // is kWhole.
    PushRecord(ctx, {ref.list, ref.index, kDimLine});
}
void PushMember(duk_context* ctx, const RecordRef& ref, const TJwwEntText&) {
    PushRecord(ctx, {ref.list, ref.index, kDimText});
}

// Whether the value at idx is one that a member of type V takes.
template <class V>
bool Takes(duk_context* ctx, duk_idx_t idx) {
    if constexpr (std::is_same_v<V, int32_t>) {
        const double n = duk_is_number(ctx, idx) ? duk_get_number(ctx, idx) : NAN;
        return n == std::trunc(n) && n >= INT32_MIN && n <= INT32_MAX;
    } else if constexpr (std::is_same_v<V, double>) {
        return duk_is_number(ctx, idx) != 0;
    } else if constexpr (std::is_same_v<V, bool>) {
        return duk_is_boolean(ctx, idx) != 0;
    } else {
        return IsText(ctx, idx);
    }
}

template <class V>
constexpr const char* kWanted = std::is_same_v<V, int32_t>  ? "an integer"
                                : std::is_same_v<V, double> ? "a number"
                                : std::is_same_v<V, bool>   ? "true or false"
                                                            : "a string";

// The script's value (at kValueAt, the set trap's) for a member of type V, read before the
// record is found: reading an att runs the getters of the script's object.
constexpr duk_idx_t kValueAt = 2;
template <class V>
V TakeMember(duk_context* ctx, const RecordRef& ref, std::string_view member) {
    if constexpr (std::is_same_v<V, TJwwEntAttr>) {
        // The value as the first argument, for the messages of its members.
        duk_remove(ctx, 0);
        duk_remove(ctx, 0);
        return AttrAt(ctx, 0);
    } else {
        if (!Takes<V>(ctx, kValueAt)) {
            Raise(ctx, DUK_ERR_TYPE_ERROR,
                  MemberName(ref, member) + " must be " + kWanted<V> + ", not " +
                      GivenText(ctx, kValueAt));
        }
        V v{};
        TakeValue(ctx, kValueAt, v);
        return v;
    }
}

template <class R, size_t K>
using MemberType =
    std::decay_t<decltype(std::declval<R&>().*std::get<K>(TMembers<R>::rows).member)>;

template <class R, size_t K>
void GetMember(duk_context* ctx, const RecordRef& ref) {
    const auto& row = std::get<K>(TMembers<R>::rows);
    PushMember(ctx, ref, StoredRecord<R>(ctx, ref, row.name).*row.member);
}

template <class R, size_t K>
void SetMember(duk_context* ctx, const RecordRef& ref) {
    using V = MemberType<R, K>;
    const auto& row = std::get<K>(TMembers<R>::rows);
    if constexpr (HasMembers<V> && !std::is_same_v<V, TJwwEntAttr>) {
        Raise(ctx, DUK_ERR_TYPE_ERROR, MemberName(ref, row.name) + ": set its members one by one");
    } else {
        V value = TakeMember<V>(ctx, ref, row.name);
        StoredRecord<R>(ctx, ref, row.name).*row.member = std::move(value);
    }
}

using MemberAccess = void (*)(duk_context*, const RecordRef&);

template <class R>
constexpr auto kGetters = []<size_t... K>(std::index_sequence<K...>) {
    return std::array<MemberAccess, sizeof...(K)>{GetMember<R, K>...};
}
(std::make_index_sequence<kMemberCount<R>>{});

template <class R>
constexpr auto kSetters = []<size_t... K>(std::index_sequence<K...>) {
    return std::array<MemberAccess, sizeof...(K)>{SetMember<R, K>...};
}
(std::make_index_sequence<kMemberCount<R>>{});

// The key at idx as the string that the member is looked up by; a Symbol stays.
bool KeyIsName(duk_context* ctx, duk_idx_t idx) {
    if (duk_is_symbol(ctx, idx)) {
        return false;
    }
    duk_to_string(ctx, idx);
    return true;
}

std::string_view KeyAt(duk_context* ctx, duk_idx_t idx) {
    duk_size_t length = 0;
    const char* key = duk_get_lstring(ctx, idx, &length);
    return {key, length};
}

// A record object is a Proxy of a target that holds its hidden place: the traps below know the
// record's members, so that a name it does not have is an error, not undefined. What else the
// target has (toString, toJSON of its prototype, and Object.prototype's) reads as usual.

// get(target, key, receiver)
template <class R>
duk_ret_t GetTrap(duk_context* ctx) {
    const RecordRef ref = RefOf(ctx, 0);
    const int known = MemberIndex<R>(ctx, 1);
    if (known >= 0) {
        kGetters<R>[static_cast<size_t>(known)](ctx, ref);
        return 1;
    }
    const bool named = KeyIsName(ctx, 1);
    if (named) {
        const int member = MemberIndex<R>(KeyAt(ctx, 1));
        if (member >= 0) {
            kGetters<R>[static_cast<size_t>(member)](ctx, ref);
            return 1;
        }
    }
    duk_dup(ctx, 1);
    if (duk_has_prop(ctx, 0) || !named) {
        duk_dup(ctx, 1);
        duk_get_prop(ctx, 0);
        return 1;
    }
    NoMember(ctx, RecordName(ref), 1, MemberNames<R>());
}

// set(target, key, value, receiver)
template <class R>
duk_ret_t SetTrap(duk_context* ctx) {
    const RecordRef ref = RefOf(ctx, 0);
    int member = MemberIndex<R>(ctx, 1);
    if (member < 0 && KeyIsName(ctx, 1)) {
        member = MemberIndex<R>(KeyAt(ctx, 1));
    }
    if (member < 0) {
        if (!duk_is_symbol(ctx, 1)) {
            NoMember(ctx, RecordName(ref), 1, MemberNames<R>());
        }
        Raise(ctx, DUK_ERR_TYPE_ERROR, RecordName(ref) + " has no member of a Symbol");
    }
    kSetters<R>[static_cast<size_t>(member)](ctx, ref);
    duk_push_true(ctx);
    return 1;
}

// has(target, key)
template <class R>
duk_ret_t HasTrap(duk_context* ctx) {
    if (KeyIsName(ctx, 1) && MemberIndex<R>(KeyAt(ctx, 1)) >= 0) {
        duk_push_true(ctx);
        return 1;
    }
    duk_dup(ctx, 1);
    duk_push_boolean(ctx, duk_has_prop(ctx, 0));
    return 1;
}

// ownKeys(target): the members. The engine takes whether a key is enumerable from the target
// (it knows no trap for a member's description), so the target is given each member as an
// enumerable placeholder first; the get trap answers before the target is asked.
template <class R>
duk_ret_t KeysTrap(duk_context* ctx) {
    duk_push_array(ctx);
    duk_uarridx_t i = 0;
    DazIvuve::ForEachMemberRow<R>([&](const auto& row) {
        duk_push_lstring(ctx, row.name.data(), row.name.size());
        duk_dup(ctx, -1);
        duk_push_undefined(ctx);
        duk_def_prop(ctx, 0,
                     DUK_DEFPROP_HAVE_VALUE | DUK_DEFPROP_SET_ENUMERABLE |
                         DUK_DEFPROP_SET_CONFIGURABLE | DUK_DEFPROP_SET_WRITABLE);
        duk_put_prop_index(ctx, -2, i++);
    });
    return 1;
}

// The record as text: "TJwwEntLine {att: {IPNo: 0, ...}, CrvNo: 0, x1: 0.5, ...}". Works on a
// copy, so that the engine's allocations never meet the stored record.
void AppendValue(duk_context* ctx, std::string& text, double v) {
    duk_push_number(ctx, v);
    text += duk_to_string(ctx, -1);
    duk_pop(ctx);
}
void AppendValue(duk_context*, std::string& text, int32_t v) {
    text += std::to_string(v);
}
void AppendValue(duk_context*, std::string& text, bool v) {
    text += v ? "true" : "false";
}
void AppendValue(duk_context* ctx, std::string& text, const std::u16string& v) {
    PushText(ctx, v);
    text += duk_json_encode(ctx, -1);
    duk_pop(ctx);
}
template <class R>
requires HasMembers<R>
void AppendValue(duk_context* ctx, std::string& text, const R& record) {
    text += "{";
    const char* comma = "";
    ForEachMember(record, [&](std::string_view name, const auto& v) {
        text += comma;
        text += name;
        text += ": ";
        AppendValue(ctx, text, v);
        comma = ", ";
    });
    text += "}";
}

// The record as a plain object of its members, for JSON.
void PushPlain(duk_context* ctx, const auto& v) {
    PushValue(ctx, v);
}
template <class R>
requires HasMembers<R>
void PushPlain(duk_context* ctx, const R& record) {
    duk_push_object(ctx);
    ForEachMember(record, [&](std::string_view name, const auto& v) {
        PushPlain(ctx, v);
        duk_put_prop_lstring(ctx, -2, name.data(), name.size());
    });
}

template <class R>
R CopyOfThis(duk_context* ctx) {
    duk_push_this(ctx);
    const RecordRef ref = RefOf(ctx, -1);
    duk_pop(ctx);
    return StoredRecord<R>(ctx, ref, "");
}

template <class R>
duk_ret_t RecordToString(duk_context* ctx) {
    const R copy = CopyOfThis<R>(ctx);
    std::string text = std::string(TMembers<R>::name) + " ";
    AppendValue(ctx, text, copy);
    duk_push_lstring(ctx, text.data(), text.size());
    return 1;
}

template <class R>
duk_ret_t RecordToJson(duk_context* ctx) {
    PushPlain(ctx, CopyOfThis<R>(ctx));
    return 1;
}

void PutTrap(duk_context* ctx, const char* trap, duk_c_function f, duk_idx_t nargs,
             const std::string& name) {
    PushFunction(ctx, f, nargs, name);
    duk_put_prop_string(ctx, -2, trap);
}

// [] -> [prototype handler]
template <class R>
void MakeRecordType(duk_context* ctx) {
    const std::string name(TMembers<R>::name);
    duk_push_object(ctx);
    BindFunction(ctx, -1, "toString", RecordToString<R>, 0);
    BindFunction(ctx, -1, "toJSON", RecordToJson<R>, 1);
    duk_push_object(ctx);
    PutTrap(ctx, "get", GetTrap<R>, 3, name);
    PutTrap(ctx, "set", SetTrap<R>, 4, name);
    PutTrap(ctx, "has", HasTrap<R>, 2, name);
    PutTrap(ctx, "ownKeys", KeysTrap<R>, 1, name);
    // The members' names, kept alive by the handler for their addresses.
    std::vector<void*>& keys = Engine::SessionOf(ctx).memberKeys[TypeIndex<R>()];
    duk_push_array(ctx);
    DazIvuve::ForEachMemberRow<R>([&](const auto& row) {
        duk_push_lstring(ctx, row.name.data(), row.name.size());
        keys.push_back(duk_get_heapptr(ctx, -1));
        duk_put_prop_index(ctx, -2, static_cast<duk_uarridx_t>(keys.size() - 1));
    });
    duk_put_prop_string(ctx, -2, "names");
}

}  // namespace

std::string RecordName(const RecordRef& ref) {
    std::string name = ListName(ref.list);
    if (ref.list != kSunLine) {
        name += "[" + std::to_string(ref.index) + "]";
    }
    const int32_t part = ref.part & ~kAttOf;
    name += part == kDimLine ? ".lin" : part == kDimText ? ".txt" : "";
    return name + ((ref.part & kAttOf) != 0 ? ".att" : "");
}

void MakeRecordPrototypes(duk_context* ctx) {
    Session& session = Engine::SessionOf(ctx);
    duk_push_global_stash(ctx);
    duk_push_array(ctx);
    [&]<size_t... K>(std::index_sequence<K...>) {
        ((MakeRecordType<std::tuple_element_t<K, TRecordTypes>>(ctx),
          session.handlers.push_back(duk_get_heapptr(ctx, -1)),
          duk_put_prop_index(ctx, -3, 2 * K + 1),
          session.prototypes.push_back(duk_get_heapptr(ctx, -1)),
          duk_put_prop_index(ctx, -2, 2 * K)),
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
    VisitRecord(session.Jg(), ref, [&](auto& r) { type = TypeIndex<std::decay_t<decltype(r)>>(); });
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
    duk_push_heapptr(ctx, session.handlers[type]);
    duk_push_proxy(ctx, 0);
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
    ForEachCounter(session.Jg(), [&](int32_t list, int32_t) { ListMoved(session, list); });
}

CounterWatch::CounterWatch(Session& session) : session_(session) {
    ForEachCounter(session.Jg(), [&](int32_t list, int32_t counter) {
        before_[static_cast<size_t>(list)] = counter;
    });
}

CounterWatch::~CounterWatch() {
    ForEachCounter(session_.Jg(), [&](int32_t list, int32_t counter) {
        CounterSet(session_, list, before_[static_cast<size_t>(list)], counter);
    });
}

void CounterSet(Session& session, int32_t list, int32_t before, int32_t value) {
    if (value < before) {
        ListMoved(session, list);
    }
}

}  // namespace k316js
