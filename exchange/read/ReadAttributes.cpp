// The current attribute records: colour, line type, width, font, text kind, text code,
// attribute bits and point colour. Entities read later take these values, as the file holds
// them: a value that the host does not number is kept, and the read report tells of it.
//
// The first "lc", "lt", "lw" and "cn" record of the file also gives the host's current value
// (the Cur fields), which the writing side uses as the drawing's defaults; a must-write flag
// that is still set marks that no record of its kind has been read yet.
#include <string>
#include <utility>

#include "exchange/model/Colours.h"
#include "exchange/model/LineTypes.h"
#include "exchange/model/LineWidths.h"
#include "exchange/model/TextStyles.h"
#include "exchange/read/ReadReport.h"
#include "exchange/read/RecordReader.h"

namespace DazIvuve {

namespace {

constexpr size_t kKeywordLength = 2;      // "lc", "lt", "lw", "cn", "cc", "pn"
constexpr size_t kFontKeywordLength = 3;  // "cn$"

// The Integer glued to a two-letter keyword, told to the sink with the text it was read from
// when isHost says the host does not number it.
template <class Sink>
int32_t GluedValue(const LineFields& f, bool (*isHost)(int32_t), std::string_view notHost,
                   Sink& sink) {
    const int32_t v = GluedInt(f, kKeywordLength, sink);
    if (!isHost(v)) {
        sink.Found(TReadReason::OutsideHostRange, 0, f[0].substr(kKeywordLength), notHost);
    }
    return v;
}

}  // namespace

template <class Sink>
void RecordReader::ReadColour(TJGdata& jg, const LineFields& f, Sink& sink) {
    const int32_t col = GluedValue(f, IsHostColour, kNotAHostColour, sink);
    if (jg.w_FlgCol) {
        jg.CurCol = col;
        jg.w_FlgCol = false;
    }
    jg.w_Col = col;
    if (col == kSpecialColour && f.count >= 2) {
        jg.w_SlCol = Int(f, 1, sink);
        if (!IsRGB(jg.w_SlCol)) {
            sink.Found(TReadReason::OutsideHostRange, 1, f[1], kNotAnRGBValue);
        }
    }
    EndPolyline(jg);
}

template <class Sink>
void RecordReader::ReadLineType(TJGdata& jg, const LineFields& f, Sink& sink) {
    const int32_t ltp = GluedValue(f, IsHostLineType, kNotAHostLineType, sink);
    if (jg.w_FlgLtp) {
        jg.CurLtp = ltp;
        jg.w_FlgLtp = false;
    }
    jg.w_Ltp = ltp;
    EndPolyline(jg);
}

template <class Sink>
void RecordReader::ReadWidth(TJGdata& jg, const LineFields& f, Sink& sink) {
    const int32_t wid = GluedValue(f, IsHostWidth, kNotAHostWidth, sink);
    if (jg.w_FlgWid) {
        jg.CurWid = wid;
        jg.w_FlgWid = false;
    }
    jg.w_Wid = wid;
    EndPolyline(jg);
    jg.WidF = true;
}

template <class Sink>
void RecordReader::ReadFont(TJGdata& jg, const LineFields& f, Sink&) {
    // The form written with a quote after "cn" keeps blanks in the name: the quote stopped
    // the splitting.
    std::u16string name(f[0].substr(kFontKeywordLength));
    if (jg.CurFont.empty()) {
        jg.CurFont = name;
    }
    jg.w_Font = std::move(name);
    EndPolyline(jg);
}

template <class Sink>
void RecordReader::ReadTextKind(TJGdata& jg, const LineFields& f, Sink& sink) {
    const int32_t kind = GluedValue(f, IsTextKind, kNotATextKind, sink);
    // A free size is given in the further fields; a shorter line keeps the free size.
    const bool freeSize = kind == kFreeSize && f.count >= 5;
    double w = 0, h = 0, d = 0;
    int32_t c = 0;
    if (freeSize) {
        w = Num(f, 1, sink);
        h = Num(f, 2, sink);
        d = Num(f, 3, sink);
        c = Int(f, 4, sink);
    }
    if (jg.w_FlgMjs) {
        jg.CurMjs = kind;
        if (freeSize) {
            jg.CurMjsW = w;
            jg.CurMjsH = h;
            jg.CurMjsD = d;
            jg.CurMjsC = c;
        }
        jg.w_FlgMjs = false;
    }
    jg.w_Mjs = kind;
    if (freeSize) {
        jg.w_MjsW = w;
        jg.w_MjsH = h;
        jg.w_MjsD = d;
        jg.w_MjsC = c;
    }
    EndPolyline(jg);
}

template <class Sink>
void RecordReader::ReadTextCode(TJGdata& jg, const LineFields& f, Sink& sink) {
    // One decimal digit 0..8; anything else gives 0.
    const std::u16string_view digit = f[0].substr(kKeywordLength, 1);
    const MyFunc::TIntScan code = MyFunc::ScanInt(digit);
    if (code.form != MyFunc::TNumberForm::Number || !IsTextCode(code.value)) {
        sink.Found(TReadReason::ValueReplaced, 0, digit, kNotATextCode);
        jg.w_Mbs = 0;
    } else {
        jg.w_Mbs = code.value;
    }
    EndPolyline(jg);
}

// Each "z" record sets one attribute bit; a bit already set stays set once.
template <class Sink>
void RecordReader::ReadAttrBit1(TJGdata& jg, const LineFields&, Sink&) {
    jg.w_Attr |= 1;
}
template <class Sink>
void RecordReader::ReadAttrBit2(TJGdata& jg, const LineFields&, Sink&) {
    jg.w_Attr |= 2;
}
template <class Sink>
void RecordReader::ReadAttrBit3(TJGdata& jg, const LineFields&, Sink&) {
    jg.w_Attr |= 4;
}
template <class Sink>
void RecordReader::ReadAttrBit4(TJGdata& jg, const LineFields&, Sink&) {
    jg.w_Attr |= 8;
}
template <class Sink>
void RecordReader::ReadAttrBit5(TJGdata& jg, const LineFields&, Sink&) {
    jg.w_Attr |= 16;
}

template <class Sink>
void RecordReader::ReadPointColour(TJGdata& jg, const LineFields& f, Sink& sink) {
    jg.w_PtCol = GluedValue(f, IsHostColour, kNotAHostColour, sink);
    EndPolyline(jg);
}

K316_RECORD_FOR_BOTH_SINKS(ReadColour);
K316_RECORD_FOR_BOTH_SINKS(ReadLineType);
K316_RECORD_FOR_BOTH_SINKS(ReadWidth);
K316_RECORD_FOR_BOTH_SINKS(ReadFont);
K316_RECORD_FOR_BOTH_SINKS(ReadTextKind);
K316_RECORD_FOR_BOTH_SINKS(ReadTextCode);
K316_RECORD_FOR_BOTH_SINKS(ReadAttrBit1);
K316_RECORD_FOR_BOTH_SINKS(ReadAttrBit2);
K316_RECORD_FOR_BOTH_SINKS(ReadAttrBit3);
K316_RECORD_FOR_BOTH_SINKS(ReadAttrBit4);
K316_RECORD_FOR_BOTH_SINKS(ReadAttrBit5);
K316_RECORD_FOR_BOTH_SINKS(ReadPointColour);

}  // namespace DazIvuve
