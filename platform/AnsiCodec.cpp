// The ANSI code page through its tables. A lead byte followed by a byte that makes no
// character becomes U+FFFD; an ASCII second byte is then read again on its own, because it may
// be a line break or a field separator, while any other second byte goes with the lead byte.
#include <algorithm>

#include "platform/internal/Codecs.h"

namespace platform::internal {

void DecodeAnsi(const AnsiCodePage& codePage, std::string_view in, PendingBytes& pending,
                std::u16string& out) {
    const std::size_t start = out.size();
    out.resize(start + pending.count + in.size());
    char16_t* const end = DecodeAnsiTo(codePage, in, pending, out.data() + start);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

char16_t* DecodeAnsiTo(const AnsiCodePage& codePage, std::string_view in, PendingBytes& pending,
                       char16_t* w) {
    if (codePage.isUtf8) {
        return DecodeUtf8To(in, pending, w);
    }
    using Kind = AnsiCodePage::ByteKind;
    const auto* p = reinterpret_cast<const unsigned char*>(in.data());
    const std::size_t n = in.size();

    const bool asciiSame = codePage.AsciiIsIdentity();
    std::size_t i = 0;
    int lead = -1;
    if (pending.count == 1 && n > 0) {
        lead = pending.bytes[0];
        pending.count = 0;
    }
    for (;;) {
        if (lead >= 0) {
            const unsigned char trail = p[i];
            const char16_t c = codePage.doubleByte[std::size_t{codePage.row[lead]} * 256 + trail];
            if (c != 0) {
                *w++ = c;
                ++i;
            } else {
                *w++ = kReplacement;
                ++pending.replaced;
                if (trail >= 0x80) {
                    ++i;
                }
            }
            lead = -1;
        }
        if (i >= n) {
            break;
        }
        const unsigned char b = p[i];
        const Kind kind = codePage.kind[b];
        if (kind == Kind::Single) {
            *w++ = codePage.single[b];
            ++i;
            if (asciiSame && b < 0x80) {
                WidenAscii(p, i, n, w);
            }
        } else if (kind == Kind::Lead) {
            ++i;
            if (i == n) {
                pending.bytes[0] = b;
                pending.count = 1;
                break;
            }
            lead = b;
        } else {
            *w++ = kReplacement;
            ++pending.replaced;
            ++i;
        }
    }
    return w;
}

void EncodeAnsiTo(const AnsiCodePage& codePage, std::u16string_view text, std::string& out) {
    if (codePage.isUtf8) {
        EncodeUtf8To(text, out);
        return;
    }
    const std::string_view lacking = codePage.defaultChar;
    const std::size_t n = text.size();
    std::size_t i = 0;
    // Block by block, each with room for its worst case (two bytes a unit).
    while (i < n) {
        const std::size_t blockEnd = std::min(n, i + kEncodeBlock);
        const std::size_t start = out.size();
        out.resize(start + 2 * (blockEnd - i));
        auto* w = reinterpret_cast<unsigned char*>(out.data() + start);
        const auto* const begin = w;
        for (; i < blockEnd; ++i) {
            const char16_t c = text[i];
            const std::uint16_t bytes = codePage.encode[c];
            if (bytes >= 0x100) {
                *w++ = static_cast<unsigned char>(bytes >> 8);
                *w++ = static_cast<unsigned char>(bytes & 0xFF);
            } else if (bytes != 0 || c == 0) {
                *w++ = static_cast<unsigned char>(bytes);
            } else {
                // A surrogate pair is one character the code page lacks, so it gives one
                // default character, not two.
                if (c >= 0xD800 && c <= 0xDBFF && i + 1 < n && text[i + 1] >= 0xDC00 &&
                    text[i + 1] <= 0xDFFF) {
                    ++i;
                }
                for (const char d : lacking) {
                    *w++ = static_cast<unsigned char>(d);
                }
            }
        }
        out.resize(start + static_cast<std::size_t>(w - begin));
    }
}

}  // namespace platform::internal
