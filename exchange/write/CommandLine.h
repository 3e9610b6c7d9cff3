// Building the command lines of the answer: each line is built in one buffer, numbers are
// appended in the exchange file's forms, and a line never holds a line break, because the
// host would read the rest of the text as a further command.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace DazIvuve {

// keyword glued to n in decimal: ("lc", 5) gives "lc5".
std::u16string KeywordDecimal(std::u16string_view keyword, int32_t n);

// keyword glued to n in upper-case hexadecimal, taken as its unsigned 32-bit pattern, without
// prefix or leading zeros: ("lg", 10) gives "lgA", ("lg", -1) gives "lgFFFFFFFF".
std::u16string KeywordHex(std::u16string_view keyword, int32_t n);

// keyword followed by the values in the floating form, separated by one blank. A keyword that
// takes numbers carries its own trailing blank ("pt "); the four-number line has none ("").
// The line holds just its characters and room for room more, which the caller means to
// append: the answer keeps every line, so a large one is not held at a guessed size.
std::u16string KeywordFloats(std::u16string_view keyword, std::initializer_list<double> values,
                             size_t room = 0);

// The same line of an ASCII keyword, as ASCII bytes, built into the caller's buffer, which
// every such line of a TJGdata reuses: it costs no allocation until it is kept
// (AppendAsciiLine). Returns into.
std::string& FloatsLine(std::string& into, std::string_view keyword,
                        std::initializer_list<double> values);

// Room for a blank and an Integer code after the numbers.
inline constexpr size_t kCodeRoom = 12;

// Appends text with every CR LF, lone CR and lone LF replaced by one blank; LF CR is two
// breaks and gives two blanks. Everything else is appended unchanged.
void AppendOneLine(std::u16string& line, std::u16string_view text);

// text as AppendOneLine leaves it.
std::u16string OneLine(std::u16string_view text);

// Appends a blank, a double quote and text as AppendOneLine leaves it: the quote ends the
// splitting of the line, so the host reads the text, blanks included, as one last field.
void AppendQuotedText(std::u16string& line, std::u16string_view text);

}  // namespace DazIvuve
