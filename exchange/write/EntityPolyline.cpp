// Polyline groups: "pl", the segment lines, "#". The host gives the segment lines between
// "pl" and "#" one common curve number.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>

#include "exchange/DazIvuve.h"
#include "exchange/model/AllOrNothing.h"
#include "exchange/model/EntityStore.h"

namespace DazIvuve {

void TJGdata::S_PLineStart() {
    SendMem(u"pl");
}

void TJGdata::S_PLineEnd() {
    SendMem(u"#");
}

void TJGdata::S_PLineSet(double px1, double py1, double px2, double py2) try {
    // The counter is a public field: one set below zero starts the buffer afresh, one at the
    // top of its range takes no more segments.
    if (t_PLineN == std::numeric_limits<int32_t>::max()) {
        return;
    }
    const auto n = static_cast<size_t>(std::max(t_PLineN, 0)) + 1;
    // The buffer grows before the counter counts, so that both stay as they were when memory
    // runs out.
    t_PLine.resize(n);
    t_PLine.back() = TJwwPLine{px1, py1, px2, py2};
    t_PLineN = static_cast<int32_t>(n);
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

void TJGdata::S_PLineReset() {
    t_PLineN = 0;
    t_PLine.clear();
}

void TJGdata::S_PLine() try {
    // Only segments the buffer holds are read, whatever the public counter says.
    const auto count = std::min(static_cast<size_t>(std::max(t_PLineN, 0)), t_PLine.size());
    if (count == 0) {
        return;
    }
    if (count == 1) {
        const TJwwPLine& s = t_PLine[0];
        S_Line(s.x1, s.y1, s.x2, s.y2);
        return;
    }
    // "pl", the segments and "#" go out together or not at all: a polyline without its end
    // would take in the lines after it.
    AllOrNothing run(*this);
    if (!MakeRoom(t_Mem, t_MemN, count + 2)) {
        return;
    }
    S_PLineStart();
    for (size_t k = 0; k < count; ++k) {
        const TJwwPLine& s = t_PLine[k];
        S_Line(s.x1, s.y1, s.x2, s.y2);
    }
    S_PLineEnd();
    run.Done();
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

}  // namespace DazIvuve
