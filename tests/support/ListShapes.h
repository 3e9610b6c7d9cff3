// The counter and the length of every list of TJGdata: the order list, the fifteen entity lists
// by kind code, the answer and the polyline segments.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "exchange/EntityKinds.h"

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

}  // namespace k316test
