// The decoders and encoders behind TextDecoder and the whole-text conversions. Each decoder
// appends the text of in to out and keeps an incomplete sequence at the end in pending, so
// that a sequence cut by a chunk boundary is completed by the next chunk.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/internal/AnsiCodePage.h"

namespace platform::internal {

inline constexpr char16_t kReplacement = u'\uFFFD';
// The encoders grow their output by this many UTF-16 units at a time.
inline constexpr std::size_t kEncodeBlock = 16384;

struct PendingBytes {
    std::array<unsigned char, 4> bytes{};
    std::size_t count = 0;
};

void DecodeUtf8(std::string_view in, PendingBytes& pending, std::u16string& out);
void DecodeUtf16(std::string_view in, bool bigEndian, PendingBytes& pending, std::u16string& out);
void DecodeAnsi(const AnsiCodePage& codePage, std::string_view in, PendingBytes& pending,
                std::u16string& out);

void EncodeUtf8To(std::u16string_view text, std::string& out);
void EncodeAnsiTo(const AnsiCodePage& codePage, std::u16string_view text, std::string& out);

}  // namespace platform::internal
