// Substrings and blank stripping, by 0-based UTF-16 indices.
#include "helpers/MyFunc.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace MyFunc {

int32_t StrLength(std::u16string_view s) {
    return static_cast<int32_t>(s.size());
}

// Counts UTF-16 units, so a character outside the BMP comes back as one half of its surrogate
// pair.
std::u16string CharAt(std::u16string_view s, int32_t i) {
    if (i < 0 || static_cast<size_t>(i) >= s.size()) {
        return {};
    }
    return std::u16string(1, s[static_cast<size_t>(i)]);
}

int32_t StrIndex(std::u16string_view t, std::u16string_view s) {
    // Without this test find would report an empty t at index 0.
    if (t.empty() || s.empty()) {
        return -1;
    }
    const size_t at = s.find(t);
    return at == std::u16string_view::npos ? -1 : static_cast<int32_t>(at);
}

std::u16string StrTail(std::u16string_view s, int32_t k) {
    if (k <= 0) {
        return std::u16string(s);
    }
    if (static_cast<size_t>(k) >= s.size()) {
        return {};
    }
    return std::u16string(s.substr(static_cast<size_t>(k)));
}

std::u16string StrPart(std::u16string_view s, int32_t k, int32_t n) {
    // A negative k becomes 0 without shortening n: "abcde" with k = -2, n = 3 gives "abc". Since
    // start never exceeds the size, the subtraction below cannot wrap.
    const size_t start = static_cast<size_t>(std::clamp<int64_t>(k, 0, s.size()));
    const size_t count = static_cast<size_t>(std::clamp<int64_t>(n, 0, s.size() - start));
    return std::u16string(s.substr(start, count));
}

std::u16string StripBlanks(std::u16string_view s) {
    std::u16string out;
    out.reserve(s.size());
    for (char16_t c : s) {
        // Drops blanks inside the text too, and control characters such as tabs and line breaks;
        // U+00A0 stays.
        if (c != u'\u3000' && c != u' ' && c >= u'\u0020') {
            out += c;
        }
    }
    return out;
}

}  // namespace MyFunc
