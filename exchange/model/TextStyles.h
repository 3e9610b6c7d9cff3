// The text kinds and text codes that the host numbers, shared by the text attribute commands,
// the reader and its report.
#pragma once

#include <cstdint>
#include <string_view>

namespace DazIvuve {

// Text kind 0 is a free size; kinds 1..kMaxTextKind are the host's own, the entries of Mojisyu.
inline constexpr int32_t kFreeSize = 0;
inline constexpr int32_t kMaxTextKind = 10;

inline bool IsTextKind(int32_t kind) {
    return kind >= kFreeSize && kind <= kMaxTextKind;
}

inline constexpr std::string_view kNotATextKind = "is no text kind (0 to 10)";

// The text codes 0..kMaxTextCode ("cc", S_Mbs).
inline constexpr int32_t kMaxTextCode = 8;

inline bool IsTextCode(int32_t code) {
    return code >= 0 && code <= kMaxTextCode;
}

inline constexpr std::string_view kNotATextCode = "is no text code (0 to 8)";

}  // namespace DazIvuve
