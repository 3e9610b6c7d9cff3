// Rules shared by the writers that put stored entities back into the answer: which stored
// entry an order entry names, and which value an override leaves.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "exchange/DazIvuve.h"
#include "exchange/EntityKinds.h"
#include "exchange/model/EntityStore.h"

namespace DazIvuve {

// The stored entry idx of the kind Kind (TKindLine, ...), or nullptr when idx names none. The
// order list and the counters are public fields and SetEntNo checks nothing, so an order
// entry may name an index that was never stored.
template <class Kind>
const typename Kind::Record* StoredEntry(const TJGdata& jg, int32_t idx) {
    const auto stored = Kind::Stored(jg);
    if (idx < 0 || static_cast<size_t>(idx) >= stored.size()) {
        return nullptr;
    }
    return &stored[static_cast<size_t>(idx)];
}

// The number of order positions that can be read: EntN, unless a caller set it past the list.
inline int32_t OrderLength(const TJGdata& jg) {
    return static_cast<int32_t>(Order(jg).size());
}

// Makes room in the answer for the lines of n entities, one each and attribute lines besides,
// so that a large answer does not grow by doubling; never for more lines than the counter can
// still count.
inline void ReserveAnswer(TJGdata& jg, int32_t n) {
    if (AnswerBlock* const block = AnswerBlock::Of(jg)) {
        // Bytes: more than the lines of most entities take, since room that stays unused is
        // never touched.
        constexpr size_t kBytesPerEntity = 64;
        block->Reserve(block->bytes().size() + static_cast<size_t>(n) * kBytesPerEntity + 4096);
        return;
    }
    const auto lines = static_cast<size_t>(std::max(jg.t_MemN, 0));
    const size_t more = std::min(static_cast<size_t>(n) * 3 / 2 + 1000,
                                 static_cast<size_t>(std::numeric_limits<int32_t>::max()) - lines);
    if (more > 0) {
        ReserveRoom(jg.t_Mem, lines + more);
    }
}

// Layer group and layer overrides count only inside the host's range 0..15.
inline int32_t LayerOverride(int32_t value, int32_t own) {
    return value >= 0 && value <= 15 ? value : own;
}

// The other overrides keep the entity's own value only for -1.
inline int32_t ValueOverride(int32_t value, int32_t own) {
    return value == -1 ? own : value;
}

// Layer group, layer, colour, line type and width of a line, circle or arc, each command
// with the override or the entity's own value. mode 0: stored numbers are the host's own.
inline void WriteLineStyle(TJGdata& jg, const TJwwEntAttr& own, int32_t lgrp, int32_t lay,
                           int32_t col, int32_t ltp, int32_t wid) {
    jg.S_LGrp(LayerOverride(lgrp, own.LGrp));
    jg.S_Lay(LayerOverride(lay, own.Lay));
    jg.S_Col(ValueOverride(col, own.Col), 0);
    jg.S_Ltp(ValueOverride(ltp, own.Ltp), 0);
    jg.S_Wid(ValueOverride(wid, own.Wid));
}

}  // namespace DazIvuve
