// Attribute commands of the text kind and size, the text code and the font.
#include <new>
#include <utility>

#include "exchange/DazIvuve.h"
#include "exchange/model/EntityStore.h"
#include "exchange/model/TextStyles.h"
#include "exchange/write/CommandLine.h"

namespace DazIvuve {

void TJGdata::S_Mjs(int32_t mjs, double mw, double mh, double md, int32_t col, int32_t mode) try {
    if (mode == 1) {
        col = CnvCol(col);
    }
    if (!IsTextKind(mjs)) {
        mjs = CurMjs;
        if (mjs == kFreeSize) {
            mw = CurMjsW;
            mh = CurMjsH;
            md = CurMjsD;
            col = CurMjsC;
        }
    }
    // A free size is a new text setting whenever one of its four values changes.
    const bool sizeChanged =
        mjs == kFreeSize && (mw != w_MjsW || mh != w_MjsH || md != w_MjsD || col != w_MjsC);
    if (!w_FlgMjs && mjs == w_Mjs && !sizeChanged) {
        return;
    }
    if (mjs == kFreeSize) {
        if (!AppendLine(*this, KeywordFloats(u"cn0 ", {mw, mh, md, static_cast<double>(col)}))) {
            return;
        }
        w_MjsW = mw;
        w_MjsH = mh;
        w_MjsD = md;
        w_MjsC = col;
    } else {
        if (!AppendLine(*this, KeywordDecimal(u"cn", mjs))) {
            return;
        }
    }
    w_Mjs = mjs;
    w_FlgMjs = false;
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

void TJGdata::S_Mbs(int32_t mbs) try {
    if (!IsTextCode(mbs)) {
        mbs = 0;
    }
    if (!w_FlgMbs && mbs == w_Mbs) {
        return;
    }
    if (!AppendLine(*this, KeywordDecimal(u"cc", mbs))) {
        return;
    }
    w_Mbs = mbs;
    w_FlgMbs = false;
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

void TJGdata::S_Font(std::u16string_view fnt) try {
    // The font is prepared whole before it is compared and remembered: a line break inside it
    // would end the command early, so each break becomes a blank here.
    std::u16string font = OneLine(fnt.empty() || fnt == u"<>" ? std::u16string_view(CurFont) : fnt);
    if (!w_FlgFont && font == w_Font) {
        return;
    }
    // The quote ends the host's field splitting, so the whole font, blanks included, reads
    // back as the one field "cn$" followed by the font.
    std::u16string line;
    line.reserve(4 + font.size());
    line += u"cn\"$";
    line += font;
    if (!AppendLine(*this, std::move(line))) {
        return;
    }
    w_Font = std::move(font);
    w_FlgFont = false;
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

}  // namespace DazIvuve
