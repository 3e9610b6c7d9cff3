// Fields of one line: separators, quotes, "=", control characters, surrogates, the 400-field
// limit.
#include "exchange/read/LineSplitter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

using DazIvuve::LineSplitter;

// Copies only the first count fields, so what lies in the slots beyond them goes unseen here; the
// test of the reused buffer looks at those directly.
std::vector<std::u16string> FieldsOf(const LineSplitter& s) {
    std::vector<std::u16string> out;
    for (int32_t k = 0; k < s.fields().count; ++k) {
        out.emplace_back(s.fields()[k]);
    }
    return out;
}

// Builds a string from bare code units, because a universal character name in a literal cannot
// denote a lone surrogate such as 0xD83D.
std::u16string Units(std::initializer_list<char16_t> units) {
    return std::u16string(units);
}

struct SplitCase {
    const char* what;
    std::u16string line;
    std::vector<std::u16string> fields;  // empty: the line is ignored
};

// Two rules meet in many of these rows. A separator run before the first text opens no field,
// while one at the end leaves an empty last field: "  hk   0.5  " gives "hk", "0.5" and "". A
// quote ends the splitting, so the two blanks after it in "blanks and a quote" are text and make
// one field, whereas a lone quote leaves a single empty field, which counts as an ignored line.
const std::vector<SplitCase> kSplitCases = {
    {"empty line", u"", {}},
    {"blanks and tabs only", u" \t  \t ", {}},
    {"lone quote", u"\"", {}},
    {"control characters only", Units({1, 2, 0x1F}), {}},
    {"blanks and a quote", u"   \"  ", {u"  "}},
    {"leading, inner and trailing runs", u"  hk   0.5  ", {u"hk", u"0.5", u""}},
    {"tab separates", u"hk\t0.5", {u"hk", u"0.5"}},
    {"punctuation below the quote is kept", u"a!b #", {u"a!b", u"#"}},
    {"mixed run of blanks and tabs", u"a \t \tb", {u"a", u"b"}},
    {"equals stops the splitting",
     u"file=C:\\My Drawings\\a b.dat",
     {u"file=C:\\My Drawings\\a b.dat"}},
    {"equals in a later field", u"a b=c d", {u"a", u"b=c d"}},
    {"quote glues the rest to the current field", u"ab\"cd ef", {u"abcd ef"}},
    {"text after a quote keeps quotes, blanks and equals",
     u"ch 1 2 3 4 \"say \"hi\" = \"x\"",
     {u"ch", u"1", u"2", u"3", u"4", u"say \"hi\" = \"x\""}},
    {"quote at the end after a separator gives an empty field",
     u"ch 1 2 3 4 \"",
     {u"ch", u"1", u"2", u"3", u"4", u""}},
    {"quote right after a number glues the text to it",
     u"ch 1 2 3 4\"ab",
     {u"ch", u"1", u"2", u"3", u"4ab"}},
    {"surrogate pair stays whole", u"a\U0001F600b c", {u"a\U0001F600b", u"c"}},
    {"high surrogate at the end goes alone",
     Units({u'a', u'b', u' ', 0xD83D}),
     {u"ab", Units({0xD83D})}},
    {"lone low surrogate is kept",
     Units({0xDE00, u'x', u' ', u'y'}),
     {Units({0xDE00, u'x'}), u"y"}},
    {"ideographic space does not separate", u"寸法\u3000記入 x", {u"寸法\u3000記入", u"x"}},
    {"control character inside quoted text is dropped",
     Units({u'c', u'h', u' ', u'"', u'a', 1, u'b', u'\t', u'c'}),
     {u"ch", u"abc"}},
    {"control character in a field is dropped", Units({u'h', 2, u'k', u' ', u'1'}), {u"hk", u"1"}},
    {"half-width katakana are kept", u"ｱｲ ｳﾟ \"ｶﾞ ｷ", {u"ｱｲ", u"ｳﾟ", u"ｶﾞ ｷ"}},
    {"full-width characters are kept", u"ｈｋ　１ ＡＢ", {u"ｈｋ　１", u"ＡＢ"}},
};

// One splitter takes all the rows in turn, so anything left over from an earlier line would show
// up in a later one.
TEST(LineSplitter, SplitsEachLineAsTheHostWritesIt) {
    LineSplitter s;
    for (const SplitCase& c : kSplitCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(s.Split(c.line), !c.fields.empty());
        EXPECT_EQ(FieldsOf(s), c.fields);
    }
}

TEST(LineSplitter, FieldsAfterTheLastAreEmptyWhenTheBufferIsReused) {
    LineSplitter s;
    // Ten fields fill slots 0 to 9; the two-field line after it must leave slots 2 to 9 reading as
    // empty.
    ASSERT_TRUE(s.Split(u"a b c d e f g h i j"));
    ASSERT_TRUE(s.Split(u"xy z"));
    EXPECT_EQ(FieldsOf(s), (std::vector<std::u16string>{u"xy", u"z"}));
    for (int32_t k = 2; k < DazIvuve::kMaxFields; ++k) {
        EXPECT_TRUE(s.fields()[k].empty()) << k;
    }
    // An ignored line has to clear the result as well, slot 0 included, which held "xy" until now.
    ASSERT_FALSE(s.Split(u"  "));
    EXPECT_EQ(s.fields().count, 0);
    EXPECT_TRUE(s.fields()[0].empty());
}

// Each field's text is its own index, so the text of a kept field tells which one it is:
// Numbered(3, true) gives "0 1 2 ". The trailing blank opens one more field, an empty one.
std::u16string Numbered(int n, bool trailingBlank) {
    std::u16string line;
    for (int k = 0; k < n; ++k) {
        if (k > 0) {
            line += u' ';
        }
        for (const char c : std::to_string(k)) {
            line += static_cast<char16_t>(c);
        }
    }
    if (trailingBlank) {
        line += u' ';
    }
    return line;
}

// The splitting rules one unit at a time, as the reference for lines of every shape.
std::vector<std::u16string> ReferenceFields(std::u16string_view line) {
    // Starting with one empty field keeps back() valid from the first unit on.
    std::vector<std::u16string> fields(1);
    bool splitting = true;
    for (const char16_t c : line) {
        if (splitting && c == u'"') {
            splitting = false;
        } else if (splitting && c == u'=') {
            // Unlike the quote, which is dropped, "=" stays in the field, though both end the
            // splitting.
            fields.back() += c;
            splitting = false;
        } else if (splitting && (c == u' ' || c == u'\t')) {
            // A separator opens a field only when the current one has text, so a run counts once
            // and leading blanks count for nothing: "a  b" gives two fields.
            if (!fields.back().empty()) {
                fields.emplace_back();
            }
        } else if (c >= u' ') {
            // Once splitting has ended, blanks, quotes and "=" arrive here as text; a tab does
            // not, being below the blank, and is dropped like the other control characters.
            fields.back() += c;
        }
    }
    // Only a sole empty field means an ignored line; an empty last field after others is kept.
    if (fields.size() == 1 && fields[0].empty()) {
        return {};
    }
    return fields;
}

TEST(LineSplitter, SplitsLinesOfEveryShapeByTheRules) {
    // Quotes, "=", separators and control characters at every place of lines of every length,
    // so that runs of ordinary characters start and end at every offset.
    static constexpr char16_t kUnits[] = {u'a',   u'1',   u'.', u' ', u'\t',     u'"',
                                          u'=',   1,      u'#', u'!', u'\u3000', u'\uFF71',
                                          0xD800, 0xDC00, 0x7F, u'~'};
    // The fixed seed makes every run build the same lines, so the k printed on failure identifies
    // the line.
    uint64_t state = 316;
    const auto next = [&state] {
        // The unsigned product wraps by definition. The shift keeps the upper bits, as the low
        // bits of such a generator repeat after short periods.
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<unsigned>(state >> 33);
    };
    LineSplitter s;
    for (int k = 0; k < 20000; ++k) {
        // Lengths run from 0 to 47, which allows at most 24 fields, so the reference needs no
        // field limit.
        std::u16string line(next() % 48, u'x');
        for (char16_t& c : line) {
            if (next() % 3 == 0) {
                c = kUnits[next() % std::size(kUnits)];
            }
        }
        const std::vector<std::u16string> expected = ReferenceFields(line);
        ASSERT_EQ(s.Split(line), !expected.empty()) << k;
        ASSERT_EQ(FieldsOf(s), expected) << k;
    }
}

// A line of bytes is split in its bytes exactly when it is plain ASCII, into the fields that
// the decoded line has; every other line is left to Split.
TEST(LineSplitter, SplitsPlainAsciiInItsBytesAsTheDecodedLine) {
    static constexpr char kBytes[] = {'a',    '1', '.',    '-', ' ',    '\t',   '"',    '=',
                                      '\x01', '#', '\x7F', '~', '\x80', '\xE3', '\xFF', '\r'};
    uint64_t state = 31;
    const auto next = [&state] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<unsigned>(state >> 33);
    };
    LineSplitter bytes;
    LineSplitter decoded;
    for (int k = 0; k < 20000; ++k) {
        std::string line(next() % 48, '7');
        for (char& c : line) {
            if (next() % 4 == 0) {
                c = kBytes[next() % std::size(kBytes)];
            }
        }
        bool plain = true;
        for (const char c : line) {
            // Where char is signed, a byte such as 0x80 is negative and would pass the test for
            // being below 0x80.
            const auto u = static_cast<unsigned char>(c);
            plain = plain && u < 0x80 && (u >= 0x20 || u == '\t') && c != '"' && c != '=';
        }
        // The result tells whether the line was plain, not whether it has fields: a line of blanks
        // gives true with a count of 0.
        ASSERT_EQ(bytes.SplitAscii(line), plain) << k;
        if (!plain) {
            // The splitter is reused, so a refused line must also clear the fields of the line
            // before.
            EXPECT_EQ(bytes.asciiFields().count, 0) << k;
            continue;
        }
        // Widening byte by byte equals decoding only because every byte is below 0x80 here.
        const std::u16string wide(line.begin(), line.end());
        ASSERT_EQ(decoded.Split(wide), bytes.asciiFields().count > 0) << k;
        ASSERT_EQ(bytes.asciiFields().count, decoded.fields().count) << k;
        for (int32_t f = 0; f < decoded.fields().count; ++f) {
            const std::string_view b = bytes.asciiFields()[f];
            ASSERT_EQ(std::u16string(b.begin(), b.end()), decoded.fields()[f]) << k;
        }
    }
    // 400 fields and more are left to Split, which tells what it drops.
    const std::u16string many = Numbered(400, false);
    EXPECT_FALSE(bytes.SplitAscii(std::string(many.begin(), many.end())));
    const std::u16string fewer = Numbered(399, false);
    ASSERT_TRUE(bytes.SplitAscii(std::string(fewer.begin(), fewer.end())));
    EXPECT_EQ(bytes.asciiFields().count, 399);
}

// cut() tells whether something after the 400th field was dropped; a control character at the
// start takes the line through the splitting that drops it, with the same fields.
TEST(LineSplitter, KeepsTheFirst400Fields) {
    struct Case {
        int fields;
        bool trailingBlank;
        int32_t count;
        std::u16string last;
        bool cut;
    };
    // With 399 fields the trailing blank opens an empty 400th, which still fits. With 400 it has
    // no slot left, yet no text is lost, so cut stays false; with 401 the text "400" is lost and
    // cut is true.
    const Case cases[] = {
        {399, false, 399, u"398", false}, {399, true, 400, u"", false},
        {400, false, 400, u"399", false}, {400, true, 400, u"399", false},
        {401, false, 400, u"399", true},  {450, false, 400, u"399", true},
    };
    LineSplitter s;
    for (const bool control : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.fields << (c.trailingBlank ? " + blank" : "")
                                            << (control ? ", control first" : ""));
            std::u16string line = Numbered(c.fields, c.trailingBlank);
            if (control) {
                line.insert(line.begin(), u'\x01');
            }
            ASSERT_TRUE(s.Split(line));
            EXPECT_EQ(s.fields().count, c.count);
            EXPECT_EQ(s.fields()[c.count - 1], c.last);
            EXPECT_EQ(s.fields()[0], u"0");
            EXPECT_EQ(s.cut(), c.cut);
        }
    }
    // The last case left cut() true, so this short line shows that each Split sets it afresh.
    ASSERT_TRUE(s.Split(u"0"));
    EXPECT_FALSE(s.cut());
}

}  // namespace
