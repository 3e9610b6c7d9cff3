// build: builds a small drawing in memory, a framed title with a dimension, and writes it as
// an answer for the host. The setters choose the attributes that the entities added after
// them take; SaveDrawing then writes the attribute lines each entity needs.
//
//   build FILE        the answer is written to FILE, in UTF-8 with its mark
#include <cstdio>
#include <string>

#include "exchange/DazIvuve.h"
#include "helpers/MyFunc.h"

using DazIvuve::TJGdata;

namespace {

void BuildTitle(TJGdata& jg) {
    // The frame: four lines on layer group 0, layer 1, colour 2, as one polyline. Lines that
    // share a curve number above 0 go out together; the adders leave it 0.
    jg.A_LGrp(0);
    jg.A_Lay(1);
    jg.A_Col(2, 0);
    jg.A_Ltp(1, 0);
    const double corners[][2] = {{0, 0}, {120, 0}, {120, 40}, {0, 40}, {0, 0}};
    for (int k = 0; k < 4; ++k) {
        jg.A_Line(corners[k][0], corners[k][1], corners[k + 1][0], corners[k + 1][1]);
        jg.EntLine[static_cast<size_t>(jg.EntLineN - 1)].CrvNo = 1;
    }
    // The title: a free-size text (kind 0) 5 wide and high in colour 3, running along x.
    jg.A_Lay(2);
    jg.A_Mjs(0, 5, 5, 0.5, 3, 0);
    jg.A_Font(u"<ＭＳ ゴシック>");
    jg.A_Text(0, 10, 25, 1, 0, u"平面図 1:100");
    // A circle and a dimension of the frame's width; an empty text is written as its length.
    jg.A_Col(5, 0);
    jg.A_Circle(105, 20, 8);
    jg.A_Dim(0, -10, 120, -10, 55, -12, 1, 0, u"");
    // A solid in the special colour: colour 10 with the RGB value of the solid.
    jg.A_Col(10, 0);
    jg.A_SColRGB(255, 128, 0);
    jg.A_Solid4(10, 5, 30, 5, 30, 15, 10, 15);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: build FILE\n", stderr);
        return 2;
    }
    TJGdata jg;
    BuildTitle(jg);
    // The host reads an answer in UTF-8 with its mark as well as in its own code page.
    jg.MojiCode = true;
    return jg.SaveDrawing(MyFunc::FromUtf8(argv[1])) ? 0 : 1;
}
