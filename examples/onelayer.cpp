// onelayer: answers with every entity of the host's drawing on one layer, through the
// overrides of S_EntAll: the layer group and layer replace each entity's own, and -1 keeps
// every other attribute as the entity has it.
//
//   onelayer FILE GROUP LAYER      group and layer 0..15; the answer replaces FILE
#include <cstdio>
#include <string>

#include "exchange/DazIvuve.h"
#include "helpers/MyFunc.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: onelayer FILE GROUP LAYER\n", stderr);
        return 2;
    }
    const std::u16string file = MyFunc::FromUtf8(argv[1]);
    const int32_t group = MyFunc::StrInt(MyFunc::FromUtf8(argv[2]));
    const int32_t layer = MyFunc::StrInt(MyFunc::FromUtf8(argv[3]));
    MyFunc::SetEscKeyEnabled(false);  // a batch run: no key may stop it

    DazIvuve::TJGdata jg;
    if (!jg.OpenTempFile(file)) {
        std::fprintf(stderr, "onelayer: cannot read %s\n", argv[1]);
        return 1;
    }
    // S_Init starts the answer; every attribute line of the first entity is then written.
    jg.S_Init();
    // Overrides: layer group, layer (each kept when outside 0..15), colour, line type, width,
    // text colour, text code (each kept when -1), special colour (used with colour 10 only).
    // Lines go out one by one; S_EntAllp takes the same overrides and keeps polylines.
    jg.S_EntAll(group, layer, -1, -1, -1, -1, -1, 0);
    return jg.SaveTempFile(file) ? 0 : 1;
}
