// The exchange file as bytes: encodings and line breaks of the host's file, and the bytes of
// the answer.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "exchange/DazIvuve.h"
#include "tests/exchange/ExchangeFile.h"
#include "tests/support/TempDir.h"

namespace {

using DazIvuve::TJGdata;
using k316test::ReadBytes;
using k316test::TempDir;
using k316test::WriteBytes;

// MojiCode is true only for the UTF-8 mark. UTF-16 input is decoded correctly and still leaves it
// false, and such a file is answered in CP932, as AnswerBytes shows.
TEST(TempFile, EncodingComesFromTheByteOrderMark) {
    struct Case {
        const char* what;
        std::string bytes;
        bool mojiCode;
        std::u16string text;
    };
    // In the first case the mark is a literal of its own because the c of "ch" is a hex digit and
    // would be taken into the escape \xBF. In the last case the six UTF-8 bytes of あい, E3 81 82 E3
    // 81 84, pair up in CP932 as E381, 82E3 and 8184, which gives the three characters expected.
    const Case cases[] = {
        {"UTF-8 with its mark",
         "\xEF\xBB\xBF"
         "ch 0 0 1 0 \"あい表\r\n",
         true, u"あい表"},
        {"UTF-16 little-endian with its mark",
         k316test::Utf16File(u"ch 0 0 1 0 \"あい𠮷\r\n", false), false, u"あい𠮷"},
        {"UTF-16 big-endian with its mark", k316test::Utf16File(u"ch 0 0 1 0 \"あい𠮷\r\n", true),
         false, u"あい𠮷"},
        // 表 is 95 5C and ソ 83 5C: their second byte is the backslash.
        {"CP932 without a mark", "ch 0 0 1 0 \"\x82\xA0\x82\xA2\x95\x5C\x83\x5C\xB1\r\n", false,
         u"あい表ソｱ"},
        {"UTF-8 without a mark is read as CP932", "ch 0 0 1 0 \"あい\r\n", false,
         u"\u7E3A\u3085\uFF1E"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TJGdata jg;
        EXPECT_TRUE(k316test::ReadExchangeFile(jg, c.bytes));
        EXPECT_EQ(jg.MojiCode, c.mojiCode);
        // A fatal check, since the next line indexes the first text.
        ASSERT_EQ(jg.EntTextN, 1);
        EXPECT_EQ(jg.EntText[0].st, c.text);
    }
}

// The input mixes all three line breaks. The empty line between the two LFs adds no entity, and
// the last line counts although nothing ends it, so four lines are expected.
TEST(TempFile, LinesEndAtCrLfCrAndLf) {
    TJGdata jg;
    ASSERT_TRUE(k316test::ReadExchangeFile(jg, "1 0 0 0\r\n2 0 0 0\r3 0 0 0\n\n4 0 0 0"));
    ASSERT_EQ(jg.EntLineN, 4);
    // The first number of a line is its place in the file, so a lost, merged or reordered line
    // shows up here as a wrong x1.
    for (int32_t k = 0; k < 4; ++k) {
        EXPECT_EQ(jg.EntLine[static_cast<size_t>(k)].x1, k + 1.0);
    }
}

// The first file leaves its pl without a closing #, so the line of the second file joins curve 1.
// The encoding does not carry over: the second file has no mark and sets MojiCode to false.
TEST(TempFile, ReadingAddsToThePresentState) {
    TJGdata jg;
    ASSERT_TRUE(k316test::ReadExchangeFile(jg,
                                           "\xEF\xBB\xBF"
                                           "pl\r\n0 0 1 1\r\n"));
    EXPECT_TRUE(jg.MojiCode);
    ASSERT_TRUE(k316test::ReadExchangeFile(jg, "0 0 2 2\r\n"));
    EXPECT_FALSE(jg.MojiCode);
    ASSERT_EQ(jg.EntLineN, 2);
    EXPECT_EQ(jg.EntLine[1].CrvNo, 1);  // the polyline of the first file is still open
}

// A failed open is not without effect: it resets MojiCode, which the first read had set to true,
// while the setting Jikukaku keeps its 1.0. The first read is there to make both visible.
TEST(TempFile, AMissingFileIsNotRead) {
    TempDir dir;
    TJGdata jg;
    ASSERT_TRUE(k316test::ReadExchangeFile(jg,
                                           "\xEF\xBB\xBF"
                                           "hk 1\r\n"));
    EXPECT_FALSE(jg.OpenTempFile(dir.File(u"JWC_TEMP.TXT")));
    EXPECT_FALSE(jg.MojiCode);
    EXPECT_EQ(jg.Jikukaku, 1.0);
    EXPECT_FALSE(jg.OpenTempFile(u""));
    EXPECT_FALSE(jg.OpenTempFile(k316test::ToU16(dir.path())));  // a folder
}

TEST(TempFile, AnswerBytes) {
    struct Case {
        const char* what;
        std::string exchange;  // empty: no exchange file
        std::vector<std::u16string> lines;
        bool stop;
        std::string answer;
    };
    // An empty buffer is answered with the single line hq, after the mark if the answer is in
    // UTF-8. Lines end in CR LF, the last one included, so an empty line sent at the end gives two
    // breaks in a row. In CP932 表 becomes 95 5C, the half-width ｱ the single byte B1, and 한, which
    // the code page lacks, a question mark.
    const Case cases[] = {
        {"no exchange file and an empty buffer", "", {}, false, "hq\r\n"},
        {"UTF-8 with its mark after a UTF-8 exchange file",
         "\xEF\xBB\xBF"
         "hk 0\r\n",
         {u"h#クリップボード内にデータがありません。", u"ch 0 0 1 0 \"한𠮷"},
         false,
         "\xEF\xBB\xBF"
         "h#クリップボード内にデータがありません。\r\nch 0 0 1 0 \"한𠮷\r\n"},
        {"an empty answer in UTF-8 after a UTF-8 exchange file",
         "\xEF\xBB\xBF"
         "hk 0\r\n",
         {},
         false,
         "\xEF\xBB\xBF"
         "hq\r\n"},
        {"CP932 otherwise, with ? for what it lacks",
         "hk 0\r\n",
         {u"h#データ", u"ch 0 0 1 0 \"表한ｱ", u""},
         false,
         "h#\x83\x66\x81\x5B\x83\x5E\r\nch 0 0 1 0 \"\x95\x5C?\xB1\r\n\r\n"},
        {"after a UTF-16 exchange file",
         k316test::Utf16File(u"hk 0\r\n", false),
         {u"表"},
         false,
         "\x95\x5C\r\n"},
        {"StopDazIvuve discards the buffer", "", {u"0 0 1 1", u"0 0 2 2"}, true, "hq\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TJGdata jg;
        // With no exchange bytes nothing is read at all, so the case tests the encoding of a newly
        // made object.
        if (!c.exchange.empty()) {
            ASSERT_TRUE(k316test::ReadExchangeFile(jg, c.exchange));
        }
        for (const auto& line : c.lines) {
            jg.SendMem(line);
        }
        // The stop has to follow the sends: it is the lines already in the buffer that must
        // vanish, leaving the answer hq.
        if (c.stop) {
            jg.StopDazIvuve();
        }
        TempDir dir;
        EXPECT_TRUE(jg.SaveTempFile(dir.File(u"JWC_TEMP.TXT")));
        EXPECT_EQ(ReadBytes(dir.path() / "JWC_TEMP.TXT"), c.answer);
    }
}

// With 200000 lines the UTF-8 answer is 4488893 bytes long, mark included, and the CP932 one
// 4288890. The growing digit count of k changes the line length on the way.
TEST(TempFile, AnAnswerOfManyMegabytesIsWrittenWhole) {
    // Far more than one block of the file's writing, with a character of two or three bytes
    // at every offset of the blocks.
    for (const bool utf8 : {true, false}) {
        SCOPED_TRACE(utf8 ? "UTF-8" : "CP932");
        TJGdata jg;
        // Only UTF-8 needs a read beforehand; an object that has read nothing answers in CP932.
        if (utf8) {
            ASSERT_TRUE(k316test::ReadExchangeFile(jg,
                                                   "\xEF\xBB\xBF"
                                                   "hk 0\r\n"));
        }
        std::string answer = utf8 ? "\xEF\xBB\xBF" : "";
        for (int k = 0; k < 200000; ++k) {
            const std::string number = std::to_string(k);
            // The digits are ASCII, so widening them one by one to char16_t gives the right text.
            jg.SendMem(u"ch 0 0 1 0 \"" + std::u16string(number.begin(), number.end()) + u"\u8868");
            answer += "ch 0 0 1 0 \"" + number + (utf8 ? "\xE8\xA1\xA8" : "\x95\x5C") + "\r\n";
        }
        TempDir dir;
        EXPECT_TRUE(jg.SaveTempFile(dir.File(u"JWC_TEMP.TXT")));
        // As a plain condition, a mismatch does not print both texts of several megabytes.
        EXPECT_TRUE(ReadBytes(dir.path() / "JWC_TEMP.TXT") == answer);
    }
}

TEST(TempFile, AnswerReplacesTheExchangeFileAndKeepsTheBuffer) {
    TempDir dir;
    const auto path = dir.path() / "JWC_TEMP.TXT";
    // The host's file is longer than the answer, 36 bytes against 16, so a tail left over from it
    // would be noticed.
    WriteBytes(path,
               "\xEF\xBB\xBF"
               "hk 1\r\n0 0 1 1\r\n0 0 2 2\r\n0 0 3 3\r\n");
    TJGdata jg;
    ASSERT_TRUE(jg.OpenTempFile(dir.File(u"JWC_TEMP.TXT")));
    // An empty comment still sends a line, the bare h#, which is why the buffer holds two lines
    // below.
    jg.S_Comment(u"");
    jg.SendMem(u"0 0 5 5");
    const std::string answer =
        "\xEF\xBB\xBF"
        "h#\r\n0 0 5 5\r\n";
    EXPECT_TRUE(jg.SaveTempFile(dir.File(u"JWC_TEMP.TXT")));
    EXPECT_EQ(ReadBytes(path), answer);
    EXPECT_EQ(jg.t_MemN, 2);
    // Saving again must give the same bytes: a save reads the buffer without using it up.
    EXPECT_TRUE(jg.SaveTempFile(dir.File(u"JWC_TEMP.TXT")));
    EXPECT_EQ(ReadBytes(path), answer);
    // Nothing else is left in the folder: the answer was written whole, then renamed.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        ++files;
    }
    EXPECT_EQ(files, 1);
}

// Three saves fail for different reasons: no parent folder, a folder in the answer's place and an
// empty name. The one line sent must survive them all, so that the answer could still be saved
// elsewhere.
TEST(TempFile, AFailedAnswerIsReportedAndLeavesNoFile) {
    TempDir dir;
    TJGdata jg;
    jg.SendMem(u"0 0 1 1");

    // The parent folder is not created on the way.
    EXPECT_FALSE(jg.SaveTempFile(dir.File(u"missing/JWC_TEMP.TXT")));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));

    // A folder of the answer's name makes the file impossible to put in place, and it must remain
    // a folder afterwards.
    std::filesystem::create_directory(dir.path() / "JWC_TEMP.TXT");
    EXPECT_FALSE(jg.SaveTempFile(dir.File(u"JWC_TEMP.TXT")));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "JWC_TEMP.TXT"));

    EXPECT_FALSE(jg.SaveTempFile(u""));

    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1);  // the folder in the answer's place, and no temporary file
    EXPECT_EQ(jg.t_MemN, 1);
}

TEST(TempFile, AnAnswerUnderALongNameReplacesTheHostsFile) {
    // Up to the longest name a folder entry can have: the temporary file beside it has a short
    // name of its own, so it fits whatever the answer's name.
    for (const size_t length : {250, 255}) {
        // The letters are ASCII, so 255 characters are 255 units whether a file system counts
        // bytes or UTF-16 units. A temporary name made by adding a suffix to this one would be too
        // long.
        SCOPED_TRACE(length);
        TempDir dir;
        const std::u16string name(length, u'a');
        const auto path = dir.path() / std::filesystem::path(name);
        WriteBytes(path, "hk 1\r\n");
        // Makes sure that the host's file really exists under the long name, so that the save
        // below replaces a file and does not merely create one.
        ASSERT_TRUE(std::filesystem::is_regular_file(path));
        TJGdata jg;
        jg.SendMem(u"0 0 1 1");
        EXPECT_TRUE(jg.SaveTempFile(dir.File(name)));
        EXPECT_EQ(ReadBytes(path), "0 0 1 1\r\n");
        int files = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            ++files;
        }
        EXPECT_EQ(files, 1) << "temporary file left";
    }
}

}  // namespace
