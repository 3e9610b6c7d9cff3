/*
 * Looks for the first fault of an SVG text in three passes: the encoding, then each character of
 * the decoded text, then the attribute values in the original bytes.
 */
#include "tests/support/SvgChecks.h"

#include "platform/TextCodec.h"

namespace k316test {

std::string SvgFault(std::string_view svg) {
    const std::u16string text = platform::Decode(svg, platform::TextEncoding::Utf8);
    if (platform::EncodeUtf8(text) != svg) {
        return "bytes that are no UTF-8";
    }
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // Joins a pair into its code point: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
            // 0x1F600. A surrogate left single keeps its value and is refused below.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        }
        if ((c < 0x20 && c != 0x09 && c != 0x0A && c != 0x0D) || (c >= 0xD800 && c <= 0xDFFF) ||
            (c >= 0xFDD0 && c <= 0xFDEF) || (c & 0xFFFE) == 0xFFFE) {
            return "U+" + std::to_string(static_cast<unsigned long>(c)) + " (decimal) at " +
                   std::to_string(i);
        }
    }
    // Attribute values: between =" and the next quote; no text of the drawing stands in one.
    for (size_t at = svg.find("=\""); at != std::string_view::npos; at = svg.find("=\"", at)) {
        // Without a closing quote end is npos: the value then runs to the end of svg, and the next
        // search ends the loop.
        const size_t end = svg.find('"', at + 2);
        const std::string_view value = svg.substr(at + 2, end - at - 2);
        if (value.find("NAN") != std::string_view::npos ||
            value.find("INF") != std::string_view::npos) {
            return "a number that is not finite: " + std::string(value);
        }
        at = end;
    }
    return {};
}

}  // namespace k316test
