// The fifteen entity kinds of TJGdata as one table: each row ties a kind code (TJwwEntNo::yn)
// to its record type, its list and its counter. Everything that goes from a kind to its list
// asks this table, so a new kind is one more row here.
//
//   DazIvuve::ForEachKind([&](auto kind) {
//       using K = decltype(kind);
//       std::printf("%d: %zu stored\n", K::code, K::Stored(jg).size());
//   });
//
// The per-list views (Lines(jg), Circles(jg), ...) hold exactly the entries that the counter
// counts: a range-for over them never sees the spare entries past the counter.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "exchange/DazIvuve.h"

namespace DazIvuve {

// One row of the kind table: the kind code, the record type, the list and its counter.
template <EntKind Code, class T, std::vector<T> TJGdata::*ListMember,
          int32_t TJGdata::*CounterMember>
struct TEntKind {
    static constexpr int32_t code = Code;
    using Record = T;

    static std::vector<T>& List(TJGdata& jg) { return jg.*ListMember; }
    static const std::vector<T>& List(const TJGdata& jg) { return jg.*ListMember; }
    static int32_t& Counter(TJGdata& jg) { return jg.*CounterMember; }
    static int32_t Counter(const TJGdata& jg) { return jg.*CounterMember; }

    // The stored entries: the list cut at its counter (at its length when a caller set the
    // counter past it; empty when the counter is below 1).
    static std::span<T> Stored(TJGdata& jg) { return {List(jg).data(), StoredCount(jg)}; }
    static std::span<const T> Stored(const TJGdata& jg) {
        return {List(jg).data(), StoredCount(jg)};
    }

  private:
    static size_t StoredCount(const TJGdata& jg) {
        const int32_t n = Counter(jg);
        return n <= 0 ? 0 : std::min(static_cast<size_t>(n), List(jg).size());
    }
};

// The rows: the kind's name, and the names of its list and counter as TJGdata declares them.
struct TKindLine : TEntKind<kLine, TJwwEntLine, &TJGdata::EntLine, &TJGdata::EntLineN> {
    static constexpr std::string_view name = "line", listName = "EntLine", counterName = "EntLineN";
};
struct TKindCircle : TEntKind<kCircle, TJwwEntCircle, &TJGdata::EntCirc, &TJGdata::EntCircN> {
    static constexpr std::string_view name = "circle", listName = "EntCirc",
                                      counterName = "EntCircN";
};
struct TKindArc : TEntKind<kArc, TJwwEntArc, &TJGdata::EntArc, &TJGdata::EntArcN> {
    static constexpr std::string_view name = "arc", listName = "EntArc", counterName = "EntArcN";
};
struct TKindText : TEntKind<kText, TJwwEntText, &TJGdata::EntText, &TJGdata::EntTextN> {
    static constexpr std::string_view name = "text", listName = "EntText", counterName = "EntTextN";
};
struct TKindPoint : TEntKind<kPoint, TJwwEntPnt, &TJGdata::EntPnt, &TJGdata::EntPntN> {
    static constexpr std::string_view name = "point", listName = "EntPnt", counterName = "EntPntN";
};
struct TKindMark : TEntKind<kMark, TJwwEntMark, &TJGdata::EntMark, &TJGdata::EntMarkN> {
    static constexpr std::string_view name = "mark", listName = "EntMark", counterName = "EntMarkN";
};
struct TKindDim : TEntKind<kDim, TJwwEntDim, &TJGdata::EntDim, &TJGdata::EntDimN> {
    static constexpr std::string_view name = "dimension", listName = "EntDim",
                                      counterName = "EntDimN";
};
struct TKindBlock : TEntKind<kBlock, TJwwEntBlk, &TJGdata::EntBlk, &TJGdata::EntBlkN> {
    static constexpr std::string_view name = "block", listName = "EntBlk", counterName = "EntBlkN";
};
struct TKindSolid2 : TEntKind<kSolid2, TJwwEntSld2, &TJGdata::EntSld2, &TJGdata::EntSld2N> {
    static constexpr std::string_view name = "two-point solid", listName = "EntSld2",
                                      counterName = "EntSld2N";
};
struct TKindSolid3 : TEntKind<kSolid3, TJwwEntSld3, &TJGdata::EntSld3, &TJGdata::EntSld3N> {
    static constexpr std::string_view name = "three-point solid", listName = "EntSld3",
                                      counterName = "EntSld3N";
};
struct TKindSolid4 : TEntKind<kSolid4, TJwwEntSld4, &TJGdata::EntSld4, &TJGdata::EntSld4N> {
    static constexpr std::string_view name = "four-point solid", listName = "EntSld4",
                                      counterName = "EntSld4N";
};
struct TKindSolidC : TEntKind<kSolidC, TJwwEntSldC, &TJGdata::EntSldC, &TJGdata::EntSldCN> {
    static constexpr std::string_view name = "sc solid", listName = "EntSldC",
                                      counterName = "EntSldCN";
};
struct TKindSolidE : TEntKind<kSolidE, TJwwEntSldC, &TJGdata::EntSldE, &TJGdata::EntSldEN> {
    static constexpr std::string_view name = "se solid", listName = "EntSldE",
                                      counterName = "EntSldEN";
};
struct TKindSolidO : TEntKind<kSolidO, TJwwEntSldD, &TJGdata::EntSldO, &TJGdata::EntSldON> {
    static constexpr std::string_view name = "so solid", listName = "EntSldO",
                                      counterName = "EntSldON";
};
struct TKindSolidG : TEntKind<kSolidG, TJwwEntSldD, &TJGdata::EntSldG, &TJGdata::EntSldGN> {
    static constexpr std::string_view name = "sg solid", listName = "EntSldG",
                                      counterName = "EntSldGN";
};

template <class... Kinds>
struct TEntKindList {
    static constexpr size_t size = sizeof...(Kinds);
};

// The table, in the order of the kind codes.
using TEntKinds = TEntKindList<TKindLine, TKindCircle, TKindArc, TKindText, TKindPoint, TKindMark,
                               TKindDim, TKindBlock, TKindSolid2, TKindSolid3, TKindSolid4,
                               TKindSolidC, TKindSolidE, TKindSolidO, TKindSolidG>;

// The number of kinds; the codes are 1..kEntKindCount.
inline constexpr int32_t kEntKindCount = static_cast<int32_t>(TEntKinds::size);

namespace detail {

template <class F, class... Kinds>
constexpr void ForEachKindIn(TEntKindList<Kinds...>, F& f) {
    (f(Kinds{}), ...);
}

template <class F, class... Kinds>
constexpr bool WithKindIn(TEntKindList<Kinds...>, int32_t code, F& f) {
    return ((code == Kinds::code ? (f(Kinds{}), true) : false) || ...);
}

}  // namespace detail

// Calls f(kind) once for every row of the table, by rising code; kind is an empty object of the
// row's type (TKindLine, TKindCircle, ...), so f is a generic lambda.
template <class F>
constexpr void ForEachKind(F&& f) {
    detail::ForEachKindIn(TEntKinds{}, f);
}

// Calls f(kind) with the row of the kind code code and returns true; false, without calling
// f, when no kind has that code (0, 8 included: blocks are a kind; negative, above 15).
template <class F>
constexpr bool WithKind(int32_t code, F&& f) {
    return detail::WithKindIn(TEntKinds{}, code, f);
}

// The stored entries of each list, cut at its counter. A view stays valid until an entity of
// its kind is added (the list may then move) or the object is reset or freed.
inline std::span<TJwwEntLine> Lines(TJGdata& jg) {
    return TKindLine::Stored(jg);
}
inline std::span<const TJwwEntLine> Lines(const TJGdata& jg) {
    return TKindLine::Stored(jg);
}
inline std::span<TJwwEntCircle> Circles(TJGdata& jg) {
    return TKindCircle::Stored(jg);
}
inline std::span<const TJwwEntCircle> Circles(const TJGdata& jg) {
    return TKindCircle::Stored(jg);
}
inline std::span<TJwwEntArc> Arcs(TJGdata& jg) {
    return TKindArc::Stored(jg);
}
inline std::span<const TJwwEntArc> Arcs(const TJGdata& jg) {
    return TKindArc::Stored(jg);
}
inline std::span<TJwwEntText> Texts(TJGdata& jg) {
    return TKindText::Stored(jg);
}
inline std::span<const TJwwEntText> Texts(const TJGdata& jg) {
    return TKindText::Stored(jg);
}
inline std::span<TJwwEntPnt> Points(TJGdata& jg) {
    return TKindPoint::Stored(jg);
}
inline std::span<const TJwwEntPnt> Points(const TJGdata& jg) {
    return TKindPoint::Stored(jg);
}
inline std::span<TJwwEntMark> Marks(TJGdata& jg) {
    return TKindMark::Stored(jg);
}
inline std::span<const TJwwEntMark> Marks(const TJGdata& jg) {
    return TKindMark::Stored(jg);
}
inline std::span<TJwwEntDim> Dims(TJGdata& jg) {
    return TKindDim::Stored(jg);
}
inline std::span<const TJwwEntDim> Dims(const TJGdata& jg) {
    return TKindDim::Stored(jg);
}
inline std::span<TJwwEntBlk> Blocks(TJGdata& jg) {
    return TKindBlock::Stored(jg);
}
inline std::span<const TJwwEntBlk> Blocks(const TJGdata& jg) {
    return TKindBlock::Stored(jg);
}
inline std::span<TJwwEntSld2> Solids2(TJGdata& jg) {
    return TKindSolid2::Stored(jg);
}
inline std::span<const TJwwEntSld2> Solids2(const TJGdata& jg) {
    return TKindSolid2::Stored(jg);
}
inline std::span<TJwwEntSld3> Solids3(TJGdata& jg) {
    return TKindSolid3::Stored(jg);
}
inline std::span<const TJwwEntSld3> Solids3(const TJGdata& jg) {
    return TKindSolid3::Stored(jg);
}
inline std::span<TJwwEntSld4> Solids4(TJGdata& jg) {
    return TKindSolid4::Stored(jg);
}
inline std::span<const TJwwEntSld4> Solids4(const TJGdata& jg) {
    return TKindSolid4::Stored(jg);
}
inline std::span<TJwwEntSldC> SolidsC(TJGdata& jg) {
    return TKindSolidC::Stored(jg);
}
inline std::span<const TJwwEntSldC> SolidsC(const TJGdata& jg) {
    return TKindSolidC::Stored(jg);
}
inline std::span<TJwwEntSldC> SolidsE(TJGdata& jg) {
    return TKindSolidE::Stored(jg);
}
inline std::span<const TJwwEntSldC> SolidsE(const TJGdata& jg) {
    return TKindSolidE::Stored(jg);
}
inline std::span<TJwwEntSldD> SolidsO(TJGdata& jg) {
    return TKindSolidO::Stored(jg);
}
inline std::span<const TJwwEntSldD> SolidsO(const TJGdata& jg) {
    return TKindSolidO::Stored(jg);
}
inline std::span<TJwwEntSldD> SolidsG(TJGdata& jg) {
    return TKindSolidG::Stored(jg);
}
inline std::span<const TJwwEntSldD> SolidsG(const TJGdata& jg) {
    return TKindSolidG::Stored(jg);
}

// The order list cut at EntN (at its length when a caller set EntN past it).
inline std::span<const TJwwEntNo> Order(const TJGdata& jg) {
    const size_t n = jg.EntN <= 0 ? 0 : std::min(static_cast<size_t>(jg.EntN), jg.EntNo.size());
    return {jg.EntNo.data(), n};
}

}  // namespace DazIvuve
