/*
 * Checks UTF-8 in both directions, from bytes to UTF-16 text and back, mostly against tables of
 * literal input and result. Neither direction refuses bad input: broken bytes decode to U+FFFD,
 * and unpaired surrogates are encoded as that character's three bytes, EF BF BD. Two further tests
 * build long texts and move a special character through them, since the codec works in blocks and
 * an error may show only at certain offsets. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/TextCodec.h"

namespace {

using platform::TextEncoding;

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u16string text;
};

TEST(Utf8, DecodesAndReplacesEachMaximalSubpartOfBadInput) {
    // A broken sequence gives one U+FFFD for as many bytes as could still begin a valid character.
    // E3 81 before "z" is one; ED A0 80 is three, because ED allows only 80 to 9F next, so each
    // byte fails alone. In "mixed", F1 80 80, E1 80 and C2 give one each before "b".
    const DecodeCase cases[] = {
        {"empty", "", u""},
        {"ascii", "abc", u"abc"},
        {"two bytes", "\xC3\xA9", u"\u00E9"},
        {"three bytes", "\xE3\x81\x82", u"\u3042"},
        {"four bytes make a surrogate pair", "\xF0\x9F\x98\x80", u"\U0001F600"},
        {"highest character", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {"nul", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        {"overlong two bytes", "\xC0\xAF", u"\uFFFD\uFFFD"},
        {"overlong three bytes", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"five-byte form", "\xF8\x88\x80\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"stray continuation", "a\x80z", u"a\uFFFDz"},
        {"byte FF", "\xFF", u"\uFFFD"},
        {"truncated before ascii", "\xE3\x81z", u"\uFFFDz"},
        {"truncated before a lead byte", "\xF0\x9F\x98\xE3\x81\x82", u"\uFFFD\u3042"},
        {"truncated at the end", "a\xE3\x81", u"a\uFFFD"},
        {"four-byte form truncated at the end", "\xF0\x9F\x98", u"\uFFFD"},
        {"mixed", "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
         u"a\uFFFD\uFFFD\uFFFDb\uFFFDc\uFFFD\uFFFDd"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::Decode(c.bytes, TextEncoding::Utf8), c.text) << c.name;
    }
}

// ASCII goes sixteen bytes and then eight at a time: a character of two or three bytes, or a
// bad byte, at every place of texts around those lengths comes out where it stands.
TEST(Utf8, DecodesASpecialByteAtEveryPlaceOfTheAsciiBlocks) {
    // Each special stands for exactly one UTF-16 unit, so the expected text keeps its length while
    // the bytes grow by up to two.
    const DecodeCase specials[] = {{"two bytes", "\xC3\xA9", u"\u00E9"},
                                   {"three bytes", "\xE3\x81\x82", u"\u3042"},
                                   {"bad byte", "\xFF", u"\uFFFD"}};
    for (const DecodeCase& special : specials) {
        for (std::size_t length = 1; length <= 40; ++length) {
            for (std::size_t at = 0; at < length; ++at) {
                std::string bytes;
                std::u16string text;
                for (std::size_t k = 0; k < length; ++k) {
                    // The letters change from place to place, so a block that is written twice,
                    // skipped or shifted shows up in the comparison.
                    const char c = static_cast<char>('a' + k % 26);
                    bytes += k == at ? special.bytes : std::string(1, c);
                    text += k == at ? special.text : std::u16string(1, static_cast<char16_t>(c));
                }
                ASSERT_EQ(platform::Decode(bytes, TextEncoding::Utf8), text)
                    << special.name << ", length " << length << ", at " << at;
            }
        }
    }
}

struct EncodeCase {
    const char* name;
    std::u16string text;
    std::string bytes;
};

TEST(Utf8, EncodesAndWritesUnpairedSurrogatesAsReplacement) {
    // Only a high surrogate directly followed by a low one makes a pair, encoded in four bytes.
    // DC00 D800 has them the wrong way round and gives two replacements; the "z" after a lone high
    // surrogate is kept.
    const EncodeCase cases[] = {
        {"empty", u"", ""},
        {"ascii", u"h#", "h#"},
        {"nul", std::u16string(u"\0", 1), std::string("\0", 1)},
        {"two bytes", u"\u00E9", "\xC3\xA9"},
        {"three bytes", u"\u3042\uFF5E", "\xE3\x81\x82\xEF\xBD\x9E"},
        {"surrogate pair", u"\U0001F600", "\xF0\x9F\x98\x80"},
        {"lone high surrogate", u"a\xD800z", "a\xEF\xBF\xBDz"},
        {"lone low surrogate", u"\xDC00", "\xEF\xBF\xBD"},
        {"high surrogate at the end", u"a\xD83D", "a\xEF\xBF\xBD"},
        {"low before high", u"\xDC00\xD800", "\xEF\xBF\xBD\xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::EncodeUtf8(c.text), c.bytes) << c.name;
    }
}

TEST(Utf8, EncodesLongTextWithAPairAtEveryPlace) {
    // Long texts are encoded in blocks; a surrogate pair may straddle any two of them.
    for (std::size_t before = 16380; before < 16390; ++before) {
        // At before = 16383 the high surrogate is unit 16383 and the low one unit 16384. The pair
        // must still come out as one four-byte character, with U+3042 right behind it.
        const std::u16string text = std::u16string(before, u'a') + u"\U0001F600\u3042";
        EXPECT_EQ(platform::EncodeUtf8(text),
                  std::string(before, 'a') + "\xF0\x9F\x98\x80\xE3\x81\x82")
            << before;
    }
}

// The new bytes go behind those already in out, here a UTF-8 mark, so a caller can build up one
// string over several calls.
TEST(Utf8, AppendKeepsWhatIsThere) {
    std::string out = "\xEF\xBB\xBF";
    platform::AppendUtf8(u"\u3042", out);
    EXPECT_EQ(out, "\xEF\xBB\xBF\xE3\x81\x82");
}

}  // namespace
