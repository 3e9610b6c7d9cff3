#include "tools/k316js/bind/Records.h"

#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "tools/k316js/Session.h"
#include "tools/k316js/bind/Arguments.h"
#include "tools/k316js/engine/Engine.h"
#include "tools/k316js/engine/Strings.h"

namespace k316js {

namespace {

using namespace DazIvuve;

template <class R, class M>
struct Field {
    const char* name;
    M R::*member;
};
template <class R, class M>
constexpr Field<R, M> F(const char* name, M R::*member) {
    return {name, member};
}

// The members of each record as the script sees them, in the struct's order.
template <class R>
struct Record;

template <>
struct Record<TJwwEntAttr> {
    static constexpr const char* kName = "TJwwEntAttr";
    static constexpr auto kFields = std::tuple{
        F("IPNo", &TJwwEntAttr::IPNo), F("LGrp", &TJwwEntAttr::LGrp), F("Lay", &TJwwEntAttr::Lay),
        F("Col", &TJwwEntAttr::Col),   F("Ltp", &TJwwEntAttr::Ltp),   F("Wid", &TJwwEntAttr::Wid),
        F("Attr", &TJwwEntAttr::Attr)};
};
template <>
struct Record<TJwwEntNo> {
    static constexpr const char* kName = "TJwwEntNo";
    static constexpr auto kFields = std::tuple{F("yn", &TJwwEntNo::yn), F("no", &TJwwEntNo::no)};
};
template <>
struct Record<TJwwIndPoint> {
    static constexpr const char* kName = "TJwwIndPoint";
    static constexpr auto kFields =
        std::tuple{F("flg", &TJwwIndPoint::flg), F("x", &TJwwIndPoint::x), F("y", &TJwwIndPoint::y),
                   F("sta", &TJwwIndPoint::sta)};
};
template <>
struct Record<TJwwEntLine> {
    static constexpr const char* kName = "TJwwEntLine";
    static constexpr auto kFields = std::tuple{
        F("att", &TJwwEntLine::att), F("CrvNo", &TJwwEntLine::CrvNo), F("x1", &TJwwEntLine::x1),
        F("y1", &TJwwEntLine::y1),   F("x2", &TJwwEntLine::x2),       F("y2", &TJwwEntLine::y2)};
};
template <>
struct Record<TJwwEntCircle> {
    static constexpr const char* kName = "TJwwEntCircle";
    static constexpr auto kFields =
        std::tuple{F("att", &TJwwEntCircle::att), F("cx", &TJwwEntCircle::cx),
                   F("cy", &TJwwEntCircle::cy), F("cr", &TJwwEntCircle::cr)};
};
template <>
struct Record<TJwwEntArc> {
    static constexpr const char* kName = "TJwwEntArc";
    static constexpr auto kFields =
        std::tuple{F("att", &TJwwEntArc::att), F("cx", &TJwwEntArc::cx), F("cy", &TJwwEntArc::cy),
                   F("cr", &TJwwEntArc::cr),   F("sa", &TJwwEntArc::sa), F("ea", &TJwwEntArc::ea),
                   F("he", &TJwwEntArc::he),   F("ka", &TJwwEntArc::ka)};
};
template <>
struct Record<TJwwEntText> {
    static constexpr const char* kName = "TJwwEntText";
    static constexpr auto kFields = std::tuple{
        F("att", &TJwwEntText::att), F("no", &TJwwEntText::no), F("cc", &TJwwEntText::cc),
        F("cn", &TJwwEntText::cn),   F("mw", &TJwwEntText::mw), F("mh", &TJwwEntText::mh),
        F("md", &TJwwEntText::md),   F("x1", &TJwwEntText::x1), F("y1", &TJwwEntText::y1),
        F("x2", &TJwwEntText::x2),   F("y2", &TJwwEntText::y2), F("fo", &TJwwEntText::fo),
        F("st", &TJwwEntText::st)};
};
template <>
struct Record<TJwwEntPnt> {
    static constexpr const char* kName = "TJwwEntPnt";
    static constexpr auto kFields =
        std::tuple{F("att", &TJwwEntPnt::att), F("px", &TJwwEntPnt::px), F("py", &TJwwEntPnt::py)};
};
template <>
struct Record<TJwwEntMark> {
    static constexpr const char* kName = "TJwwEntMark";
    static constexpr auto kFields = std::tuple{
        F("att", &TJwwEntMark::att), F("px", &TJwwEntMark::px),   F("py", &TJwwEntMark::py),
        F("bai", &TJwwEntMark::bai), F("ang", &TJwwEntMark::ang), F("cod", &TJwwEntMark::cod)};
};
template <>
struct Record<TJwwEntDim> {
    static constexpr const char* kName = "TJwwEntDim";
    static constexpr auto kFields = std::tuple{
        F("att", &TJwwEntDim::att), F("lin", &TJwwEntDim::lin), F("txt", &TJwwEntDim::txt)};
};
template <>
struct Record<TJwwEntBlk> {
    static constexpr const char* kName = "TJwwEntBlk";
    static constexpr auto kFields =
        std::tuple{F("att", &TJwwEntBlk::att), F("px", &TJwwEntBlk::px), F("py", &TJwwEntBlk::py),
                   F("nam", &TJwwEntBlk::nam)};
};
template <>
struct Record<TJwwEntSld2> {
    static constexpr const char* kName = "TJwwEntSld2";
    static constexpr auto kFields = std::tuple{
        F("att", &TJwwEntSld2::att), F("Color", &TJwwEntSld2::Color), F("x1", &TJwwEntSld2::x1),
        F("y1", &TJwwEntSld2::y1),   F("x2", &TJwwEntSld2::x2),       F("y2", &TJwwEntSld2::y2)};
};
template <>
struct Record<TJwwEntSld3> {
    static constexpr const char* kName = "TJwwEntSld3";
    static constexpr auto kFields = std::tuple{
        F("att", &TJwwEntSld3::att), F("Color", &TJwwEntSld3::Color), F("x1", &TJwwEntSld3::x1),
        F("y1", &TJwwEntSld3::y1),   F("x2", &TJwwEntSld3::x2),       F("y2", &TJwwEntSld3::y2),
        F("x3", &TJwwEntSld3::x3),   F("y3", &TJwwEntSld3::y3)};
};
template <>
struct Record<TJwwEntSld4> {
    static constexpr const char* kName = "TJwwEntSld4";
    static constexpr auto kFields = std::tuple{
        F("att", &TJwwEntSld4::att), F("Color", &TJwwEntSld4::Color), F("x1", &TJwwEntSld4::x1),
        F("y1", &TJwwEntSld4::y1),   F("x2", &TJwwEntSld4::x2),       F("y2", &TJwwEntSld4::y2),
        F("x3", &TJwwEntSld4::x3),   F("y3", &TJwwEntSld4::y3),       F("x4", &TJwwEntSld4::x4),
        F("y4", &TJwwEntSld4::y4)};
};
template <>
struct Record<TJwwEntSldC> {
    static constexpr const char* kName = "TJwwEntSldC";
    static constexpr auto kFields = std::tuple{
        F("att", &TJwwEntSldC::att), F("Color", &TJwwEntSldC::Color), F("cx", &TJwwEntSldC::cx),
        F("cy", &TJwwEntSldC::cy),   F("cr", &TJwwEntSldC::cr),       F("he", &TJwwEntSldC::he),
        F("ka", &TJwwEntSldC::ka),   F("sa", &TJwwEntSldC::sa),       F("da", &TJwwEntSldC::da),
        F("fl", &TJwwEntSldC::fl)};
};
template <>
struct Record<TJwwEntSldD> {
    static constexpr const char* kName = "TJwwEntSldD";
    static constexpr auto kFields = std::tuple{
        F("att", &TJwwEntSldD::att), F("Color", &TJwwEntSldD::Color), F("cx", &TJwwEntSldD::cx),
        F("cy", &TJwwEntSldD::cy),   F("cr", &TJwwEntSldD::cr),       F("he", &TJwwEntSldD::he),
        F("ka", &TJwwEntSldD::ka),   F("sa", &TJwwEntSldD::sa),       F("da", &TJwwEntSldD::da),
        F("ri", &TJwwEntSldD::ri)};
};
template <>
struct Record<TJwwPLine> {
    static constexpr const char* kName = "TJwwPLine";
    static constexpr auto kFields = std::tuple{F("x1", &TJwwPLine::x1), F("y1", &TJwwPLine::y1),
                                               F("x2", &TJwwPLine::x2), F("y2", &TJwwPLine::y2)};
};
template <>
struct Record<TJwwMojisyu> {
    static constexpr const char* kName = "TJwwMojisyu";
    static constexpr auto kFields =
        std::tuple{F("mw", &TJwwMojisyu::mw), F("mh", &TJwwMojisyu::mh), F("md", &TJwwMojisyu::md),
                   F("mc", &TJwwMojisyu::mc)};
};

using RecordTypes =
    std::tuple<TJwwEntAttr, TJwwEntNo, TJwwIndPoint, TJwwEntLine, TJwwEntCircle, TJwwEntArc,
               TJwwEntText, TJwwEntPnt, TJwwEntMark, TJwwEntDim, TJwwEntBlk, TJwwEntSld2,
               TJwwEntSld3, TJwwEntSld4, TJwwEntSldC, TJwwEntSldD, TJwwPLine, TJwwMojisyu>;

template <class R, size_t K = 0>
constexpr size_t TypeIndex() {
    if constexpr (std::is_same_v<R, std::tuple_element_t<K, RecordTypes>>) {
        return K;
    } else {
        return TypeIndex<R, K + 1>();
    }
}

template <class R>
concept Described = requires {
    Record<R>::kFields;
};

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
    PushMember(ctx, ref, StoredRecord<R>(ctx, ref).*std::get<K>(Record<R>::kFields).member);
    return 1;
}

template <class R, size_t K>
duk_ret_t SetMember(duk_context* ctx) {
    using V = std::decay_t<decltype(std::declval<R&>().*std::get<K>(Record<R>::kFields).member)>;
    const RecordRef ref = ThisRef(ctx);
    if constexpr (Described<V> && !std::is_same_v<V, TJwwEntAttr>) {
        Raise(ctx, DUK_ERR_TYPE_ERROR, RunningName(ctx) + ": set its members one by one");
    } else {
        V value = TakeMember<V>(ctx);
        StoredRecord<R>(ctx, ref).*std::get<K>(Record<R>::kFields).member = std::move(value);
    }
    return 0;
}

template <class R>
void MakePrototype(duk_context* ctx) {
    duk_push_object(ctx);
    [&]<size_t... K>(std::index_sequence<K...>) {
        ((duk_push_string(ctx, std::get<K>(Record<R>::kFields).name),
          PushFunction(ctx, GetMember<R, K>, 0,
                       std::string(Record<R>::kName) + "." + std::get<K>(Record<R>::kFields).name),
          PushFunction(ctx, SetMember<R, K>, 1,
                       std::string(Record<R>::kName) + "." + std::get<K>(Record<R>::kFields).name),
          duk_def_prop(
              ctx, -4,
              DUK_DEFPROP_HAVE_GETTER | DUK_DEFPROP_HAVE_SETTER | DUK_DEFPROP_SET_ENUMERABLE)),
         ...);
    }
    (std::make_index_sequence<std::tuple_size_v<decltype(Record<R>::kFields)>>{});
}

}  // namespace

void MakeRecordPrototypes(duk_context* ctx) {
    Session& session = Engine::SessionOf(ctx);
    duk_push_global_stash(ctx);
    duk_push_array(ctx);
    [&]<size_t... K>(std::index_sequence<K...>) {
        ((MakePrototype<std::tuple_element_t<K, RecordTypes>>(ctx),
          session.prototypes.push_back(duk_get_heapptr(ctx, -1)), duk_put_prop_index(ctx, -2, K)),
         ...);
    }
    (std::make_index_sequence<std::tuple_size_v<RecordTypes>>{});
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
    size_t type = std::tuple_size_v<RecordTypes>;
    VisitRecord(*session.jg, ref, [&](auto& r) { type = TypeIndex<std::decay_t<decltype(r)>>(); });
    if (type == std::tuple_size_v<RecordTypes>) {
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
