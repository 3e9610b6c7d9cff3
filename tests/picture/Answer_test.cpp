#include <gtest/gtest.h>

#include <string>

#include "exchange/DazIvuve.h"
#include "platform/Files.h"
#include "tools/picture/Answer.h"

namespace {

// Every h# line is a comment, whatever its fields and blanks before it; the rest reaches the
// library with its line numbers, and a comment's text is what follows h#.
TEST(Answer, TakesEveryHashLineAsACommentAndKeepsItsText) {
    const std::string answer =
        "\xEF\xBB\xBFh#点 1 2 3\r\n"
        "  \th#moved by (10, 5)\r\n"
        "lg0\r\nly1\r\n"
        "0 0 10 0\r\n"
        "h#\r\n"
        "xh# 1 2 3 4\r\n";
    picture::AnswerLines lines;
    const platform::TextEncoding encoding = platform::ReadTextLinesInMemory(
        answer, [&](std::u16string_view l) { lines(l); }, [](const auto&) {});
    DazIvuve::TJGdata jg;
    ASSERT_TRUE(lines.ReadInto(jg, encoding));
    EXPECT_EQ(lines.lines(), 7);
    EXPECT_EQ(lines.comments(),
              (std::vector<std::u16string>{u"点 1 2 3", u"moved by (10, 5)", u""}));
    ASSERT_EQ(jg.EntLineN, 1);
    EXPECT_EQ(jg.EntLine[0].x2, 10);
    EXPECT_EQ(jg.EntLine[0].att.Lay, 1);
    EXPECT_TRUE(jg.MojiCode);
}

// The settings of the host's file reach a drawing that reads an answer: the text's true size
// needs the layer group's scale.
TEST(Answer, TakesTheSettingsOfTheHostsFile) {
    DazIvuve::TJGdata host;
    const std::u16string wall = u"壁";
    host.LGrpScale[3] = 50;
    host.LayName[3 * 16 + 2] = wall;
    host.LayStat[3 * 16 + 2] = 1;
    DazIvuve::TJGdata answer;
    picture::TakeSettings(host, answer);
    EXPECT_EQ(answer.LGrpScale[3], 50);
    EXPECT_EQ(answer.LayName[3 * 16 + 2], wall);
    EXPECT_EQ(answer.LayStat[3 * 16 + 2], 1);
}

}  // namespace
