/*
 * Routes each conversion to the codec functions in internal by encoding. A TextDecoder keeps the
 * bytes of a cut sequence between Decode calls, and Finish settles what is left; the whole-text
 * functions run the same steps on a fresh decoder or string.
 */
#include "platform/TextCodec.h"

#include "platform/internal/Codecs.h"

namespace platform {

struct TextDecoder::State {
    TextEncoding encoding;
    internal::PendingBytes pending;
};

TextDecoder::TextDecoder(TextEncoding encoding) : state_(new State{encoding, {}}) {}

// Defined here because unique_ptr can delete State only where the type is complete.
TextDecoder::~TextDecoder() = default;

void TextDecoder::Decode(std::string_view bytes, std::u16string& out) {
    switch (state_->encoding) {
        case TextEncoding::Ansi:
            internal::DecodeAnsi(internal::SystemAnsiCodePage(), bytes, state_->pending, out);
            break;
        case TextEncoding::Utf8:
            internal::DecodeUtf8(bytes, state_->pending, out);
            break;
        case TextEncoding::Utf16LE:
            internal::DecodeUtf16(bytes, false, state_->pending, out);
            break;
        case TextEncoding::Utf16BE:
            internal::DecodeUtf16(bytes, true, state_->pending, out);
            break;
    }
}

void TextDecoder::Finish(std::u16string& out) {
    // However many bytes wait, they give one U+FFFD: UTF-8 input ending in E3 81 adds one unit,
    // not two. Zeroing the count makes a second Finish add nothing.
    if (state_->pending.count > 0) {
        out.push_back(internal::kReplacement);
        state_->pending.count = 0;
    }
}

std::u16string Decode(std::string_view bytes, TextEncoding encoding) {
    TextDecoder decoder(encoding);
    std::u16string text;
    decoder.Decode(bytes, text);
    // Without this, a sequence cut short at the end of bytes would vanish from text.
    decoder.Finish(text);
    return text;
}

void AppendUtf8(std::u16string_view text, std::string& out) {
    internal::EncodeUtf8To(text, out);
}

void AppendAnsi(std::u16string_view text, std::string& out) {
    internal::EncodeAnsiTo(internal::SystemAnsiCodePage(), text, out);
}

std::string EncodeUtf8(std::u16string_view text) {
    std::string out;
    AppendUtf8(text, out);
    return out;
}

std::string EncodeAnsi(std::u16string_view text) {
    std::string out;
    AppendAnsi(text, out);
    return out;
}

bool KeepsAscii(TextEncoding encoding) {
    // UTF-16 gives false, since it spends two bytes on each ASCII character. isUtf8 is tested
    // first because the tables are unused then.
    return encoding == TextEncoding::Utf8 ||
           (encoding == TextEncoding::Ansi && (internal::SystemAnsiCodePage().isUtf8 ||
                                               internal::SystemAnsiCodePage().AsciiIsIdentity()));
}

}  // namespace platform
