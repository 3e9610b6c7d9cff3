// Character classes of the line splitting, and text to and from UTF-8.
#include "helpers/MyFunc.h"

#include <string>
#include <string_view>

#include "platform/TextCodec.h"

namespace MyFunc {

// Looks at the first code unit only; an empty text is not half-width. The second range holds the
// half-width katakana and their punctuation.
bool IsHalfWidth(std::u16string_view c) {
    if (c.empty()) {
        return false;
    }
    return (c[0] >= u'\u0020' && c[0] <= u'\u007E') || (c[0] >= u'\uFF61' && c[0] <= u'\uFF9F');
}

// Gives 1 for a high surrogate, 2 for a low one, and 0 for any other first unit or none.
int32_t SurrogateKind(std::u16string_view c) {
    if (c.empty()) {
        return 0;
    }
    if (c[0] >= 0xD800 && c[0] <= 0xDBFF) {
        return 1;
    }
    if (c[0] >= 0xDC00 && c[0] <= 0xDFFF) {
        return 2;
    }
    return 0;
}

std::string ToUtf8(std::u16string_view text) {
    return platform::EncodeUtf8(text);
}

std::u16string FromUtf8(std::string_view bytes) {
    return platform::Decode(bytes, platform::TextEncoding::Utf8);
}

}  // namespace MyFunc
