// UTF-8 in both directions. Decoding replaces each maximal subpart of an ill-formed sequence
// with one U+FFFD (overlong forms, encoded surrogates, values above U+10FFFF, stray
// continuation bytes and truncated sequences alike), so the count of replacements is the same
// whatever the chunk boundaries are.
#include <algorithm>
#include <cstdint>

#include "platform/internal/Codecs.h"

namespace platform::internal {
namespace {

enum class Step { Complete, Invalid, Incomplete };

struct StepResult {
    Step step;
    std::size_t length;  // bytes of the character, or of the maximal subpart when Invalid
    char32_t c;
};

// Reads one character from p[0..n), n >= 1.
StepResult ReadOne(const unsigned char* p, std::size_t n) {
    const unsigned char b0 = p[0];
    if (b0 < 0x80) {
        return {Step::Complete, 1, b0};
    }
    std::size_t need;
    unsigned char low = 0x80;   // the range of the second byte, which excludes overlong forms,
    unsigned char high = 0xBF;  // surrogates and values above U+10FFFF
    char32_t c;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        need = 1;
        c = b0 & 0x1Fu;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        need = 2;
        c = b0 & 0x0Fu;
        if (b0 == 0xE0) {
            low = 0xA0;
        } else if (b0 == 0xED) {
            high = 0x9F;
        }
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        need = 3;
        c = b0 & 0x07u;
        if (b0 == 0xF0) {
            low = 0x90;
        } else if (b0 == 0xF4) {
            high = 0x8F;
        }
    } else {
        return {Step::Invalid, 1, 0};
    }
    for (std::size_t i = 1; i <= need; ++i) {
        if (i >= n) {
            return {Step::Incomplete, i, 0};
        }
        const unsigned char b = p[i];
        if (b < low || b > high) {
            return {Step::Invalid, i, 0};
        }
        low = 0x80;
        high = 0xBF;
        c = (c << 6) | (b & 0x3Fu);
    }
    return {Step::Complete, need + 1, c};
}

char16_t* Put(char32_t c, char16_t* w) {
    if (c < 0x10000) {
        *w++ = static_cast<char16_t>(c);
    } else {
        c -= 0x10000;
        *w++ = static_cast<char16_t>(0xD800 + (c >> 10));
        *w++ = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
    return w;
}

}  // namespace

void DecodeUtf8(std::string_view in, PendingBytes& pending, std::u16string& out) {
    const std::size_t start = out.size();
    out.resize(start + pending.count + in.size());
    char16_t* const end = DecodeUtf8To(in, pending, out.data() + start);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

char16_t* DecodeUtf8To(std::string_view in, PendingBytes& pending, char16_t* w) {
    const auto* p = reinterpret_cast<const unsigned char*>(in.data());
    const std::size_t n = in.size();
    std::size_t i = 0;

    // Complete the sequence that the previous chunk cut, one byte at a time: the pending bytes
    // are a valid beginning, so the byte that breaks it is not part of the maximal subpart and
    // is read afresh below.
    while (pending.count > 0 && i < n) {
        pending.bytes[pending.count++] = p[i++];
        const StepResult r = ReadOne(pending.bytes.data(), pending.count);
        if (r.step == Step::Complete) {
            w = Put(r.c, w);
            pending.count = 0;
        } else if (r.step == Step::Invalid) {
            *w++ = kReplacement;
            ++pending.replaced;
            pending.count = 0;
            --i;
        }
    }

    while (i < n) {
        if (p[i] < 0x80) {
            *w++ = p[i++];
            WidenAscii(p, i, n, w);
            continue;
        }
        const StepResult r = ReadOne(p + i, n - i);
        if (r.step == Step::Complete) {
            w = Put(r.c, w);
        } else if (r.step == Step::Invalid) {
            *w++ = kReplacement;
            ++pending.replaced;
        } else {
            for (std::size_t k = 0; k < n - i; ++k) {
                pending.bytes[k] = p[i + k];
            }
            pending.count = n - i;
            break;
        }
        i += r.length;
    }
    return w;
}

void EncodeUtf8To(std::u16string_view text, std::string& out) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    // Block by block, each with room for its worst case (three bytes a unit), so that a long
    // text is neither grown byte by byte nor reserved at three times its size.
    while (i < n) {
        const std::size_t blockEnd = std::min(n, i + kEncodeBlock);
        const std::size_t start = out.size();
        out.resize(start + 3 * (blockEnd - i + 1));
        auto* w = reinterpret_cast<unsigned char*>(out.data() + start);
        const auto* const begin = w;
        for (; i < blockEnd; ++i) {
            char32_t c = text[i];
            if (c < 0x80) {
                *w++ = static_cast<unsigned char>(c);
                continue;
            }
            if (c >= 0xD800 && c <= 0xDFFF) {
                if (c <= 0xDBFF && i + 1 < n && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
                    c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00u);
                    ++i;
                } else {
                    c = kReplacement;
                }
            }
            if (c < 0x800) {
                *w++ = static_cast<unsigned char>(0xC0 | (c >> 6));
            } else if (c < 0x10000) {
                *w++ = static_cast<unsigned char>(0xE0 | (c >> 12));
                *w++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
            } else {
                *w++ = static_cast<unsigned char>(0xF0 | (c >> 18));
                *w++ = static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F));
                *w++ = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
            }
            *w++ = static_cast<unsigned char>(0x80 | (c & 0x3F));
        }
        out.resize(start + static_cast<std::size_t>(w - begin));
    }
}

}  // namespace platform::internal
