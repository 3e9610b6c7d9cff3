// The read report: each defect of a host file is reported once, with the line counted as the
// host counts lines and the same on one thread and on two; what the reader stores is the same
// with an observer and without one.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/DazIvuve.h"
#include "exchange/read/ReadPipeline.h"
#include "exchange/read/ReadReport.h"
#include "helpers/MyFunc.h"
#include "platform/TextCodec.h"
#include "tests/exchange/ExchangeFile.h"
#include "tests/support/DrawingDiff.h"
#include "tests/support/TempDir.h"

namespace {

using DazIvuve::TReadFinding;
using DazIvuve::TReadThreads;

// The texts of a finding, kept after the call.
struct TReadFindingCopy {
    std::u16string keyword, value;
    bool keywordCut, valueCut;
};

// Findings as "line keyword: reason [field]", and in detailed with the detail after "| ".
class Findings : public DazIvuve::TReadObserver {
  public:
    // A negative field means that the finding concerns the whole line, and the brackets are left
    // out: "2 zz: unknown keyword", but "1 ci: not a number, read as 0 [2]" for the second field
    // after the keyword.
    void OnFinding(const TReadFinding& f) override {
        std::string text = std::to_string(f.line) + " " + platform::EncodeUtf8(f.keyword) + ": " +
                           std::string(DazIvuve::ReadReasonText(f.reason));
        if (f.field >= 0) {
            text += " [" + std::to_string(f.field) + "]";
        }
        // The three lists grow together, so one index names the same finding in each of them.
        all.push_back(text);
        detailed.push_back(text + " | " + std::string(f.detail));
        kept.push_back(
            {std::u16string(f.keyword), std::u16string(f.value), f.keywordCut, f.valueCut});
    }
    // Each call overwrites the one before, so after a read this holds the final progress, which a
    // test can compare with the size of the file.
    void OnProgress(uint64_t bytesRead, uint64_t fileBytes) override {
        lastProgress = {bytesRead, fileBytes};
    }
    // Switching this off turns the same class into an observer of the progress alone.
    bool WantsFindings() const override { return wantsFindings; }
    std::vector<std::string> all;
    std::vector<std::string> detailed;
    std::vector<TReadFindingCopy> kept;
    std::pair<uint64_t, uint64_t> lastProgress{};
    bool wantsFindings = true;
};

// Used for lines too long to write out: "hrgb" with Repeat(" 1", 357) has its values in fields 1
// to 357, one more than the 356 the colour table holds, so the finding names field 357.
std::string Repeat(std::string_view word, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) {
        out += word;
    }
    return out;
}

struct ReportCase {
    const char* what;
    std::string text;  // UTF-8 with its mark; lines as written
    std::vector<std::string> findings;
};

const std::vector<ReportCase> kCases = {
    {"a sound file", "hk 0\r\nlg1 2\r\nlc3\r\nci 0 0 5\r\n1 2 3 4\r\n", {}},
    {"unknown keyword", "hk 0\r\nzz 1 2\r\n", {"2 zz: unknown keyword"}},
    {"upper case is no keyword", "HK 1.5\r\n", {"1 HK: unknown keyword"}},
    {"too few fields", "ci 1 2\r\n", {"1 ci: too few fields"}},
    {"a trailing blank makes a circle an unknown form",
     "ci 1 2 3 \r\n",
     {"1 ci: wrong field count"}},
    {"a point of four fields reads as a line",
     "pt 1 2 3\r\n",
     {"1 pt: read as a line of four numbers"}},
    {"a line that ends in a blank reads an empty field",
     "1 2 3 \r\n",
     {"1 : not a number, read as 0 [3]"}},
    {"not a number",
     "ci 10 abc 5\r\nhk 1,5\r\n",
     {"1 ci: not a number, read as 0 [2]", "2 hk: not a number, read as 0 [1]"}},
    {"beyond the largest Double",
     "hk 1e999\r\nhk 1e308\r\nhk 1e-999\r\n",
     {"1 hk: number too large, read as 0 [1]"}},
    {"beyond the Integer range",
     "pt 1 2 3 45 99999999999\r\n",
     {"1 pt: number too large, read as 0 [5]"}},
    {"layer digits",
     "lgG\r\nlg\r\nlgA 2\r\nly3 x\r\n",
     {"1 lg: out of range, replaced by 0 [0]", "2 lg: out of range, replaced by 0 [0]",
      "4 ly: not a number, read as 0 [1]"}},
    {"text codes",
     "cc9\r\ncc\r\ncc8\r\n",
     {"1 cc: out of range, replaced by 0 [0]", "2 cc: out of range, replaced by 0 [0]"}},
    {"reference points",
     "hp100 1 2\r\nhp5ln 1 x\r\n",
     {"1 hp: out of range, not stored [0]", "2 hp: not a number, read as 0 [2]"}},
    {"colours",
     "lc42\r\nlc10 99999999\r\nlc10 abc\r\nlc3 abc\r\nlcx\r\npn0\r\nlc116\r\n",
     {"1 lc: outside the host's numbering, kept [0]",
      "2 lc: outside the host's numbering, kept [1]", "3 lc: not a number, read as 0 [1]",
      "5 lc: not a number, read as 0 [0]", "5 lc: outside the host's numbering, kept [0]",
      "6 pn: outside the host's numbering, kept [0]"}},
    {"line types, widths and text kinds",
     "lt10\r\nlt31\r\nlw40000\r\ncn11\r\ncn0 3 x 0 2\r\n",
     {"1 lt: outside the host's numbering, kept [0]",
      "3 lw: outside the host's numbering, kept [0]",
      "4 cn: outside the host's numbering, kept [0]", "5 cn: not a number, read as 0 [2]"}},
    {"degenerate entities",
     "ci 5 5 0\r\n1 1 1 1\r\nch 0 0 0 0 \"x\r\npt 1 1\r\nsl 0 0 1 0 1 0\r\n",
     {"1 ci: degenerate, not written back", "2 : degenerate, not written back",
      "3 ch: degenerate, not written back", "5 sl: corners coincide, fewer corners kept"}},
    {"a dimension whose line has no length",
     "msg\r\n1 1 1 1\r\ncs 0 0 1 0 \"0\r\n",
     {"3 cs: degenerate, not written back"}},
    {"colour table past its 356 entries",
     "hrgb" + Repeat(" 1", 357) + "\r\n",
     {"1 hrgb: out of range, not stored [357]"}},
    {"fields past the 400th",
     "hrgb" + Repeat(" 1", 402) + "\r\n",
     {"1 hrgb: out of range, not stored [357]", "1 hrgb: fields after the 400th dropped [400]"}},
    {"a polyline open at the end",
     "pl\r\n0 0 1 0\r\n1 0 1 1\r\n",
     {"1 pl: still open at the end of the file"}},
    {"a dimension open at the end",
     "hk 0\r\nmsg\r\n0 0 1 0\r\n",
     {"2 msg: still open at the end of the file"}},
    {"a reference number that is no number",
     "hhpabc\r\nci 0 0 1\r\nhhp7ci\r\nhhp\r\n",
     {"1 hhp: not a number, read as 0 [0]", "4 hhp: not a number, read as 0 [0]"}},
    {"a text without its quote",
     "ch 0 0 1 0 居間 LDK\r\nch 0 0 1 0 居間 \r\nch 0 0 1 0 a\tb  c\r\n",
     {"1 ch: text without its quote, words after the first dropped [6]",
      "3 ch: text without its quote, words after the first dropped [6]"}},
    {"invalid bytes",
     "hk 0\r\nch 0 0 1 0 \"a\xFF\r\n\xC3\r\n",
     {"2 ch: invalid bytes, read as U+FFFD", "3 \xEF\xBF\xBD: invalid bytes, read as U+FFFD",
      "3 \xEF\xBF\xBD: unknown keyword"}},
    {"lines as the host counts them",
     "\r\n\n\r \r\n\"\r\nzz\rzy\nzx",
     {"6 zz: unknown keyword", "7 zy: unknown keyword", "8 zx: unknown keyword"}},
};

// The findings of reading bytes from a file, or from memory when inMemory.
std::vector<std::string> Report(std::string_view bytes, TReadThreads threads,
                                bool inMemory = false) {
    // Declared before the drawing that keeps a pointer to it, so it is destroyed after that
    // drawing.
    Findings findings;
    DazIvuve::TJGdata jg;
    jg.SetReadObserver(&findings);
    if (inMemory) {
        EXPECT_TRUE(jg.OpenTempBytes(bytes, threads));
        return findings.all;
    }
    // The directory has to last until the read is over, so it lives to the end of the function.
    k316test::TempDir dir;
    k316test::WriteBytes(dir.path() / "JWC_TEMP.TXT", bytes);
    EXPECT_TRUE(jg.OpenTempFile(dir.File(u"JWC_TEMP.TXT"), threads));
    return findings.all;
}

TEST(ReadReport, ReportsEachDefectOnceOnOneThreadOnTwoAndFromMemory) {
    for (const ReportCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // The table's texts start with their first line; the UTF-8 mark is put in front here, once
        // per file.
        const std::string bytes = "\xEF\xBB\xBF" + c.text;
        // One expected list serves all three ways of reading, so a finding that is lost, doubled
        // or moved on any of them fails the case.
        EXPECT_EQ(Report(bytes, TReadThreads::One), c.findings);
        EXPECT_EQ(Report(bytes, TReadThreads::Two), c.findings);
        EXPECT_EQ(Report(bytes, TReadThreads::One, true), c.findings);
    }
}

// Many lines over many batches of the two-thread read: the line numbers stay those of the file,
// and the lines of invalid bytes are told with them.
TEST(ReadReport, CountsLinesOfLargeFilesOnTwoThreadsAsOnOne) {
    std::string bytes = "\xEF\xBB\xBF";
    std::vector<std::string> expected;
    int line = 0;
    for (int i = 0; i < 200000; ++i) {
        // The three endings take turns: CR LF, LF and a lone CR. The lone CR is followed by CR LF
        // or by a letter, never by a bare LF, so each round adds exactly one line to the count.
        bytes += i % 3 == 0 ? "\r\n" : (i % 3 == 1 ? "1 2 3 4\n" : "ch 0 0 1 0 \"text\r");
        ++line;
        if (i % 20011 == 0) {
            bytes += "zz\r\n";
            expected.push_back(std::to_string(++line) + " zz: unknown keyword");
        }
        if (i % 30011 == 0) {
            bytes += "zy\xFF\r\n";
            const std::string prefix = std::to_string(++line) + " zy\xEF\xBF\xBD: ";
            expected.push_back(prefix + "invalid bytes, read as U+FFFD");
            expected.push_back(prefix + "unknown keyword");
        }
    }
    EXPECT_EQ(Report(bytes, TReadThreads::One), expected);
    EXPECT_EQ(Report(bytes, TReadThreads::Two), expected);
}

// Line numbers are 64-bit from the splitter to the finding. No test can read 2^32 lines in its
// time, so the read starts its count there, and the lines after it keep their numbers on both
// threads.
TEST(ReadReport, CountsLinesBeyondThirtyTwoBits) {
    // 4294967301 lines count as already read. The text has zz on its third line and zy on its
    // sixth, so they are expected at 4294967304 and 4294967307; a count cut to 32 bits would give
    // 8 and 11.
    const int64_t before = (int64_t{1} << 32) + 5;
    const std::string bytes = "\xEF\xBB\xBF\r\n\r\nzz\r\n\n\rzy 1\r\n";
    for (const TReadThreads threads : {TReadThreads::One, TReadThreads::Two}) {
        Findings findings;
        DazIvuve::TJGdata jg;
        // The report is built by hand and fed from ReadFields, because it is ReadFields that takes
        // the starting count, as its last argument.
        DazIvuve::ReadReport report(jg, findings);
        ASSERT_TRUE(DazIvuve::ReadFields(
            DazIvuve::MemoryLines(bytes), threads,
            [&report](const DazIvuve::LineFields& f, const DazIvuve::LineFacts& facts) {
                report.Line(f, facts);
            },
            [](const platform::ReadProgress&) {}, before));
        EXPECT_EQ(findings.all,
                  (std::vector<std::string>{std::to_string(before + 3) + " zz: unknown keyword",
                                            std::to_string(before + 6) + " zy: unknown keyword"}));
    }
}

std::string Fixture(const char* name) {
    std::string bytes = k316test::ReadBytes(std::filesystem::path(K316_FIXTURES) / name);
    // An empty or truncated fixture would make the tests below pass without proving anything, as
    // it has neither findings nor entities to compare.
    EXPECT_GT(bytes.size(), 500u) << name;
    return bytes;
}

// The drawing itself and its answer written back, without an observer, with one for the
// findings and with one for the progress alone, on one thread and on two.
TEST(ReadReport, StoresTheSameDrawingWithAndWithoutAnObserver) {
    // Three ways of observing times two thread counts make six drawings for each file.
    enum class Observed { No, Findings, Progress };
    // All the malformed texts of the table in one file, with a single mark at its front. The
    // polyline and the dimension left open in their own cases run on into the lines that follow
    // here, which mixes the defects further.
    std::string defects = "\xEF\xBB\xBF";
    for (const ReportCase& c : kCases) {
        defects += c.text + "\r\n";
    }
    const std::string files[] = {Fixture("floor-plan-cp932.txt"), Fixture("site-plan-utf8.txt"),
                                 defects};
    for (const std::string& bytes : files) {
        // The six drawings stay alive together until the comparison at the end of the round.
        std::vector<std::unique_ptr<DazIvuve::TJGdata>> drawings;
        for (const Observed observed : {Observed::No, Observed::Findings, Observed::Progress}) {
            for (const TReadThreads threads : {TReadThreads::One, TReadThreads::Two}) {
                Findings findings;
                findings.wantsFindings = observed == Observed::Findings;
                auto read = std::make_unique<DazIvuve::TJGdata>();
                DazIvuve::TJGdata& jg = *read;
                if (observed != Observed::No) {
                    jg.SetReadObserver(&findings);
                }
                k316test::TempDir dir;
                k316test::WriteBytes(dir.path() / "JWC_TEMP.TXT", bytes);
                ASSERT_TRUE(jg.OpenTempFile(dir.File(u"JWC_TEMP.TXT"), threads));
                jg.S_Init();
                jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, -1);
                // The drawing outlives this pass of the loop but the observer does not, so the
                // pointer must be cleared before the drawing is put away.
                jg.SetReadObserver(nullptr);
                drawings.push_back(std::move(read));
                if (observed != Observed::No) {
                    // The last progress has to be the end of the file: bytes read and file size
                    // both equal the bytes written, mark included.
                    EXPECT_EQ(findings.lastProgress.first, bytes.size());
                    EXPECT_EQ(findings.lastProgress.second, bytes.size());
                }
                // An observer that wants no findings must get none, even from the file made of
                // defects, while its progress still arrives.
                if (observed == Observed::Progress) {
                    EXPECT_EQ(findings.all, std::vector<std::string>{});
                }
            }
        }
        for (const auto& d : drawings) {
            // The first drawing was read on one thread without an observer and serves as the
            // measure for the other five.
            EXPECT_EQ(k316test::DrawingDifference(*d, *drawings.front()), "");
        }
    }
}

TEST(ReadReport, TheFixturesHaveNoFindings) {
    // Real drawings without a defect must stay silent; a check that is too strict shows up here as
    // a false finding.
    for (const char* name : {"floor-plan-cp932.txt", "site-plan-utf8.txt"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Report(Fixture(name), TReadThreads::One), std::vector<std::string>{});
    }
}

// Each finding says what was found and what the record takes.
TEST(ReadReport, TellsWhatItFoundAndWhatTheRecordTakes) {
    struct Case {
        std::string lines;
        std::vector<std::string> detailed;
    };
    // Field counts include the keyword, so "sl 1 2 3 4 5" has 6. Limits are tried just past their
    // end: 16777216 is one more than the largest RGB value. For coinciding corners the detail
    // tells how many remain: (0,0), (1,0), (1,0) leaves 2, and (0,0), (1,0), (1,1), (1,1) leaves
    // 3. A reason that needs no explanation ends in an empty detail after the bar.
    const Case cases[] = {
        {"ci 1 2 3 ",
         {"1 ci: wrong field count | 5 fields, the last one empty after a trailing blank; ci "
          "takes 4 or at least 8"}},
        {"sl 1 2 3 4 5", {"1 sl: wrong field count | 6 fields; sl takes 5, 7 or at least 9"}},
        {"hp5 1", {"1 hp: too few fields | 2 fields; hp takes at least 3"}},
        {"pt 1 2 3", {"1 pt: read as a line of four numbers | 4 fields; pt takes 3 or at least 6"}},
        {"zz 1", {"1 zz: unknown keyword | "}},
        {"ci 10 abc 5", {"1 ci: not a number, read as 0 [2] | \"abc\""}},
        {"1 2 3 ", {"1 : not a number, read as 0 [3] | \"\", after a trailing blank"}},
        {"hk 1e999", {"1 hk: number too large, read as 0 [1] | \"1e999\""}},
        {"lgG",
         {"1 lg: out of range, replaced by 0 [0] | \"G\" is no layer digit (0 to 9, A to F)"}},
        {"ly", {"1 ly: out of range, replaced by 0 [0] | \"\" is no layer digit (0 to 9, A to F)"}},
        {"cc9", {"1 cc: out of range, replaced by 0 [0] | \"9\" is no text code (0 to 8)"}},
        {"hp100 1 2",
         {"1 hp: out of range, not stored [0] | \"100\" is no point number (1 to 99)"}},
        {"hrgb" + Repeat(" 1", 357),
         {"1 hrgb: out of range, not stored [357] | the colour table holds 356 values"}},
        {"lc42",
         {"1 lc: outside the host's numbering, kept [0] | \"42\" is no colour the host numbers "
          "(1 to 10, 101 to 116)"}},
        {"lc10 16777216",
         {"1 lc: outside the host's numbering, kept [1] | \"16777216\" is no RGB value (0 to "
          "16777215)"}},
        {"lt10",
         {"1 lt: outside the host's numbering, kept [0] | \"10\" is no line type the host "
          "numbers (1 to 9, 11 to 19, 31 on)"}},
        {"lw40000",
         {"1 lw: outside the host's numbering, kept [0] | \"40000\" is no width the host takes "
          "(0 to 30000)"}},
        {"cn11",
         {"1 cn: outside the host's numbering, kept [0] | \"11\" is no text kind (0 to 10)"}},
        {"sl 0 0 1 0 1 0", {"1 sl: corners coincide, fewer corners kept | 2 corners kept"}},
        {"sl 0 0 1 0 1 1 1 1", {"1 sl: corners coincide, fewer corners kept | 3 corners kept"}},
        {"ch 0 0 1 0 居間 LDK\t2F ",
         {"1 ch: text without its quote, words after the first dropped [6] | \"LDK 2F\""}},
        {"ci 0 0 0", {"1 ci: degenerate, not written back | "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        Findings findings;
        DazIvuve::TJGdata jg;
        jg.SetReadObserver(&findings);
        // The line has no break after it, so this also shows that the last line of a text is
        // reported without one.
        ASSERT_TRUE(jg.OpenTempBytes("\xEF\xBB\xBF" + c.lines));
        EXPECT_EQ(findings.detailed, c.detailed);
    }
}

// A field may be a line of any length: a finding carries its first 64 code units and says
// that it cut it, never a surrogate pair in two.
TEST(ReadReport, CarriesOnlyTheBeginningOfALongField) {
    struct Case {
        std::string line;
        // Lengths in UTF-16 code units, as the finding carries them, not in the bytes of the line.
        size_t keywordUnits, valueUnits;
        bool keywordCut, valueCut;
    };
    const std::string pair = "\xF0\x9F\x98\x80";  // U+1F600, two code units
    // The limit of 64 is met from both sides. 63 letters and the pair make 65 units; a cut at 64
    // would split the pair, so 63 remain. 62 letters and the pair make exactly 64 and nothing is
    // cut. In the ch line the value is the dropped words: 60 letters, a blank and 10 letters make
    // 71 units, cut to 64.
    const Case cases[] = {
        {std::string(100000, 'z'), 64, 0, true, false},
        {"ci 0 0 " + std::string(100000, 'x'), 2, 64, false, true},
        {"ci 0 0 " + std::string(63, 'x') + pair, 2, 63, false, true},
        {"ci 0 0 " + std::string(62, 'x') + pair, 2, 64, false, false},
        {"ch 0 0 1 0 a " + std::string(60, 'w') + " " + std::string(10, 'v'), 2, 64, false, true},
        {"lc" + std::string(100, '9'), 2, 64, false, true},
    };
    for (const Case& c : cases) {
        // The trace shows only the beginning, as some of these lines are 100000 characters long.
        SCOPED_TRACE(c.line.substr(0, 80));
        Findings findings;
        DazIvuve::TJGdata jg;
        jg.SetReadObserver(&findings);
        ASSERT_TRUE(jg.OpenTempBytes("\xEF\xBB\xBF" + c.line));
        // Stops the test here if there is no finding, since front() on an empty vector is
        // undefined.
        ASSERT_FALSE(findings.kept.empty());
        // Only the first finding is looked at; others that the same line may give do not matter
        // here.
        const TReadFindingCopy& f = findings.kept.front();
        EXPECT_EQ(f.keyword.size(), c.keywordUnits);
        EXPECT_EQ(f.value.size(), c.valueUnits);
        EXPECT_EQ(f.keywordCut, c.keywordCut);
        EXPECT_EQ(f.valueCut, c.valueCut);
    }
}

TEST(ReadReport, ReasonsHaveStableTexts) {
    EXPECT_EQ(DazIvuve::ReadReasonText(DazIvuve::TReadReason::UnknownKeyword), "unknown keyword");
    EXPECT_EQ(DazIvuve::ReadReasonText(DazIvuve::TReadReason::OpenAtEnd),
              "still open at the end of the file");
    // 99 is no value of the enumeration, and the function must answer it with the fallback text.
    EXPECT_EQ(DazIvuve::ReadReasonText(static_cast<DazIvuve::TReadReason>(99)), "unknown reason");
}

}  // namespace
