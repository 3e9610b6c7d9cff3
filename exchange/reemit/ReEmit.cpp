// Writing every stored entity back into the answer, in the order in which it was stored.
#include <new>

#include "exchange/DazIvuve.h"
#include "exchange/EntityKinds.h"
#include "exchange/model/AllOrNothing.h"
#include "exchange/model/Overloaded.h"
#include "exchange/reemit/ReEmitRules.h"
#include "helpers/MyFunc.h"

namespace DazIvuve {

void TJGdata::S_EntKind(int32_t yn, int32_t idx, int32_t a1, int32_t a2, int32_t a3, int32_t a4,
                        int32_t a5, int32_t a6, int32_t a7, int32_t a8) {
    // One case per row of the kind table: a kind without its case does not compile.
    WithKind(yn, Overloaded{
                     [&](TKindLine) { S_EntLine(idx, a1, a2, a3, a4, a5); },
                     [&](TKindCircle) { S_EntCirc(idx, a1, a2, a3, a4, a5); },
                     [&](TKindArc) { S_EntArc(idx, a1, a2, a3, a4, a5); },
                     [&](TKindText) { S_EntText(idx, a1, a2, a6, a7); },
                     [&](TKindPoint) { S_EntPnt(idx, a1, a2, a3, a5); },
                     [&](TKindMark) { S_EntMark(idx, a1, a2, a3, a5); },
                     [&](TKindDim) { S_EntDim(idx, a1, a2, a3, a4, a5, a6, a7); },
                     // Block insertions have no command in the answer.
                     [&](TKindBlock) {},
                     [&](TKindSolid2) { S_EntSld2(idx, a1, a2, a3, a8, a5); },
                     [&](TKindSolid3) { S_EntSld3(idx, a1, a2, a3, a8); },
                     [&](TKindSolid4) { S_EntSld4(idx, a1, a2, a3, a8); },
                     [&](TKindSolidC) { S_EntSldC(idx, a1, a2, a3, a8); },
                     [&](TKindSolidE) { S_EntSldE(idx, a1, a2, a3, a8, a5); },
                     [&](TKindSolidO) { S_EntSldO(idx, a1, a2, a3, a8); },
                     [&](TKindSolidG) { S_EntSldG(idx, a1, a2, a3, a8); },
                 });
}

void TJGdata::S_EntAll(int32_t a1, int32_t a2, int32_t a3, int32_t a4, int32_t a5, int32_t a6,
                       int32_t a7, int32_t a8) try {
    AllOrNothing run(*this);
    if (Zusun) {
        SendMem(u"bz");
    }
    const int32_t n = OrderLength(*this);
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
    EndCommandOrPassOnMemoryFailure();
}

}  // namespace DazIvuve
