// Setters of the working attributes that entities added in memory take. They write no line
// and leave the must-write flags alone, so a value set here counts as already written for the
// next attribute command of the same kind.
#include <new>

#include "exchange/DazIvuve.h"
#include "exchange/model/Colours.h"
#include "exchange/model/LineWidths.h"
#include "exchange/model/TextStyles.h"

namespace DazIvuve {

void TJGdata::A_LGrp(int32_t lgrp) {
    w_LGrp = lgrp;
}

void TJGdata::A_Lay(int32_t lay) {
    w_Lay = lay;
}

void TJGdata::A_Col(int32_t col, int32_t mode) {
    if (mode == 1) {
        col = CnvCol(col);
    }
    w_Col = col;
    aCol = ColToRGB(col);
}

void TJGdata::A_Ltp(int32_t ltp, int32_t mode) {
    if (mode == 1) {
        ltp = CnvLtp(ltp);
    }
    w_Ltp = ltp;
}

void TJGdata::A_Wid(int32_t wid) {
    if (wid == -1) {
        wid = CurWid;
    }
    if (!IsHostWidth(wid)) {
        wid = 0;
    }
    w_Wid = wid;
}

void TJGdata::A_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col, int32_t mode) {
    if (mode == 1) {
        col = CnvCol(col);
    }
    if (!IsTextKind(mjs)) {
        mjs = CurMjs;
        if (CurMjs == 0) {
            mw = CurMjsW;
            mh = CurMjsH;
            md = CurMjsD;
            col = CurMjsC;
        }
    }
    // The free sizes are kept whatever the kind: a later switch to kind 0 finds them.
    w_MjsW = mw;
    w_MjsH = mh;
    w_MjsD = md;
    w_MjsC = col;
    w_Mjs = mjs;
    aCol = ColToRGB(col);
}

void TJGdata::A_Mbs(int32_t mbs) {
    w_Mbs = IsTextCode(mbs) ? mbs : 0;
}

void TJGdata::A_Font(std::u16string_view fnt) try {
    if (fnt.empty() || fnt == u"<>") {
        w_Font = CurFont;
    } else {
        w_Font = fnt;
    }
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

void TJGdata::A_PCol(int32_t col, int32_t mode) {
    if (mode == 1) {
        col = CnvCol(col);
    }
    w_PtCol = col;
    aCol = ColToRGB(col);
}

void TJGdata::A_SCol(int32_t col) {
    w_SlCol = RGBOrZero(col);
    aSCol = w_SlCol;
}

void TJGdata::A_SColRGB(int32_t r, int32_t g, int32_t b) {
    const int32_t v = ComponentsRGB(r, g, b);
    w_SlCol = v;
    aSCol = v;
}

void TJGdata::A_Attr(int32_t att) {
    // Bit 8 and bit 16 exclude each other on the host's side: 16 wins.
    int32_t bits = att & (1 | 2 | 4 | 16);
    if ((att & 8) != 0 && (att & 16) == 0) {
        bits |= 8;
    }
    w_Attr = bits;
}

}  // namespace DazIvuve
