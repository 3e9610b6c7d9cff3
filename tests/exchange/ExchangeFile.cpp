/*
 * Builds the bytes of exchange files in several encodings and hands them to a TJGdata, either
 * directly or by way of a file in a temporary folder. ReadLines chains the common path: Utf8File
 * makes the bytes, ReadExchangeBytes reads them into a new object. U16 goes the other way, from
 * UTF-8 to the UTF-16 in which the object keeps its strings.
 */
#include "tests/exchange/ExchangeFile.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "tests/support/TempDir.h"

namespace k316test {

bool ReadExchangeBytes(DazIvuve::TJGdata& jg, std::string_view bytes) {
    return jg.OpenTempBytes(bytes);
}

bool ReadExchangeFile(DazIvuve::TJGdata& jg, std::string_view bytes) {
    TempDir dir;
    WriteBytes(dir.path() / "JWC_TEMP.TXT", bytes);
    return jg.OpenTempFile(dir.File(u"JWC_TEMP.TXT"));
}

std::string Utf8File(const std::vector<std::string_view>& lines) {
    std::string bytes = "\xEF\xBB\xBF";
    for (const std::string_view line : lines) {
        bytes += line;
        bytes += "\r\n";
    }
    return bytes;
}

std::unique_ptr<DazIvuve::TJGdata> ReadLines(const std::vector<std::string_view>& lines) {
    auto jg = std::make_unique<DazIvuve::TJGdata>();
    // The result of the read is dropped here; a test that needs it calls ReadExchangeBytes itself.
    ReadExchangeBytes(*jg, Utf8File(lines));
    return jg;
}

std::string Utf16File(std::u16string_view text, bool bigEndian) {
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (const char16_t c : text) {
        const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
        bytes += bigEndian ? hi : lo;
        bytes += bigEndian ? lo : hi;
    }
    return bytes;
}

std::string GeneratedDrawing(std::uint64_t bytes, k316bench::GenEncoding encoding) {
    k316bench::GenOptions options;
    options.bytes = bytes;
    options.encoding = encoding;
    std::string out;
    std::FILE* file = std::tmpfile();
    EXPECT_NE(file, nullptr);
    EXPECT_TRUE(k316bench::WriteExchangeFile(options, file));
    // Writing leaves the position at the end of the file; without going back to the start, the
    // loop below would read nothing.
    std::rewind(file);
    char buffer[65536];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        out.append(buffer, n);
    }
    std::fclose(file);
    return out;
}

std::u16string U16(std::string_view utf8) {
    std::u16string out;
    for (size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        // The first byte gives the length, and the following bytes are taken without a check, so
        // the input must be well-formed UTF-8. For E5 9B B3, n is 3 and cp goes 5, 0x15B, 0x56F3.
        const int n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < n; ++k) {
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]) & 0x3F);
        }
        i += static_cast<size_t>(n);
        if (cp >= 0x10000) {
            // U+1F600 leaves 0xF600, which splits into 0x3D and 0x200 and gives the pair D83D
            // DE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

}  // namespace k316test
