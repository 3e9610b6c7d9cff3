// The first stage of reading a line of the exchange file: its fields.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace DazIvuve {

inline constexpr int32_t kMaxFields = 400;

// The fields of one line as views into the line or into the splitter's buffer, valid while the
// line is and until the next Split.
// Field 0 is the record keyword, often with a parameter glued to it; fields after the last
// one are empty.
template <class Char>
struct BasicLineFields {
    std::array<std::basic_string_view<Char>, kMaxFields> field;
    int32_t count = 0;  // index of the last field + 1

    std::basic_string_view<Char> operator[](int32_t i) const {
        return field[static_cast<size_t>(i)];
    }
};

// The fields of a decoded line.
using LineFields = BasicLineFields<char16_t>;
// The fields of a line of ASCII bytes, which reads the same decoded or not: most lines of a
// drawing (coordinates, numeric records) are split and read in the file's own bytes.
using AsciiFields = BasicLineFields<char>;

class LineSplitter {
  public:
    // Splits line into at most 400 fields at blanks and tabs; a double quote or "=" ends the
    // splitting, so the rest of the line joins the current field. Control characters are
    // dropped; every other character, half-width katakana and lone surrogates included, is
    // kept. Separators after the last non-empty field make one more, empty, field. Fields
    // after the 400th are dropped. Returns false when the line is to be ignored: empty, or
    // nothing but separators, control characters or a lone quote. Allocates nothing once warm.
    bool Split(std::u16string_view line);
    const LineFields& fields() const { return fields_; }
    // True when the last Split dropped something after the 400th field.
    bool cut() const { return cut_; }

    // Splits the bytes of a line of an encoding whose bytes 0x00..0x7F are ASCII, as Split
    // splits the decoded line, when the line is plain ASCII: no byte of 0x80 or more, no double
    // quote, no "=", no control character but the tab, and fewer than 400 fields. Returns false
    // for every other line, which is then to be decoded and split by Split. asciiFields() holds
    // the fields; a count of 0 (blanks and tabs only) marks a line to ignore.
    bool SplitAscii(std::string_view line);
    const AsciiFields& asciiFields() const { return ascii_; }

  private:
    std::u16string buffer_;
    LineFields fields_;
    AsciiFields ascii_;
    bool cut_ = false;
};

}  // namespace DazIvuve
