// The lists of TJGdata by a number of their own, each with the count of its valid entries:
// what the script's list objects and record objects stand for.
#pragma once

#include <cstdint>
#include <span>

#include "exchange/DazIvuve.h"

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

// Calls f(entries, count) with list id's entries and the number of them that are valid: the
// counter where the list has one (never more than its length), else its length. Returns false
// for an id that names no list.
template <class F>
bool WithList(DazIvuve::TJGdata& jg, int32_t id, F&& f) {
    const auto counted = [&](auto& list, int32_t counter) {
        const auto length = static_cast<int64_t>(list.size());
        f(std::span(list),
          static_cast<int32_t>(counter < 0 ? 0 : std::min<int64_t>(counter, length)));
    };
    const auto whole = [&](auto& list) { f(std::span(list), static_cast<int32_t>(list.size())); };
    using DazIvuve::EntKind;
    switch (id) {
        case EntKind::kLine:
            counted(jg.EntLine, jg.EntLineN);
            break;
        case EntKind::kCircle:
            counted(jg.EntCirc, jg.EntCircN);
            break;
        case EntKind::kArc:
            counted(jg.EntArc, jg.EntArcN);
            break;
        case EntKind::kText:
            counted(jg.EntText, jg.EntTextN);
            break;
        case EntKind::kPoint:
            counted(jg.EntPnt, jg.EntPntN);
            break;
        case EntKind::kMark:
            counted(jg.EntMark, jg.EntMarkN);
            break;
        case EntKind::kDim:
            counted(jg.EntDim, jg.EntDimN);
            break;
        case EntKind::kBlock:
            counted(jg.EntBlk, jg.EntBlkN);
            break;
        case EntKind::kSolid2:
            counted(jg.EntSld2, jg.EntSld2N);
            break;
        case EntKind::kSolid3:
            counted(jg.EntSld3, jg.EntSld3N);
            break;
        case EntKind::kSolid4:
            counted(jg.EntSld4, jg.EntSld4N);
            break;
        case EntKind::kSolidC:
            counted(jg.EntSldC, jg.EntSldCN);
            break;
        case EntKind::kSolidE:
            counted(jg.EntSldE, jg.EntSldEN);
            break;
        case EntKind::kSolidO:
            counted(jg.EntSldO, jg.EntSldON);
            break;
        case EntKind::kSolidG:
            counted(jg.EntSldG, jg.EntSldGN);
            break;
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

}  // namespace k316js
