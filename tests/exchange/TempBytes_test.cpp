// Reading and answering in memory: bytes read from memory give the object that a file of the
// same bytes gives, field for field, and the answer in memory is the file SaveTempFile writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/DazIvuve.h"
#include "platform/TextCodec.h"
#include "tests/exchange/ExchangeFile.h"
#include "tests/support/DrawingDiff.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::string_view_literals;
using DazIvuve::TJGdata;
using DazIvuve::TReadThreads;
using k316test::DrawingDifference;
using k316test::TempDir;

// Every kind of record: settings, layers, attributes, reference points, a polyline left open
// at the end, texts with quotes and characters of two and three bytes, blocks, dimensions and
// solids.
constexpr std::u16string_view kDrawing =
    u"file=C:\\図面\\sample drawing.dat\r\nhk 0.5\r\nhs 1 2 1 1 1 1 1 1 1 1 1 1 1 1 1 1\r\n"
    u"hzs 1189 841\r\nhcw 2 2.5 3 4 5 6 7 8 9 10\r\nhcc 1 2 3 4 5 6 7 8 9 1\r\n"
    u"hn 0 0 1189 841\r\nhrgb 0 255 65280\r\nbz\r\nlg0 1\r\nlgn 基本 group\r\nly2 1\r\n"
    u"lyn 壁  layer\r\nlc2\r\nlt1\r\nlw3\r\ncn\"$<ＭＳ ゴシック>\r\ncn0 2.5 2.5 0 2\r\ncc1\r\n"
    u"z1\r\npn3\r\nhp1 100 200\r\nhhp1\r\n0 0 100 0\r\npl\r\n0 0 10 0\r\n10 0 10 10\r\n#\r\n"
    u"ci 50 50 10\r\nci 50 50 10 0 90 1 0\r\nch 0 0 1 0 \"テキスト with \"quotes\" = x\r\n"
    u"cv 0 5 0 1 \"縦\r\npt 5 5\r\npt 5 5 2 45 3\r\nBL 10 10 \"block name\r\n"
    u"lc10 16711680\r\nsl 0 0 1 0\r\nsl 0 0 1 0 1 1\r\nsl 0 0 1 0 1 1 0 1\r\n"
    u"sc 0 0 5 1 0 0 90 0\r\nso 0 0 5 1 0 0 90 2\r\nmsg\r\n0 0 30 0\r\ncs 15 1 1 0 \"30\r\n"
    u"pl\r\n0 0 5 5\r\n";

// The three bytes EF BB BF in front are what makes the reader take the rest as UTF-8; the same
// text without them is read in the ANSI code page, which one of the cases below relies on.
std::string Utf8WithMark(std::u16string_view text) {
    return "\xEF\xBB\xBF" + platform::EncodeUtf8(text);
}

// Lines read after the drawing take their attributes, curve number and text style from the
// working state that the drawing left, which has no public field of its own.
constexpr std::string_view kAfterwards = "0 0 1 1\r\nch 0 0 1 0 \"x\r\npt 1 1\r\n";

// The object read from a file is the reference, and two objects read from memory, one per thread
// setting, are compared with it. The odd inputs matter as much as the full drawing: both ways in
// must agree on a lone mark, half a UTF-16 unit at the end or an embedded NUL, whatever they make
// of it.
TEST(TempBytes, ReadsAsAFileOfTheSameBytes) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::string utf8 = platform::EncodeUtf8(kDrawing);
    // The case with NUL bytes needs the sv suffix: the view carries the literal's length, while a
    // string built from a plain pointer would end at the first NUL and test only "0 0".
    const Case cases[] = {
        {"UTF-8 with its mark", Utf8WithMark(kDrawing)},
        {"UTF-16 little-endian with its mark", k316test::Utf16File(kDrawing, false)},
        {"UTF-16 big-endian with its mark", k316test::Utf16File(kDrawing, true)},
        {"the ANSI code page without a mark", platform::EncodeAnsi(kDrawing)},
        {"UTF-8 without a mark, read as the ANSI code page", utf8},
        {"empty", ""},
        {"a UTF-8 mark alone", "\xEF\xBB\xBF"},
        {"a UTF-16 little-endian mark alone", "\xFF\xFE"},
        {"a UTF-16 big-endian mark alone", "\xFE\xFF"},
        {"UTF-16 of an odd byte count", k316test::Utf16File(u"hk 1\r\n0 0 1 1", false) + "\x31"},
        {"NUL bytes in lines and between them",
         std::string("0 0\0 1 1\r\n\0\r\nch 0 0 1 0 \"a\0b\r\n\0"sv)},
        {"a generated drawing of many chunks in UTF-8",
         k316test::GeneratedDrawing(2500000, k316bench::GenEncoding::Utf8WithMark)},
        {"a generated drawing of many chunks in the ANSI code page",
         k316test::GeneratedDrawing(2500000, k316bench::GenEncoding::AnsiWithoutMark)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        k316test::WriteBytes(dir.path() / "JWC_TEMP.TXT", c.bytes);
        TJGdata fromFile;
        ASSERT_TRUE(fromFile.OpenTempFile(dir.File(u"JWC_TEMP.TXT")));
        ASSERT_TRUE(fromFile.OpenTempBytes(kAfterwards));
        for (const TReadThreads threads : {TReadThreads::One, TReadThreads::Two}) {
            SCOPED_TRACE(threads == TReadThreads::One ? "one thread" : "two threads");
            TJGdata fromMemory;
            EXPECT_TRUE(fromMemory.OpenTempBytes(c.bytes, threads));
            EXPECT_TRUE(fromMemory.OpenTempBytes(kAfterwards));
            // An empty string means that no difference was found; otherwise the text says what
            // differs.
            EXPECT_EQ(DrawingDifference(fromMemory, fromFile), "");
        }
    }
}

// A second read goes on from the first one's entities and open polyline, but decides the encoding
// anew: the input without a mark turns MojiCode back to false.
TEST(TempBytes, ReadingSetsTheEncodingAndAddsToThePresentState) {
    TJGdata jg;
    ASSERT_TRUE(jg.OpenTempBytes(Utf8WithMark(u"pl\r\n0 0 1 1\r\n")));
    EXPECT_TRUE(jg.MojiCode);
    ASSERT_TRUE(jg.OpenTempBytes("0 0 2 2\r\n"));
    EXPECT_FALSE(jg.MojiCode);
    ASSERT_EQ(jg.EntLineN, 2);
    EXPECT_EQ(jg.EntLine[1].CrvNo, 1);  // the polyline of the first read is still open
}

// One buffer is saved twice, to a file and then to a string, so the test also needs the first save
// to leave the buffer as it was.
TEST(TempBytes, AnswerIsTheFileThatSaveTempFileWrites) {
    struct Case {
        const char* what;
        std::string exchange;
        std::vector<std::u16string> lines;
    };
    std::vector<std::u16string> many;
    for (int k = 0; k < 150000; ++k) {
        // The 0 to 6 trailing x shift the three bytes of 表 against any fixed block size. In UTF-8
        // a line takes 17 to 23 bytes with its CR LF, about 3 million bytes for the whole answer.
        many.push_back(u"ch 0 0 1 0 \"表" + std::u16string(static_cast<size_t>(k % 7), u'x'));
    }
    // In the UTF-8 case 한 takes three bytes, 𠮷 four and é two, and the last line is empty. The
    // lone surrogate D800 in the ANSI case is no character at all, so both ways of saving must
    // replace it alike.
    const Case cases[] = {
        {"no exchange file and an empty buffer", "", {}},
        {"an empty answer in UTF-8", Utf8WithMark(u"hk 0\r\n"), {}},
        {"UTF-8 with characters of every length",
         Utf8WithMark(u"hk 0\r\n"),
         {u"h#クリップボード", u"ch 0 0 1 0 \"한𠮷é", u""}},
        {"the ANSI code page, with its default character for what it lacks",
         "hk 0\r\n",
         {u"h#データ", u"ch 0 0 1 0 \"表한ｱ", u"\xD800"}},
        {"many blocks in UTF-8", Utf8WithMark(u"hk 0\r\n"), many},
        {"many blocks in the ANSI code page", "hk 0\r\n", many},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TJGdata jg;
        ASSERT_TRUE(jg.OpenTempBytes(c.exchange));
        for (const auto& line : c.lines) {
            jg.SendMem(line);
        }
        TempDir dir;
        ASSERT_TRUE(jg.SaveTempFile(dir.File(u"JWC_TEMP.TXT")));
        // Old text in the string shows that SaveTempBytes replaces the content instead of
        // appending to it.
        std::string answer = "what the string held before";
        EXPECT_TRUE(jg.SaveTempBytes(answer));
        // Comparing inside EXPECT_TRUE keeps a failure from printing megabytes of text, as
        // EXPECT_EQ would.
        EXPECT_TRUE(answer == k316test::ReadBytes(dir.path() / "JWC_TEMP.TXT"));
        // Neither save empties the buffer or adds to it; with no lines sent the count stays 0.
        EXPECT_EQ(jg.t_MemN, static_cast<int32_t>(c.lines.size()));
    }
}

}  // namespace
