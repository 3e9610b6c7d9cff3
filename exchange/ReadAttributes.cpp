// The current attribute records: colour, line type, width, font, text kind, text code,
// attribute bits and point colour. Entities read later take these values.
//
// The first "lc", "lt", "lw" and "cn" record of the file also gives the host's current value
// (the Cur fields), which the writing side uses as the drawing's defaults; a must-write flag
// that is still set marks that no record of its kind has been read yet.
#include <string>
#include <utility>

#include "exchange/Colours.h"
#include "exchange/RecordReader.h"

namespace DazIvuve {

namespace {

constexpr size_t kKeywordLength = 2;      // "lc", "lt", "lw", "cn", "cc", "pn"
constexpr size_t kFontKeywordLength = 3;  // "cn$"

// The Integer glued to a two-letter keyword.
int32_t GluedValue(std::u16string_view keyword) {
    return MyFunc::StrInt(keyword.substr(kKeywordLength));
}

}  // namespace

void RecordReader::ReadColour(TJGdata& jg, const LineFields& f) {
    const int32_t col = GluedValue(f[0]);
    if (jg.w_FlgCol) {
        jg.CurCol = col;
        jg.w_FlgCol = false;
    }
    jg.w_Col = col;
    if (col == kSpecialColour && f.count >= 2) {
        jg.w_SlCol = Int(f, 1);
    }
    EndPolyline(jg);
}

void RecordReader::ReadLineType(TJGdata& jg, const LineFields& f) {
    const int32_t ltp = GluedValue(f[0]);
    if (jg.w_FlgLtp) {
        jg.CurLtp = ltp;
        jg.w_FlgLtp = false;
    }
    jg.w_Ltp = ltp;
    EndPolyline(jg);
}

void RecordReader::ReadWidth(TJGdata& jg, const LineFields& f) {
    const int32_t wid = GluedValue(f[0]);
    if (jg.w_FlgWid) {
        jg.CurWid = wid;
        jg.w_FlgWid = false;
    }
    jg.w_Wid = wid;
    EndPolyline(jg);
    jg.WidF = true;
}

void RecordReader::ReadFont(TJGdata& jg, const LineFields& f) {
    // The form written with a quote after "cn" keeps blanks in the name: the quote stopped
    // the splitting.
    std::u16string name(f[0].substr(kFontKeywordLength));
    if (jg.CurFont.empty()) {
        jg.CurFont = name;
    }
    jg.w_Font = std::move(name);
    EndPolyline(jg);
}

void RecordReader::ReadTextKind(TJGdata& jg, const LineFields& f) {
    const int32_t kind = GluedValue(f[0]);
    // Kind 0 is a free size, given in the further fields; a shorter line keeps the free size.
    const bool freeSize = kind == 0 && f.count >= 5;
    if (jg.w_FlgMjs) {
        jg.CurMjs = kind;
        if (freeSize) {
            jg.CurMjsW = Num(f, 1);
            jg.CurMjsH = Num(f, 2);
            jg.CurMjsD = Num(f, 3);
            jg.CurMjsC = Int(f, 4);
        }
        jg.w_FlgMjs = false;
    }
    jg.w_Mjs = kind;
    if (freeSize) {
        jg.w_MjsW = Num(f, 1);
        jg.w_MjsH = Num(f, 2);
        jg.w_MjsD = Num(f, 3);
        jg.w_MjsC = Int(f, 4);
    }
    EndPolyline(jg);
}

void RecordReader::ReadTextCode(TJGdata& jg, const LineFields& f) {
    // One decimal digit 0..8; anything else gives 0.
    int32_t code = 0;
    if (f[0].size() > kKeywordLength) {
        code = MyFunc::StrInt(f[0].substr(kKeywordLength, 1));
    }
    jg.w_Mbs = code >= 0 && code <= 8 ? code : 0;
    EndPolyline(jg);
}

// Each "z" record sets one attribute bit; a bit already set stays set once.
void RecordReader::ReadAttrBit1(TJGdata& jg, const LineFields&) {
    jg.w_Attr |= 1;
}
void RecordReader::ReadAttrBit2(TJGdata& jg, const LineFields&) {
    jg.w_Attr |= 2;
}
void RecordReader::ReadAttrBit3(TJGdata& jg, const LineFields&) {
    jg.w_Attr |= 4;
}
void RecordReader::ReadAttrBit4(TJGdata& jg, const LineFields&) {
    jg.w_Attr |= 8;
}
void RecordReader::ReadAttrBit5(TJGdata& jg, const LineFields&) {
    jg.w_Attr |= 16;
}

void RecordReader::ReadPointColour(TJGdata& jg, const LineFields& f) {
    jg.w_PtCol = GluedValue(f[0]);
    EndPolyline(jg);
}

}  // namespace DazIvuve
