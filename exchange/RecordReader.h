// The second stage of reading a line: the record dispatch.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "exchange/DazIvuve.h"
#include "exchange/LineSplitter.h"
#include "helpers/MyFunc.h"

namespace DazIvuve {

// Reads records into a TJGdata; a friend of the class, so that records can set its working
// state. Each record has one function, defined in the Read*.cpp file of its group; the
// recognition table in RecordTable.cpp names them in order. A record function is called only
// with the field count its table row requires.
struct RecordReader {
    // Applies the fields as the first record of the recognition table that takes them; a
    // line that no record takes changes nothing.
    static void Dispatch(TJGdata& jg, const LineFields& f);

    // ReadHeader.cpp: the drawing header.
    static void ReadFileName(TJGdata& jg, const LineFields& f);          // "file="
    static void ReadAxisAngle(TJGdata& jg, const LineFields& f);         // "hk"
    static void ReadLayerGroupScales(TJGdata& jg, const LineFields& f);  // "hs"
    static void ReadDrawingSize(TJGdata& jg, const LineFields& f);       // "hzs"
    static void ReadTextKindWidths(TJGdata& jg, const LineFields& f);    // "hcw"
    static void ReadTextKindHeights(TJGdata& jg, const LineFields& f);   // "hch"
    static void ReadTextKindSpacings(TJGdata& jg, const LineFields& f);  // "hcd"
    static void ReadTextKindColours(TJGdata& jg, const LineFields& f);   // "hcc"
    static void ReadDimensionSwitch(TJGdata& jg, const LineFields& f);   // "bz"
    static void ReadDrawingArea(TJGdata& jg, const LineFields& f);       // "hn"
    static void ReadColourTable(TJGdata& jg, const LineFields& f);       // "hrgb"

    // ReadLayers.cpp: layer groups and layers.
    static void ReadLayerGroupName(TJGdata& jg, const LineFields& f);  // "lgn"
    static void ReadLayerName(TJGdata& jg, const LineFields& f);       // "lyn"
    static void ReadLayerGroup(TJGdata& jg, const LineFields& f);      // "lg"
    static void ReadLayer(TJGdata& jg, const LineFields& f);           // "ly"

    // ReadAttributes.cpp: the current attributes.
    static void ReadColour(TJGdata& jg, const LineFields& f);       // "lc"
    static void ReadLineType(TJGdata& jg, const LineFields& f);     // "lt"
    static void ReadWidth(TJGdata& jg, const LineFields& f);        // "lw"
    static void ReadFont(TJGdata& jg, const LineFields& f);         // "cn$"
    static void ReadTextKind(TJGdata& jg, const LineFields& f);     // "cn"
    static void ReadTextCode(TJGdata& jg, const LineFields& f);     // "cc"
    static void ReadAttrBit1(TJGdata& jg, const LineFields& f);     // "z1"
    static void ReadAttrBit2(TJGdata& jg, const LineFields& f);     // "z2"
    static void ReadAttrBit3(TJGdata& jg, const LineFields& f);     // "z3"
    static void ReadAttrBit4(TJGdata& jg, const LineFields& f);     // "z4"
    static void ReadAttrBit5(TJGdata& jg, const LineFields& f);     // "z5"
    static void ReadPointColour(TJGdata& jg, const LineFields& f);  // "pn"

    // ReadGrouping.cpp: polylines and dimensions.
    static void ReadPolylineStart(TJGdata& jg, const LineFields& f);   // "pl"
    static void ReadDimensionStart(TJGdata& jg, const LineFields& f);  // "msg"
    static void ReadGroupEnd(TJGdata& jg, const LineFields& f);        // "#"

    // ReadReferencePoints.cpp.
    static void ReadReferencePoint(TJGdata& jg, const LineFields& f);         // "hp"
    static void ReadEntityReferenceNumber(TJGdata& jg, const LineFields& f);  // "hhp"

    // ReadEntities.cpp: the entity records but the solids.
    static void ReadCircle(TJGdata& jg, const LineFields& f);  // "ci", 4 fields
    static void ReadArc(TJGdata& jg, const LineFields& f);     // "ci", 8 fields or more

    // The ten text keywords; "cs" makes a dimension while one is pending.
    static void ReadText(TJGdata& jg, const LineFields& f);
    static void ReadDimension(TJGdata& jg, const LineFields& f);

    static void ReadPoint(TJGdata& jg, const LineFields& f);  // "pt", 3 fields
    static void ReadMark(TJGdata& jg, const LineFields& f);   // "pt", 6 fields or more

    static void ReadBlock(TJGdata& jg, const LineFields& f);  // "BL"

    // ReadSolids.cpp.
    static void ReadSolidTwoPoints(TJGdata& jg, const LineFields& f);    // "sl", 5 fields
    static void ReadSolidThreePoints(TJGdata& jg, const LineFields& f);  // "sl", 7 fields
    static void ReadSolidFourPoints(TJGdata& jg, const LineFields& f);   // "sl", 9 or more
    static void ReadSolidC(TJGdata& jg, const LineFields& f);            // "sc"
    static void ReadSolidE(TJGdata& jg, const LineFields& f);            // "se"
    static void ReadSolidO(TJGdata& jg, const LineFields& f);            // "so"
    static void ReadSolidG(TJGdata& jg, const LineFields& f);            // "sg"

    // ReadEntities.cpp: any line of exactly four fields that no other record took.
    static void ReadCoordinateLine(TJGdata& jg, const LineFields& f);

  private:
    // The text of a text record or of a dimension: text kind, sizes, colour, font, the
    // numbers of fields 1 to 4 and the text of field 5. att must already be set.
    static void FillText(TJGdata& jg, TJwwEntText& txt, int32_t no, const LineFields& f);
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

// The ten text keywords; a text's no is its keyword's index here.
inline constexpr std::array<std::u16string_view, 10> kTextKeywords = {
    u"ch", u"cv", u"cs", u"cr", u"co", u"cp", u"ct", u"ck", u"cz", u"c2"};
// The no of "cs", the text that completes a pending dimension.
inline constexpr int32_t kDimensionTextNo = 2;

// Number and Integer of field k of a line (0 when it is no number).
inline double Num(const LineFields& f, int32_t k) {
    return MyFunc::StrFloat(f[k]);
}
inline int32_t Int(const LineFields& f, int32_t k) {
    return MyFunc::StrInt(f[k]);
}

}  // namespace DazIvuve
