// Comparing two objects field for field: every public field of TJGdata, each list whole (its
// length, spare entries included, and every entry). Header only, so that the fuzz targets,
// which have no test framework, use it too.
#pragma once

#include <string>
#include <tuple>

#include "exchange/DazIvuve.h"

// The records compare field for field. The public header leaves them without comparisons, so
// that it stays C++17; found by argument-dependent lookup, also inside std::vector's ==.
namespace DazIvuve {

#define K316_FIELDS(T, ...)                                                   \
    inline bool operator==(const T& a, const T& b) {                          \
        const auto fields = [](const T& r) { return std::tie(__VA_ARGS__); }; \
        return fields(a) == fields(b);                                        \
    }
K316_FIELDS(TJwwEntAttr, r.IPNo, r.LGrp, r.Lay, r.Col, r.Ltp, r.Wid, r.Attr)
K316_FIELDS(TJwwEntNo, r.yn, r.no)
K316_FIELDS(TJwwIndPoint, r.flg, r.x, r.y, r.sta)
K316_FIELDS(TJwwEntLine, r.att, r.CrvNo, r.x1, r.y1, r.x2, r.y2)
K316_FIELDS(TJwwEntCircle, r.att, r.cx, r.cy, r.cr)
K316_FIELDS(TJwwEntArc, r.att, r.cx, r.cy, r.cr, r.sa, r.ea, r.he, r.ka)
K316_FIELDS(TJwwEntText, r.att, r.no, r.cc, r.cn, r.mw, r.mh, r.md, r.x1, r.y1, r.x2, r.y2, r.fo,
            r.st)
K316_FIELDS(TJwwEntPnt, r.att, r.px, r.py)
K316_FIELDS(TJwwEntMark, r.att, r.px, r.py, r.bai, r.ang, r.cod)
K316_FIELDS(TJwwEntDim, r.att, r.lin, r.txt)
K316_FIELDS(TJwwEntBlk, r.att, r.px, r.py, r.nam)
K316_FIELDS(TJwwEntSld2, r.att, r.Color, r.x1, r.y1, r.x2, r.y2)
K316_FIELDS(TJwwEntSld3, r.att, r.Color, r.x1, r.y1, r.x2, r.y2, r.x3, r.y3)
K316_FIELDS(TJwwEntSld4, r.att, r.Color, r.x1, r.y1, r.x2, r.y2, r.x3, r.y3, r.x4, r.y4)
K316_FIELDS(TJwwEntSldC, r.att, r.Color, r.cx, r.cy, r.cr, r.he, r.ka, r.sa, r.da, r.fl)
K316_FIELDS(TJwwEntSldD, r.att, r.Color, r.cx, r.cy, r.cr, r.he, r.ka, r.sa, r.da, r.ri)
K316_FIELDS(TJwwPLine, r.x1, r.y1, r.x2, r.y2)
K316_FIELDS(TJwwMojisyu, r.mw, r.mh, r.md, r.mc)
#undef K316_FIELDS

}  // namespace DazIvuve

namespace k316test {

// The names of the public fields in which a and b differ, one blank after each; empty when
// they hold the same.
inline std::string DrawingDifference(const DazIvuve::TJGdata& a, const DazIvuve::TJGdata& b) {
    std::string differ;
#define K316_SAME(field)       \
    if (!(a.field == b.field)) \
    differ += #field " "
    K316_SAME(MojiCode);
    K316_SAME(Jikukaku);
    K316_SAME(ZumenFile);
    K316_SAME(LGrpScale);
    K316_SAME(ZumenXsize);
    K316_SAME(ZumenYsize);
    K316_SAME(Mojisyu);
    K316_SAME(RGB);
    K316_SAME(Zusun);
    K316_SAME(AreaX1);
    K316_SAME(AreaY1);
    K316_SAME(AreaX2);
    K316_SAME(AreaY2);
    K316_SAME(CurLGrp);
    K316_SAME(CurLay);
    K316_SAME(CurCol);
    K316_SAME(CurLtp);
    K316_SAME(CurWid);
    K316_SAME(CurMjs);
    K316_SAME(CurMjsW);
    K316_SAME(CurMjsH);
    K316_SAME(CurMjsD);
    K316_SAME(CurMjsC);
    K316_SAME(CurFont);
    K316_SAME(IPoints);
    K316_SAME(IPointN);
    K316_SAME(WidF);
    K316_SAME(LGrpStat);
    K316_SAME(LGrpName);
    K316_SAME(LayStat);
    K316_SAME(LayName);
    K316_SAME(EntN);
    K316_SAME(EntNo);
    K316_SAME(EntLineN);
    K316_SAME(EntLine);
    K316_SAME(EntSunLine);
    K316_SAME(EntCircN);
    K316_SAME(EntCirc);
    K316_SAME(EntArcN);
    K316_SAME(EntArc);
    K316_SAME(EntTextN);
    K316_SAME(EntText);
    K316_SAME(EntPntN);
    K316_SAME(EntPnt);
    K316_SAME(EntMarkN);
    K316_SAME(EntMark);
    K316_SAME(EntDimN);
    K316_SAME(EntDim);
    K316_SAME(EntBlkN);
    K316_SAME(EntBlk);
    K316_SAME(EntSld2N);
    K316_SAME(EntSld2);
    K316_SAME(EntSld3N);
    K316_SAME(EntSld3);
    K316_SAME(EntSld4N);
    K316_SAME(EntSld4);
    K316_SAME(EntSldCN);
    K316_SAME(EntSldC);
    K316_SAME(EntSldEN);
    K316_SAME(EntSldE);
    K316_SAME(EntSldON);
    K316_SAME(EntSldO);
    K316_SAME(EntSldGN);
    K316_SAME(EntSldG);
    K316_SAME(t_MemN);
    K316_SAME(t_Mem);
    K316_SAME(t_PLineN);
    K316_SAME(t_PLine);
    K316_SAME(aCol);
    K316_SAME(aSCol);
#undef K316_SAME
    return differ;
}

}  // namespace k316test
