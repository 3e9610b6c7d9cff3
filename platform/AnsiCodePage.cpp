/*
 * Fills the tables that turn ANSI bytes into UTF-16 and back, one mapping at a time. A lead byte
 * must be set before its pairs, because SetLead allots the row that SetDouble writes into.
 * KeepRoundTripsOnly compares both directions, so it belongs after all mappings are in.
 */
#include "platform/internal/AnsiCodePage.h"

namespace platform::internal {

AnsiCodePage::AnsiCodePage() : encode(0x10000, 0) {}

namespace {

bool IsBreak(unsigned c) {
    return c == 0x0A || c == 0x0D;
}

}  // namespace

void AnsiCodePage::SetSingle(unsigned char byte, char16_t c) {
    kind[byte] = ByteKind::Single;
    single[byte] = c;
    if (byte < 0x80) {
        asciiSame[byte] = c == byte;
    }
    // A break made from some other byte would be missed by a search for the bytes 0x0A and 0x0D.
    if (IsBreak(c) && c != byte) {
        foreignBreaks = true;
    }
}

void AnsiCodePage::SetLead(unsigned char byte) {
    if (kind[byte] == ByteKind::Lead) {
        return;
    }
    kind[byte] = ByteKind::Lead;
    if (byte < 0x80) {
        asciiSame[byte] = false;
    }
    // The size before growing gives the row: with 512 entries present, the new lead gets row 2.
    row[byte] = static_cast<std::uint16_t>(doubleByte.size() / 256);
    doubleByte.resize(doubleByte.size() + 256, 0);
}

void AnsiCodePage::SetDouble(unsigned char lead, unsigned char trail, char16_t c) {
    doubleByte[std::size_t{row[lead]} * 256 + trail] = c;
    if (c != 0 && (IsBreak(trail) || IsBreak(c))) {
        foreignBreaks = true;
    }
}

void AnsiCodePage::SetEncoding(char16_t c, std::uint16_t bytes) {
    encode[c] = bytes;
}

// Clears each encoding whose bytes do not decode to the same unit: if U+00A5 encodes to 0x5C but
// 0x5C decodes to U+005C, its entry becomes 0, meaning none.
void AnsiCodePage::KeepRoundTripsOnly() {
    for (std::size_t c = 1; c < encode.size(); ++c) {
        const std::uint16_t bytes = encode[c];
        char16_t decoded = 0;
        if (bytes >= 0x100) {
            const unsigned lead = bytes >> 8;
            if (kind[lead] == ByteKind::Lead) {
                decoded = doubleByte[std::size_t{row[lead]} * 256 + (bytes & 0xFF)];
            }
        } else if (bytes != 0 && kind[bytes] == ByteKind::Single) {
            decoded = single[bytes];
        }
        if (decoded != c) {
            encode[c] = 0;
        }
    }
}

AnsiCodePage AnsiCodePage::AsciiOnly() {
    AnsiCodePage page;
    for (unsigned b = 0; b < 0x80; ++b) {
        page.SetSingle(static_cast<unsigned char>(b), static_cast<char16_t>(b));
        page.SetEncoding(static_cast<char16_t>(b), static_cast<std::uint16_t>(b));
    }
    return page;
}

}  // namespace platform::internal
