// The second stage of reading a line: the record dispatch.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "exchange/DazIvuve.h"
#include "exchange/model/EntityStore.h"
#include "exchange/model/TextStyles.h"
#include "exchange/read/LineSplitter.h"
#include "helpers/MyFunc.h"

namespace DazIvuve {

class ReadReport;

// Where a record tells what it decides: a field read as 0, a value replaced or kept outside the
// host's numbering, an entity that writing back leaves out. Records are templates on their
// sink, chosen once per read: Silent for a read that no observer wants findings of, whose calls
// compile to nothing, and ReadReport (ReadReport.h), which tells the observer.
struct Silent {
    void Number(int32_t, MyFunc::TNumberForm, std::u16string_view) {}
    void Number(int32_t, MyFunc::TNumberForm, std::string_view) {}
    void FirstCoordinate(MyFunc::TNumberForm, std::u16string_view) {}
    void FirstCoordinate(MyFunc::TNumberForm, std::string_view) {}
    void Report(TReadReason, int32_t, std::string_view = {}) {}
    void Found(TReadReason, int32_t, std::u16string_view, std::string_view) {}
    void WordsDropped(int32_t) {}
    void PolylineOpened() {}
    void DimensionOpened() {}
    template <class T>
    void Stored(int32_t, const T&) {}
};

// Reads records into a TJGdata; a friend of the class, so that records can set its working
// state. Each record has one function, defined in the Read*.cpp file of its group for both
// sinks; the recognition table in RecordTable.cpp names them in order. A record function is
// called only with the field count its table row requires.
struct RecordReader {
    // ReadTempLine, the host's name for reading one line of the exchange file: applies the
    // line's fields (LineSplitter split it, on the reading thread or beside it) as the first
    // record of the recognition table that takes them; a line that no record takes changes
    // nothing. The read report's ReadReport::Line does the same and tells what it decides.
    static void ReadTempLine(TJGdata& jg, const LineFields& f);
    // ReadTempLine of a line of plain ASCII, split in its bytes: applies the fields when their
    // record reads them in bytes (the coordinate line) and returns true; false, having changed
    // nothing, for any other line, which then goes to ReadTempLine.
    static bool ReadTempLineAscii(TJGdata& jg, const AsciiFields& f);

    // ReadHeader.cpp: the drawing header.
    template <class Sink>
    static void ReadFileName(TJGdata& jg, const LineFields& f, Sink& sink);  // "file="
    template <class Sink>
    static void ReadAxisAngle(TJGdata& jg, const LineFields& f, Sink& sink);  // "hk"
    template <class Sink>
    static void ReadLayerGroupScales(TJGdata& jg, const LineFields& f, Sink& sink);  // "hs"
    template <class Sink>
    static void ReadDrawingSize(TJGdata& jg, const LineFields& f, Sink& sink);  // "hzs"
    template <class Sink>
    static void ReadTextKindWidths(TJGdata& jg, const LineFields& f, Sink& sink);  // "hcw"
    template <class Sink>
    static void ReadTextKindHeights(TJGdata& jg, const LineFields& f, Sink& sink);  // "hch"
    template <class Sink>
    static void ReadTextKindSpacings(TJGdata& jg, const LineFields& f, Sink& sink);  // "hcd"
    template <class Sink>
    static void ReadTextKindColours(TJGdata& jg, const LineFields& f, Sink& sink);  // "hcc"
    template <class Sink>
    static void ReadDimensionSwitch(TJGdata& jg, const LineFields& f, Sink& sink);  // "bz"
    template <class Sink>
    static void ReadDrawingArea(TJGdata& jg, const LineFields& f, Sink& sink);  // "hn"
    template <class Sink>
    static void ReadColourTable(TJGdata& jg, const LineFields& f, Sink& sink);  // "hrgb"

    // ReadLayers.cpp: layer groups and layers.
    template <class Sink>
    static void ReadLayerGroupName(TJGdata& jg, const LineFields& f, Sink& sink);  // "lgn"
    template <class Sink>
    static void ReadLayerName(TJGdata& jg, const LineFields& f, Sink& sink);  // "lyn"
    template <class Sink>
    static void ReadLayerGroup(TJGdata& jg, const LineFields& f, Sink& sink);  // "lg"
    template <class Sink>
    static void ReadLayer(TJGdata& jg, const LineFields& f, Sink& sink);  // "ly"

    // ReadAttributes.cpp: the current attributes.
    template <class Sink>
    static void ReadColour(TJGdata& jg, const LineFields& f, Sink& sink);  // "lc"
    template <class Sink>
    static void ReadLineType(TJGdata& jg, const LineFields& f, Sink& sink);  // "lt"
    template <class Sink>
    static void ReadWidth(TJGdata& jg, const LineFields& f, Sink& sink);  // "lw"
    template <class Sink>
    static void ReadFont(TJGdata& jg, const LineFields& f, Sink& sink);  // "cn$"
    template <class Sink>
    static void ReadTextKind(TJGdata& jg, const LineFields& f, Sink& sink);  // "cn"
    template <class Sink>
    static void ReadTextCode(TJGdata& jg, const LineFields& f, Sink& sink);  // "cc"
    template <class Sink>
    static void ReadAttrBit1(TJGdata& jg, const LineFields& f, Sink& sink);  // "z1"
    template <class Sink>
    static void ReadAttrBit2(TJGdata& jg, const LineFields& f, Sink& sink);  // "z2"
    template <class Sink>
    static void ReadAttrBit3(TJGdata& jg, const LineFields& f, Sink& sink);  // "z3"
    template <class Sink>
    static void ReadAttrBit4(TJGdata& jg, const LineFields& f, Sink& sink);  // "z4"
    template <class Sink>
    static void ReadAttrBit5(TJGdata& jg, const LineFields& f, Sink& sink);  // "z5"
    template <class Sink>
    static void ReadPointColour(TJGdata& jg, const LineFields& f, Sink& sink);  // "pn"

    // ReadGrouping.cpp: polylines and dimensions.
    template <class Sink>
    static void ReadPolylineStart(TJGdata& jg, const LineFields& f, Sink& sink);  // "pl"
    template <class Sink>
    static void ReadDimensionStart(TJGdata& jg, const LineFields& f, Sink& sink);  // "msg"
    template <class Sink>
    static void ReadGroupEnd(TJGdata& jg, const LineFields& f, Sink& sink);  // "#"

    // ReadReferencePoints.cpp.
    template <class Sink>
    static void ReadReferencePoint(TJGdata& jg, const LineFields& f, Sink& sink);  // "hp"
    template <class Sink>
    static void ReadEntityReferenceNumber(TJGdata& jg, const LineFields& f, Sink& sink);  // "hhp"

    // ReadEntities.cpp: the entity records but the solids.
    template <class Sink>
    static void ReadCircle(TJGdata& jg, const LineFields& f, Sink& sink);  // "ci", 4 fields
    template <class Sink>
    static void ReadArc(TJGdata& jg, const LineFields& f, Sink& sink);  // "ci", 8 or more

    // The ten text keywords; "cs" makes a dimension while one is pending.
    template <class Sink>
    static void ReadText(TJGdata& jg, const LineFields& f, Sink& sink);

    template <class Sink>
    static void ReadPoint(TJGdata& jg, const LineFields& f, Sink& sink);  // "pt", 3 fields
    template <class Sink>
    static void ReadMark(TJGdata& jg, const LineFields& f, Sink& sink);  // "pt", 6 or more

    template <class Sink>
    static void ReadBlock(TJGdata& jg, const LineFields& f, Sink& sink);  // "BL"

    // ReadSolids.cpp.
    template <class Sink>
    static void ReadSolidTwoPoints(TJGdata& jg, const LineFields& f, Sink& sink);  // "sl", 5
    template <class Sink>
    static void ReadSolidThreePoints(TJGdata& jg, const LineFields& f, Sink& sink);  // "sl", 7
    template <class Sink>
    static void ReadSolidFourPoints(TJGdata& jg, const LineFields& f, Sink& sink);  // "sl", 9+
    // "sc", "se", "so", "sg": the round solid of the kind K (TKindSolidC ... TKindSolidG).
    template <class K, class Sink>
    static void ReadRoundSolid(TJGdata& jg, const LineFields& f, Sink& sink);

    // ReadEntities.cpp: any line of exactly four fields that no other record took, decoded or
    // in ASCII bytes.
    template <class Sink, class Fields = LineFields>
    static void ReadCoordinateLine(TJGdata& jg, const Fields& f, Sink& sink);

  private:
    // A dimension: the "cs" text while one is pending.
    template <class Sink>
    static void ReadDimension(TJGdata& jg, const LineFields& f, Sink& sink);
    // The text of a text record or of a dimension: text kind, sizes, colour, font, the
    // numbers of fields 1 to 4 and the text of field 5. att must already be set.
    template <class Sink>
    static void FillText(TJGdata& jg, TJwwEntText& txt, int32_t no, const LineFields& f,
                         Sink& sink);
    // After every entity but the coordinate line: the next entity starts without attribute
    // bits or reference number, and any open polyline or pending dimension is over.
    static void EndEntity(TJGdata& jg) {
        jg.w_Attr = 0;
        jg.w_IPNo = 0;
        jg.w_CrvFl = false;
        jg.w_DimFl = false;
    }
    // Every current attribute record but "z1" to "z5" ends an open polyline.
    static void EndPolyline(TJGdata& jg) { jg.w_CrvFl = false; }
};

// Makes a record of a Read*.cpp file for both sinks, for the recognition table; the file
// includes ReadReport.h.
#define K316_RECORD_FOR_BOTH_SINKS(record)                                    \
    template void RecordReader::record(TJGdata&, const LineFields&, Silent&); \
    template void RecordReader::record(TJGdata&, const LineFields&, ReadReport&)

// The number and the Integer of field k of a line (0 when it is no number), told to the sink.
template <class Sink, class Fields>
double Num(const Fields& f, int32_t k, Sink& sink) {
    const MyFunc::TFloatScan n = MyFunc::ScanFloat(f[k]);
    sink.Number(k, n.form, f[k]);
    return n.value;
}

template <class Sink>
int32_t Int(const LineFields& f, int32_t k, Sink& sink) {
    const MyFunc::TIntScan n = MyFunc::ScanInt(f[k]);
    sink.Number(k, n.form, f[k]);
    return n.value;
}

// The numbers of fields 1, 2, ... into out, in their order, as Num reads them.
template <class Sink, class... Out>
void Nums(const LineFields& f, Sink& sink, Out&... out) {
    int32_t k = 1;
    ((out = Num(f, k++, sink)), ...);
}

// The Integer written in field 0 right after its keyword of keywordLength units ("42" of
// "lc42"), told to the sink as field 0.
template <class Sink>
int32_t GluedInt(const LineFields& f, size_t keywordLength, Sink& sink) {
    const std::u16string_view glued = f[0].substr(keywordLength);
    const MyFunc::TIntScan n = MyFunc::ScanInt(glued);
    sink.Number(0, n.form, glued);
    return n.value;
}

// Stores a new entity of the kind K that a record read and tells the sink of it once it is
// stored.
template <class K, class Sink>
void StoreRead(TJGdata& jg, typename K::Record&& entity, Sink& sink) {
    if (StoreEntity<K>(jg, std::move(entity))) {
        sink.Stored(K::code, K::List(jg)[static_cast<size_t>(K::Counter(jg)) - 1]);
    }
}

}  // namespace DazIvuve
