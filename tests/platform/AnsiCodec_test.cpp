// The ANSI code page is CP932 here: the build's default on Linux, and Wine's under the
// Japanese locale that the test run sets.
#include <gtest/gtest.h>

#include <string>

#include "platform/TextCodec.h"

namespace {

using platform::TextEncoding;

// Bytes 82 A0 are hiragana U+3042 in CP932. If this fails, suspect the locale of the run before
// the codec. ASSERT ends this test alone, so the other tests still run and fail with it.
TEST(AnsiCodePage, IsCp932) {
    ASSERT_EQ(platform::Decode("\x82\xA0", TextEncoding::Ansi), u"\u3042")
        << "the ANSI code page of this run is not CP932; under Wine set LC_ALL=ja_JP.UTF-8";
}

// A row of the decoding table. bytes is built from a plain literal, which ends at its first NUL,
// so a row with a NUL inside needs an explicit length.
struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u16string text;
};

// The damaged rows fix how much one U+FFFD stands for. In 81 20 78 it replaces the lead byte alone
// and the blank is decoded as itself; in 81 FD 78 and in the unassigned 81 AD it covers both
// bytes, and decoding goes on behind them.
TEST(AnsiCodePage, DecodesCp932) {
    const DecodeCase cases[] = {
        {"ascii", "h# abc", u"h# abc"},
        {"0x5C is the backslash, not the yen sign", "\x5C", u"\\"},
        {"0x8160 is the full-width tilde", "\x81\x60", u"\uFF5E"},
        {"0x815F is the full-width backslash", "\x81\x5F", u"\uFF3C"},
        {"half-width katakana", "\xB1\xDF", u"\uFF71\uFF9F"},
        {"hiragana", "\x82\xA0\x82\xA2", u"\u3042\u3044"},
        {"kanji", "\x88\x9F", u"\u4E9C"},
        {"trail byte 0x5C", "\x95\x5C\x83\x5C", u"\u8868\u30BD"},
        {"trail byte is an ASCII letter", "\x82\x60", u"\uFF21"},
        {"IBM extension", "\xFA\x40", u"\u2170"},
        {"lead byte at the end", "a\x82", u"a\uFFFD"},
        {"lead byte before a blank: the blank stays", "\x81 x", u"\uFFFD x"},
        {"lead byte before CR LF: the break stays", "\x81\r\nx", u"\uFFFD\r\nx"},
        {"lead byte before a byte that is no trail", "\x81\xFDx", u"\uFFFDx"},
        {"unassigned pair", "\x81\xAD\x82\xA0", u"\uFFFD\u3042"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::Decode(c.bytes, TextEncoding::Ansi), c.text) << c.name;
    }
}

struct EncodeCase {
    const char* name;
    std::u16string text;
    std::string bytes;
};

TEST(AnsiCodePage, EncodesCp932AndWritesQuestionMarkForWhatItLacks) {
    // Each character that CP932 lacks gives one question mark, however many UTF-16 units it has.
    // The last row has three units and two marks: D800 DC00 form a pair, and the second DC00
    // stands alone.
    const EncodeCase cases[] = {
        {"ascii", u"hq", "hq"},
        {"backslash", u"\\", "\x5C"},
        {"hiragana", u"\u3042", "\x82\xA0"},
        {"full-width tilde", u"\uFF5E", "\x81\x60"},
        {"full-width backslash", u"\uFF3C", "\x81\x5F"},
        {"half-width katakana", u"\uFF71", "\xB1"},
        {"trail byte 0x5C", u"\u8868", "\x95\x5C"},
        {"comment line", u"h#\u30AF\u30EA\u30C3\u30D7", "h#\x83\x4E\x83\x8A\x83\x62\x83\x76"},
        {"duplicate codes take the IBM extension", u"\u2170", "\xFA\x40"},
        {"yen sign is lacking, not the backslash", u"\u00A5", "?"},
        {"wave dash is lacking", u"\u301C", "?"},
        {"e acute", u"caf\u00E9", "caf?"},
        {"surrogate pair is one character", u"a\U0001F600b", "a?b"},
        {"lone surrogates", u"\xD800\xDC00\xDC00", "??"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::EncodeAnsi(c.text), c.bytes) << c.name;
    }
}

TEST(AnsiCodePage, EncodesLongTextWithAPairAtEveryPlace) {
    // Long texts are encoded in blocks; a surrogate pair may straddle any two of them.
    for (std::size_t before = 16380; before < 16390; ++before) {
        // The lengths run across 16384. With before = 16383 the two halves of the pair sit at
        // indexes 16383 and 16384, on either side of that boundary.
        const std::u16string text = std::u16string(before, u'a') + u"\U0001F600\u3042";
        // The pair must give a single mark; halves encoded apart would give two.
        EXPECT_EQ(platform::EncodeAnsi(text), std::string(before, 'a') + "?\x82\xA0") << before;
    }
}

// Texts are compared, not bytes, because CP932 has duplicate codes: EE EF decodes to U+2170, which
// is encoded as FA 40.
TEST(AnsiCodePage, RoundTripsEveryDoubleByteCharacter) {
    // Every character the code page decodes to must come back as bytes that decode to it.
    for (unsigned lead = 0x81; lead <= 0xFC; ++lead) {
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            const std::string bytes{static_cast<char>(lead), static_cast<char>(trail)};
            const std::u16string text = platform::Decode(bytes, TextEncoding::Ansi);
            // Skips what is no double-byte character: B1 DF gives two half-width katakana, so the
            // size is 2, and the unassigned 81 AD gives U+FFFD.
            if (text.size() != 1 || text[0] == u'\uFFFD') {
                continue;
            }
            EXPECT_EQ(platform::Decode(platform::EncodeAnsi(text), TextEncoding::Ansi), text)
                << std::hex << lead << " " << trail;
        }
    }
}

}  // namespace
