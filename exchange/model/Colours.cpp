// The host's colour numbers: the mode 1 numbering of the commands and the RGB values of the
// host's own colours.
#include "exchange/model/Colours.h"

#include "exchange/DazIvuve.h"

namespace DazIvuve {

int32_t TJGdata::CnvCol(int32_t col) {
    if (col <= 0) {
        return CurCol;
    }
    if (col <= 9) {
        return col;
    }
    // Wraps like every Integer sum of the system instead of overflowing.
    return static_cast<int32_t>(static_cast<uint32_t>(col) + 91u);
}

int32_t HostColourRGB(int32_t col) {
    struct Rgb {
        int32_t r, g, b;
    };
    static constexpr Rgb kBasic[kLastBasicColour - kFirstBasicColour + 1] = {
        {0, 192, 192}, {0, 0, 0},     {0, 192, 0},   {192, 192, 0},  {192, 0, 192},
        {0, 0, 255},   {0, 128, 128}, {255, 0, 128}, {255, 128, 255}};
    static constexpr Rgb kExtended[kLastExtendedColour - kFirstExtendedColour + 1] = {
        {0, 0, 0},     {255, 0, 0},    {0, 255, 0},     {0, 0, 255},
        {255, 255, 0}, {255, 0, 255},  {0, 255, 255},   {0, 0, 0},
        {192, 0, 128}, {192, 128, 64}, {255, 128, 0},   {128, 192, 128},
        {0, 128, 255}, {128, 64, 255}, {192, 192, 192}, {128, 128, 128}};
    const Rgb* c = nullptr;
    if (col >= kFirstBasicColour && col <= kLastBasicColour) {
        c = &kBasic[col - kFirstBasicColour];
    } else if (col >= kFirstExtendedColour && col <= kLastExtendedColour) {
        c = &kExtended[col - kFirstExtendedColour];
    } else {
        return 0;
    }
    return MyFunc::MakeRGB(c->r, c->g, c->b);
}

int32_t TJGdata::ColToRGB(int32_t col) {
    return HostColourRGB(col);
}

}  // namespace DazIvuve
