// Taking entities out of the drawing: the lists and the order list compacted in one pass each.
#include <algorithm>
#include <array>
#include <limits>
#include <new>
#include <numeric>
#include <vector>

#include "exchange/EntityWalk.h"
#include "exchange/model/EntityStore.h"

namespace DazIvuve {

namespace {

constexpr int32_t kGone = -1;

// Per kind code, for each stored entity: kGone, or its index (once the list is compacted, its
// new one).
using Places = std::array<std::vector<int32_t>, kEntKindCount + 1>;

// Cuts a compacted list to the length its counter gives, no longer than it was (so nothing is
// allocated), and empties the spare entries after the kept ones, as a list that never held the
// removed entries would have them.
template <class T>
void CutTo(std::vector<T>& list, size_t kept) {
    list.resize(std::min(list.size(), BlockLength(kept)));
    for (size_t i = kept; i < list.size(); ++i) {
        list[i] = T{};
    }
}

// Moves the kept entities of one kind to the front, in their order, and notes where each went.
template <class Kind>
int64_t CompactKind(TJGdata& jg, std::vector<int32_t>& places) {
    const auto stored = Kind::Stored(jg);
    const auto removed = std::count(places.begin(), places.end(), kGone);
    if (removed == 0) {
        return 0;
    }
    size_t kept = 0;
    for (size_t i = 0; i < stored.size(); ++i) {
        if (places[i] == kGone) {
            continue;
        }
        places[i] = static_cast<int32_t>(kept);
        if (kept != i) {
            stored[kept] = std::move(stored[i]);
        }
        ++kept;
    }
    Kind::Counter(jg) = static_cast<int32_t>(kept);
    CutTo(Kind::List(jg), kept);
    return removed;
}

// Drops the order entries of removed entities and points the others at the new places. An
// entry that names no stored entity names none afterwards either: its index was at or past the
// counter, which only went down.
void CompactOrder(TJGdata& jg, const Places& places) {
    const size_t n = Order(jg).size();
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
        TJwwEntNo e = jg.EntNo[i];
        bool gone = false;
        WithKind(e.yn, [&](auto kind) {
            const auto& at = places[decltype(kind)::code];
            if (e.no >= 0 && static_cast<size_t>(e.no) < at.size()) {
                gone = at[static_cast<size_t>(e.no)] == kGone;
                e.no = gone ? e.no : at[static_cast<size_t>(e.no)];
            }
        });
        if (!gone) {
            jg.EntNo[kept++] = e;
        }
    }
    jg.EntN = static_cast<int32_t>(kept);
    CutTo(jg.EntNo, kept);
}

}  // namespace

int32_t detail::EraseOrderEntries(TJGdata& jg, bool (*picked)(void* context, int32_t k),
                                  void* context) {
    Places places;
    try {
        ForEachKind([&](auto kind) {
            auto& at = places[decltype(kind)::code];
            at.resize(decltype(kind)::Stored(jg).size());
            std::iota(at.begin(), at.end(), 0);
        });
    } catch (const std::bad_alloc&) {
        return -1;
    }
    const auto order = Order(jg);
    bool any = false;
    for (size_t k = 0; k < order.size(); ++k) {
        const TJwwEntNo e = order[k];
        WithKind(e.yn, [&](auto kind) {
            auto& at = places[decltype(kind)::code];
            if (e.no >= 0 && static_cast<size_t>(e.no) < at.size() &&
                picked(context, static_cast<int32_t>(k))) {
                at[static_cast<size_t>(e.no)] = kGone;
                any = true;
            }
        });
    }
    if (!any) {
        return 0;
    }
    int64_t removed = 0;
    ForEachKind([&](auto kind) {
        removed += CompactKind<decltype(kind)>(jg, places[decltype(kind)::code]);
    });
    CompactOrder(jg, places);
    return static_cast<int32_t>(std::min<int64_t>(removed, std::numeric_limits<int32_t>::max()));
}

}  // namespace DazIvuve
