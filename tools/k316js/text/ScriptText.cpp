#include "tools/k316js/text/ScriptText.h"

#include "platform/TextCodec.h"

namespace k316js {

std::u16string ScriptText(std::string_view bytes) {
    using platform::TextEncoding;
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        return platform::Decode(bytes.substr(3), TextEncoding::Utf8);
    }
    if (bytes.starts_with("\xFF\xFE")) {
        return platform::Decode(bytes.substr(2), TextEncoding::Utf16LE);
    }
    if (bytes.starts_with("\xFE\xFF")) {
        return platform::Decode(bytes.substr(2), TextEncoding::Utf16BE);
    }
    // Decoding gives U+FFFD for each ill-formed sequence, which encodes back to other bytes;
    // valid UTF-8 (a U+FFFD of its own included) comes back as it was.
    std::u16string text = platform::Decode(bytes, TextEncoding::Utf8);
    if (platform::EncodeUtf8(text) == bytes) {
        return text;
    }
    return platform::Decode(bytes, TextEncoding::Ansi);
}

}  // namespace k316js
