// A drawing that holds one entity of each of the fifteen kinds, in the order of their codes,
// each with its kind code as its reference-point number (att.IPNo), so that a test can tell
// whose attributes it was given.
#pragma once

#include <cstdint>

#include "exchange/DazIvuve.h"

namespace k316test {

inline DazIvuve::TJwwEntAttr KindAttr(int32_t code) {
    return {.IPNo = code, .LGrp = 1, .Lay = code % 16, .Col = 2, .Ltp = 1, .Wid = 0, .Attr = 0};
}

// Adds the fifteen entities. Blocks have no adder: the block is stored as the reader stores it.
inline void AddAllKinds(DazIvuve::TJGdata& jg) {
    using namespace DazIvuve;
    jg.A_Line(KindAttr(kLine), 1, 2, 5, 4);
    jg.A_Circle(KindAttr(kCircle), 3, 1, 2);
    jg.A_Arc(KindAttr(kArc), 2, 2, 3, 30, 120, 1, 0);
    jg.A_Text(KindAttr(kText), 0, 4, 5, 1, 0, u"平面図");
    jg.A_Ten(KindAttr(kPoint), 6, 1);
    jg.A_Mark(KindAttr(kMark), 7, 2, 1.5, 45, 3);
    jg.A_Dim(KindAttr(kDim), 0, -1, 10, -1, 5, -2, 1, 0, u"");
    jg.SetEntNo(kBlock, jg.EntBlkN);
    jg.EntBlkN += 1;
    jg.EntBlk.resize(1000);
    jg.EntBlk[0] = TJwwEntBlk{KindAttr(kBlock), 8, 9, u"door"};
    jg.A_Solid2(KindAttr(kSolid2), 0, 0, 2, 1);
    jg.A_Solid3(KindAttr(kSolid3), 0, 0, 2, 0, 1, 2);
    jg.A_Solid4(KindAttr(kSolid4), 0, 0, 3, 0, 3, 2, 0, 2);
    jg.A_SolidC(KindAttr(kSolidC), 1, 1, 2, 0.5, 20, 10, 90, 0);
    jg.A_SolidD(KindAttr(kSolidE), 2, 1, 2, 1, 0, 45, 180, 100);
    jg.A_SolidO(KindAttr(kSolidO), 3, 1, 4, 1, 0, 0, 270, 1);
    jg.A_SolidG(KindAttr(kSolidG), 4, 1, 4, 0.5, 10, 30, 60, 2);
}

// The fifteen entities, then two more lines that share curve number 1 with the first line (a
// polyline) and the host's layer group 2: the drawing of the everyday answer's tests.
inline void AddAllKindsAndAPolyline(DazIvuve::TJGdata& jg) {
    AddAllKinds(jg);
    jg.A_Line(0, 0, 1, 0);
    jg.A_Line(1, 0, 1, 1);
    jg.EntLine[1].CrvNo = 1;
    jg.EntLine[2].CrvNo = 1;
    jg.CurLGrp = 2;
}

}  // namespace k316test
