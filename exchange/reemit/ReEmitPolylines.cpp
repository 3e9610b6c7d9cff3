// Writing every stored entity back with the lines of each curve number joined into one
// polyline: first everything else in stored order, then the polylines by rising curve number.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <new>
#include <vector>

#include "exchange/DazIvuve.h"
#include "exchange/model/AllOrNothing.h"
#include "exchange/reemit/ReEmitRules.h"
#include "helpers/MyFunc.h"

namespace DazIvuve {

namespace {

// A line of a polyline: its curve number and its position in the order list.
struct Segment {
    int32_t crvNo;
    int32_t pos;
};

}  // namespace

void TJGdata::S_EntLineP(int32_t idx, int32_t pos, int32_t& crv, int32_t lgrp, int32_t lay,
                         int32_t col, int32_t ltp, int32_t wid) {
    const TJwwEntLine* e = StoredEntry<TKindLine>(*this, idx);
    if (e == nullptr) {
        return;
    }
    WriteLineStyle(*this, e->att, lgrp, lay, col, ltp, wid);
    // A polyline opens at its first segment, after that segment's layer, colour, line type
    // and width lines.
    if (e->CrvNo > 0 && e->CrvNo != crv) {
        S_PLineStart();
        crv = e->CrvNo;
    }
    S_Attr(e->att.Attr);
    S_Line(e->x1, e->y1, e->x2, e->y2);

    // The polyline goes on when the entry after pos is a line of the open curve.
    const int64_t next = static_cast<int64_t>(pos) + 1;
    bool goesOn = false;
    if (crv > 0 && next >= 0 && next < OrderLength(*this)) {
        const TJwwEntNo& following = EntNo[static_cast<size_t>(next)];
        if (following.yn == kLine) {
            const TJwwEntLine* line = StoredEntry<TKindLine>(*this, following.no);
            goesOn = line != nullptr && line->CrvNo == crv;
        }
    }
    if (!goesOn) {
        if (crv > 0) {
            S_PLineEnd();
        }
        crv = 0;
    }
}

void TJGdata::S_EntAllp(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6,
                        int32_t a7, int32_t a8) try {
    AllOrNothing run(*this);
    if (Zusun) {
        SendMem(u"bz");
    }
    int32_t crv = 0;
    int32_t highest = 0;
    bool aborted = false;
    const int32_t n = OrderLength(*this);
    ReserveAnswer(*this, n);

    // First pass: everything but the polyline segments, which are gathered instead.
    std::vector<Segment> segments;
    for (int32_t i = 0; i < n; ++i) {
        if (i % 100 == 0 && MyFunc::EscPressed()) {
            aborted = true;
            break;
        }
        const TJwwEntNo e = EntNo[static_cast<size_t>(i)];
        if (e.yn != kLine) {
            S_EntKind(e.yn, e.no, a1, a2, a3, a4, a5, a6, a7, a8);
            continue;
        }
        const TJwwEntLine* line = StoredEntry<TKindLine>(*this, e.no);
        if (line == nullptr) {
            continue;
        }
        if (line->CrvNo > 0) {
            highest = std::max(highest, line->CrvNo);
            segments.push_back({line->CrvNo, i});
        } else {
            S_EntLineP(e.no, i, crv, a1, a2, a3, a4, a5);
        }
    }

    // Second pass: one polyline per curve number, its segments in stored order. Each segment
    // is told where the next one of its curve stands, so that the polyline goes on to it; the
    // last is given a position past the end, which closes the polyline. The key is read once
    // per curve number, also for numbers that no line carries.
    if (!aborted && highest > 0) {
        std::stable_sort(segments.begin(), segments.end(),
                         [](const Segment& a, const Segment& b) { return a.crvNo < b.crvNo; });
        const int32_t pastEnd = EntN < std::numeric_limits<int32_t>::max() ? EntN + 1 : EntN;
        size_t s = 0;
        for (int32_t j = 1;; ++j) {
            if (MyFunc::EscPressed()) {
                aborted = true;
                break;
            }
            crv = 0;
            for (; s < segments.size() && segments[s].crvNo == j; ++s) {
                const bool last = s + 1 == segments.size() || segments[s + 1].crvNo != j;
                const int32_t pos = last ? pastEnd : segments[s + 1].pos - 1;
                const int32_t idx = EntNo[static_cast<size_t>(segments[s].pos)].no;
                S_EntLineP(idx, pos, crv, a1, a2, a3, a4, a5);
            }
            if (j == highest) {
                break;
            }
        }
    }

    if (aborted) {
        run.Done();
        StopDazIvuve();
    }
    S_LGrp(CurLGrp);
    S_Lay(CurLay);
    run.Done();
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

}  // namespace DazIvuve
