// The line widths the host takes, shared by the width command, its adder and the reader.
#pragma once

#include <cstdint>
#include <string_view>

namespace DazIvuve {

// The widest line width the host takes. S_Wid and A_Wid replace a width outside 0..kMaxWidth by
// 0; the reader keeps what the file holds.
inline constexpr int32_t kMaxWidth = 30000;

inline bool IsHostWidth(int32_t wid) {
    return wid >= 0 && wid <= kMaxWidth;
}

inline constexpr std::string_view kNotAHostWidth = "is no width the host takes (0 to 30000)";

}  // namespace DazIvuve
