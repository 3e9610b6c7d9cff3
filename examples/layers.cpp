// layers: a report of the host's drawing, on standard output in UTF-8: for each layer group
// and layer that holds entities, its names and how many entities of each kind it holds. The
// drawing is not changed: the answer is the empty one ("hq").
//
//   layers FILE        FILE is the exchange file
#include <array>
#include <cstdio>
#include <map>
#include <string>

#include "exchange/DazIvuve.h"
#include "exchange/EntityWalk.h"
#include "helpers/MyFunc.h"

using namespace DazIvuve;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: layers FILE\n", stderr);
        return 2;
    }
    MyFunc::SetEscKeyEnabled(false);
    const std::u16string file = MyFunc::FromUtf8(argv[1]);
    TJGdata jg;
    if (!jg.OpenTempFile(file)) {
        std::fprintf(stderr, "layers: cannot read %s\n", argv[1]);
        return 1;
    }
    // Entities per (group, layer) and kind code; a dimension counts on its own layer.
    std::map<std::pair<int32_t, int32_t>, std::array<int, kEntKindCount + 1>> counts;
    ForEachEntity(jg, [&](const auto& e, int32_t k) {
        ++counts[{e.att.LGrp, e.att.Lay}][static_cast<size_t>(Order(jg)[k].yn)];
    });
    for (const auto& entry : counts) {
        const auto [g, l] = entry.first;
        const auto& kinds = entry.second;
        const bool named = g >= 0 && g <= 15 && l >= 0 && l <= 15;
        std::printf("group %d \"%s\", layer %d \"%s\":", g,
                    named ? MyFunc::ToUtf8(jg.LGrpName[g]).c_str() : "", l,
                    named ? MyFunc::ToUtf8(jg.LayName[g * 16 + l]).c_str() : "");
        ForEachKind([&](auto kind) {
            if (const int n = kinds[decltype(kind)::code]; n > 0) {
                std::printf(" %d %s", n, std::string(decltype(kind)::name).c_str());
            }
        });
        std::printf("\n");
    }
    // A report changes nothing: the empty answer, not the host's own drawing read back.
    jg.StopDazIvuve();
    return jg.SaveTempFile(file) ? 0 : 1;
}
