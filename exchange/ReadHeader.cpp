// The drawing header records: file name, axis angle, layer group scales, drawing size, the
// ten text kinds, the dimension switch, the drawing area and the colour table.
#include <algorithm>
#include <string>

#include "exchange/RecordReader.h"

namespace DazIvuve {

namespace {

// "file=" is five code units; the "=" stopped the splitting, so the name keeps its blanks.
constexpr size_t kFileKeywordLength = 5;

// The host gives one value per text kind: kind k in field k, k = 1..10.
constexpr int32_t kTextKinds = 10;

}  // namespace

void RecordReader::ReadFileName(TJGdata& jg, const LineFields& f) {
    jg.ZumenFile = std::u16string(f[0].substr(kFileKeywordLength));
}

void RecordReader::ReadAxisAngle(TJGdata& jg, const LineFields& f) {
    jg.Jikukaku = Num(f, 1);
}

void RecordReader::ReadLayerGroupScales(TJGdata& jg, const LineFields& f) {
    for (int32_t k = 1; k <= 16; ++k) {
        jg.LGrpScale[static_cast<size_t>(k - 1)] = Num(f, k);
    }
}

void RecordReader::ReadDrawingSize(TJGdata& jg, const LineFields& f) {
    jg.ZumenXsize = Num(f, 1);
    jg.ZumenYsize = Num(f, 2);
}

void RecordReader::ReadTextKindWidths(TJGdata& jg, const LineFields& f) {
    for (int32_t k = 1; k <= kTextKinds; ++k) {
        jg.Mojisyu[static_cast<size_t>(k)].mw = Num(f, k);
    }
}

void RecordReader::ReadTextKindHeights(TJGdata& jg, const LineFields& f) {
    for (int32_t k = 1; k <= kTextKinds; ++k) {
        jg.Mojisyu[static_cast<size_t>(k)].mh = Num(f, k);
    }
}

void RecordReader::ReadTextKindSpacings(TJGdata& jg, const LineFields& f) {
    for (int32_t k = 1; k <= kTextKinds; ++k) {
        jg.Mojisyu[static_cast<size_t>(k)].md = Num(f, k);
    }
}

void RecordReader::ReadTextKindColours(TJGdata& jg, const LineFields& f) {
    for (int32_t k = 1; k <= kTextKinds; ++k) {
        jg.Mojisyu[static_cast<size_t>(k)].mc = Int(f, k);
    }
}

void RecordReader::ReadDimensionSwitch(TJGdata& jg, const LineFields&) {
    jg.Zusun = true;
}

void RecordReader::ReadDrawingArea(TJGdata& jg, const LineFields& f) {
    jg.AreaX1 = Num(f, 1);
    jg.AreaY1 = Num(f, 2);
    jg.AreaX2 = Num(f, 3);
    jg.AreaY2 = Num(f, 4);
}

void RecordReader::ReadColourTable(TJGdata& jg, const LineFields& f) {
    // Values beyond the table's 356 entries are ignored; entries after the last value given
    // keep theirs.
    const int32_t values = std::min<int32_t>(f.count - 1, static_cast<int32_t>(jg.RGB.size()));
    for (int32_t k = 1; k <= values; ++k) {
        jg.RGB[static_cast<size_t>(k - 1)] = Int(f, k);
    }
}

}  // namespace DazIvuve
