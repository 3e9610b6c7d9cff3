// polygons: replaces each circle of the host's drawing by a closed polyline of 16 sides
// inscribed in it, on the circle's layer and in its colour, and answers with the drawing.
//
//   polygons FILE        FILE is the exchange file; the answer replaces it
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "exchange/DazIvuve.h"
#include "exchange/EntityWalk.h"
#include "helpers/MyFunc.h"

using namespace DazIvuve;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: polygons FILE\n", stderr);
        return 2;
    }
    MyFunc::SetEscKeyEnabled(false);
    const std::u16string file = MyFunc::FromUtf8(argv[1]);
    TJGdata jg;
    if (!jg.OpenTempFile(file)) {
        std::fprintf(stderr, "polygons: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::vector<TJwwEntCircle> circles(Circles(jg).begin(), Circles(jg).end());
    EraseIf(jg, [](const TJwwEntCircle&) { return true; });
    // Each polygon is a polyline of its own: lines that share a curve number above all others.
    int32_t curve = 0;
    for (const TJwwEntLine& l : Lines(jg)) {
        curve = std::max(curve, l.CrvNo);
    }
    constexpr int kSides = 16;
    for (const TJwwEntCircle& c : circles) {
        ++curve;
        for (int i = 0; i < kSides; ++i) {
            const double a = 2 * std::numbers::pi * i / kSides;
            const double b = 2 * std::numbers::pi * (i + 1) / kSides;
            const int32_t before = jg.EntLineN;
            jg.A_Line(c.att, c.cx + c.cr * std::cos(a), c.cy + c.cr * std::sin(a),
                      c.cx + c.cr * std::cos(b), c.cy + c.cr * std::sin(b));
            if (jg.EntLineN > before) {
                Lines(jg).back().CrvNo = curve;
            }
        }
    }
    return jg.SaveDrawing(file) ? 0 : 1;
}
