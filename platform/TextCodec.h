// Conversions between UTF-16 text and the byte encodings of exchange files: UTF-8, UTF-16 in
// either byte order, and the ANSI code page (on Windows the system's; elsewhere a build
// setting, CP932 by default, the code page of the host's machines).
//
// Decoding never fails: an invalid sequence, and an incomplete one at the end of the input,
// becomes U+FFFD, so nothing is dropped silently. UTF-8 gives one U+FFFD per maximal subpart
// of an ill-formed sequence (overlong forms and encoded surrogates included). In the ANSI
// code page a lead byte whose second byte makes no character gives U+FFFD, and an ASCII
// second byte is then read on its own, so a line break after it survives. UTF-16 code units
// pass through as they are; an odd byte at the end gives U+FFFD.
//
// Encoding never fails either. UTF-8 writes an unpaired surrogate as U+FFFD (EF BF BD). The
// ANSI code page writes its default character ("?" in CP932) once for each character that it
// cannot represent, a surrogate pair counting as one character; look-alike substitutes are
// never taken (U+00A5 is "?", not the byte of the backslash). If the system's ANSI code page
// is UTF-8, ANSI means UTF-8 without a mark.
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

// True when the encoding writes and reads the characters U+0000..U+007F as the bytes
// 0x00..0x7F: UTF-8, and an ANSI code page that keeps ASCII (CP932 does). Text of ASCII then
// needs no conversion either way.
bool KeepsAscii(TextEncoding encoding);

}  // namespace platform
