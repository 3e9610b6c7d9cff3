// What the fuzz targets found, each case named after what it caught. The inputs that found
// them are kept in fuzz/regressions/ and replayed by scripts/fuzz.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/DazIvuve.h"
#include "tests/exchange/WrittenLines.h"

namespace {

using DazIvuve::TJGdata;
using k316test::Buffered;

// A comment holding a line break put the rest of its text on a line of its own, which the
// host would have read as a command.
TEST(FuzzFindings, CommentWithLineBreak) {
    const struct {
        std::u16string text;
        std::u16string line;
    } cases[] = {
        {u"\n", u"h# "},
        {u"a\r\nb", u"h#a b"},
        {u"a\rb\nc", u"h#a b c"},
        {u"a\n\rb", u"h#a  b"},
        {u"0 0 1 1\r\n0 0 2 2", u"h#0 0 1 1 0 0 2 2"},
    };
    for (const auto& c : cases) {
        TJGdata jg;
        jg.S_Comment(c.text);
        EXPECT_EQ(Buffered(jg), std::vector<std::u16string>{c.line});
    }
}

}  // namespace
