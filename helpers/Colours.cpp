// RGB values.
#include "helpers/MyFunc.h"

#include <cstdint>

namespace MyFunc {

// Red takes the lowest byte: (1, 2, 3) gives 1 + 512 + 196608 = 197121. Unsigned sums wrap.
int32_t MakeRGB(int32_t r, int32_t g, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(r) + static_cast<uint32_t>(g) * 256u +
                                static_cast<uint32_t>(b) * 65536u);
}

}  // namespace MyFunc
