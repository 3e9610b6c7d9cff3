// Adding texts and dimensions in memory.
#include <cmath>
#include <new>
#include <string>
#include <utility>

#include "exchange/DazIvuve.h"
#include "exchange/build/BuildExplicit.h"
#include "exchange/model/DimensionLength.h"
#include "exchange/model/EntityStore.h"
#include "exchange/model/FiniteNumbers.h"
#include "exchange/model/TextStyles.h"
#include "exchange/model/Tolerance.h"
#include "exchange/model/VisibleText.h"
#include "helpers/MyFunc.h"

namespace DazIvuve {

namespace {

// The numbers of a text: its points and the sizes that it took from the working state.
bool TextFinite(const TJwwEntText& t) {
    return AllFinite({t.x1, t.y1, t.x2, t.y2, t.mw, t.mh, t.md});
}

}  // namespace

void TJGdata::A_Text(int32_t ano, double ax1, double ay1, double ax2, double ay2,
                     std::u16string_view am) try {
    if (kAdderTolerance.NoDirection(ax2, ay2) || HoldsNothingVisible(am)) {
        return;
    }
    // The text is made whole before it is stored: its sizes come from the working state, and
    // am may view the text of a stored entry, which the growth of the list can move.
    TJwwEntText text;
    SetEntAttr(text.att);
    text.no = ano < 0 || ano > 9 ? 0 : ano;
    FillTextStyle(text);
    text.x1 = ax1;
    text.y1 = ay1;
    text.x2 = ax2;
    text.y2 = ay2;
    if (!TextFinite(text)) {
        return;
    }
    text.st = am;
    StoreEntity<TKindText>(*this, std::move(text));
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

void TJGdata::A_Text(const TJwwEntAttr& at, int32_t ano, double ax1, double ay1, double ax2,
                     double ay2, std::u16string_view am) {
    AddWithAttributes<TKindText>(*this, at, [&] { A_Text(ano, ax1, ay1, ax2, ay2, am); });
}

void TJGdata::A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                    double tx2, double ty2, std::u16string_view m) try {
    if (kAdderTolerance.Coincide(lx1, ly1, lx2, ly2) || kAdderTolerance.NoDirection(tx2, ty2)) {
        return;
    }
    // Made whole before it is stored, as a text is.
    TJwwEntDim dim;
    SetEntAttr(dim.att);
    SetEntAttr(dim.lin.att);
    dim.lin.CrvNo = 0;
    dim.lin.x1 = lx1;
    dim.lin.y1 = ly1;
    dim.lin.x2 = lx2;
    dim.lin.y2 = ly2;
    SetEntAttr(dim.txt.att);
    dim.txt.no = 2;
    FillTextStyle(dim.txt);
    dim.txt.x1 = tx1;
    dim.txt.y1 = ty1;
    dim.txt.x2 = tx2;
    dim.txt.y2 = ty2;
    if (!AllFinite({lx1, ly1, lx2, ly2}) || !TextFinite(dim.txt)) {
        return;
    }
    dim.txt.st = HoldsNothingVisible(m) ? MyFunc::FloatStr(DimensionLength(lx1, ly1, lx2, ly2))
                                        : std::u16string(m);
    StoreEntity<TKindDim>(*this, std::move(dim));
} catch (const std::bad_alloc&) {
    EndCommandOrPassOnMemoryFailure();
}

void TJGdata::A_Dim(const TJwwEntAttr& at, double lx1, double ly1, double lx2, double ly2,
                    double tx1, double ty1, double tx2, double ty2, std::u16string_view m) {
    const bool stored = AddWithAttributes<TKindDim>(
        *this, at, [&] { A_Dim(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, m); });
    if (!stored) {
        return;
    }
    // The line and the text take the attributes as well; a text of a host text kind keeps
    // that kind's colour.
    TJwwEntDim& e = EntDim[static_cast<size_t>(EntDimN) - 1];
    e.lin.att = e.att;
    e.txt.att = e.att;
    if (IsHostTextKind(e.txt.cn)) {
        e.txt.att.Col = Mojisyu[static_cast<size_t>(e.txt.cn)].mc;
    }
}

}  // namespace DazIvuve
