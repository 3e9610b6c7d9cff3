// The ANSI code page as lookup tables, built once on first use by the backend (glibc iconv on
// Linux, the system's converters on Windows), so that decoding and encoding large files never
// calls a converter per character.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::internal {

struct AnsiCodePage {
    enum class ByteKind : std::uint8_t { Invalid, Single, Lead };

    // The system's ANSI code page is UTF-8 (Windows code page 65001): the tables are unused.
    bool isUtf8 = false;

    std::array<ByteKind, 256> kind{};
    std::array<char16_t, 256> single{};    // the character of a single byte
    std::array<std::uint16_t, 256> row{};  // a lead byte's row in doubleByte
    // 256 entries per lead byte, indexed by the second byte; 0 means no character.
    std::vector<char16_t> doubleByte;

    // For each UTF-16 code unit: a single byte (below 0x100) or lead * 256 + trail; 0 means
    // the code page lacks the character (U+0000 itself is the byte 0x00).
    std::vector<std::uint16_t> encode;
    // What a character that the code page lacks becomes: one or two bytes.
    std::string defaultChar = "?";

    // Kept by the builders below, for the decoders' shortcuts.
    std::bitset<128> asciiSame;  // the byte is a single byte that stands for itself
    bool foreignBreaks =
        false;  // some other byte or pair decodes to LF or CR, or a pair ends in one

    // True when bytes 0x00..0x7F stand for themselves, so that ASCII decodes unit for byte.
    bool AsciiIsIdentity() const { return asciiSame.all(); }
    // True when LF and CR are the bytes 0x0A and 0x0D and nothing else: lines can then be cut
    // in the bytes before they are decoded, with the same lines as a cut after decoding.
    bool BreaksAreOwnBytes() const { return !foreignBreaks && asciiSame[0x0A] && asciiSame[0x0D]; }

    AnsiCodePage();  // every byte invalid, every character lacking

    // Builders for the backends.
    void SetSingle(unsigned char byte, char16_t c);
    void SetLead(unsigned char byte);
    void SetDouble(unsigned char lead, unsigned char trail, char16_t c);  // after SetLead
    void SetEncoding(char16_t c, std::uint16_t bytes);
    // Forgets every encoding whose bytes do not decode back to its character: a converter's
    // look-alike substitutes (U+00A5 written as the byte of U+005C) would change the text.
    void KeepRoundTripsOnly();

    // A code page of ASCII only: the fallback when the real one cannot be had.
    static AnsiCodePage AsciiOnly();
};

// The process's ANSI code page, built on first use; safe to call from any thread.
const AnsiCodePage& SystemAnsiCodePage();

}  // namespace platform::internal
