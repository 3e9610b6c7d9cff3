// The layer group and layer records: the current group and layer with their states, and
// their names. A layer's entry in LayStat and LayName is group * 16 + layer.
//
// The working group and layer are also set by the public A_ and S_ setters, which take any
// Integer, so a record only writes a table entry when both the group and the layer lie in
// 0..15; otherwise the tables are left as they are.
#include <string>
#include <string_view>
#include <vector>

#include "exchange/read/ReadReport.h"
#include "exchange/read/RecordReader.h"

namespace DazIvuve {

namespace {

constexpr size_t kKeywordLength = 2;      // "lg", "ly"
constexpr size_t kNameKeywordLength = 3;  // "lgn", "lyn"

bool IsLayerNumber(int32_t v) {
    return v >= 0 && v <= 15;
}

constexpr std::string_view kNoLayerDigit = "is no layer digit (0 to 9, A to F)";

// The group or layer digit glued to "lg" or "ly": one hexadecimal digit in either case; a
// missing or other character gives 0.
template <class Sink>
int32_t GluedDigit(std::u16string_view keyword, Sink& sink) {
    const std::u16string_view digit = keyword.substr(kKeywordLength, 1);
    const char16_t hex[2] = {u'$', digit.empty() ? u'$' : digit[0]};
    const MyFunc::TIntScan v = MyFunc::ScanInt(std::u16string_view(hex, 2));
    if (v.form != MyFunc::TNumberForm::Number || !IsLayerNumber(v.value)) {
        sink.Found(TReadReason::ValueReplaced, 0, digit, kNoLayerDigit);
        return 0;
    }
    return v.value;
}

// The entry of the group or of the layer in its table, or nullptr when the group or layer
// lies outside 0..15 (or the table was released).
template <class T>
T* GroupEntry(std::vector<T>& table, int32_t group) {
    if (!IsLayerNumber(group) || static_cast<size_t>(group) >= table.size()) {
        return nullptr;
    }
    return &table[static_cast<size_t>(group)];
}

template <class T>
T* LayerEntry(std::vector<T>& table, int32_t group, int32_t layer) {
    if (!IsLayerNumber(group) || !IsLayerNumber(layer)) {
        return nullptr;
    }
    const auto index = static_cast<size_t>(group * 16 + layer);
    return index < table.size() ? &table[index] : nullptr;
}

// The rest of field 0 after the keyword, then every further field after one blank: runs of
// blanks between words become one.
std::u16string NameOf(const LineFields& f) {
    std::u16string name(f[0].substr(kNameKeywordLength));
    for (int32_t k = 1; k < f.count; ++k) {
        name += u' ';
        name += f[k];
    }
    return name;
}

}  // namespace

template <class Sink>
void RecordReader::ReadLayerGroupName(TJGdata& jg, const LineFields& f, Sink&) {
    if (auto* entry = GroupEntry(jg.LGrpName, jg.w_LGrp)) {
        *entry = NameOf(f);
    }
}

template <class Sink>
void RecordReader::ReadLayerName(TJGdata& jg, const LineFields& f, Sink&) {
    if (auto* entry = LayerEntry(jg.LayName, jg.w_LGrp, jg.w_Lay)) {
        *entry = NameOf(f);
    }
}

template <class Sink>
void RecordReader::ReadLayerGroup(TJGdata& jg, const LineFields& f, Sink& sink) {
    const int32_t group = GluedDigit(f[0], sink);
    if (jg.w_FlgLGrp) {
        jg.CurLGrp = group;
        jg.w_FlgLGrp = false;
    }
    jg.w_LGrp = group;
    if (f.count >= 2) {
        if (auto* entry = GroupEntry(jg.LGrpStat, group)) {
            *entry = Int(f, 1, sink);
        }
    }
    EndPolyline(jg);
}

template <class Sink>
void RecordReader::ReadLayer(TJGdata& jg, const LineFields& f, Sink& sink) {
    const int32_t layer = GluedDigit(f[0], sink);
    if (jg.w_FlgLay) {
        jg.CurLay = layer;
        jg.w_FlgLay = false;
    }
    jg.w_Lay = layer;
    if (f.count >= 2) {
        if (auto* entry = LayerEntry(jg.LayStat, jg.w_LGrp, layer)) {
            *entry = Int(f, 1, sink);
        }
    }
    EndPolyline(jg);
}

K316_RECORD_FOR_BOTH_SINKS(ReadLayerGroupName);
K316_RECORD_FOR_BOTH_SINKS(ReadLayerName);
K316_RECORD_FOR_BOTH_SINKS(ReadLayerGroup);
K316_RECORD_FOR_BOTH_SINKS(ReadLayer);

}  // namespace DazIvuve
