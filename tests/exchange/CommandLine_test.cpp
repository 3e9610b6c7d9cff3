// Lines of numbers: one blank between them, for lines of every length, also of more numbers
// than the line's own buffer holds.
#include "exchange/write/CommandLine.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace {

using DazIvuve::FloatsLine;
using DazIvuve::KeywordFloats;

TEST(CommandLine, NumberLinesSeparateTheNumbersByOneBlank) {
    // Twelve numbers of the longest form: more than a line's buffer holds at once.
    const double v = -1.23456789012345e-300;
    const std::initializer_list<double> many = {v, v, v, v, v, v, v, v, v, v, v, 0.5};
    std::string expected = "sl ";
    for (int k = 0; k < 11; ++k) {
        expected += "-1.23456789012345E-300 ";
    }
    expected += "0.5";
    const struct {
        std::string_view keyword;
        std::initializer_list<double> values;
        std::string text;
    } cases[] = {
        {"pt ", {1.5, -0.25}, "pt 1.5 -0.25"},
        {"", {-450.553, 1e20, 0.0, 2.0 / 3.0}, "-450.553 1E20 0 0.666666666666667"},
        {"ci ", {}, "ci "},
        {"sl ", many, expected},
    };
    std::string into = "what the buffer held before";
    for (const auto& c : cases) {
        EXPECT_EQ(FloatsLine(into, c.keyword, c.values), c.text);
        const std::u16string keyword(c.keyword.begin(), c.keyword.end());
        const std::u16string line = KeywordFloats(keyword, c.values, 7);
        EXPECT_EQ(line, std::u16string(c.text.begin(), c.text.end()));
        EXPECT_GE(line.capacity(), line.size() + 7);
    }
}

}  // namespace
