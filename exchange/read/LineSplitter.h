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
struct LineFields {
    std::array<std::u16string_view, kMaxFields> field;
    int32_t count = 0;  // index of the last field + 1

    std::u16string_view operator[](int32_t i) const { return field[static_cast<size_t>(i)]; }
};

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

  private:
    std::u16string buffer_;
    LineFields fields_;
    bool cut_ = false;
};

}  // namespace DazIvuve
