// The members of every record and the public members of TJGdata as one table: each row names a
// member as the header spells it and points to it, in declared order. Tools that go through a
// record member by member (a dump, script bindings, comparing two drawings) read this table
// instead of listing the members again, so that a member added to a record reaches all of them.
// A record that gains a member without its row here does not compile.
//
//   DazIvuve::ForEachMember(line, [](std::string_view name, const auto& value) {
//       std::cout << name << ' ' << value << '\n';  // att is a record: ForEachMember again
//   });
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

#include "exchange/DazIvuve.h"

namespace DazIvuve {

// One row: the member's name and its pointer. For a list of TJGdata that a counter of its own
// counts (EntNo, the entity lists, t_Mem, t_PLine), counter points to that counter; kind is
// the entity kind code of an entity list and of its counter, 0 for every other member.
template <class C, class T>
struct TMember {
    using Class = C;
    using Type = T;
    std::string_view name;
    T C::*member;
    int32_t C::*counter = nullptr;
    int32_t kind = 0;
};

template <class C, class T>
constexpr TMember<C, T> Member(std::string_view name, T C::*member) {
    return {name, member};
}
template <class C, class T>
constexpr TMember<C, T> Counted(std::string_view name, T C::*member, int32_t C::*counter,
                                int32_t kind = 0) {
    return {name, member, counter, kind};
}
template <class C>
constexpr TMember<C, int32_t> OfKind(std::string_view name, int32_t C::*counter, int32_t kind) {
    return {name, counter, nullptr, kind};
}

namespace detail {

// Converts to any member's type; declared only, for counting an aggregate's members.
struct TAnyMember {
    template <class T>
    constexpr operator T() const noexcept;
};

// The number of members of the aggregate R: the most initialisers that R{...} takes.
template <class R, class... A>
constexpr size_t AggregateMembers() {
    if constexpr (requires { R{A{}..., TAnyMember{}}; }) {
        return AggregateMembers<R, A..., TAnyMember>();
    } else {
        return sizeof...(A);
    }
}

}  // namespace detail

// The rows of the record R, which must be one for each of its members, in declared order: the
// count is checked, and the rows' types must initialise R's members one after the other.
template <class R, class... T>
constexpr std::tuple<TMember<R, T>...> RecordRows(TMember<R, T>... rows) {
    static_assert(std::is_aggregate_v<R>, "a record is a plain struct");
    static_assert(sizeof...(T) == detail::AggregateMembers<R>(),
                  "every member of the record has one row in the members table");
    static_assert(
        requires { R{std::declval<const T&>()...}; },
        "the rows of the members table stand in the record's declared order");
    return {rows...};
}

// The table: for each record type and for TJGdata, TMembers<R>::name, the type's name, and
// TMembers<R>::rows.
template <class R>
struct TMembers;

template <>
struct TMembers<TJwwEntAttr> {
    using R = TJwwEntAttr;
    static constexpr std::string_view name = "TJwwEntAttr";
    static constexpr auto rows =
        RecordRows(Member("IPNo", &R::IPNo), Member("LGrp", &R::LGrp), Member("Lay", &R::Lay),
                   Member("Col", &R::Col), Member("Ltp", &R::Ltp), Member("Wid", &R::Wid),
                   Member("Attr", &R::Attr));
};
template <>
struct TMembers<TJwwEntNo> {
    using R = TJwwEntNo;
    static constexpr std::string_view name = "TJwwEntNo";
    static constexpr auto rows = RecordRows(Member("yn", &R::yn), Member("no", &R::no));
};
template <>
struct TMembers<TJwwIndPoint> {
    using R = TJwwIndPoint;
    static constexpr std::string_view name = "TJwwIndPoint";
    static constexpr auto rows = RecordRows(Member("flg", &R::flg), Member("x", &R::x),
                                            Member("y", &R::y), Member("sta", &R::sta));
};
template <>
struct TMembers<TJwwEntLine> {
    using R = TJwwEntLine;
    static constexpr std::string_view name = "TJwwEntLine";
    static constexpr auto rows =
        RecordRows(Member("att", &R::att), Member("CrvNo", &R::CrvNo), Member("x1", &R::x1),
                   Member("y1", &R::y1), Member("x2", &R::x2), Member("y2", &R::y2));
};
template <>
struct TMembers<TJwwEntCircle> {
    using R = TJwwEntCircle;
    static constexpr std::string_view name = "TJwwEntCircle";
    static constexpr auto rows = RecordRows(Member("att", &R::att), Member("cx", &R::cx),
                                            Member("cy", &R::cy), Member("cr", &R::cr));
};
template <>
struct TMembers<TJwwEntArc> {
    using R = TJwwEntArc;
    static constexpr std::string_view name = "TJwwEntArc";
    static constexpr auto rows = RecordRows(
        Member("att", &R::att), Member("cx", &R::cx), Member("cy", &R::cy), Member("cr", &R::cr),
        Member("sa", &R::sa), Member("ea", &R::ea), Member("he", &R::he), Member("ka", &R::ka));
};
template <>
struct TMembers<TJwwEntText> {
    using R = TJwwEntText;
    static constexpr std::string_view name = "TJwwEntText";
    static constexpr auto rows = RecordRows(
        Member("att", &R::att), Member("no", &R::no), Member("cc", &R::cc), Member("cn", &R::cn),
        Member("mw", &R::mw), Member("mh", &R::mh), Member("md", &R::md), Member("x1", &R::x1),
        Member("y1", &R::y1), Member("x2", &R::x2), Member("y2", &R::y2), Member("fo", &R::fo),
        Member("st", &R::st));
};
template <>
struct TMembers<TJwwEntPnt> {
    using R = TJwwEntPnt;
    static constexpr std::string_view name = "TJwwEntPnt";
    static constexpr auto rows =
        RecordRows(Member("att", &R::att), Member("px", &R::px), Member("py", &R::py));
};
template <>
struct TMembers<TJwwEntMark> {
    using R = TJwwEntMark;
    static constexpr std::string_view name = "TJwwEntMark";
    static constexpr auto rows =
        RecordRows(Member("att", &R::att), Member("px", &R::px), Member("py", &R::py),
                   Member("bai", &R::bai), Member("ang", &R::ang), Member("cod", &R::cod));
};
template <>
struct TMembers<TJwwEntDim> {
    using R = TJwwEntDim;
    static constexpr std::string_view name = "TJwwEntDim";
    static constexpr auto rows =
        RecordRows(Member("att", &R::att), Member("lin", &R::lin), Member("txt", &R::txt));
};
template <>
struct TMembers<TJwwEntBlk> {
    using R = TJwwEntBlk;
    static constexpr std::string_view name = "TJwwEntBlk";
    static constexpr auto rows = RecordRows(Member("att", &R::att), Member("px", &R::px),
                                            Member("py", &R::py), Member("nam", &R::nam));
};
template <>
struct TMembers<TJwwEntSld2> {
    using R = TJwwEntSld2;
    static constexpr std::string_view name = "TJwwEntSld2";
    static constexpr auto rows =
        RecordRows(Member("att", &R::att), Member("Color", &R::Color), Member("x1", &R::x1),
                   Member("y1", &R::y1), Member("x2", &R::x2), Member("y2", &R::y2));
};
template <>
struct TMembers<TJwwEntSld3> {
    using R = TJwwEntSld3;
    static constexpr std::string_view name = "TJwwEntSld3";
    static constexpr auto rows =
        RecordRows(Member("att", &R::att), Member("Color", &R::Color), Member("x1", &R::x1),
                   Member("y1", &R::y1), Member("x2", &R::x2), Member("y2", &R::y2),
                   Member("x3", &R::x3), Member("y3", &R::y3));
};
template <>
struct TMembers<TJwwEntSld4> {
    using R = TJwwEntSld4;
    static constexpr std::string_view name = "TJwwEntSld4";
    static constexpr auto rows = RecordRows(
        Member("att", &R::att), Member("Color", &R::Color), Member("x1", &R::x1),
        Member("y1", &R::y1), Member("x2", &R::x2), Member("y2", &R::y2), Member("x3", &R::x3),
        Member("y3", &R::y3), Member("x4", &R::x4), Member("y4", &R::y4));
};
template <>
struct TMembers<TJwwEntSldC> {
    using R = TJwwEntSldC;
    static constexpr std::string_view name = "TJwwEntSldC";
    static constexpr auto rows = RecordRows(
        Member("att", &R::att), Member("Color", &R::Color), Member("cx", &R::cx),
        Member("cy", &R::cy), Member("cr", &R::cr), Member("he", &R::he), Member("ka", &R::ka),
        Member("sa", &R::sa), Member("da", &R::da), Member("fl", &R::fl));
};
template <>
struct TMembers<TJwwEntSldD> {
    using R = TJwwEntSldD;
    static constexpr std::string_view name = "TJwwEntSldD";
    static constexpr auto rows = RecordRows(
        Member("att", &R::att), Member("Color", &R::Color), Member("cx", &R::cx),
        Member("cy", &R::cy), Member("cr", &R::cr), Member("he", &R::he), Member("ka", &R::ka),
        Member("sa", &R::sa), Member("da", &R::da), Member("ri", &R::ri));
};
template <>
struct TMembers<TJwwPLine> {
    using R = TJwwPLine;
    static constexpr std::string_view name = "TJwwPLine";
    static constexpr auto rows = RecordRows(Member("x1", &R::x1), Member("y1", &R::y1),
                                            Member("x2", &R::x2), Member("y2", &R::y2));
};
template <>
struct TMembers<TJwwMojisyu> {
    using R = TJwwMojisyu;
    static constexpr std::string_view name = "TJwwMojisyu";
    static constexpr auto rows = RecordRows(Member("mw", &R::mw), Member("mh", &R::mh),
                                            Member("md", &R::md), Member("mc", &R::mc));
};

// The public members of TJGdata in declared order: the drawing settings, the host's current
// attributes, the tables, the order list, each entity list after its counter, the answer's
// buffers and the colours of the A_ setters. TJGdata is no aggregate, so this table is not
// counted: a public member added to TJGdata needs its row here by hand.
template <>
struct TMembers<TJGdata> {
    using R = TJGdata;
    static constexpr std::string_view name = "TJGdata";
    static constexpr auto rows = std::tuple{
        Member("MojiCode", &R::MojiCode),
        Member("Jikukaku", &R::Jikukaku),
        Member("ZumenFile", &R::ZumenFile),
        Member("LGrpScale", &R::LGrpScale),
        Member("ZumenXsize", &R::ZumenXsize),
        Member("ZumenYsize", &R::ZumenYsize),
        Member("Mojisyu", &R::Mojisyu),
        Member("RGB", &R::RGB),
        Member("Zusun", &R::Zusun),
        Member("AreaX1", &R::AreaX1),
        Member("AreaY1", &R::AreaY1),
        Member("AreaX2", &R::AreaX2),
        Member("AreaY2", &R::AreaY2),
        Member("CurLGrp", &R::CurLGrp),
        Member("CurLay", &R::CurLay),
        Member("CurCol", &R::CurCol),
        Member("CurLtp", &R::CurLtp),
        Member("CurWid", &R::CurWid),
        Member("CurMjs", &R::CurMjs),
        Member("CurMjsW", &R::CurMjsW),
        Member("CurMjsH", &R::CurMjsH),
        Member("CurMjsD", &R::CurMjsD),
        Member("CurMjsC", &R::CurMjsC),
        Member("CurFont", &R::CurFont),
        Member("IPoints", &R::IPoints),
        Member("IPointN", &R::IPointN),
        Member("WidF", &R::WidF),
        Member("LGrpStat", &R::LGrpStat),
        Member("LGrpName", &R::LGrpName),
        Member("LayStat", &R::LayStat),
        Member("LayName", &R::LayName),
        Member("EntN", &R::EntN),
        Counted("EntNo", &R::EntNo, &R::EntN),
        OfKind("EntLineN", &R::EntLineN, kLine),
        Counted("EntLine", &R::EntLine, &R::EntLineN, kLine),
        Member("EntSunLine", &R::EntSunLine),
        OfKind("EntCircN", &R::EntCircN, kCircle),
        Counted("EntCirc", &R::EntCirc, &R::EntCircN, kCircle),
        OfKind("EntArcN", &R::EntArcN, kArc),
        Counted("EntArc", &R::EntArc, &R::EntArcN, kArc),
        OfKind("EntTextN", &R::EntTextN, kText),
        Counted("EntText", &R::EntText, &R::EntTextN, kText),
        OfKind("EntPntN", &R::EntPntN, kPoint),
        Counted("EntPnt", &R::EntPnt, &R::EntPntN, kPoint),
        OfKind("EntMarkN", &R::EntMarkN, kMark),
        Counted("EntMark", &R::EntMark, &R::EntMarkN, kMark),
        OfKind("EntDimN", &R::EntDimN, kDim),
        Counted("EntDim", &R::EntDim, &R::EntDimN, kDim),
        OfKind("EntBlkN", &R::EntBlkN, kBlock),
        Counted("EntBlk", &R::EntBlk, &R::EntBlkN, kBlock),
        OfKind("EntSld2N", &R::EntSld2N, kSolid2),
        Counted("EntSld2", &R::EntSld2, &R::EntSld2N, kSolid2),
        OfKind("EntSld3N", &R::EntSld3N, kSolid3),
        Counted("EntSld3", &R::EntSld3, &R::EntSld3N, kSolid3),
        OfKind("EntSld4N", &R::EntSld4N, kSolid4),
        Counted("EntSld4", &R::EntSld4, &R::EntSld4N, kSolid4),
        OfKind("EntSldCN", &R::EntSldCN, kSolidC),
        Counted("EntSldC", &R::EntSldC, &R::EntSldCN, kSolidC),
        OfKind("EntSldEN", &R::EntSldEN, kSolidE),
        Counted("EntSldE", &R::EntSldE, &R::EntSldEN, kSolidE),
        OfKind("EntSldON", &R::EntSldON, kSolidO),
        Counted("EntSldO", &R::EntSldO, &R::EntSldON, kSolidO),
        OfKind("EntSldGN", &R::EntSldGN, kSolidG),
        Counted("EntSldG", &R::EntSldG, &R::EntSldGN, kSolidG),
        Member("t_MemN", &R::t_MemN),
        Counted("t_Mem", &R::t_Mem, &R::t_MemN),
        Member("t_PLineN", &R::t_PLineN),
        Counted("t_PLine", &R::t_PLine, &R::t_PLineN),
        Member("aCol", &R::aCol),
        Member("aSCol", &R::aSCol),
    };
};

// Whether R has a row in the table (the records and TJGdata).
template <class R>
concept HasMembers = requires {
    TMembers<std::remove_const_t<R>>::rows;
};

// The record types, TJwwEntAttr first; TJGdata is none of them.
using TRecordTypes =
    std::tuple<TJwwEntAttr, TJwwEntNo, TJwwIndPoint, TJwwEntLine, TJwwEntCircle, TJwwEntArc,
               TJwwEntText, TJwwEntPnt, TJwwEntMark, TJwwEntDim, TJwwEntBlk, TJwwEntSld2,
               TJwwEntSld3, TJwwEntSld4, TJwwEntSldC, TJwwEntSldD, TJwwPLine, TJwwMojisyu>;

// Calls f(std::type_identity<R>{}) for every record type of TRecordTypes, in its order.
template <class F>
constexpr void ForEachRecordType(F&& f) {
    [&]<class... R>(std::tuple<R...>*) {
        (f(std::type_identity<R>{}), ...);
    }(static_cast<TRecordTypes*>(nullptr));
}

// Calls f(row) for every row of R, in declared order; row is a TMember<R, T>.
template <HasMembers R, class F>
constexpr void ForEachMemberRow(F&& f) {
    std::apply([&](const auto&... row) { (f(row), ...); }, TMembers<R>::rows);
}

// Calls f(name, value) for every member of record, in declared order; value is a reference to
// the member, const when record is.
template <class R, class F>
requires HasMembers<R>
constexpr void ForEachMember(R& record, F&& f) {
    ForEachMemberRow<std::remove_const_t<R>>(
        [&](const auto& row) { f(row.name, record.*(row.member)); });
}

}  // namespace DazIvuve
