// Reading the drawing: the library reads it, and the platform's reading of lines, which the
// library's is, gives the encoding and counts the lines: CR LF, lone CR and lone LF each end a
// line, and a break at the very end makes no extra line.
#include "tools/k316x/Input.h"

#include <iterator>

#include "platform/Files.h"
#include "platform/TextCodec.h"

namespace k316x {

std::u16string LibraryPath(const std::string& utf8) {
    return platform::Decode(utf8, platform::TextEncoding::Utf8);
}

std::optional<Drawing> ReadDrawing(const std::string& path, std::istream& in,
                                   DazIvuve::TReadObserver* observer, bool describeText,
                                   std::string& error) {
    Drawing drawing;
    drawing.jg = std::make_unique<DazIvuve::TJGdata>();
    drawing.jg->SetReadObserver(observer);
    // The library tells whether the text was UTF-8; its lines and its mark are counted again
    // as the platform reads them, which is how the library cuts them.
    const auto count = [&drawing](std::u16string_view) { ++drawing.lines; };
    std::optional<platform::TextEncoding> encoding = platform::TextEncoding::Ansi;
    if (path == "-") {
        // Standard input is read whole; the library reads its bytes from memory.
        const std::string bytes(std::istreambuf_iterator<char>(in), {});
        if (in.bad() || !drawing.jg->OpenTempBytes(bytes)) {
            error = "cannot read standard input";
            return std::nullopt;
        }
        if (describeText) {
            encoding = platform::ReadTextLinesInMemory(bytes, count, [](const auto&) {});
        }
    } else {
        const std::u16string name = LibraryPath(path);
        if (!drawing.jg->OpenTempFile(name)) {
            error = "cannot read " + path;
            return std::nullopt;
        }
        if (describeText) {
            encoding = platform::ReadTextLines(name, count);
        }
    }
    if (!encoding) {
        error = "cannot read " + (path == "-" ? std::string("standard input") : path);
        return std::nullopt;
    }
    drawing.jg->SetReadObserver(nullptr);
    drawing.encoding = *encoding;
    return drawing;
}

const char* EncodingName(platform::TextEncoding encoding) {
    switch (encoding) {
        case platform::TextEncoding::Utf8:
            return "UTF-8 with mark";
        case platform::TextEncoding::Utf16LE:
            return "UTF-16 LE with mark";
        case platform::TextEncoding::Utf16BE:
            return "UTF-16 BE with mark";
        case platform::TextEncoding::Ansi:
            break;
    }
    return "ANSI code page, no mark";
}

}  // namespace k316x
