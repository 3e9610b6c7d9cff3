// The entity records but the solids (ReadSolids.cpp): circles and arcs, texts, dimensions,
// points and marks, blocks and the coordinate line, in the order of the recognition table.
// Every number is stored as read.
#include <algorithm>
#include <string>
#include <utility>

#include "exchange/read/ReadReport.h"
#include "exchange/read/RecordReader.h"

namespace DazIvuve {

// "ci": a circle with three numbers, an arc with seven or more.
template <class Sink>
void RecordReader::ReadCircle(TJGdata& jg, const LineFields& f, Sink& sink) {
    TJwwEntCircle circle = NewEntity<TJwwEntCircle>(jg);
    Nums(f, sink, circle.cx, circle.cy, circle.cr);
    StoreRead<TKindCircle>(jg, std::move(circle), sink);
    EndEntity(jg);
}

template <class Sink>
void RecordReader::ReadArc(TJGdata& jg, const LineFields& f, Sink& sink) {
    TJwwEntArc arc = NewEntity<TJwwEntArc>(jg);
    Nums(f, sink, arc.cx, arc.cy, arc.cr, arc.sa, arc.ea, arc.he, arc.ka);
    StoreRead<TKindArc>(jg, std::move(arc), sink);
    EndEntity(jg);
}

// The text records "ch", "cv", "cs", "cr", "co", "cp", "ct", "ck", "cz", "c2": four numbers,
// then the text. The host writes the text after a blank and a double quote, which stopped the
// splitting, so field 5 holds the rest of the line with its blanks; without the quote the
// text is one word, and the words after it are dropped.
template <class Sink>
void RecordReader::FillText(TJGdata& jg, TJwwEntText& txt, int32_t no, const LineFields& f,
                            Sink& sink) {
    txt.no = no;
    jg.FillTextStyle(txt);
    Nums(f, sink, txt.x1, txt.y1, txt.x2, txt.y2);
    txt.st.assign(f[5]);
    if (f.count > 6) {
        sink.WordsDropped(6);
    }
}

template <class Sink>
void RecordReader::ReadText(TJGdata& jg, const LineFields& f, Sink& sink) {
    const auto no = static_cast<int32_t>(
        std::find(kTextKeywords.begin(), kTextKeywords.end(), f[0]) - kTextKeywords.begin());
    if (jg.w_DimFl && no == kDimensionTextNo) {
        ReadDimension(jg, f, sink);
        return;
    }
    TJwwEntText text = NewEntity<TJwwEntText>(jg);
    FillText(jg, text, no, f, sink);
    StoreRead<TKindText>(jg, std::move(text), sink);
    EndEntity(jg);
}

// A dimension: "msg", its coordinate line (kept in EntSunLine), then a "cs" text. Line and
// text make one entity with one order entry. A "msg" without a coordinate line takes whatever
// EntSunLine holds: the previous dimension's line, or its starting value.
template <class Sink>
void RecordReader::ReadDimension(TJGdata& jg, const LineFields& f, Sink& sink) {
    TJwwEntDim dim = NewEntity<TJwwEntDim>(jg);
    dim.lin = jg.EntSunLine;
    dim.lin.CrvNo = 0;
    jg.SetEntAttr(dim.txt.att);
    FillText(jg, dim.txt, kDimensionTextNo, f, sink);
    StoreRead<TKindDim>(jg, std::move(dim), sink);
    EndEntity(jg);
}

// "pt": a point with two numbers, a mark with five or more. Both take the point colour, not
// the current colour.
template <class Sink>
void RecordReader::ReadPoint(TJGdata& jg, const LineFields& f, Sink& sink) {
    TJwwEntPnt point = NewEntity<TJwwEntPnt>(jg);
    Nums(f, sink, point.px, point.py);
    point.att.Col = jg.w_PtCol;
    StoreRead<TKindPoint>(jg, std::move(point), sink);
    EndEntity(jg);
}

template <class Sink>
void RecordReader::ReadMark(TJGdata& jg, const LineFields& f, Sink& sink) {
    TJwwEntMark mark = NewEntity<TJwwEntMark>(jg);
    Nums(f, sink, mark.px, mark.py, mark.bai, mark.ang);
    mark.cod = Int(f, 5, sink);
    mark.att.Col = jg.w_PtCol;
    StoreRead<TKindMark>(jg, std::move(mark), sink);
    EndEntity(jg);
}

// "BL": a block insertion, two numbers and the block's name. A name written after a double
// quote keeps its blanks.
template <class Sink>
void RecordReader::ReadBlock(TJGdata& jg, const LineFields& f, Sink& sink) {
    TJwwEntBlk block = NewEntity<TJwwEntBlk>(jg);
    Nums(f, sink, block.px, block.py);
    block.nam.assign(f[3]);
    StoreRead<TKindBlock>(jg, std::move(block), sink);
    EndEntity(jg);
}

// The coordinate line: any line of exactly four fields that no other record took, field 0
// included, so a keyword that its own record rejected reads as the coordinate 0.
template <class Sink, class Fields>
void RecordReader::ReadCoordinateLine(TJGdata& jg, const Fields& f, Sink& sink) {
    const MyFunc::TFloatScan first = MyFunc::ScanFloat(f[0]);
    sink.FirstCoordinate(first.form, f[0]);
    if (jg.w_DimFl) {
        // The line of the pending dimension: no entity until its "cs" text arrives.
        TJwwEntLine& line = jg.EntSunLine;
        jg.SetEntAttr(line.att);
        line.CrvNo = 0;
        line.x1 = first.value;
        line.y1 = Num(f, 1, sink);
        line.x2 = Num(f, 2, sink);
        line.y2 = Num(f, 3, sink);
    } else {
        TJwwEntLine line = NewEntity<TJwwEntLine>(jg);
        line.CrvNo = jg.w_CrvFl ? jg.w_CrvNo : 0;
        line.x1 = first.value;
        line.y1 = Num(f, 1, sink);
        line.x2 = Num(f, 2, sink);
        line.y2 = Num(f, 3, sink);
        StoreRead<TKindLine>(jg, std::move(line), sink);
    }
    // An open polyline stays open and a pending dimension stays pending.
    jg.w_Attr = 0;
    jg.w_IPNo = 0;
}

K316_RECORD_FOR_BOTH_SINKS(ReadCircle);
K316_RECORD_FOR_BOTH_SINKS(ReadArc);
K316_RECORD_FOR_BOTH_SINKS(ReadText);
K316_RECORD_FOR_BOTH_SINKS(ReadPoint);
K316_RECORD_FOR_BOTH_SINKS(ReadMark);
K316_RECORD_FOR_BOTH_SINKS(ReadBlock);
K316_RECORD_FOR_BOTH_SINKS(ReadCoordinateLine);
template void RecordReader::ReadCoordinateLine(TJGdata&, const AsciiFields&, Silent&);
template void RecordReader::ReadCoordinateLine(TJGdata&, const AsciiFields&, ReadReport&);

}  // namespace DazIvuve
