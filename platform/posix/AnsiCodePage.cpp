// The ANSI code page from glibc's iconv, under the name the build sets (K316_ANSI_CODEPAGE).
// Each byte and byte pair is converted once to fill the tables; an unknown name leaves a code
// page of ASCII only.
#include "platform/internal/AnsiCodePage.h"

#include <iconv.h>

#include <cerrno>
#include <cstddef>

#ifndef K316_ANSI_CODEPAGE
#error "K316_ANSI_CODEPAGE must name the ANSI code page for iconv"
#endif

namespace platform::internal {
namespace {

// Incomplete means the input ended inside a sequence, which is how Build recognises a lead byte.
enum class Outcome { Converted, Incomplete, Invalid };

// Owns one iconv descriptor. Copying is deleted because two owners would close it twice.
class Converter {
  public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Converter() {
        if (ok()) {
            iconv_close(cd_);
        }
    }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts all of in, from a fresh state; out receives the bytes written.
    Outcome Convert(const char* in, std::size_t inSize, char* out, std::size_t outCapacity,
                    std::size_t& outSize) {
        // All-null arguments put the descriptor back in its initial state, so a conversion that
        // stopped halfway cannot affect this one.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char* src = const_cast<char*>(in);
        std::size_t srcLeft = inSize;
        char* dst = out;
        std::size_t dstLeft = outCapacity;
        const std::size_t r = iconv(cd_, &src, &srcLeft, &dst, &dstLeft);
        outSize = outCapacity - dstLeft;
        if (r == static_cast<std::size_t>(-1)) {
            // EINVAL reports input that ends in the middle of a character; other errors, such as
            // EILSEQ or a full output buffer (E2BIG), count as Invalid.
            return errno == EINVAL ? Outcome::Incomplete : Outcome::Invalid;
        }
        // Flush a stateful converter, so that nothing stays behind.
        iconv(cd_, nullptr, nullptr, &dst, &dstLeft);
        // Measured again because the flush may have added bytes, such as a closing shift sequence.
        outSize = outCapacity - dstLeft;
        return srcLeft == 0 ? Outcome::Converted : Outcome::Invalid;
    }

  private:
    iconv_t cd_;
};

// The one UTF-16 code unit that bytes convert to, or 0 when they make no such character.
char16_t OneUnit(Converter& toUtf32, const char* bytes, std::size_t size, Outcome& outcome) {
    unsigned char out[16];
    std::size_t outSize = 0;
    outcome = toUtf32.Convert(bytes, size, reinterpret_cast<char*>(out), sizeof out, outSize);
    // Four bytes are exactly one UTF-32 character; input that yields two characters gives eight
    // and is refused.
    if (outcome != Outcome::Converted || outSize != 4) {
        return 0;
    }
    // Lowest byte first, as UTF-32LE writes it: AC 20 00 00 gives 0x20AC.
    const char32_t c = out[0] | out[1] << 8 | out[2] << 16 | static_cast<char32_t>(out[3]) << 24;
    // A table entry is a single char16_t with 0 for none, so U+0000, surrogates and anything above
    // U+FFFF cannot be stored.
    if (c == 0 || c > 0xFFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        return 0;
    }
    return static_cast<char16_t>(c);
}

// Fills the decoding tables from every byte and pair first, then the encoding table from every
// character up to U+FFFF.
AnsiCodePage Build() {
    Converter toUtf32("UTF-32LE", K316_ANSI_CODEPAGE);
    Converter fromUtf32(K316_ANSI_CODEPAGE, "UTF-32LE");
    if (!toUtf32.ok() || !fromUtf32.ok()) {
        return AnsiCodePage::AsciiOnly();
    }
    AnsiCodePage page;
    // Set by hand, since OneUnit's 0 could not be told from a failure.
    page.SetSingle(0, 0);
    for (unsigned b = 1; b < 0x100; ++b) {
        const char byte = static_cast<char>(b);
        Outcome outcome;
        const char16_t c = OneUnit(toUtf32, &byte, 1, outcome);
        if (c != 0) {
            page.SetSingle(static_cast<unsigned char>(b), c);
        } else if (outcome == Outcome::Incomplete) {
            page.SetLead(static_cast<unsigned char>(b));
            for (unsigned t = 1; t < 0x100; ++t) {
                const char pair[2] = {byte, static_cast<char>(t)};
                const char16_t d = OneUnit(toUtf32, pair, 2, outcome);
                if (d != 0) {
                    page.SetDouble(static_cast<unsigned char>(b), static_cast<unsigned char>(t), d);
                }
            }
        }
    }
    // The counter is wider than char16_t, which would wrap at 0xFFFF and never end the loop.
    for (char32_t c = 1; c < 0x10000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) {
            continue;
        }
        const unsigned char in[4] = {static_cast<unsigned char>(c & 0xFF),
                                     static_cast<unsigned char>(c >> 8), 0, 0};
        unsigned char out[8];
        std::size_t outSize = 0;
        const Outcome outcome =
            fromUtf32.Convert(reinterpret_cast<const char*>(in), 4, reinterpret_cast<char*>(out),
                              sizeof out, outSize);
        if (outcome != Outcome::Converted) {
            continue;
        }
        if (outSize == 1 && out[0] != 0) {
            page.SetEncoding(static_cast<char16_t>(c), out[0]);
        } else if (outSize == 2 && out[0] != 0) {
            // Lead byte high, trail byte low: 0x81 0x40 is stored as 0x8140. Longer results are
            // dropped and the character stays lacking.
            page.SetEncoding(static_cast<char16_t>(c),
                             static_cast<std::uint16_t>(out[0] << 8 | out[1]));
        }
    }
    // Comes last because it checks the encodings against the finished decoding tables.
    page.KeepRoundTripsOnly();
    return page;
}

}  // namespace

const AnsiCodePage& SystemAnsiCodePage() {
    // C++ initialises a local static once, and concurrent first callers wait until Build returns.
    static const AnsiCodePage page = Build();
    return page;
}

}  // namespace platform::internal
