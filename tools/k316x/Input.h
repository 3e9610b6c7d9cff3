// The drawing that a command looks into: an exchange file, or standard input, read by the
// library with the command's observer, and what the library does not tell about the text: its
// encoding and its line count.
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "exchange/DazIvuve.h"
#include "platform/TextCodec.h"

namespace k316x {

struct Drawing {
    std::unique_ptr<DazIvuve::TJGdata> jg;
    // Only when asked for: they take a second reading of the text.
    platform::TextEncoding encoding = platform::TextEncoding::Ansi;
    int64_t lines = 0;  // as the host counts them
};

// Reads path ("-": standard input, read from in) into a new drawing, telling observer, when
// there is one, what the read reports; describeText: also the encoding and the line count.
// Nothing when it cannot be read; error then says so in one line naming it, with the reason
// ("cannot read plan.txt: No such file or directory").
std::optional<Drawing> ReadDrawing(const std::string& path, std::istream& in,
                                   DazIvuve::TReadObserver* observer, bool describeText,
                                   std::string& error);

// Reads path ("-": standard input) as an answer that the host reads (picture::AnswerLines):
// each comment line reaches the library as an empty line. host, when given, is the host's file
// that the answer answers: the drawing starts with its settings (picture::TakeSettings).
// MojiCode tells the answer's encoding as a read of it alone does. Nothing when it cannot be
// read, as ReadDrawing.
std::optional<Drawing> ReadAnswer(const std::string& path, std::istream& in,
                                  const DazIvuve::TJGdata* host, std::string& error);

// Reads in to its end into bytes; the empty string when done, else the reason.
std::string ReadAll(std::istream& in, std::string& bytes);

// "UTF-8 with mark", "UTF-16 LE with mark", "UTF-16 BE with mark", "ANSI code page, no mark".
const char* EncodingName(platform::TextEncoding encoding);

// The path as the library takes it, of a file named by an argument.
std::u16string LibraryPath(const std::string& argument);

// The name of path ("-": standard input) in messages.
std::string InputName(const std::string& path);

}  // namespace k316x
