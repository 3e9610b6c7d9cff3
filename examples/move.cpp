// move: moves every entity of the host's drawing by a vector and answers with the moved
// drawing; each entity keeps its attributes and polylines stay polylines.
//
//   move FILE DX DY        FILE is the exchange file; the answer replaces it
#include <cstdio>
#include <string>

#include "exchange/DazIvuve.h"
#include "exchange/EntityWalk.h"
#include "helpers/MyFunc.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: move FILE DX DY\n", stderr);
        return 2;
    }
    MyFunc::SetEscKeyEnabled(false);  // a batch run: no key held elsewhere may stop it
    const std::u16string file = MyFunc::FromUtf8(argv[1]);
    DazIvuve::TJGdata jg;
    if (!jg.OpenTempFile(file)) {
        std::fprintf(stderr, "move: cannot read %s\n", argv[1]);
        return 1;
    }
    const double dx = MyFunc::StrFloat(MyFunc::FromUtf8(argv[2]));
    const double dy = MyFunc::StrFloat(MyFunc::FromUtf8(argv[3]));
    DazIvuve::Transform(jg, DazIvuve::TTransform::Translate(dx, dy));
    if (!DazIvuve::Blocks(jg).empty()) {
        // The answer has no command for a block insertion: the host keeps its blocks.
        std::fputs("move: block insertions are not written back and stay where they were\n",
                   stderr);
    }
    // The whole drawing, every entity with its own attributes.
    return jg.SaveDrawing(file) ? 0 : 1;
}
