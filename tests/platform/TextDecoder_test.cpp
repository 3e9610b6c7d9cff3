// A stream decoded in chunks gives the same text as decoded whole, wherever the boundaries
// fall: in the middle of a multi-byte character, of a code unit, or between CR and LF.
#include <gtest/gtest.h>

#include <string>

#include "platform/TextCodec.h"

namespace {

using platform::TextDecoder;
using platform::TextEncoding;

// Feeds bytes to one decoder, firstChunk bytes first and then chunk bytes at a time; a firstChunk
// of 0 makes the first piece empty. chunk must not be 0, or the loop would never shorten bytes.
std::u16string DecodeInChunks(std::string_view bytes, TextEncoding encoding, std::size_t firstChunk,
                              std::size_t chunk) {
    TextDecoder decoder(encoding);
    std::u16string text;
    std::size_t size = firstChunk;
    while (!bytes.empty()) {
        size = std::min(size, bytes.size());
        decoder.Decode(bytes.substr(0, size), text);
        bytes.remove_prefix(size);
        size = chunk;
    }
    // An empty piece after the last byte must not count as the end of the stream: a sequence still
    // waiting stays waiting, and Finish is what turns it into U+FFFD.
    decoder.Decode("", text);
    decoder.Finish(text);
    return text;
}

struct StreamCase {
    const char* name;
    TextEncoding encoding;
    std::string bytes;
    std::u16string text;
};

TEST(TextDecoder, ChunkBoundariesChangeNothing) {
    // UTF-16 text holds zero bytes, so those strings are given with their length; a plain literal
    // would end at the first zero.
    const StreamCase cases[] = {
        {"utf-8", TextEncoding::Utf8, "a\xE3\x81\x82\r\n\xF0\x9F\x98\x80z",
         u"a\u3042\r\n\U0001F600z"},
        {"utf-8 bad and truncated", TextEncoding::Utf8, "\xE3\x81z\xC0\xAF\xF0\x9F\x98",
         u"\uFFFDz\uFFFD\uFFFD\uFFFD"},
        {"utf-8 sequence broken by a lead byte", TextEncoding::Utf8, "\xF0\x9F\xE3\x81\x82",
         u"\uFFFD\u3042"},
        {"cp932", TextEncoding::Ansi, "\x82\xA0\x95\x5C\r\n\xB1\x81\r\n\x82",
         u"\u3042\u8868\r\n\uFF71\uFFFD\r\n\uFFFD"},
        {"utf-16le", TextEncoding::Utf16LE, std::string("a\0\x42\x30\r\0\n\0\x3D\xD8\x00\xDE", 12),
         u"a\u3042\r\n\U0001F600"},
        {"utf-16le odd byte at the end", TextEncoding::Utf16LE, std::string("a\0b", 3), u"a\uFFFD"},
        {"utf-16be", TextEncoding::Utf16BE, std::string("\0a\x30\x42\0\r\0\n", 8), u"a\u3042\r\n"},
        {"utf-16be odd byte at the end", TextEncoding::Utf16BE, std::string("\0a\0", 3),
         u"a\uFFFD"},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(platform::Decode(c.bytes, c.encoding), c.text) << c.name;
        for (std::size_t chunk = 1; chunk <= 5; ++chunk) {
            EXPECT_EQ(DecodeInChunks(c.bytes, c.encoding, chunk, chunk), c.text)
                << c.name << ", chunks of " << chunk;
        }
        // One cut at every offset, both ends included. In the cp932 text a cut at 1 parts 82 from
        // A0, which must still give U+3042.
        for (std::size_t cut = 0; cut <= c.bytes.size(); ++cut) {
            EXPECT_EQ(DecodeInChunks(c.bytes, c.encoding, cut, c.bytes.size()), c.text)
                << c.name << ", cut at " << cut;
        }
    }
}

// 0x82 opens a two-byte CP932 character, so it gives nothing while its second byte may still come;
// Finish ends the wait.
TEST(TextDecoder, KeepsAnIncompleteSequenceUntilFinish) {
    TextDecoder decoder(TextEncoding::Ansi);
    std::u16string text;
    decoder.Decode("a\x82", text);
    EXPECT_EQ(text, u"a");
    decoder.Finish(text);
    EXPECT_EQ(text, u"a\uFFFD");
}

}  // namespace
