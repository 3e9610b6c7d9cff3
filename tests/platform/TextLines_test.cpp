// Reading text files as lines: the mark picks the encoding, the three kinds of line break, and
// the chunks in which a large file is streamed.
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Files.h"
#include "platform/TextCodec.h"
#include "tests/support/TempDir.h"

namespace {

using platform::TextEncoding;
using Lines = std::vector<std::u16string>;

// Must equal the reader's own chunk size. With another value the boundary cases below would no
// longer cut where they mean to and could still pass, while the progress test would fail.
constexpr std::size_t kChunk = std::size_t{1} << 20;  // the size of the chunks read

// A file's whole contents, mark included, with the encoding the reader must report and the lines
// it must hand on, without mark or breaks.
struct FileCase {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    Lines lines;
};

// The code units as bytes, without a mark: U+3042 gives 42 30 in little-endian order and 30 42 in
// big-endian. A surrogate pair is simply two units, each swapped on its own.
std::string Utf16(std::u16string_view text, bool bigEndian) {
    std::string bytes;
    for (const char16_t c : text) {
        const char high = static_cast<char>(c >> 8);
        const char low = static_cast<char>(c & 0xFF);
        bytes += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return bytes;
}

// Writes the case to a fresh folder and reads it back through the line callback, which keeps a
// copy of each line.
void ExpectRead(const FileCase& c) {
    k316test::TempDir dir;
    k316test::WriteBytes(dir.path() / "in.txt", c.bytes);
    Lines lines;
    const auto encoding = platform::ReadTextLines(
        dir.File(u"in.txt"), [&lines](std::u16string_view line) { lines.emplace_back(line); });
    // The encoding is dereferenced below, so a failed read must stop here. The assertion leaves
    // this helper alone; the caller's loop goes on with its next case.
    ASSERT_TRUE(encoding.has_value()) << c.name;
    EXPECT_EQ(*encoding, c.encoding) << c.name;
    EXPECT_EQ(lines, c.lines) << c.name;
}

// Without a whole mark the bytes are CP932, whatever they look like: E3 81 82 is U+3042 in UTF-8,
// but here E3 81 pairs up as U+7E3A and the lone lead byte 82 becomes U+FFFD. A lead byte before
// CR is replaced without swallowing the break.
TEST(ReadTextLines, TakesTheEncodingFromTheMark) {
    const FileCase cases[] = {
        {"utf-8 mark", "\xEF\xBB\xBF\xE3\x81\x82\r\nb", TextEncoding::Utf8, {u"\u3042", u"b"}},
        {"utf-8 mark only", "\xEF\xBB\xBF", TextEncoding::Utf8, {}},
        {"utf-16le mark",
         "\xFF\xFE" + Utf16(u"a\r\n\u3042", false),
         TextEncoding::Utf16LE,
         {u"a", u"\u3042"}},
        {"utf-16be mark",
         "\xFE\xFF" + Utf16(u"a\n\u3042\r\n", true),
         TextEncoding::Utf16BE,
         {u"a", u"\u3042"}},
        {"utf-16le odd byte at the end",
         "\xFF\xFE" + Utf16(u"a", false) + "b",
         TextEncoding::Utf16LE,
         {u"a\uFFFD"}},
        {"no mark is cp932", "\x82\xA0\r\n\x95\x5C", TextEncoding::Ansi, {u"\u3042", u"\u8868"}},
        {"utf-8 without mark is read as cp932",
         "\xE3\x81\x82",
         TextEncoding::Ansi,
         {u"\u7E3A\uFFFD"}},
        {"mark of utf-8 cut short is cp932", "\xEF\xBB", TextEncoding::Ansi, {u"\uFFFD"}},
        {"lead byte at the end of a line", "\x82\r\nx", TextEncoding::Ansi, {u"\uFFFD", u"x"}},
    };
    for (const auto& c : cases) {
        ExpectRead(c);
    }
}

// A break ends a line, even an empty one, and text after the last break is a line only if there is
// some. So "a\r\r\nb" gives "a" at the first CR, an empty line at CR LF, and then "b".
TEST(ReadTextLines, CutsLinesAtCrLfLoneCrAndLoneLf) {
    const FileCase cases[] = {
        {"empty file", "", TextEncoding::Ansi, {}},
        {"no break", "abc", TextEncoding::Ansi, {u"abc"}},
        {"three kinds", "a\r\nb\rc\nd", TextEncoding::Ansi, {u"a", u"b", u"c", u"d"}},
        {"break at the end makes no line", "a\r\n", TextEncoding::Ansi, {u"a"}},
        {"empty line before the last break", "a\r\n\r\n", TextEncoding::Ansi, {u"a", u""}},
        {"only a break", "\r\n", TextEncoding::Ansi, {u""}},
        {"LF CR is two breaks", "a\n\rb", TextEncoding::Ansi, {u"a", u"", u"b"}},
        {"CR CR LF is two breaks", "a\r\r\nb", TextEncoding::Ansi, {u"a", u"", u"b"}},
        {"lone CR at the end", "a\rb\r", TextEncoding::Ansi, {u"a", u"b"}},
        {"tabs and blanks stay", "\t a \r\n", TextEncoding::Ansi, {u"\t a "}},
    };
    for (const auto& c : cases) {
        ExpectRead(c);
    }
}

TEST(ReadTextLines, ChunkBoundariesChangeNothing) {
    // One byte short of a chunk, so the first byte added to it is the last of the first chunk and
    // the next one opens the second.
    const std::string a(kChunk - 1, 'a');
    const std::u16string ua(kChunk - 1, u'a');
    // The UTF-8 mark takes 3 bytes of the chunk: 3 + (kChunk - 4) leaves room for E3 alone, and 81
    // 82 come with the next chunk. In the UTF-16 case 2 bytes of mark and kChunk - 4 of text leave
    // room for CR, and LF comes next.
    const std::u16string ub(kChunk - 4, u'b');
    const FileCase cases[] = {
        {"CR ends a chunk, LF starts the next", a + "\r\nz", TextEncoding::Ansi, {ua, u"z"}},
        {"lone CR ends a chunk", a + "\rz", TextEncoding::Ansi, {ua, u"z"}},
        {"CR ends a chunk, CR starts the next", a + "\r\rz", TextEncoding::Ansi, {ua, u"", u"z"}},
        {"chunk ends after CR LF", a + "\n\r\nz", TextEncoding::Ansi, {ua, u"", u"z"}},
        {"double-byte character cut",
         a + "\x82\xA0\nz",
         TextEncoding::Ansi,
         {ua + u"\u3042", u"z"}},
        {"lead byte ends a chunk, LF starts the next",
         a + "\x82\nz",
         TextEncoding::Ansi,
         {ua + u"\uFFFD", u"z"}},
        {"utf-8 character cut",
         "\xEF\xBB\xBF" + std::string(kChunk - 4, 'b') + "\xE3\x81\x82",
         TextEncoding::Utf8,
         {ub + u"\u3042"}},
        {"utf-16le CR LF cut",
         "\xFF\xFE" + Utf16(std::u16string(kChunk / 2 - 2, u'c'), false) + Utf16(u"\r\nz", false),
         TextEncoding::Utf16LE,
         {std::u16string(kChunk / 2 - 2, u'c'), u"z"}},
        {"line longer than two chunks",
         std::string(3 * kChunk, 'd') + "\r\n",
         TextEncoding::Ansi,
         {std::u16string(3 * kChunk, u'd')}},
        {"file of exactly one chunk", a + "\n", TextEncoding::Ansi, {ua}},
    };
    for (const auto& c : cases) {
        ExpectRead(c);
    }
}

// The lines of the whole text decoded at once and cut at CR LF, lone CR and lone LF.
Lines CutDecodedText(std::string_view bytes, TextEncoding encoding) {
    // A plain second way to the same lines, used as the expected result. It takes bytes without a
    // mark, since the caller names the encoding itself.
    const std::u16string text = platform::Decode(bytes, encoding);
    Lines lines;
    std::u16string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != u'\r' && text[i] != u'\n') {
            line += text[i];
            continue;
        }
        lines.push_back(line);
        line.clear();
        // CR LF is one break, so its LF is skipped here; otherwise it would add an empty line.
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            ++i;
        }
    }
    // As in the reader, text that ends with a break has no further, empty line.
    if (!line.empty()) {
        lines.push_back(line);
    }
    return lines;
}

TEST(ReadTextLines, GivesTheLinesOfTheWholeDecodedTextForAnyBytes) {
    // Breaks, ASCII, lead and trail bytes and broken sequences at every place, chunk
    // boundaries included: the lines are those of the text decoded at once.
    uint64_t state = 7;
    // The fixed seed gives the same bytes on every run, so a failure can be repeated. The product
    // wraps modulo 2^64, and the shift keeps the upper 31 bits because the low bits of such a
    // generator repeat after short periods.
    const auto next = [&state] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<unsigned>(state >> 33);
    };
    // 0xBB, 0xFE and 0xFF are left out: without them a body that has no mark can never happen to
    // begin with one and be read in another encoding.
    static constexpr unsigned char kBytes[] = {'\r', '\n', 'a',  ' ',  0x82, 0xA0, 0x5C, 0xE3,
                                               0x81, 0x82, 0xEF, 0xBF, 0xF0, 0x9F, 0x98, 0x80};
    // Specials one byte in three, and one in forty, which leaves long runs of ASCII.
    for (const auto& [utf8, oneIn] :
         {std::pair{true, 3u}, {false, 3u}, {true, 40u}, {false, 40u}}) {
        // Two chunk boundaries fall inside the body, and a short third chunk ends it.
        std::string body(2 * kChunk + 1000, '\0');
        for (char& b : body) {
            b = static_cast<char>(next() % oneIn == 0 ? kBytes[next() % std::size(kBytes)]
                                                      : 'a' + next() % 26);
        }
        const std::string mark = utf8 ? "\xEF\xBB\xBF" : "";
        const TextEncoding encoding = utf8 ? TextEncoding::Utf8 : TextEncoding::Ansi;
        // The file begins with the mark but the expected lines come from the body alone, so a mark
        // left in the first line would show.
        ExpectRead(
            {utf8 ? "utf-8" : "ansi", mark + body, encoding, CutDecodedText(body, encoding)});
    }
}

TEST(ReadTextLines, TellsHowFarItHasComeAfterTheLinesOfEachChunk) {
    // Lines of 10 bytes; a line that a chunk boundary cuts is handed on with the next chunk.
    std::string bytes;
    // Stops within 10 bytes above 3 * kChunk - 100, so that even with the mark the file ends
    // inside its third chunk and progress is told three times.
    while (bytes.size() < 3 * kChunk - 100) {
        bytes += "123456789\n";
    }
    for (const std::string& mark : {std::string(), std::string("\xEF\xBB\xBF")}) {
        k316test::TempDir dir;
        k316test::WriteBytes(dir.path() / "in.txt", mark + bytes);
        const uint64_t size = mark.size() + bytes.size();
        uint64_t lines = 0;
        // The line count is taken inside the progress call, which proves that a chunk's finished
        // lines are handed on before its progress is told.
        std::vector<std::pair<uint64_t, uint64_t>> seen;  // bytes read, lines so far
        ASSERT_TRUE(platform::ReadTextLines(
            dir.File(u"in.txt"), [&lines](std::u16string_view) { ++lines; },
            [&](const platform::ReadProgress& p) {
                EXPECT_EQ(p.fileBytes, size);
                seen.emplace_back(p.bytesRead, lines);
            }));
        // bytesRead counts the mark, but the lines start after it. Two chunks are 2097152 bytes:
        // 209715 whole lines without a mark, but 209714 with one, as only 2097149 bytes are left
        // for text.
        const std::vector<std::pair<uint64_t, uint64_t>> expected = {
            {kChunk, (kChunk - mark.size()) / 10},
            {2 * kChunk, (2 * kChunk - mark.size()) / 10},
            {size, bytes.size() / 10}};
        EXPECT_EQ(seen, expected) << mark.size();
    }
}

// An unreadable path gives an empty result and no line at all, unlike an empty file, which gives
// an encoding and no lines.
TEST(ReadTextLines, GivesNothingForAFileThatCannotBeRead) {
    k316test::TempDir dir;
    const auto never = [](std::u16string_view) { ADD_FAILURE() << "a line was read"; };
    EXPECT_FALSE(platform::ReadTextLines(dir.File(u"missing.txt"), never).has_value());
    EXPECT_FALSE(platform::ReadTextLines(k316test::ToU16(dir.path()), never).has_value())
        << "a folder";
    EXPECT_FALSE(platform::ReadTextLines(u"", never).has_value());
}

// The file name is not ASCII, so the path is tested along with the text. A missing file gives
// nullopt rather than an empty list.
TEST(LoadTextLines, LoadsEveryLineOrNothing) {
    k316test::TempDir dir;
    k316test::WriteBytes(dir.path() / std::filesystem::path(u"\u7B54.txt"), "hq\r\n\x82\xA0\n");
    EXPECT_EQ(platform::LoadTextLines(dir.File(u"\u7B54.txt")), (Lines{u"hq", u"\u3042"}));
    EXPECT_EQ(platform::LoadTextLines(dir.File(u"missing.txt")), std::nullopt);
}

}  // namespace

namespace {

// The lines, from 1, that onInvalid named just before them, read from a file and from memory.
std::vector<std::vector<int>> InvalidLines(const std::string& bytes) {
    // Index 0 holds the lines marked when reading the file, index 1 those from memory.
    std::vector<std::vector<int>> both(2);
    k316test::TempDir dir;
    k316test::WriteBytes(dir.path() / "in.txt", bytes);
    for (const bool inMemory : {false, true}) {
        int line = 0;
        bool told = false;
        std::vector<int>& marked = both[inMemory ? 1 : 0];
        const auto onLine = [&](std::u16string_view) {
            ++line;
            // The notice belongs to the next line to arrive, and clearing it afterwards keeps it
            // from marking later ones. Several notices before one line mark it once.
            if (told) {
                marked.push_back(line);
            }
            told = false;
        };
        const auto onProgress = [](const platform::ReadProgress&) {};
        const auto onInvalid = [&] { told = true; };
        if (inMemory) {
            platform::ReadTextLinesInMemory(bytes, onLine, onProgress, onInvalid);
        } else {
            EXPECT_TRUE(
                platform::ReadTextLines(dir.File(u"in.txt"), onLine, onProgress, onInvalid));
        }
        // A notice still set here came after the last line and would name none.
        EXPECT_FALSE(told) << "told of a line that never came";
    }
    return both;
}

}  // namespace

TEST(ReadTextLines, TellsWhichLinesHoldInvalidBytes) {
    // With the 3 bytes of the UTF-8 mark this reaches 2 bytes before the chunk's end: E3 81 close
    // the first chunk and 82 opens the second. The halves are valid together, so no line may be
    // marked.
    const std::string padding(kChunk - 5, 'x');
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<int> lines;
    };
    // A U+FFFD that the file itself holds is valid, so looking for that character in the lines
    // could not replace the notice. Some literals are split because a hex escape would take a
    // following "a", "b" or "c" as another digit.
    const Case cases[] = {
        {"valid UTF-8, U+FFFD written as such",
         "\xEF\xBB\xBF"
         "a\r\n\xEF\xBF\xBD\r\nb",
         {}},
        {"an invalid UTF-8 byte",
         "\xEF\xBB\xBF"
         "a\r\nb\xFF"
         "c\r\nd",
         {2}},
        {"a UTF-8 sequence cut short by the line's end",
         "\xEF\xBB\xBF"
         "a\xE3\x81\r\nb",
         {1}},
        {"a UTF-8 sequence cut short by the text's end",
         "\xEF\xBB\xBF"
         "a\r\nb\xE3",
         {2}},
        {"a UTF-8 character across chunks", "\xEF\xBB\xBF" + padding + "\xE3\x81\x82\r\nz", {}},
        {"a CP932 lead byte with a blank after it", "a\r\n\x81 b\r\nc", {2}},
        {"a CP932 character across chunks", padding + "\x82\xA0\r\nz", {}},
        {"a byte that CP932 does not use", "\xA0\r\nok", {1}},
        {"UTF-16 with an odd byte at the end", "\xFF\xFE" + Utf16(u"a\r\nb", false) + "\x41", {2}},
        {"UTF-16 with an odd byte after a break",
         "\xFF\xFE" + Utf16(u"a\r\n", false) + "\x41",
         {2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto marked = InvalidLines(c.bytes);
        EXPECT_EQ(marked[0], c.lines) << "file";
        EXPECT_EQ(marked[1], c.lines) << "memory";
    }
}
