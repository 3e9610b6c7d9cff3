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

std::u16string ParameterText(std::string_view bytes) {
    const std::u16string text = ScriptText(bytes);
    std::u16string lines;
    lines.reserve(text.size() + 1);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' || text[i] == u'\n') {
            lines += u'\n';
            if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
                ++i;
            }
        } else {
            lines += text[i];
        }
    }
    if (!lines.empty() && lines.back() != u'\n') {
        lines += u'\n';
    }
    return lines;
}

}  // namespace k316js
