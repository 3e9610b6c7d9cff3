// Attribute commands of the drawing area, the layer group and the layer.
#include <new>

#include "exchange/DazIvuve.h"
#include "exchange/model/EntityStore.h"
#include "exchange/write/CommandLine.h"

namespace DazIvuve {

void TJGdata::S_Area() try {
    SendMem(KeywordFloats(u"hn ", {AreaX1, AreaY1, AreaX2, AreaY2}));
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

void TJGdata::S_LGrp(int32_t lgrp) try {
    if (!w_FlgLGrp && lgrp == w_LGrp) {
        return;
    }
    if (!AppendLine(*this, KeywordHex(u"lg", lgrp))) {
        return;
    }
    w_LGrp = lgrp;
    w_FlgLGrp = false;
    // A layer is numbered within its group: after a group line the layer line must follow.
    w_FlgLay = true;
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

void TJGdata::S_Lay(int32_t lay) try {
    if (!w_FlgLay && lay == w_Lay) {
        return;
    }
    if (!AppendLine(*this, KeywordHex(u"ly", lay))) {
        return;
    }
    w_Lay = lay;
    w_FlgLay = false;
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

}  // namespace DazIvuve
