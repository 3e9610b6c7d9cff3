// UTF-16 in either byte order. Code units pass through as they are (text is UTF-16 here too);
// only an odd byte left at the end of the stream has no meaning and becomes U+FFFD.
#include "platform/internal/Codecs.h"

namespace platform::internal {

void DecodeUtf16(std::string_view in, bool bigEndian, PendingBytes& pending, std::u16string& out) {
    const auto* p = reinterpret_cast<const unsigned char*>(in.data());
    const std::size_t n = in.size();
    const std::size_t start = out.size();
    out.resize(start + (pending.count + n) / 2);
    char16_t* w = out.data() + start;
    const auto unit = [bigEndian](unsigned char first, unsigned char second) {
        return bigEndian ? static_cast<char16_t>(first << 8 | second)
                         : static_cast<char16_t>(second << 8 | first);
    };
    std::size_t i = 0;
    if (pending.count == 1 && n > 0) {
        *w++ = unit(pending.bytes[0], p[0]);
        pending.count = 0;
        i = 1;
    }
    for (; i + 1 < n; i += 2) {
        *w++ = unit(p[i], p[i + 1]);
    }
    if (i < n) {
        pending.bytes[0] = p[i];
        pending.count = 1;
    }
    out.resize(static_cast<std::size_t>(w - out.data()));
}

}  // namespace platform::internal
