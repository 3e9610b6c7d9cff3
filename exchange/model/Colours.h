// The colour rules shared by the attribute commands, the adders, the reader and the
// re-emitting runs. The conversions of the host's colour numbers, CnvCol and ColToRGB (members
// of TJGdata) and HostColourRGB, are defined in Colours.cpp.
#pragma once

#include <cstdint>
#include <string_view>

#include "exchange/DazIvuve.h"
#include "helpers/MyFunc.h"

namespace DazIvuve {

// The host's own colours: 1..9 and 101..116, each with its RGB value (HostColourRGB); the
// special colour kSpecialColour is in the public header.
inline constexpr int32_t kFirstBasicColour = 1;
inline constexpr int32_t kLastBasicColour = 9;
inline constexpr int32_t kFirstExtendedColour = 101;
inline constexpr int32_t kLastExtendedColour = 116;

// The colours that the host numbers: its own and the special colour.
inline bool IsHostColour(int32_t col) {
    return (col >= kFirstBasicColour && col <= kLastBasicColour) || col == kSpecialColour ||
           (col >= kFirstExtendedColour && col <= kLastExtendedColour);
}

inline constexpr std::string_view kNotAHostColour =
    "is no colour the host numbers (1 to 10, 101 to 116)";

// The largest RGB value, 255 in each of the three components.
inline constexpr int32_t kMaxRGB = 0xFFFFFF;

inline bool IsRGB(int32_t rgb) {
    return rgb >= 0 && rgb <= kMaxRGB;
}

inline constexpr std::string_view kNotAnRGBValue = "is no RGB value (0 to 16777215)";

// A special RGB value outside 0..kMaxRGB is replaced by 0.
inline int32_t RGBOrZero(int32_t rgb) {
    return IsRGB(rgb) ? rgb : 0;
}

// The RGB value of three components. A component outside 0..255 would spill into its
// neighbour, so it counts as 0.
inline int32_t ComponentsRGB(int32_t r, int32_t g, int32_t b) {
    const auto component = [](int32_t c) { return c < 0 || c > 255 ? 0 : c; };
    return MyFunc::MakeRGB(component(r), component(g), component(b));
}

}  // namespace DazIvuve
