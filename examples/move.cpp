// move: moves every entity of the host's drawing by a vector and answers with the moved
// drawing. Each entity keeps its layer, colour, line type, width and attribute flags, and the
// lines of a polyline go back to the host as one polyline.
//
//   move FILE DX DY        FILE is the exchange file; the answer replaces it
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "exchange/DazIvuve.h"
#include "helpers/MyFunc.h"

using namespace DazIvuve;

namespace {

// Calls f on each entry of a list; its counter, not its size, says how many it holds.
template <class T, class F>
void ForEach(std::vector<T>& list, int32_t count, F f) {
    for (int32_t i = 0; i < count; ++i) {
        f(list[static_cast<size_t>(i)]);
    }
}

void MoveAll(TJGdata& jg, double dx, double dy) {
    const auto move = [dx, dy](double& x, double& y) {
        x += dx;
        y += dy;
    };
    ForEach(jg.EntLine, jg.EntLineN, [&](TJwwEntLine& e) {
        move(e.x1, e.y1);
        move(e.x2, e.y2);
    });
    ForEach(jg.EntCirc, jg.EntCircN, [&](TJwwEntCircle& e) { move(e.cx, e.cy); });
    ForEach(jg.EntArc, jg.EntArcN, [&](TJwwEntArc& e) { move(e.cx, e.cy); });
    // A text starts at (x1, y1); (x2, y2) is its direction, which a move keeps.
    ForEach(jg.EntText, jg.EntTextN, [&](TJwwEntText& e) { move(e.x1, e.y1); });
    ForEach(jg.EntPnt, jg.EntPntN, [&](TJwwEntPnt& e) { move(e.px, e.py); });
    ForEach(jg.EntMark, jg.EntMarkN, [&](TJwwEntMark& e) { move(e.px, e.py); });
    ForEach(jg.EntDim, jg.EntDimN, [&](TJwwEntDim& e) {
        move(e.lin.x1, e.lin.y1);
        move(e.lin.x2, e.lin.y2);
        move(e.txt.x1, e.txt.y1);
    });
    ForEach(jg.EntBlk, jg.EntBlkN, [&](TJwwEntBlk& e) { move(e.px, e.py); });
    ForEach(jg.EntSld2, jg.EntSld2N, [&](TJwwEntSld2& e) {
        move(e.x1, e.y1);
        move(e.x2, e.y2);
    });
    ForEach(jg.EntSld3, jg.EntSld3N, [&](TJwwEntSld3& e) {
        move(e.x1, e.y1);
        move(e.x2, e.y2);
        move(e.x3, e.y3);
    });
    ForEach(jg.EntSld4, jg.EntSld4N, [&](TJwwEntSld4& e) {
        move(e.x1, e.y1);
        move(e.x2, e.y2);
        move(e.x3, e.y3);
        move(e.x4, e.y4);
    });
    const auto moveCentre = [&](auto& e) { move(e.cx, e.cy); };
    ForEach(jg.EntSldC, jg.EntSldCN, moveCentre);
    ForEach(jg.EntSldE, jg.EntSldEN, moveCentre);
    ForEach(jg.EntSldO, jg.EntSldON, moveCentre);
    ForEach(jg.EntSldG, jg.EntSldGN, moveCentre);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: move FILE DX DY\n", stderr);
        return 2;
    }
    const std::u16string file = MyFunc::FromUtf8(argv[1]);
    // A batch run has no key to read: Esc held in another program must not stop it.
    MyFunc::SetEscKeyEnabled(false);

    TJGdata jg;
    if (!jg.OpenTempFile(file)) {
        std::fprintf(stderr, "move: cannot read %s\n", argv[1]);
        return 1;
    }
    MoveAll(jg, MyFunc::StrFloat(MyFunc::FromUtf8(argv[2])),
            MyFunc::StrFloat(MyFunc::FromUtf8(argv[3])));
    jg.S_Init();
    // -1 everywhere: every entity keeps its own attributes. Lines that share a curve number
    // go out together as polylines.
    jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
    return jg.SaveTempFile(file) ? 0 : 1;
}
