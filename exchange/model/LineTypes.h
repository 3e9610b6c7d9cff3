// The line types that the host numbers: 1..9, 11..19 and 31 on, the numbers that CnvLtp
// (TJGdata.cpp) gives for the simple numbers 1, 2, 3, ... in this order. The reader keeps any
// other number as the file holds it, and its report tells of it.
#pragma once

#include <cstdint>
#include <string_view>

namespace DazIvuve {

inline bool IsHostLineType(int32_t ltp) {
    return (ltp >= 1 && ltp <= 9) || (ltp >= 11 && ltp <= 19) || ltp >= 31;
}

inline constexpr std::string_view kNotAHostLineType =
    "is no line type the host numbers (1 to 9, 11 to 19, 31 on)";

}  // namespace DazIvuve
