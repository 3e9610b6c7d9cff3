// Reading the drawing: the library reads it, and the platform's reading of lines, which the
// library's is, gives the encoding and counts the lines: CR LF, lone CR and lone LF each end a
// line, and a break at the very end makes no extra line.
#include "tools/k316x/Input.h"

#include <cerrno>
#include <new>
#include <stdexcept>
#include <system_error>

#include "platform/Console.h"
#include "platform/Files.h"
#include "platform/TextCodec.h"
#include "tools/k316x/Text.h"
#include "tools/picture/Answer.h"

namespace k316x {

namespace {

constexpr const char* kOutOfMemory = "out of memory";

// Why the library could not read the file: the system's reason when the file cannot be read
// now; a file that can be read but is no regular file is one the library refuses (a pipe or a
// device might never end); else the library ran out of memory, its one other reason.
std::string Unreadable(const std::u16string& name) {
    if (const std::error_code error = platform::ReadError(name)) {
        return ReasonText(error);
    }
    return platform::FileExists(name) ? kOutOfMemory : "not a regular file";
}

}  // namespace

std::string ReadAll(std::istream& in, std::string& bytes) {
    constexpr std::streamsize kChunk = std::streamsize{1} << 20;
    try {
        std::string chunk(static_cast<size_t>(kChunk), '\0');
        for (;;) {
            errno = 0;
            in.read(chunk.data(), kChunk);
            bytes.append(chunk, 0, static_cast<size_t>(in.gcount()));
            if (in.bad()) {
                return errno != 0 ? ReasonText(std::error_code(errno, std::generic_category()))
                                  : "read error";
            }
            if (in.eof()) {
                return {};
            }
        }
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    std::string().swap(bytes);
    return kOutOfMemory;
}

std::u16string LibraryPath(const std::string& argument) {
    return platform::ArgumentPath(argument);
}

std::string InputName(const std::string& path) {
    return path == "-" ? "standard input" : path;
}

std::optional<Drawing> ReadDrawing(const std::string& path, std::istream& in,
                                   DazIvuve::TReadObserver* observer, bool describeText,
                                   std::string& error) {
    Drawing drawing;
    drawing.jg = std::make_unique<DazIvuve::TJGdata>();
    drawing.jg->SetReadObserver(observer);
    const auto fail = [&](const std::string& reason) {
        error = "cannot read " + InputName(path) + ": " + reason;
        return std::nullopt;
    };
    // The library tells whether the text was UTF-8; its lines and its mark are counted again
    // as the platform reads them, which is how the library cuts them.
    const auto count = [&drawing](std::u16string_view) { ++drawing.lines; };
    std::optional<platform::TextEncoding> encoding = platform::TextEncoding::Ansi;
    if (path == "-") {
        // Standard input is read whole; the library reads its bytes from memory.
        std::string bytes;
        if (const std::string reason = ReadAll(in, bytes); !reason.empty()) {
            return fail(reason);
        }
        if (!drawing.jg->OpenTempBytes(bytes)) {
            return fail(kOutOfMemory);  // memory is the one thing a read from memory can lack
        }
        if (describeText) {
            encoding = platform::ReadTextLinesInMemory(bytes, count, [](const auto&) {});
        }
    } else {
        const std::u16string name = LibraryPath(path);
        if (!drawing.jg->OpenTempFile(name)) {
            return fail(Unreadable(name));
        }
        if (describeText) {
            encoding = platform::ReadTextLines(name, count);
        }
        if (!encoding) {
            return fail(Unreadable(name));
        }
    }
    drawing.jg->SetReadObserver(nullptr);
    drawing.encoding = *encoding;
    return drawing;
}

std::optional<Drawing> ReadAnswer(const std::string& path, std::istream& in,
                                  const DazIvuve::TJGdata* host, std::string& error) {
    Drawing drawing;
    drawing.jg = std::make_unique<DazIvuve::TJGdata>();
    if (host != nullptr) {
        picture::TakeSettings(*host, *drawing.jg);
    }
    const auto fail = [&](const std::string& reason) {
        error = "cannot read " + InputName(path) + ": " + reason;
        return std::nullopt;
    };
    picture::AnswerLines lines;
    const auto line = [&lines](std::u16string_view l) { lines(l); };
    std::optional<platform::TextEncoding> encoding;
    if (path == "-") {
        std::string bytes;
        if (const std::string reason = ReadAll(in, bytes); !reason.empty()) {
            return fail(reason);
        }
        encoding = platform::ReadTextLinesInMemory(bytes, line, [](const auto&) {});
    } else {
        const std::u16string name = LibraryPath(path);
        encoding = platform::ReadTextLines(name, line);
        if (!encoding) {
            return fail(Unreadable(name));
        }
    }
    if (!lines.ReadInto(*drawing.jg, *encoding)) {
        return fail(kOutOfMemory);
    }
    drawing.lines = lines.lines();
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
