// The lists of TJGdata by a number of their own, each with the count of its valid entries,
// and the records in them: what the script's list objects and record objects stand for.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "exchange/DazIvuve.h"
#include "exchange/EntityKinds.h"
#include "exchange/Members.h"

namespace k316js {

// The lists besides the entity lists: the members of TJGdata that hold entries (the tables,
// the order list, the answer's buffers) other than the entity lists, which the kind table
// names, taken from the library's members table in its order.
template <class T>
constexpr bool kHoldsEntries = false;
template <class E, class A>
constexpr bool kHoldsEntries<std::vector<E, A>> = true;
template <class E, size_t N>
constexpr bool kHoldsEntries<std::array<E, N>> = true;

template <class Row>
constexpr bool IsOtherList(const Row& row) {
    return kHoldsEntries<typename Row::Type> && row.kind == 0;
}

struct OtherList {
    std::string_view name;
    int32_t id;
};

// 1..15 are the entity kinds' codes, so that an order entry's yn names its list; the other
// lists follow from 16, then EntSunLine, a list of one line.
inline constexpr int32_t kFirstOtherList = 16;

inline constexpr auto kOtherLists = [] {
    constexpr size_t count = [] {
        size_t n = 0;
        DazIvuve::ForEachMemberRow<DazIvuve::TJGdata>(
            [&](const auto& row) { n += IsOtherList(row) ? 1 : 0; });
        return n;
    }();
    std::array<OtherList, count> lists{};
    size_t n = 0;
    DazIvuve::ForEachMemberRow<DazIvuve::TJGdata>([&](const auto& row) {
        if (IsOtherList(row)) {
            lists[n] = {row.name, static_cast<int32_t>(kFirstOtherList + n)};
            ++n;
        }
    });
    return lists;
}();

constexpr int32_t OtherListId(std::string_view name) {
    for (const OtherList& list : kOtherLists) {
        if (list.name == name) {
            return list.id;
        }
    }
    return 0;
}

inline constexpr int32_t kEntNo = OtherListId("EntNo");
inline constexpr int32_t kPLine = OtherListId("t_PLine");
inline constexpr int32_t kMem = OtherListId("t_Mem");
inline constexpr int32_t kSunLine = kFirstOtherList + static_cast<int32_t>(kOtherLists.size());
inline constexpr int32_t kListEnd = kSunLine + 1;
static_assert(kEntNo != 0 && kPLine != 0 && kMem != 0);
// A record object's code holds the list in five bits, and the session a generation per list.
static_assert(kListEnd <= 32);

// The name of list id on jg ("EntLine", "t_PLine", "EntSunLine").
inline std::string ListName(int32_t id) {
    std::string name;
    if (DazIvuve::WithKind(id, [&](auto kind) { name = decltype(kind)::listName; })) {
        return name;
    }
    for (const OtherList& list : kOtherLists) {
        if (list.id == id) {
            return std::string(list.name);
        }
    }
    return id == kSunLine ? "EntSunLine" : "list";
}

// Calls f(entries, count) with list id's entries and the number of them that are valid: the
// counter where the list has one (never more than its length), else its length. Returns false
// for an id that names no list. The entity lists come from the library's kind table, the
// others from its members table.
template <class F>
bool WithList(DazIvuve::TJGdata& jg, int32_t id, F&& f) {
    if (DazIvuve::WithKind(id, [&](auto kind) {
            const auto stored = decltype(kind)::Stored(jg);
            f(stored, static_cast<int32_t>(stored.size()));
        })) {
        return true;
    }
    if (id == kSunLine) {
        f(std::span(&jg.EntSunLine, 1), 1);
        return true;
    }
    bool found = false;
    int32_t next = kFirstOtherList;
    DazIvuve::ForEachMemberRow<DazIvuve::TJGdata>([&](const auto& row) {
        if constexpr (kHoldsEntries<typename std::decay_t<decltype(row)>::Type>) {
            if (!IsOtherList(row) || next++ != id) {
                return;
            }
            auto& list = jg.*(row.member);
            const auto length = static_cast<int64_t>(list.size());
            int64_t count = length;
            if (row.counter != nullptr) {
                const int32_t counter = jg.*(row.counter);
                count = counter < 0 ? 0 : std::min<int64_t>(counter, length);
            }
            f(std::span(list), static_cast<int32_t>(count));
            found = true;
        }
    });
    return found;
}

// Lists of plain values (LayName, RGB, ...) rather than records.
template <class E>
constexpr bool kValue =
    std::is_same_v<E, double> || std::is_same_v<E, int32_t> || std::is_same_v<E, std::u16string>;

// Parts of a record: the whole, a dimension's line or text, and (added) the att of these.
enum RecordPart : int32_t { kWhole = 0, kDimLine = 1, kDimText = 2, kAttOf = 4 };

// Where a record is: its list, its index and the part of it, and the generation of its list
// that the index was taken in (see Session::generations).
struct RecordRef {
    int32_t list;   // an entity kind's code, or the id of another list (kOtherLists, kSunLine)
    int32_t index;  // the entry of the list
    int32_t part;   // RecordPart
    uint32_t generation = 0;
};

// Calls f with the record that ref names, if it is still stored.
template <class F>
void VisitRecord(DazIvuve::TJGdata& jg, const RecordRef& ref, F&& f) {
    WithList(jg, ref.list, [&](auto entries, int32_t count) {
        using E = typename decltype(entries)::element_type;
        if constexpr (!kValue<E>) {
            if (ref.index < 0 || ref.index >= count) {
                return;
            }
            E& e = entries[static_cast<size_t>(ref.index)];
            const auto pick = [&](auto& whole) {
                if ((ref.part & kAttOf) == 0) {
                    f(whole);
                } else if constexpr (requires { whole.att; }) {
                    f(whole.att);
                }
            };
            const int32_t part = ref.part & ~kAttOf;
            if (part == kWhole) {
                pick(e);
            } else if constexpr (std::is_same_v<E, DazIvuve::TJwwEntDim>) {
                if (part == kDimLine) {
                    pick(e.lin);
                } else if (part == kDimText) {
                    pick(e.txt);
                }
            }
        }
    });
}

}  // namespace k316js
