// The decoders and encoders behind TextDecoder and the whole-text conversions. Each decoder
// appends the text of in to out and keeps an incomplete sequence at the end in pending, so
// that a sequence cut by a chunk boundary is completed by the next chunk.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/internal/AnsiCodePage.h"

namespace platform::internal {

inline constexpr char16_t kReplacement = u'\uFFFD';
// The encoders grow their output by this many UTF-16 units at a time.
inline constexpr std::size_t kEncodeBlock = 16384;

// Widens a run of ASCII bytes at p[i..n) to w, eight at a time, and moves both on: the
// decoders' shortcut for text that is mostly ASCII. Stops before the first block of eight that
// holds a byte of 0x80 or more, or before fewer than eight bytes remain. The bytes are spread
// to 16-bit lanes inside 64-bit words, the first byte in the lowest lane, so on little-endian
// machines only; elsewhere the decoders go byte by byte.
inline void WidenAscii(const unsigned char* p, std::size_t& i, std::size_t n, char16_t*& w) {
    if constexpr (std::endian::native == std::endian::little) {
        const auto spread = [](std::uint64_t fourBytes) {
            fourBytes = (fourBytes | fourBytes << 16) & 0x0000FFFF0000FFFFull;
            return (fourBytes | fourBytes << 8) & 0x00FF00FF00FF00FFull;
        };
        while (n - i >= 8) {
            std::uint64_t block;
            std::memcpy(&block, p + i, 8);
            if ((block & 0x8080808080808080ull) != 0) {
                return;
            }
            const std::uint64_t low = spread(block & 0xFFFFFFFFu);
            const std::uint64_t high = spread(block >> 32);
            std::memcpy(w, &low, 8);
            std::memcpy(w + 4, &high, 8);
            w += 8;
            i += 8;
        }
    }
}

struct PendingBytes {
    std::array<unsigned char, 4> bytes{};
    std::size_t count = 0;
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
