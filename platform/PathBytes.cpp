#include "platform/internal/PathBytes.h"

#include "platform/TextCodec.h"

namespace platform::internal {

namespace {

constexpr char16_t kCarriedBase = 0xDC00;  // + the byte, 0x80 to 0xFF

bool Continues(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at the start of bytes, or 0 when none starts there
// (an overlong form, an encoded surrogate, a value past U+10FFFF, a cut sequence).
std::size_t ValidSequence(std::string_view bytes) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char c = at(0);
    if (c < 0x80) {
        return 1;
    }
    std::size_t n = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;  // the range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        low = c == 0xE0 ? 0xA0 : 0x80;
        high = c == 0xED ? 0x9F : 0xBF;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        low = c == 0xF0 ? 0x90 : 0x80;
        high = c == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (bytes.size() < n || at(1) < low || at(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < n; ++i) {
        if (!Continues(at(i))) {
            return 0;
        }
    }
    return n;
}

}  // namespace

std::u16string PathFromBytes(std::string_view bytes) {
    std::u16string path;
    path.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::size_t n = ValidSequence(bytes);
        if (n == 0) {
            path += static_cast<char16_t>(kCarriedBase + static_cast<unsigned char>(bytes[0]));
            bytes.remove_prefix(1);
            continue;
        }
        path += Decode(bytes.substr(0, n), TextEncoding::Utf8);
        bytes.remove_prefix(n);
    }
    return path;
}

std::string BytesFromPath(std::u16string_view path) {
    std::string bytes;
    bytes.reserve(path.size());
    std::size_t run = 0;  // where the text since the last carried byte begins
    for (std::size_t i = 0; i < path.size(); ++i) {
        const char16_t c = path[i];
        const bool paired = i > 0 && path[i - 1] >= 0xD800 && path[i - 1] <= 0xDBFF;
        if (c >= kCarriedBase + 0x80 && c <= kCarriedBase + 0xFF && !paired) {
            AppendUtf8(path.substr(run, i - run), bytes);
            bytes += static_cast<char>(c - kCarriedBase);
            run = i + 1;
        }
    }
    AppendUtf8(path.substr(run), bytes);
    return bytes;
}

}  // namespace platform::internal
