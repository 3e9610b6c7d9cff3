// Conversions between UTF-16 text and the byte encodings of exchange files: UTF-8, UTF-16 in
// either byte order, and the ANSI code page (on Windows the system's; elsewhere a build
// setting, CP932 by default, the code page of the host's machines).
//
// Decoding never fails: an invalid sequence, and an incomplete one at the end of the input,
// becomes U+FFFD, so nothing is dropped silently. Encoding to the ANSI code page writes "?"
// for each character that the code page cannot represent.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

enum class TextEncoding { Ansi, Utf8, Utf16LE, Utf16BE };

// Decodes a stream of bytes handed over in chunks: a sequence that a chunk boundary cuts is
// completed by the next chunk. Call Finish once at the end of the stream.
class TextDecoder {
  public:
    explicit TextDecoder(TextEncoding encoding);
    ~TextDecoder();
    TextDecoder(const TextDecoder&) = delete;
    TextDecoder& operator=(const TextDecoder&) = delete;

    // Appends the text of bytes to out, keeping an incomplete sequence at its end for later.
    void Decode(std::string_view bytes, std::u16string& out);
    // Appends U+FFFD for an incomplete sequence left at the end of the stream.
    void Finish(std::u16string& out);

  private:
    struct State;
    std::unique_ptr<State> state_;
};

// Whole-text conversions built on the above.
std::u16string Decode(std::string_view bytes, TextEncoding encoding);
void AppendUtf8(std::u16string_view text, std::string& out);
void AppendAnsi(std::u16string_view text, std::string& out);
std::string EncodeUtf8(std::u16string_view text);
std::string EncodeAnsi(std::u16string_view text);

}  // namespace platform
