// Attribute commands of the line colour, the point colour and the special RGB colour.
#include <new>

#include "exchange/DazIvuve.h"
#include "exchange/model/Colours.h"
#include "exchange/model/EntityStore.h"
#include "exchange/write/CommandLine.h"

namespace DazIvuve {

void TJGdata::S_Col(int32_t col, int32_t mode) try {
    if (mode == 1) {
        col = CnvCol(col);
    }
    if (!w_FlgCol && col == w_Col) {
        return;
    }
    if (!AppendLine(*this, KeywordDecimal(u"lc", col))) {
        return;
    }
    w_Col = col;
    w_FlgCol = false;
    // The special colour's line sets the colour too; once another colour has been written,
    // a special colour line is due again even for an unchanged RGB value.
    w_FlgSCol = false;
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

void TJGdata::S_PCol(int32_t col, int32_t mode) try {
    if (mode == 1) {
        col = CnvCol(col);
    }
    if (!w_FlgPCol && col == w_PtCol) {
        return;
    }
    if (!AppendLine(*this, KeywordDecimal(u"pn", col))) {
        return;
    }
    w_PtCol = col;
    w_FlgPCol = false;
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

void TJGdata::S_SCol(int32_t col) try {
    col = RGBOrZero(col);
    if (!w_FlgCol && w_Col == kSpecialColour && !w_FlgSCol && col == w_SlCol) {
        return;
    }
    if (!AppendLine(*this, KeywordDecimal(u"lc10 ", col))) {
        return;
    }
    w_SlCol = col;
    w_FlgSCol = false;
    // The line selects colour 10 as well, so a later S_Col of any other colour must write.
    w_Col = kSpecialColour;
    w_FlgCol = false;
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

void TJGdata::S_SColRGB(int32_t r, int32_t g, int32_t b) {
    S_SCol(ComponentsRGB(r, g, b));
}

}  // namespace DazIvuve
