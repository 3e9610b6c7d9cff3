// Attribute commands of the line type and the line width.
#include <new>

#include "exchange/DazIvuve.h"
#include "exchange/model/EntityStore.h"
#include "exchange/model/LineWidths.h"
#include "exchange/write/CommandLine.h"

namespace DazIvuve {

void TJGdata::S_Ltp(int32_t ltp, int32_t mode) try {
    if (mode == 1) {
        ltp = CnvLtp(ltp);
    }
    if (!w_FlgLtp && ltp == w_Ltp) {
        return;
    }
    if (!AppendLine(*this, KeywordDecimal(u"lt", ltp))) {
        return;
    }
    w_Ltp = ltp;
    w_FlgLtp = false;
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

void TJGdata::S_Wid(int32_t wid) try {
    // A host whose file held no width record does not take width lines.
    if (!WidF) {
        return;
    }
    if (wid == -1) {
        wid = CurWid;
    }
    if (!IsHostWidth(wid)) {
        wid = 0;
    }
    if (!w_FlgWid && wid == w_Wid) {
        return;
    }
    if (!AppendLine(*this, KeywordDecimal(u"lw", wid))) {
        return;
    }
    w_Wid = wid;
    w_FlgWid = false;
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

}  // namespace DazIvuve
