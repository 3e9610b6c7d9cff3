// k316x info: the encoding and lines of the file, the drawing's header, the host's current
// attributes, the layer groups and layers in use or named, the entities by kind, the extent.
#include "tools/k316x/Info.h"

#include <array>
#include <optional>
#include <set>

#include "exchange/EntityKinds.h"
#include "exchange/Extent.h"
#include "tools/k316x/Entities.h"
#include "tools/k316x/Text.h"

namespace k316x {

namespace {

using namespace DazIvuve;

// The label column of every line.
void Label(std::ostream& out, std::string_view label) {
    // Pads the label to 15 columns: "encoding" has 8 characters and gets 7 spaces. A label of 15
    // or more still gets one space, and the test keeps the unsigned subtraction from wrapping.
    out << label << std::string(label.size() < 15 ? 15 - label.size() : 1, ' ');
}

// The quotes make an empty name visible as "". Quotes inside the name are not escaped, so this is
// for reading, not for parsing.
std::string Quoted(std::u16string_view name) {
    std::string quoted(1, '"');
    quoted += Utf8(name);
    quoted += '"';
    return quoted;
}

// An index past the end gives T{}, so a table shorter than 16 or 256 entries reads as unnamed and
// in state 0.
template <class T>
T At(const std::vector<T>& table, size_t i) {
    return i < table.size() ? table[i] : T{};
}

// Slots are kind codes, as in kKindNames; slot 0 belongs to no kind and stays 0.
std::array<int32_t, 16> KindCounts(const TJGdata& jg) {
    std::array<int32_t, 16> counts{};
    ForEachKind([&](auto kind) { counts[decltype(kind)::code] = decltype(kind)::Counter(jg); });
    return counts;
}

void WriteHeader(std::ostream& out, const TJGdata& jg) {
    Label(out, "drawing file");
    out << Utf8(jg.ZumenFile) << '\n';
    Label(out, "paper");
    out << Number(jg.ZumenXsize) << " x " << Number(jg.ZumenYsize) << '\n';
    Label(out, "axis angle");
    out << Number(jg.Jikukaku) << '\n';
    Label(out, "area");
    out << Number(jg.AreaX1) << ' ' << Number(jg.AreaY1) << ' ' << Number(jg.AreaX2) << ' '
        << Number(jg.AreaY2) << '\n';
    Label(out, "Zusun (bz)");
    out << (jg.Zusun ? "on" : "off") << '\n';
    // Entry 0 is skipped; the number printed is the index itself.
    for (size_t k = 1; k < jg.Mojisyu.size(); ++k) {
        const TJwwMojisyu& m = jg.Mojisyu[k];
        Label(out, "text kind " + std::to_string(k));
        out << Number(m.mw) << " x " << Number(m.mh) << ", spacing " << Number(m.md) << ", colour "
            << m.mc << '\n';
    }
    Label(out, "reference pts");
    out << jg.IPointN;
    // The separator also records whether a point was printed: it begins with a space until the
    // first one and with a comma afterwards. Points 2 and 5 give " (2, 5)"; with none set, neither
    // parenthesis is written.
    const char* separator = " (";
    for (size_t p = 1; p < jg.IPoints.size(); ++p) {
        if (jg.IPoints[p].flg) {
            out << separator << p;
            separator = ", ";
        }
    }
    out << (separator[0] == ',' ? ")" : "") << '\n';
}

// Group and layer numbers are decimal here but hexadecimal in WriteLayers: layer 10 here is layer
// A there.
void WriteCurrent(std::ostream& out, const TJGdata& jg) {
    Label(out, "current");
    out << "layer group " << jg.CurLGrp << ", layer " << jg.CurLay << ", colour " << jg.CurCol
        << ", line type " << jg.CurLtp << ", width " << jg.CurWid << '\n';
    Label(out, "current text");
    out << "kind " << jg.CurMjs << ", free size " << Number(jg.CurMjsW) << " x "
        << Number(jg.CurMjsH) << ", spacing " << Number(jg.CurMjsD) << ", colour " << jg.CurMjsC
        << ", font " << Quoted(jg.CurFont) << '\n';
}

// Groups and layers that are named, have a state or hold entities.
void WriteLayers(std::ostream& out, const TJGdata& jg) {
    // One slot per layer at group * 16 + layer: group 2, layer 3 is slot 35.
    std::array<int64_t, 256> perLayer{};
    ForEachEntity(jg, [&](const auto& e) {
        const TJwwEntAttr* a = &e.att;
        // Both codes must be checked before they form an index: group 0 with layer 16 would
        // otherwise count as group 1, layer 0. An entity outside the ranges is left out of these
        // counts.
        if (a->LGrp >= 0 && a->LGrp <= 15 && a->Lay >= 0 && a->Lay <= 15) {
            ++perLayer[static_cast<size_t>(a->LGrp * 16 + a->Lay)];
        }
    });
    out << "layers\n";
    for (size_t g = 0; g < 16; ++g) {
        // Summed before anything is printed, since the total helps decide whether the group is
        // shown at all.
        int64_t inGroup = 0;
        for (size_t l = 0; l < 16; ++l) {
            inGroup += perLayer[g * 16 + l];
        }
        const std::u16string name = At(jg.LGrpName, g);
        const int32_t state = At(jg.LGrpStat, g);
        if (name.empty() && state == 0 && inGroup == 0) {
            continue;
        }
        // The number base stays set on the stream, so std::dec must follow the group digit or the
        // state and the entity count would come out in hexadecimal too.
        out << "  group " << std::hex << std::uppercase << g << std::dec << "  state " << state
            << "  scale " << Number(jg.LGrpScale[g]) << "  " << Quoted(name) << "  " << inGroup
            << " entities\n";
        for (size_t l = 0; l < 16; ++l) {
            // The layer tables are flat and use the same group * 16 + layer index as perLayer.
            const std::u16string layerName = At(jg.LayName, g * 16 + l);
            const int32_t layerState = At(jg.LayStat, g * 16 + l);
            const int64_t inLayer = perLayer[g * 16 + l];
            if (layerName.empty() && layerState == 0 && inLayer == 0) {
                continue;
            }
            out << "    layer " << std::hex << std::uppercase << l << std::dec << "  state "
                << layerState << "  " << Quoted(layerName) << "  " << inLayer << " entities\n";
        }
    }
}

void WriteEntities(std::ostream& out, const TJGdata& jg) {
    Label(out, "entities");
    out << jg.EntN << '\n';
    const std::array<int32_t, 16> counts = KindCounts(jg);
    for (size_t kind = 1; kind < counts.size(); ++kind) {
        if (counts[kind] == 0) {
            continue;
        }
        // The name is padded to 18 columns so that the counts line up, with at least one space
        // after a longer name.
        out << "  " << kKindNames[kind]
            << std::string(kKindNames[kind].size() < 18 ? 18 - kKindNames[kind].size() : 1, ' ')
            << counts[kind];
        // Lines with the same nonzero CrvNo form one polyline, and the set keeps each number once.
        // CrvNo values 0, 4, 4, 7 give "(3 in 2 polylines)".
        if (kind == kLine) {
            std::set<int32_t> polylines;
            int64_t inPolylines = 0;
            // Stops at the counter or at the end of the list, whichever comes first. A negative
            // counter fails the first test, before the index is cast to unsigned.
            for (int32_t i = 0; i < jg.EntLineN && static_cast<size_t>(i) < jg.EntLine.size();
                 ++i) {
                if (jg.EntLine[static_cast<size_t>(i)].CrvNo != 0) {
                    polylines.insert(jg.EntLine[static_cast<size_t>(i)].CrvNo);
                    ++inPolylines;
                }
            }
            if (inPolylines > 0) {
                out << " (" << inPolylines << " in " << polylines.size()
                    << (polylines.size() == 1 ? " polyline)" : " polylines)");
            }
        }
        out << '\n';
    }
    Label(out, "extent");
    // Without a box there are no coordinates to print, so the line says "none".
    if (const std::optional<TBox> box = Extent(jg)) {
        out << Number(box->x1) << ' ' << Number(box->y1) << ' ' << Number(box->x2) << ' '
            << Number(box->y2) << '\n';
    } else {
        out << "none\n";
    }
}

}  // namespace

// Writes the sections in a fixed order, straight to the stream. The drawing must hold its data, as
// jg is dereferenced unchecked; findings is only a number, because the info command counts
// findings without keeping them.
void WriteInfo(std::ostream& out, const std::string& name, const Drawing& drawing,
               int64_t findings) {
    const TJGdata& jg = *drawing.jg;
    Label(out, "file");
    out << name << '\n';
    Label(out, "encoding");
    out << EncodingName(drawing.encoding) << '\n';
    Label(out, "lines");
    out << drawing.lines << '\n';
    WriteHeader(out, jg);
    WriteCurrent(out, jg);
    WriteLayers(out, jg);
    WriteEntities(out, jg);
    Label(out, "findings");
    out << findings << (findings > 0 ? " (k316x audit lists them)" : "") << '\n';
}

}  // namespace k316x
