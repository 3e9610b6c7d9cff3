// The text kinds, text codes and text records that the host numbers, shared by the text
// commands, the adders, the reader and its report.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace DazIvuve {

// Text kind 0 is a free size; kinds 1..kMaxTextKind are the host's own, the entries of Mojisyu.
inline constexpr int32_t kFreeSize = 0;
inline constexpr int32_t kMaxTextKind = 10;

inline bool IsTextKind(int32_t kind) {
    return kind >= kFreeSize && kind <= kMaxTextKind;
}

// The host's own text kinds, which a text takes its sizes and colour from.
inline bool IsHostTextKind(int32_t kind) {
    return kind >= 1 && kind <= kMaxTextKind;
}

inline constexpr std::string_view kNotATextKind = "is no text kind (0 to 10)";

// The text codes 0..kMaxTextCode ("cc", S_Mbs).
inline constexpr int32_t kMaxTextCode = 8;

inline bool IsTextCode(int32_t code) {
    return code >= 0 && code <= kMaxTextCode;
}

inline constexpr std::string_view kNotATextCode = "is no text code (0 to 8)";

// The ten text records, read and written; a text's no is its keyword's index here.
inline constexpr std::array<std::u16string_view, 10> kTextKeywords = {
    u"ch", u"cv", u"cs", u"cr", u"co", u"cp", u"ct", u"ck", u"cz", u"c2"};
// The no of "cs", the text of a dimension.
inline constexpr int32_t kDimensionTextNo = 2;

}  // namespace DazIvuve
