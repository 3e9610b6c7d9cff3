// The decoders and encoders behind TextDecoder and the whole-text conversions. Each decoder
// appends the text of in to out and keeps an incomplete sequence at the end in pending, so
// that a sequence cut by a chunk boundary is completed by the next chunk.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/internal/AnsiCodePage.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::internal {

inline constexpr char16_t kReplacement = u'\uFFFD';
// The encoders grow their output by this many UTF-16 units at a time.
inline constexpr std::size_t kEncodeBlock = 16384;

// Widens a run of ASCII bytes at p[i..n) to w, sixteen at a time and then eight, and moves
// both on: the decoders' shortcut for text that is mostly ASCII. Stops before the first block
// that holds a byte of 0x80 or more, or before fewer than eight bytes remain. The eight are
// worth it for the short lines of the exchange file, which a block of sixteen leaves a third
// of. Where the processor has no SSE2 the decoders go byte by byte.
inline void WidenAscii(const unsigned char* p, std::size_t& i, std::size_t n, char16_t*& w) {
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    while (n - i >= 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
        if (_mm_movemask_epi8(bytes) != 0) {
            return;
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(w), _mm_unpacklo_epi8(bytes, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(w + 8), _mm_unpackhi_epi8(bytes, zero));
        w += 16;
        i += 16;
    }
    if (n - i >= 8) {
        const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p + i));
        if (_mm_movemask_epi8(bytes) != 0) {
            return;
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(w), _mm_unpacklo_epi8(bytes, zero));
        w += 8;
        i += 8;
    }
#else
    (void)p, (void)i, (void)n, (void)w;
#endif
}

struct PendingBytes {
    std::array<unsigned char, 4> bytes{};
    std::size_t count = 0;
    std::size_t replaced = 0;  // U+FFFD written for invalid sequences, all along
};

// The decoders proper write to w, which has room for pending.count + in.size() units (every
// unit written consumes at least one byte), and return the end of what they wrote.
char16_t* DecodeUtf8To(std::string_view in, PendingBytes& pending, char16_t* w);
char16_t* DecodeAnsiTo(const AnsiCodePage& codePage, std::string_view in, PendingBytes& pending,
                       char16_t* w);

void DecodeUtf8(std::string_view in, PendingBytes& pending, std::u16string& out);
void DecodeUtf16(std::string_view in, bool bigEndian, PendingBytes& pending, std::u16string& out);
void DecodeAnsi(const AnsiCodePage& codePage, std::string_view in, PendingBytes& pending,
                std::u16string& out);

void EncodeUtf8To(std::u16string_view text, std::string& out);
void EncodeAnsiTo(const AnsiCodePage& codePage, std::u16string_view text, std::string& out);

}  // namespace platform::internal
