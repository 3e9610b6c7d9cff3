// The lists of TJGdata by a number of their own, each with the count of its valid entries,
// and the records in them: what the script's list objects and record objects stand for.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <type_traits>

#include "exchange/DazIvuve.h"
#include "exchange/EntityKinds.h"

namespace k316js {

// 1..15 are the entity kinds' codes, so that an order entry's yn names its list.
enum ListId : int32_t {
    kEntNo = 16,
    kIPoints,
    kMojisyu,
    kPLine,
    kSunLine,
    kLGrpScale,
    kRGB,
    kLGrpStat,
    kLGrpName,
    kLayStat,
    kLayName,
    kMem,
    kListEnd
};
// A record object's code holds the list in five bits, and the session a generation per list.
static_assert(kListEnd <= 32);

// The lists besides the entity lists (which the kind table names), by the names of TJGdata.
struct OtherList {
    const char* name;
    int32_t id;
};
inline constexpr OtherList kOtherLists[] = {
    {"EntNo", kEntNo},       {"IPoints", kIPoints},     {"Mojisyu", kMojisyu},
    {"t_PLine", kPLine},     {"LGrpScale", kLGrpScale}, {"RGB", kRGB},
    {"LGrpStat", kLGrpStat}, {"LGrpName", kLGrpName},   {"LayStat", kLayStat},
    {"LayName", kLayName},   {"t_Mem", kMem},
};

// The name of list id on jg ("EntLine", "t_PLine", "EntSunLine").
inline std::string ListName(int32_t id) {
    std::string name;
    if (DazIvuve::WithKind(id, [&](auto kind) { name = decltype(kind)::listName; })) {
        return name;
    }
    for (const OtherList& list : kOtherLists) {
        if (list.id == id) {
            return list.name;
        }
    }
    return id == kSunLine ? "EntSunLine" : "list";
}

// Calls f(entries, count) with list id's entries and the number of them that are valid: the
// counter where the list has one (never more than its length), else its length. Returns false
// for an id that names no list. The entity lists come from the library's kind table.
template <class F>
bool WithList(DazIvuve::TJGdata& jg, int32_t id, F&& f) {
    if (DazIvuve::WithKind(id, [&](auto kind) {
            const auto stored = decltype(kind)::Stored(jg);
            f(stored, static_cast<int32_t>(stored.size()));
        })) {
        return true;
    }
    const auto counted = [&](auto& list, int32_t counter) {
        const auto length = static_cast<int64_t>(list.size());
        f(std::span(list),
          static_cast<int32_t>(counter < 0 ? 0 : std::min<int64_t>(counter, length)));
    };
    const auto whole = [&](auto& list) { f(std::span(list), static_cast<int32_t>(list.size())); };
    switch (id) {
        case kEntNo:
            counted(jg.EntNo, jg.EntN);
            break;
        case kIPoints:
            whole(jg.IPoints);
            break;
        case kMojisyu:
            whole(jg.Mojisyu);
            break;
        case kPLine:
            counted(jg.t_PLine, jg.t_PLineN);
            break;
        case kSunLine:
            f(std::span(&jg.EntSunLine, 1), 1);
            break;
        case kLGrpScale:
            whole(jg.LGrpScale);
            break;
        case kRGB:
            whole(jg.RGB);
            break;
        case kLGrpStat:
            whole(jg.LGrpStat);
            break;
        case kLGrpName:
            whole(jg.LGrpName);
            break;
        case kLayStat:
            whole(jg.LayStat);
            break;
        case kLayName:
            whole(jg.LayName);
            break;
        case kMem:
            counted(jg.t_Mem, jg.t_MemN);
            break;
        default:
            return false;
    }
    return true;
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
    int32_t list;   // a ListId or an entity kind's code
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
