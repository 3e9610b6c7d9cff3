// The layer group and layer records: the current group and layer with their states, and
// their names. A layer's entry in LayStat and LayName is group * 16 + layer.
//
// The working group and layer are also set by the public A_ and S_ setters, which take any
// Integer, so a record only writes a table entry when both the group and the layer lie in
// 0..15; otherwise the tables are left as they are.
#include <string>
#include <vector>

#include "exchange/RecordReader.h"

namespace DazIvuve {

namespace {

constexpr size_t kKeywordLength = 2;      // "lg", "ly"
constexpr size_t kNameKeywordLength = 3;  // "lgn", "lyn"

bool IsLayerNumber(int32_t v) {
    return v >= 0 && v <= 15;
}

// The group or layer digit glued to "lg" or "ly": one hexadecimal digit in either case; a
// missing or other character gives 0.
int32_t GluedDigit(std::u16string_view keyword) {
    if (keyword.size() <= kKeywordLength) {
        return 0;
    }
    const char16_t hex[2] = {u'$', keyword[kKeywordLength]};
    const int32_t v = MyFunc::StrInt(std::u16string_view(hex, 2));
    return IsLayerNumber(v) ? v : 0;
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

void RecordReader::ReadLayerGroupName(TJGdata& jg, const LineFields& f) {
    if (auto* entry = GroupEntry(jg.LGrpName, jg.w_LGrp)) {
        *entry = NameOf(f);
    }
}

void RecordReader::ReadLayerName(TJGdata& jg, const LineFields& f) {
    if (auto* entry = LayerEntry(jg.LayName, jg.w_LGrp, jg.w_Lay)) {
        *entry = NameOf(f);
    }
}

void RecordReader::ReadLayerGroup(TJGdata& jg, const LineFields& f) {
    const int32_t group = GluedDigit(f[0]);
    if (jg.w_FlgLGrp) {
        jg.CurLGrp = group;
        jg.w_FlgLGrp = false;
    }
    jg.w_LGrp = group;
    if (f.count >= 2) {
        if (auto* entry = GroupEntry(jg.LGrpStat, group)) {
            *entry = Int(f, 1);
        }
    }
    EndPolyline(jg);
}

void RecordReader::ReadLayer(TJGdata& jg, const LineFields& f) {
    const int32_t layer = GluedDigit(f[0]);
    if (jg.w_FlgLay) {
        jg.CurLay = layer;
        jg.w_FlgLay = false;
    }
    jg.w_Lay = layer;
    if (f.count >= 2) {
        if (auto* entry = LayerEntry(jg.LayStat, jg.w_LGrp, layer)) {
            *entry = Int(f, 1);
        }
    }
    EndPolyline(jg);
}

}  // namespace DazIvuve
