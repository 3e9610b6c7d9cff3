// The counter and the length of every list of TJGdata: the order list, the fifteen entity lists
// by kind code, the answer and the polyline segments; and whether the lists that grow in blocks
// are as long as their counters make them. Header only, for the fuzz targets as well.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "exchange/EntityKinds.h"
#include "exchange/Members.h"

namespace k316test {

struct ListShapes {
    std::vector<int32_t> counters;
    std::vector<size_t> lengths;
    bool operator==(const ListShapes&) const = default;
};

inline ListShapes ListShapesOf(const DazIvuve::TJGdata& jg) {
    ListShapes s{{jg.EntN}, {jg.EntNo.size()}};
    DazIvuve::ForEachKind([&](auto kind) {
        s.counters.push_back(decltype(kind)::Counter(jg));
        s.lengths.push_back(decltype(kind)::List(jg).size());
    });
    s.counters.insert(s.counters.end(), {jg.t_MemN, jg.t_PLineN});
    s.lengths.insert(s.lengths.end(), {jg.t_Mem.size(), jg.t_PLine.size()});
    return s;
}

// The length that the block rule gives a list of count entries: the next multiple of 1000 at or
// above it.
inline size_t BlockLength(int32_t count) {
    return (static_cast<size_t>(count) + 999) / 1000 * 1000;
}

// The lists that grow in blocks of 1000 (EntNo, the entity lists, t_Mem) whose length is not the
// one their counter gives, or whose counter is below 0, each as "name: counter N, length L; ";
// empty when every one is in step. t_PLine, which grows by one, is not among them.
inline std::string ListsOutOfStep(const DazIvuve::TJGdata& jg) {
    std::string out;
    DazIvuve::ForEachMemberRow<DazIvuve::TJGdata>([&](const auto& row) {
        using List = typename std::decay_t<decltype(row)>::Type;
        if constexpr (!std::is_same_v<List, std::vector<DazIvuve::TJwwPLine>> &&
                      requires(List list) { list.resize(0); }) {
            if (row.counter == nullptr) {
                return;
            }
            const int32_t counter = jg.*row.counter;
            const size_t length = (jg.*row.member).size();
            if (counter < 0 || length != BlockLength(counter)) {
                out.append(row.name).append(": counter " + std::to_string(counter) + ", length " +
                                            std::to_string(length) + "; ");
            }
        }
    });
    return out;
}

}  // namespace k316test
