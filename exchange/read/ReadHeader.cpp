// The drawing header records: file name, axis angle, layer group scales, drawing size, the
// ten text kinds, the dimension switch, the drawing area and the colour table.
#include <algorithm>
#include <string>
#include <string_view>
#include <tuple>

#include "exchange/model/TextStyles.h"
#include "exchange/read/ReadReport.h"
#include "exchange/read/RecordReader.h"

namespace DazIvuve {

namespace {

// "file=" is five code units; the "=" stopped the splitting, so the name keeps its blanks.
constexpr size_t kFileKeywordLength = 5;

// The layer groups, one scale each in fields 1..16.
constexpr int32_t kLayerGroups = 16;

static_assert(std::tuple_size_v<decltype(TJGdata::RGB)> == 356, "the finding names the size");
constexpr std::string_view kColourTableFull = "the colour table holds 356 values";

// The host gives one value per text kind: kind k in field k, k = 1..10.
template <class Sink>
void ReadTextKindSizes(TJGdata& jg, const LineFields& f, double TJwwMojisyu::*size, Sink& sink) {
    for (int32_t k = 1; k <= kMaxTextKind; ++k) {
        jg.Mojisyu[static_cast<size_t>(k)].*size = Num(f, k, sink);
    }
}

}  // namespace

template <class Sink>
void RecordReader::ReadFileName(TJGdata& jg, const LineFields& f, Sink&) {
    jg.ZumenFile = std::u16string(f[0].substr(kFileKeywordLength));
}

template <class Sink>
void RecordReader::ReadAxisAngle(TJGdata& jg, const LineFields& f, Sink& sink) {
    jg.Jikukaku = Num(f, 1, sink);
}

template <class Sink>
void RecordReader::ReadLayerGroupScales(TJGdata& jg, const LineFields& f, Sink& sink) {
    for (int32_t k = 1; k <= kLayerGroups; ++k) {
        jg.LGrpScale[static_cast<size_t>(k - 1)] = Num(f, k, sink);
    }
}

template <class Sink>
void RecordReader::ReadDrawingSize(TJGdata& jg, const LineFields& f, Sink& sink) {
    jg.ZumenXsize = Num(f, 1, sink);
    jg.ZumenYsize = Num(f, 2, sink);
}

template <class Sink>
void RecordReader::ReadTextKindWidths(TJGdata& jg, const LineFields& f, Sink& sink) {
    ReadTextKindSizes(jg, f, &TJwwMojisyu::mw, sink);
}

template <class Sink>
void RecordReader::ReadTextKindHeights(TJGdata& jg, const LineFields& f, Sink& sink) {
    ReadTextKindSizes(jg, f, &TJwwMojisyu::mh, sink);
}

template <class Sink>
void RecordReader::ReadTextKindSpacings(TJGdata& jg, const LineFields& f, Sink& sink) {
    ReadTextKindSizes(jg, f, &TJwwMojisyu::md, sink);
}

template <class Sink>
void RecordReader::ReadTextKindColours(TJGdata& jg, const LineFields& f, Sink& sink) {
    for (int32_t k = 1; k <= kMaxTextKind; ++k) {
        jg.Mojisyu[static_cast<size_t>(k)].mc = Int(f, k, sink);
    }
}

template <class Sink>
void RecordReader::ReadDimensionSwitch(TJGdata& jg, const LineFields&, Sink&) {
    jg.Zusun = true;
}

template <class Sink>
void RecordReader::ReadDrawingArea(TJGdata& jg, const LineFields& f, Sink& sink) {
    jg.AreaX1 = Num(f, 1, sink);
    jg.AreaY1 = Num(f, 2, sink);
    jg.AreaX2 = Num(f, 3, sink);
    jg.AreaY2 = Num(f, 4, sink);
}

template <class Sink>
void RecordReader::ReadColourTable(TJGdata& jg, const LineFields& f, Sink& sink) {
    // Values beyond the table's 356 entries are ignored; entries after the last value given
    // keep theirs.
    const auto entries = static_cast<int32_t>(jg.RGB.size());
    const int32_t values = std::min<int32_t>(f.count - 1, entries);
    for (int32_t k = 1; k <= values; ++k) {
        jg.RGB[static_cast<size_t>(k - 1)] = Int(f, k, sink);
    }
    if (f.count - 1 > entries) {
        sink.Report(TReadReason::ValueIgnored, entries + 1, kColourTableFull);
    }
}

K316_RECORD_FOR_BOTH_SINKS(ReadFileName);
K316_RECORD_FOR_BOTH_SINKS(ReadAxisAngle);
K316_RECORD_FOR_BOTH_SINKS(ReadLayerGroupScales);
K316_RECORD_FOR_BOTH_SINKS(ReadDrawingSize);
K316_RECORD_FOR_BOTH_SINKS(ReadTextKindWidths);
K316_RECORD_FOR_BOTH_SINKS(ReadTextKindHeights);
K316_RECORD_FOR_BOTH_SINKS(ReadTextKindSpacings);
K316_RECORD_FOR_BOTH_SINKS(ReadTextKindColours);
K316_RECORD_FOR_BOTH_SINKS(ReadDimensionSwitch);
K316_RECORD_FOR_BOTH_SINKS(ReadDrawingArea);
K316_RECORD_FOR_BOTH_SINKS(ReadColourTable);

}  // namespace DazIvuve
