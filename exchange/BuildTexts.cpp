// Adding texts and dimensions in memory.
#include <cmath>
#include <string>

#include "exchange/BuildExplicit.h"
#include "exchange/BuildTolerance.h"
#include "exchange/DazIvuve.h"
#include "exchange/DimensionLength.h"
#include "exchange/EntityStore.h"
#include "exchange/VisibleText.h"
#include "helpers/MyFunc.h"

namespace DazIvuve {

namespace {

bool NoDirection(double x2, double y2) {
    return Build::IsZero(x2) && Build::IsZero(y2);
}

}  // namespace

void TJGdata::A_Text(int32_t ano, double ax1, double ay1, double ax2, double ay2,
                     std::u16string_view am) {
    if (NoDirection(ax2, ay2) || HoldsNothingVisible(am)) {
        return;
    }
    if (ano < 0 || ano > 9) {
        ano = 0;
    }
    // am may view the text of a stored entry, which the growth of the list can move.
    std::u16string text(am);
    TJwwEntText& e = NewEntity(*this, kText, EntText, EntTextN);
    e.no = ano;
    SetTextPart(e);
    e.x1 = ax1;
    e.y1 = ay1;
    e.x2 = ax2;
    e.y2 = ay2;
    e.st = std::move(text);
}

void TJGdata::A_Text(const TJwwEntAttr& at, int32_t ano, double ax1, double ay1, double ax2,
                     double ay2, std::u16string_view am) {
    AddWithAttributes(at, EntText, EntTextN, [&] { A_Text(ano, ax1, ay1, ax2, ay2, am); });
}

void TJGdata::A_Dim(double lx1, double ly1, double lx2, double ly2, double tx1, double ty1,
                    double tx2, double ty2, std::u16string_view m) {
    if (Build::Coincide(lx1, ly1, lx2, ly2) || NoDirection(tx2, ty2)) {
        return;
    }
    // Copied before the list grows: m may view the text of a stored entry.
    std::u16string text = HoldsNothingVisible(m)
                              ? MyFunc::FloatStr(DimensionLength(lx1, ly1, lx2, ly2))
                              : std::u16string(m);
    TJwwEntDim& e = NewEntity(*this, kDim, EntDim, EntDimN);
    SetEntAttr(e.lin.att);
    e.lin.CrvNo = 0;
    e.lin.x1 = lx1;
    e.lin.y1 = ly1;
    e.lin.x2 = lx2;
    e.lin.y2 = ly2;
    SetEntAttr(e.txt.att);
    e.txt.no = 2;
    SetTextPart(e.txt);
    e.txt.x1 = tx1;
    e.txt.y1 = ty1;
    e.txt.x2 = tx2;
    e.txt.y2 = ty2;
    e.txt.st = std::move(text);
}

void TJGdata::A_Dim(const TJwwEntAttr& at, double lx1, double ly1, double lx2, double ly2,
                    double tx1, double ty1, double tx2, double ty2, std::u16string_view m) {
    const bool stored = AddWithAttributes(
        at, EntDim, EntDimN, [&] { A_Dim(lx1, ly1, lx2, ly2, tx1, ty1, tx2, ty2, m); });
    if (!stored) {
        return;
    }
    // The line and the text take the attributes as well; a text of a host text kind keeps
    // that kind's colour.
    TJwwEntDim& e = EntDim[static_cast<size_t>(EntDimN) - 1];
    e.lin.att = e.att;
    e.txt.att = e.att;
    if (e.txt.cn >= 1 && e.txt.cn <= 10) {
        e.txt.att.Col = Mojisyu[static_cast<size_t>(e.txt.cn)].mc;
    }
}

}  // namespace DazIvuve
