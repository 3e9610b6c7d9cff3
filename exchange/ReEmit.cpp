// Writing every stored entity back into the answer, in the order in which it was stored.
#include <new>

#include "exchange/AllOrNothing.h"
#include "exchange/DazIvuve.h"
#include "exchange/ReEmitRules.h"
#include "helpers/MyFunc.h"

namespace DazIvuve {

void TJGdata::S_EntKind(int32_t yn, int32_t idx, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                        int32_t a5, int32_t a6, int32_t a7, int32_t a8) {
    switch (yn) {
        case kLine:
            S_EntLine(idx, a1, a2, a3, a4, a5);
            break;
        case kCircle:
            S_EntCirc(idx, a1, a2, a3, a4, a5);
            break;
        case kArc:
            S_EntArc(idx, a1, a2, a3, a4, a5);
            break;
        case kText:
            S_EntText(idx, a1, a2, a6, a7);
            break;
        case kPoint:
            S_EntPnt(idx, a1, a2, a3, a5);
            break;
        case kMark:
            S_EntMark(idx, a1, a2, a3, a5);
            break;
        case kDim:
            S_EntDim(idx, a1, a2, a3, a4, a5, a6, a7);
            break;
        case kSolid2:
            S_EntSld2(idx, a1, a2, a3, a8, a5);
            break;
        case kSolid3:
            S_EntSld3(idx, a1, a2, a3, a8);
            break;
        case kSolid4:
            S_EntSld4(idx, a1, a2, a3, a8);
            break;
        case kSolidC:
            S_EntSldC(idx, a1, a2, a3, a8);
            break;
        case kSolidE:
            S_EntSldE(idx, a1, a2, a3, a8, a5);
            break;
        case kSolidO:
            S_EntSldO(idx, a1, a2, a3, a8);
            break;
        case kSolidG:
            S_EntSldG(idx, a1, a2, a3, a8);
            break;
        default:
            // Block insertions have no command in the answer.
            break;
    }
}

void TJGdata::S_EntAll(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6,
                       int32_t a7, int32_t a8) try {
    AllOrNothing run(*this);
    if (Zusun) {
        SendMem(u"bz");
    }
    const int32_t n = OrderLength(EntN, EntNo);
    ReserveAnswer(*this, n);
    for (int32_t i = 0; i < n; ++i) {
        // The key is read every hundred entities: often enough to stop a long run at once.
        if (i % 100 == 0 && MyFunc::EscPressed()) {
            run.Done();
            StopDazIvuve();
            break;
        }
        const TJwwEntNo e = EntNo[static_cast<size_t>(i)];
        S_EntKind(e.yn, e.no, a1, a2, a3, a4, a5, a6, a7, a8);
    }
    // The host goes on drawing on its own current layer.
    S_LGrp(CurLGrp);
    S_Lay(CurLay);
    run.Done();
} catch (const std::bad_alloc&) {
    OutOfMemory();
}

}  // namespace DazIvuve
