// The entity records but the solids (ReadSolids.cpp): circles and arcs, texts, dimensions,
// points and marks, blocks and the coordinate line, in the order of the recognition table.
// Every number is stored as read.
#include <algorithm>
#include <string>
#include <utility>

#include "exchange/EntityStore.h"
#include "exchange/RecordReader.h"

namespace DazIvuve {

// "ci": a circle with three numbers, an arc with seven or more.
void RecordReader::ReadCircle(TJGdata& jg, const LineFields& f) {
    TJwwEntCircle circle = NewEntity<TJwwEntCircle>(jg);
    circle.cx = Num(f, 1);
    circle.cy = Num(f, 2);
    circle.cr = Num(f, 3);
    StoreEntity(jg, kCircle, jg.EntCirc, jg.EntCircN, std::move(circle));
    EndEntity(jg);
}

void RecordReader::ReadArc(TJGdata& jg, const LineFields& f) {
    TJwwEntArc arc = NewEntity<TJwwEntArc>(jg);
    arc.cx = Num(f, 1);
    arc.cy = Num(f, 2);
    arc.cr = Num(f, 3);
    arc.sa = Num(f, 4);
    arc.ea = Num(f, 5);
    arc.he = Num(f, 6);
    arc.ka = Num(f, 7);
    StoreEntity(jg, kArc, jg.EntArc, jg.EntArcN, std::move(arc));
    EndEntity(jg);
}

// The text records "ch", "cv", "cs", "cr", "co", "cp", "ct", "ck", "cz", "c2": four numbers,
// then the text. The host writes the text after a blank and a double quote, which stopped the
// splitting, so field 5 holds the rest of the line with its blanks; without the quote the
// text is one word.
void RecordReader::FillText(TJGdata& jg, TJwwEntText& txt, int32_t no, const LineFields& f) {
    txt.no = no;
    jg.FillTextStyle(txt);
    txt.x1 = Num(f, 1);
    txt.y1 = Num(f, 2);
    txt.x2 = Num(f, 3);
    txt.y2 = Num(f, 4);
    txt.st.assign(f[5]);
}

void RecordReader::ReadText(TJGdata& jg, const LineFields& f) {
    const auto no = static_cast<int32_t>(
        std::find(kTextKeywords.begin(), kTextKeywords.end(), f[0]) - kTextKeywords.begin());
    if (jg.w_DimFl && no == kDimensionTextNo) {
        ReadDimension(jg, f);
        return;
    }
    TJwwEntText text = NewEntity<TJwwEntText>(jg);
    FillText(jg, text, no, f);
    StoreEntity(jg, kText, jg.EntText, jg.EntTextN, std::move(text));
    EndEntity(jg);
}

// A dimension: "msg", its coordinate line (kept in EntSunLine), then a "cs" text. Line and
// text make one entity with one order entry. A "msg" without a coordinate line takes whatever
// EntSunLine holds: the previous dimension's line, or its starting value.
void RecordReader::ReadDimension(TJGdata& jg, const LineFields& f) {
    TJwwEntDim dim = NewEntity<TJwwEntDim>(jg);
    dim.lin = jg.EntSunLine;
    dim.lin.CrvNo = 0;
    jg.SetEntAttr(dim.txt.att);
    FillText(jg, dim.txt, kDimensionTextNo, f);
    StoreEntity(jg, kDim, jg.EntDim, jg.EntDimN, std::move(dim));
    EndEntity(jg);
}

// "pt": a point with two numbers, a mark with five or more. Both take the point colour, not
// the current colour.
void RecordReader::ReadPoint(TJGdata& jg, const LineFields& f) {
    TJwwEntPnt point = NewEntity<TJwwEntPnt>(jg);
    point.px = Num(f, 1);
    point.py = Num(f, 2);
    point.att.Col = jg.w_PtCol;
    StoreEntity(jg, kPoint, jg.EntPnt, jg.EntPntN, std::move(point));
    EndEntity(jg);
}

void RecordReader::ReadMark(TJGdata& jg, const LineFields& f) {
    TJwwEntMark mark = NewEntity<TJwwEntMark>(jg);
    mark.px = Num(f, 1);
    mark.py = Num(f, 2);
    mark.bai = Num(f, 3);
    mark.ang = Num(f, 4);
    mark.cod = Int(f, 5);
    mark.att.Col = jg.w_PtCol;
    StoreEntity(jg, kMark, jg.EntMark, jg.EntMarkN, std::move(mark));
    EndEntity(jg);
}

// "BL": a block insertion, two numbers and the block's name. A name written after a double
// quote keeps its blanks.
void RecordReader::ReadBlock(TJGdata& jg, const LineFields& f) {
    TJwwEntBlk block = NewEntity<TJwwEntBlk>(jg);
    block.px = Num(f, 1);
    block.py = Num(f, 2);
    block.nam.assign(f[3]);
    StoreEntity(jg, kBlock, jg.EntBlk, jg.EntBlkN, std::move(block));
    EndEntity(jg);
}

// The coordinate line: any line of exactly four fields that no other record took, field 0
// included, so a keyword that its own record rejected reads as the coordinate 0.
void RecordReader::ReadCoordinateLine(TJGdata& jg, const LineFields& f) {
    if (jg.w_DimFl) {
        // The line of the pending dimension: no entity until its "cs" text arrives.
        TJwwEntLine& line = jg.EntSunLine;
        jg.SetEntAttr(line.att);
        line.CrvNo = 0;
        line.x1 = Num(f, 0);
        line.y1 = Num(f, 1);
        line.x2 = Num(f, 2);
        line.y2 = Num(f, 3);
    } else {
        TJwwEntLine line = NewEntity<TJwwEntLine>(jg);
        line.CrvNo = jg.w_CrvFl ? jg.w_CrvNo : 0;
        line.x1 = Num(f, 0);
        line.y1 = Num(f, 1);
        line.x2 = Num(f, 2);
        line.y2 = Num(f, 3);
        StoreEntity(jg, kLine, jg.EntLine, jg.EntLineN, std::move(line));
    }
    // An open polyline stays open and a pending dimension stays pending.
    jg.w_Attr = 0;
    jg.w_IPNo = 0;
}

}  // namespace DazIvuve
