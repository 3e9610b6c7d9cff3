// k316x's commands as a user meets them: the text of info and audit on the fixtures and on files
// with one defect each, the exit statuses, the one-line errors, standard input, and the JSON of
// dump read back and compared with the object that the library reads.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <filesystem>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "exchange/DazIvuve.h"
#include "exchange/read/RecordTable.h"
#include "platform/TextCodec.h"
#include "tests/support/JsonTexts.h"
#include "tests/support/SvgChecks.h"
#include "tests/support/TempDir.h"
#include "tools/k316x/Commands.h"
#include "tools/k316x/Dump.h"
#include "tools/picture/Svg.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The status stays -1 until Run has returned, so a Result that was never filled does not look like
// a success.
struct Result {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs k316x with args in the fixtures' folder, so that names in the output are as given;
// progress: as if a terminal were behind standard error.
Result K316x(std::vector<std::string> args, const std::string& input = "", bool progress = false) {
    // The working folder belongs to the whole process, so it is noted here and put back after Run.
    // Left in the fixtures' folder, later tests would resolve relative names from there, and a
    // relative K316_FIXTURES would no longer resolve on the second call.
    const fs::path before = fs::current_path();
    fs::current_path(K316_FIXTURES);
    // Run takes a whole argv, program name first. Callers pass only what a user types after it, so
    // {"info", "-"} becomes {"k316x", "info", "-"}, and an empty list is a bare call.
    args.insert(args.begin(), "k316x");
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    Result r;
    r.status = k316x::Run(args, in, out, err, progress);
    fs::current_path(before);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// Joins the name to K316_FIXTURES itself, so it works whatever the working folder is and can be
// called in the same expression as K316x. It gives the file's raw bytes, which also serve as
// standard input.
std::string Fixture(const std::string& name) {
    return k316test::ReadBytes(fs::path(K316_FIXTURES) / name);
}

TEST(K316xInfo, DescribesTheFixtures) {
    for (const char* name : {"floor-plan-cp932", "site-plan-utf8"}) {
        SCOPED_TRACE(name);
        // The name is given relative to the fixtures' folder because info prints the name on its
        // first line as it was given. An absolute path would differ from one machine to the next
        // and never match the stored text.
        const Result r = K316x({"info", std::string(name) + ".txt"});
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, Fixture("expected/" + std::string(name) + ".info.txt"));
    }
}

TEST(K316xInfo, ReadsStandardInputAsTheFile) {
    const Result r = K316x({"info"}, Fixture("floor-plan-cp932.txt"));
    std::string expected = Fixture("expected/floor-plan-cp932.info.txt");
    // Only the first line depends on where the input came from. The text up to, but not including,
    // the first line break is replaced, so the break itself and everything below it stay as stored
    // for the named file.
    expected.replace(0, expected.find('\n'), "file           standard input");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, expected);
    // A lone "-" must mean the same as no name at all, down to the words "standard input" in the
    // first line.
    EXPECT_EQ(K316x({"info", "-"}, Fixture("floor-plan-cp932.txt")).out, expected);
}

TEST(K316xAudit, ListsTheOneDefectOfEachFile) {
    struct Case {
        const char* file;
        std::string out;
    };
    // This text has a second use below: a case whose expected output equals it is the one that
    // must end with status 0.
    const std::string sound = "0 findings in 91 lines\n";
    const Case cases[] = {
        {"floor-plan-cp932.txt", sound},
        {"defects/unknown-keyword.txt",
         "14: wl: unknown keyword\n\n1  unknown keyword\n1 finding in 15 lines\n"},
        {"defects/short-line.txt",
         "14: ci: too few fields: 3 fields; ci takes 4 or at least 8\n\n1  too few fields\n"
         "1 finding in 15 lines\n"},
        {"defects/non-numeric-field.txt",
         "14: ci: not a number, read as 0 (field 3): \"15O\"\n"
         "14: ci: degenerate, not written back\n\n"
         "1  degenerate, not written back\n1  not a number, read as 0\n2 findings in 15 lines\n"},
        {"defects/colour-out-of-range.txt",
         "14: lc: outside the host's numbering, kept (field 0): \"42\" is no colour the host "
         "numbers (1 to 10, 101 to 116)\n\n"
         "1  outside the host's numbering, kept\n1 finding in 15 lines\n"},
        {"defects/degenerate-circle.txt",
         "14: ci: degenerate, not written back\n\n1  degenerate, not written back\n"
         "1 finding in 15 lines\n"},
        {"defects/invalid-cp932-pair.txt",
         "14: ch: invalid bytes, read as U+FFFD\n\n1  invalid bytes, read as U+FFFD\n"
         "1 finding in 15 lines\n"},
        {"defects/open-polyline.txt",
         "14: pl: still open at the end of the file\n\n1  still open at the end of the file\n"
         "1 finding in 16 lines\n"},
        {"defects/hhp-not-a-number.txt",
         "14: hhp: not a number, read as 0 (field 0): \"abc\"\n\n1  not a number, read as 0\n"
         "1 finding in 16 lines\n"},
        {"defects/text-without-quote.txt",
         "14: ch: text without its quote, words after the first dropped (field 6): \"LDK\"\n\n"
         "1  text without its quote, words after the first dropped\n1 finding in 15 lines\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const Result r = K316x({"audit", c.file});
        EXPECT_EQ(r.out, c.out);
        // The expected status is derived from the expected text, so a new case needs no status of
        // its own: the text of a file without findings asks for 0, any other for kFound.
        EXPECT_EQ(r.status, c.out == sound ? 0 : k316x::kFound);
        EXPECT_EQ(r.err, "");
    }
}

// Every line that begins with h# is a comment of the answer, whatever its fields: neither one
// of four fields (a line of four numbers to the reader of host files) nor one that begins with
// a blank is a finding. Standard input is read as the file is.
TEST(K316xAudit, TakesEveryCommentLineOfAnAnswerAsAComment) {
    k316test::TempDir dir;
    const fs::path answer = dir.path() / "answer.txt";
    const std::string text =
        "\xEF\xBB\xBFh#点 1 2 3\r\n  h#a b\r\nh#\r\nci 0 0 1\r\nhk 0\r\nhq\r\n";
    k316test::WriteBytes(answer, text);
    const std::string expected =
        "5: hk: a record of the host's file, not an answer command\n"
        "\n"
        "1  a record of the host's file, not an answer command\n"
        "1 finding in 6 lines\n";
    // The same bytes come once from the file and once from standard input. The text is handed over
    // as input in both passes, but only "-" makes the command take it from there.
    for (const std::string& file : {answer.string(), std::string("-")}) {
        SCOPED_TRACE(file);
        const Result r = K316x({"audit", "--answer", file}, text);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out, expected);
    }
    // Read as a host's file, the comment of four fields is a line of four numbers.
    EXPECT_NE(K316x({"audit", answer.string()}).out.find("1: (coordinates): not a number"),
              std::string::npos);
}

// An answer: comments and the empty answer are commands; header records are not.
TEST(K316xAudit, ListsWhatTheHostTakesFromNoAnswer) {
    k316test::TempDir dir;
    const fs::path answer = dir.path() / "answer.txt";
    k316test::WriteBytes(answer,
                         "\xEF\xBB\xBFh#a comment\r\nhk 0\r\nlc3\r\nci 0 0 5\r\nlynname\r\n"
                         "zz\r\nhq\r\n");
    // Of the seven lines, 2, 5 and 6 are reported; the comment, lc3, ci and hq pass. In lynname
    // the keyword lyn is recognised with the name joined to it. The summary's counts, 2 and 1, add
    // up to the 3 findings of its last line.
    const Result r = K316x({"audit", "--answer", answer.string()});
    EXPECT_EQ(r.out,
              "2: hk: a record of the host's file, not an answer command\n"
              "5: lyn: a record of the host's file, not an answer command\n"
              "6: zz: unknown keyword\n\n"
              "2  a record of the host's file, not an answer command\n"
              "1  unknown keyword\n3 findings in 7 lines\n");
    EXPECT_EQ(r.status, k316x::kFound);
    // Read as a host's file, the comment and "hq" are lines that no record takes.
    EXPECT_EQ(
        K316x({"audit", answer.string()})
            .out.rfind(
                "1: h#a: unknown keyword\n6: zz: unknown keyword\n7: hq: unknown keyword\n\n", 0),
        0u);
}

// Every row of the recognition table, by its first keyword: a line of it, and whether audit
// --answer reports it as a record of the host's file. A row without its line here fails.
struct HolderCase {
    // Compared with the first keyword of a table row, so it must be spelled exactly as it is
    // there. The view points into a string literal, which lives as long as the program.
    std::u16string_view keyword;
    // A line that begins with the keyword, without a line break: the test adds one when it builds
    // the answer.
    const char* line;
    // True where the line must be reported. The test checks it twice: against the holder in the
    // table and against what audit prints.
    bool host;
};
// clang-format off
const HolderCase kHolderCases[] = {
    {u"file=", "file=C:\\jww\\plan.jww",      true},
    {u"hk",    "hk 0",                          true},
    {u"hs",    "hs 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1", true},
    {u"hzs",   "hzs 1 2",                       true},
    {u"hcw",   "hcw 1 2 3 4 5 6 7 8 9 10",      true},
    {u"hch",   "hch 1 2 3 4 5 6 7 8 9 10",      true},
    {u"hcd",   "hcd 1 2 3 4 5 6 7 8 9 10",      true},
    {u"hcc",   "hcc 1 2 3 4 5 6 7 8 9 10",      true},
    {u"bz",    "bz",                            false},
    {u"hn",    "hn 0 0 1 1",                    false},
    {u"hrgb",  "hrgb 1 2 3 4 5 6 7 8",          true},
    {u"lgn",   "lgnGroup",                      true},
    {u"lyn",   "lynLayer",                      true},
    {u"lg",    "lg1",                           false},
    {u"ly",    "ly2",                           false},
    {u"lc",    "lc3",                           false},
    {u"lt",    "lt1",                           false},
    {u"lw",    "lw1",                           false},
    {u"cn$",   "cn$Font",                       false},
    {u"cn",    "cn1",                           false},
    {u"cc",    "cc0",                           false},
    {u"z1",    "z1",                            false},
    {u"z2",    "z2",                            false},
    {u"z3",    "z3",                            false},
    {u"z4",    "z4",                            false},
    {u"z5",    "z5",                            false},
    {u"pn",    "pn1",                           false},
    {u"pl",    "pl",                            false},
    {u"msg",   "msg",                           false},
    {u"#",     "#",                             false},
    {u"hp",    "hp1 0 0",                       true},
    {u"hhp",   "hhp1",                          true},
    {u"ci",    "ci 0 0 5",                      false},
    {u"ch",    "ch 0 0 1 0 \"text",             false},
    {u"pt",    "pt 1 2",                        false},
    {u"BL",    "BL 0 0 1",                      true},
    {u"sl",    "sl 0 0 1 0",                    false},
    {u"sc",    "sc 0 0 5 1 0 0 90 1",           false},
    {u"se",    "se 0 0 5 1 0 0 90 1",           false},
    {u"so",    "so 0 0 5 1 0 0 90 1",           false},
    {u"sg",    "sg 0 0 5 1 0 0 90 1",           false},
    {u"",      "1 2 3 4",                       false},
};
// clang-format on

TEST(K316xAudit, ReportsTheRecordsThatTheTableGivesToTheHostAlone) {
    // The first loop compares this list with the library's table, so a row added there without an
    // entry here stops the test. The second part feeds every entry to audit and compares what the
    // command really reports, so the table and the command cannot drift apart unnoticed.
    for (const DazIvuve::RecordRow& row : DazIvuve::RecordRows()) {
        // The projection compares only the keyword of each entry. The assertion after it has to
        // stay fatal, because found is dereferenced below and would otherwise be the end of the
        // array.
        const auto found = std::ranges::find(kHolderCases, row.keywords[0], &HolderCase::keyword);
        ASSERT_NE(found, std::end(kHolderCases))
            << platform::EncodeUtf8(row.keywords[0]) << " needs its line here";
        EXPECT_EQ(found->host, row.holder == DazIvuve::Holder::HostOnly) << found->line;
    }
    std::string answer = "\xEF\xBB\xBF";
    std::string expected;
    int line = 0;
    for (const HolderCase& c : kHolderCases) {
        answer += std::string(c.line) + "\r\n";
        ++line;
        if (c.host) {
            expected += std::to_string(line) + ": " + platform::EncodeUtf8(c.keyword) +
                        ": a record of the host's file, not an answer command\n";
        }
    }
    k316test::TempDir dir;
    const fs::path file = dir.path() / "answer.txt";
    k316test::WriteBytes(file, answer);
    std::istringstream out(K316x({"audit", "--answer", file.string()}).out);
    std::string reported;
    for (std::string l; std::getline(out, l);) {
        // Other findings about these short sample lines are of no interest here and are skipped.
        // The summary line is skipped as well: it has its count and two blanks before the same
        // words, where a finding has a colon and one blank.
        if (l.ends_with(": a record of the host's file, not an answer command")) {
            reported += l + "\n";
        }
    }
    EXPECT_EQ(reported, expected);
}

TEST(K316x, RefusesBadArgumentsAndUnreadableFilesInOneLine) {
    k316test::TempDir dir;
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    // The file is never created, while its folder exists, so the open fails on the name alone.
    const std::string missing = (dir.path() / "missing.txt").string();
    // An existing folder given as a file: it must be refused as a folder and not be taken for an
    // empty file.
    const std::string folder = dir.path().string();
    // Each case must fail with one exact line. Standard input can be read only once, so "-" cannot
    // serve as both answer and drawing. Where a drawing is given, the message names the file that
    // failed: the drawing in the dump case, though answer.txt stands first in the arguments, and
    // the answer in the last one.
    const Case cases[] = {
        {{"info", missing}, "k316x: cannot read " + missing + ": No such file or directory\n"},
        {{"audit", folder}, "k316x: cannot read " + folder + ": Is a directory\n"},
        {{"svg", "floor-plan-cp932.txt", "-o", (dir.path() / "no" / "out.svg").string()},
         "k316x: cannot write " + (dir.path() / "no" / "out.svg").string() +
             ": No such file or directory\n"},
        {{"dump", "--json", "--kinds", "line,wall", "floor-plan-cp932.txt"},
         "k316x: --kinds: no entity kind is called wall\n"},
        {{"svg", "-", "--drawing", "-"},
         "k316x: --drawing and the answer cannot both be standard input\n"},
        {{"dump", "answer.txt", "--drawing", missing},
         "k316x: cannot read " + missing + ": No such file or directory\n"},
        {{"svg", missing, "--drawing", "floor-plan-cp932.txt"},
         "k316x: cannot read " + missing + ": No such file or directory\n"},
    };
    for (const Case& c : cases) {
        // Every case above has at least two arguments, which this trace relies on.
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const Result r = K316x(c.args);
        EXPECT_EQ(r.status, k316x::kFailed);
        EXPECT_EQ(r.err, c.err);
        // Standard output stays empty on failure, so a script that pipes the result never receives
        // half of one or an error text in its place.
        EXPECT_EQ(r.out, "");
    }
    // What the command line parser refuses: one line each, naming what it refused.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{},
                                               {"draw"},
                                               {"info", "--bogus"},
                                               {"dump", "--kinds"},
                                               {"svg", "--answer"},
                                               {"info", "a.txt", "b.txt"}}) {
        // The first list is empty, so Run sees the program name alone. A missing command is
        // refused like a wrong one.
        const Result r = K316x(args);
        EXPECT_EQ(r.status, k316x::kFailed) << r.err;
        // With a start position of 0, rfind can match only at the very beginning, so this asks
        // whether the text starts with the prefix.
        EXPECT_EQ(r.err.rfind("k316x: ", 0), 0u) << r.err;
        // The first line break is the last character, hence exactly one line. An empty text would
        // pass this check, since npos equals 0 - 1 in size_t, but it has already failed the prefix
        // check above.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
}

// An output that is the input, by any name, would destroy it: refused before anything is read
// or written, the input as it was.
TEST(K316x, RefusesAnOutputThatIsTheInput) {
    k316test::TempDir dir;
    const fs::path plan = dir.path() / "plan.txt";
    k316test::WriteBytes(plan, Fixture("floor-plan-cp932.txt"));
    // A hard link is the same file under a second name. No comparison of paths can tell that, so
    // the command has to compare the files themselves.
    fs::create_hard_link(plan, dir.path() / "hard.txt");
#ifndef _WIN32
    fs::create_symlink(plan, dir.path() / "soft.txt");
#endif
    for (const char* command : {"dump", "svg"}) {
        for (const char* output : {"plan.txt", "hard.txt", "soft.txt"}) {
            SCOPED_TRACE(std::string(command) + " -o " + output);
            // On Windows the symbolic link is not made, and its pass is skipped here. The hard
            // link and the file's own name are tested on every platform.
            if (!fs::exists(dir.path() / output)) {
                continue;
            }
            const std::string name = (dir.path() / output).string();
            // The output is an absolute path because K316x changes the working folder. The message
            // repeats both names as they were given.
            const Result r = K316x({command, plan.string(), "-o", name});
            EXPECT_EQ(r.status, k316x::kFailed);
            EXPECT_EQ(r.err, "k316x: " + name + " is the input " + plan.string() +
                                 ": the output must be another file\n");
            // Checked after every pass, since all passes share one plan.txt: damage done by one of
            // them would otherwise show up only in a later one or be blamed on the wrong command.
            EXPECT_EQ(k316test::ReadBytes(plan), Fixture("floor-plan-cp932.txt"));
        }
        // The host's file of an answer is an input as well.
        const fs::path answer = dir.path() / "answer.txt";
        k316test::WriteBytes(answer, "ci 0 0 1\r\n");
        // Here the output is no name of the answer but a hard link to the file behind --drawing,
        // so the message must name the plan as the input. Comparing the output with the first file
        // alone would let this through.
        const Result r = K316x({command, answer.string(), "--drawing", plan.string(), "-o",
                                (dir.path() / "hard.txt").string()});
        EXPECT_EQ(r.status, k316x::kFailed);
        EXPECT_EQ(r.err, "k316x: " + (dir.path() / "hard.txt").string() + " is the input " +
                             plan.string() + ": the output must be another file\n");
        EXPECT_EQ(k316test::ReadBytes(plan), Fixture("floor-plan-cp932.txt"));
    }
}

// A result replaces its file only when it is whole: a failed command leaves the previous file,
// and no temporary file stays.
TEST(K316x, LeavesThePreviousOutputWhenItFails) {
    k316test::TempDir dir;
    const fs::path previous = dir.path() / "prev.svg";
    k316test::WriteBytes(previous, "previous");
    for (const char* command : {"dump", "svg"}) {
        SCOPED_TRACE(command);
        // The name is relative and resolved in the fixtures' folder, so the command fails on its
        // input while the output path is perfectly writable. The old content has to survive that.
        const Result r = K316x({command, "missing.txt", "-o", previous.string()});
        EXPECT_EQ(r.status, k316x::kFailed);
        EXPECT_EQ(k316test::ReadBytes(previous), "previous");
    }
    // After two failures the same path is written successfully, which shows that the refusals
    // above came from the input and left nothing behind that blocks a later run.
    const Result r = K316x({"dump", "floor-plan-cp932.txt", "-o", previous.string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Json::parse(k316test::ReadBytes(previous))["EntLineN"], 14);
    // Counts the entries of the folder. The result alone gives 1; a temporary file left by any of
    // the three runs would give 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

// A stream buffer that takes nothing, as a full disk or a closed standard output does.
class RefusingBuffer : public std::streambuf {
  protected:
    // No put area is ever set, so the first character written already arrives here. Returning eof
    // makes the stream set its badbit, and errno is set because the reason in the message, "No
    // space left on device", is taken from it.
    int_type overflow(int_type) override {
        errno = ENOSPC;
        return traits_type::eof();
    }
};

// A stream buffer that fails to read, as a folder or a closed standard input does.
class UnreadableBuffer : public std::streambuf {
  protected:
    // Throws because returning eof would look like an empty standard input, which is valid to
    // read. errno is set first, as it carries the reason that the message gives.
    int_type underflow() override {
        errno = EISDIR;
        throw std::ios_base::failure("read error");
    }
};

TEST(K316x, EveryCommandChecksWhatItWrote) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"info", "floor-plan-cp932.txt"},
                                               {"audit", "floor-plan-cp932.txt"},
                                               {"dump", "floor-plan-cp932.txt"},
                                               {"svg", "floor-plan-cp932.txt"},
                                               {"info", "--help"}}) {
        SCOPED_TRACE(args[0] + " " + args[1]);
        // K316x collects the output in a string stream, which accepts everything. This test needs
        // its own stream, so it repeats the change of folder, and like K316x must change back
        // before anything is checked.
        const fs::path before = fs::current_path();
        fs::current_path(K316_FIXTURES);
        std::vector<std::string> argv = {"k316x"};
        argv.insert(argv.end(), args.begin(), args.end());
        std::istringstream in;
        RefusingBuffer refusing;
        std::ostream out(&refusing);
        std::ostringstream err;
        // The help text goes through the same check as a result: "info --help" must not report
        // success when nothing could be printed.
        const int status = k316x::Run(argv, in, out, err, false);
        fs::current_path(before);
        EXPECT_EQ(status, k316x::kFailed);
        EXPECT_EQ(err.str(), "k316x: cannot write standard output: No space left on device\n");
    }
}

TEST(K316x, TellsStandardInputThatCannotBeRead) {
    UnreadableBuffer unreadable;
    std::istream in(&unreadable);
    std::ostringstream out;
    std::ostringstream err;
    // No file is named, so the working folder does not matter and Run can be called directly. The
    // failed read must end in an error, not in a description of an empty file.
    EXPECT_EQ(k316x::Run({"k316x", "info"}, in, out, err, false), k316x::kFailed);
    EXPECT_EQ(err.str(), "k316x: cannot read standard input: Is a directory\n");
    EXPECT_EQ(out.str(), "");
}

// The bar's line is cleared before the result is written, where both go to one terminal.
TEST(K316x, ClearsTheBarBeforeTheResult) {
    const fs::path before = fs::current_path();
    fs::current_path(K316_FIXTURES);
    std::istringstream in;
    // One stream stands for both standard output and standard error, as a terminal does. Only so
    // can the test see the order in which the two were written.
    std::ostringstream terminal;
    const int status =
        k316x::Run({"k316x", "info", "floor-plan-cp932.txt"}, in, terminal, terminal, true);
    fs::current_path(before);
    EXPECT_EQ(status, 0);
    const std::string shown = terminal.str();
    // The blanks must cover the full bar: "reading [" has 9 characters, the bar 40 and "] 100 %"
    // 7, which makes 56. A change to the bar's width or label has to be carried over here.
    const std::string cleared = "\r" + std::string(56, ' ') + "\r";
    ASSERT_NE(shown.find(cleared), std::string::npos) << shown;
    // Everything after the first clearing must be the result and nothing else, so a bar drawn
    // again or cleared a second time would fail as well.
    EXPECT_EQ(shown.substr(shown.find(cleared) + cleared.size()),
              Fixture("expected/floor-plan-cp932.info.txt"));
}

TEST(K316x, HelpsWithEachCommand) {
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--help"},
                                               {"info", "--help"},
                                               {"audit", "--help"},
                                               {"dump", "--help"},
                                               {"svg", "-h"}}) {
        const Result r = K316x(args);
        EXPECT_EQ(r.status, 0);
        EXPECT_NE(r.out.find("Usage"), std::string::npos) << r.out;
    }
    // Help for one command has to name that command's own options, not just show the general
    // usage.
    EXPECT_NE(K316x({"svg", "--help"}).out.find("--all-layers"), std::string::npos);
}

// ---- dump --json --------------------------------------------------------------------------

// A number of the JSON read back is the Double itself, sign of zero included.
void ExpectSame(const Json& j, double v, const std::string& where) {
    ASSERT_TRUE(j.is_number()) << where;
    const double got = j.get<double>();
    // Equality alone is not enough, since 0.0 == -0.0 is true; the sign bit tells them apart.
    // There is no tolerance: a number written with too few digits fails.
    EXPECT_TRUE(got == v && std::signbit(got) == std::signbit(v)) << where << ": " << j;
}
void ExpectSame(const Json& j, int32_t v, const std::string& where) {
    // The overload is chosen by the type of the C++ member, so the JSON type is checked too: an
    // integer member written as 1.0 is a fault, even though its value is right. The same holds for
    // the flag below, where 1 does not pass for true.
    ASSERT_TRUE(j.is_number_integer()) << where;
    EXPECT_EQ(j.get<int64_t>(), v) << where;
}
void ExpectSame(const Json& j, bool v, const std::string& where) {
    ASSERT_TRUE(j.is_boolean()) << where;
    EXPECT_EQ(j.get<bool>(), v) << where;
}
void ExpectSame(const Json& j, const std::u16string& v, const std::string& where) {
    ASSERT_TRUE(j.is_string()) << where;
    // The library holds UTF-16 and the JSON string is UTF-8, so the expected text is encoded
    // before the comparison. A lone surrogate has no such form, and callers replace it first.
    EXPECT_EQ(j.get<std::string>(), platform::EncodeUtf8(v)) << where;
}

void ExpectSame(const Json& j, const DazIvuve::TJwwEntAttr& a, const std::string& w) {
    // The size and the seven lookups work together: at() throws on a missing name, and with
    // exactly seven members there is no room for an extra one. The overloads below follow the same
    // pattern, so a new member needs both a new count and a new lookup.
    ASSERT_EQ(j.size(), 7u) << w;
    ExpectSame(j.at("IPNo"), a.IPNo, w + ".IPNo");
    ExpectSame(j.at("LGrp"), a.LGrp, w + ".LGrp");
    ExpectSame(j.at("Lay"), a.Lay, w + ".Lay");
    ExpectSame(j.at("Col"), a.Col, w + ".Col");
    ExpectSame(j.at("Ltp"), a.Ltp, w + ".Ltp");
    ExpectSame(j.at("Wid"), a.Wid, w + ".Wid");
    ExpectSame(j.at("Attr"), a.Attr, w + ".Attr");
}

// Each record's members by name; the JSON object must hold exactly these.
#define K316_MEMBER(m) ExpectSame(j.at(#m), e.m, w + "." #m)
// K316_MEMBER(x1) compares j.at("x1") with e.x1 and names the place, for example EntLine[3].x1.
// The member's type picks the overload, so att, itself a record, goes to the one for TJwwEntAttr.
void ExpectSame(const Json& j, const DazIvuve::TJwwEntLine& e, const std::string& w) {
    ASSERT_EQ(j.size(), 6u) << w;
    K316_MEMBER(att), K316_MEMBER(CrvNo), K316_MEMBER(x1), K316_MEMBER(y1), K316_MEMBER(x2),
        K316_MEMBER(y2);
}
void ExpectSame(const Json& j, const DazIvuve::TJwwEntCircle& e, const std::string& w) {
    ASSERT_EQ(j.size(), 4u) << w;
    K316_MEMBER(att), K316_MEMBER(cx), K316_MEMBER(cy), K316_MEMBER(cr);
}
void ExpectSame(const Json& j, const DazIvuve::TJwwEntArc& e, const std::string& w) {
    ASSERT_EQ(j.size(), 8u) << w;
    K316_MEMBER(att), K316_MEMBER(cx), K316_MEMBER(cy), K316_MEMBER(cr), K316_MEMBER(sa),
        K316_MEMBER(ea), K316_MEMBER(he), K316_MEMBER(ka);
}
void ExpectSame(const Json& j, const DazIvuve::TJwwEntText& e, const std::string& w) {
    ASSERT_EQ(j.size(), 13u) << w;
    K316_MEMBER(att), K316_MEMBER(no), K316_MEMBER(cc), K316_MEMBER(cn), K316_MEMBER(mw),
        K316_MEMBER(mh), K316_MEMBER(md), K316_MEMBER(x1), K316_MEMBER(y1), K316_MEMBER(x2),
        K316_MEMBER(y2), K316_MEMBER(fo), K316_MEMBER(st);
}
void ExpectSame(const Json& j, const DazIvuve::TJwwEntPnt& e, const std::string& w) {
    ASSERT_EQ(j.size(), 3u) << w;
    K316_MEMBER(att), K316_MEMBER(px), K316_MEMBER(py);
}
void ExpectSame(const Json& j, const DazIvuve::TJwwEntMark& e, const std::string& w) {
    ASSERT_EQ(j.size(), 6u) << w;
    K316_MEMBER(att), K316_MEMBER(px), K316_MEMBER(py), K316_MEMBER(bai), K316_MEMBER(ang),
        K316_MEMBER(cod);
}
// These members are compared by whichever overload takes their type. A plain function sees only
// what is declared above it, so this one must stay below the overloads it needs.
void ExpectSame(const Json& j, const DazIvuve::TJwwEntDim& e, const std::string& w) {
    ASSERT_EQ(j.size(), 3u) << w;
    K316_MEMBER(att), K316_MEMBER(lin), K316_MEMBER(txt);
}
void ExpectSame(const Json& j, const DazIvuve::TJwwEntBlk& e, const std::string& w) {
    ASSERT_EQ(j.size(), 4u) << w;
    K316_MEMBER(att), K316_MEMBER(px), K316_MEMBER(py), K316_MEMBER(nam);
}
void ExpectSame(const Json& j, const DazIvuve::TJwwEntSld2& e, const std::string& w) {
    ASSERT_EQ(j.size(), 6u) << w;
    K316_MEMBER(att), K316_MEMBER(Color), K316_MEMBER(x1), K316_MEMBER(y1), K316_MEMBER(x2),
        K316_MEMBER(y2);
}
// The count is att and Color plus two coordinates for each corner: 2 + 2 * 3 = 8 here, 6 for two
// corners and 10 for four.
void ExpectSame(const Json& j, const DazIvuve::TJwwEntSld3& e, const std::string& w) {
    ASSERT_EQ(j.size(), 8u) << w;
    K316_MEMBER(att), K316_MEMBER(Color), K316_MEMBER(x1), K316_MEMBER(y1), K316_MEMBER(x2),
        K316_MEMBER(y2), K316_MEMBER(x3), K316_MEMBER(y3);
}
void ExpectSame(const Json& j, const DazIvuve::TJwwEntSld4& e, const std::string& w) {
    ASSERT_EQ(j.size(), 10u) << w;
    K316_MEMBER(att), K316_MEMBER(Color), K316_MEMBER(x1), K316_MEMBER(y1), K316_MEMBER(x2),
        K316_MEMBER(y2), K316_MEMBER(x3), K316_MEMBER(y3), K316_MEMBER(x4), K316_MEMBER(y4);
}
void ExpectSame(const Json& j, const DazIvuve::TJwwEntSldC& e, const std::string& w) {
    ASSERT_EQ(j.size(), 10u) << w;
    K316_MEMBER(att), K316_MEMBER(Color), K316_MEMBER(cx), K316_MEMBER(cy), K316_MEMBER(cr),
        K316_MEMBER(he), K316_MEMBER(ka), K316_MEMBER(sa), K316_MEMBER(da), K316_MEMBER(fl);
}
// Differs from TJwwEntSldC only in the last member, ri in place of fl. Both have ten members, so
// the size cannot tell them apart; the lookup by name does.
void ExpectSame(const Json& j, const DazIvuve::TJwwEntSldD& e, const std::string& w) {
    ASSERT_EQ(j.size(), 10u) << w;
    K316_MEMBER(att), K316_MEMBER(Color), K316_MEMBER(cx), K316_MEMBER(cy), K316_MEMBER(cr),
        K316_MEMBER(he), K316_MEMBER(ka), K316_MEMBER(sa), K316_MEMBER(da), K316_MEMBER(ri);
}
void ExpectSame(const Json& j, const DazIvuve::TJwwEntNo& e, const std::string& w) {
    ASSERT_EQ(j.size(), 2u) << w;
    K316_MEMBER(yn), K316_MEMBER(no);
}
void ExpectSame(const Json& j, const DazIvuve::TJwwIndPoint& e, const std::string& w) {
    ASSERT_EQ(j.size(), 4u) << w;
    K316_MEMBER(flg), K316_MEMBER(x), K316_MEMBER(y), K316_MEMBER(sta);
}
void ExpectSame(const Json& j, const DazIvuve::TJwwMojisyu& e, const std::string& w) {
    ASSERT_EQ(j.size(), 4u) << w;
    K316_MEMBER(mw), K316_MEMBER(mh), K316_MEMBER(md), K316_MEMBER(mc);
}
void ExpectSame(const Json& j, const DazIvuve::TJwwPLine& e, const std::string& w) {
    ASSERT_EQ(j.size(), 4u) << w;
    K316_MEMBER(x1), K316_MEMBER(y1), K316_MEMBER(x2), K316_MEMBER(y2);
}
#undef K316_MEMBER

// A list or table: its entries before count (all when count is negative).
template <class List>
void ExpectList(const Json& j, const List& list, int64_t count, const std::string& w) {
    // This template has to stand below every ExpectSame: the overload for list[i] is looked up
    // among those declared before it, and the types' own namespace does not hold the overloads of
    // this unnamed one.
    ASSERT_TRUE(j.is_array()) << w;
    // A list may hold more entries than are in use, and then the count says how many belong to the
    // drawing. A count must not exceed the list's size, as list[i] is not checked.
    const size_t n = count < 0 ? list.size() : static_cast<size_t>(count);
    // Has to be fatal, because indexing a const JSON array past its end is undefined. An extra
    // entry in the JSON fails here as well.
    ASSERT_EQ(j.size(), n) << w;
    for (size_t i = 0; i < n; ++i) {
        ExpectSame(j[i], list[i], w + "[" + std::to_string(i) + "]");
    }
}

// Every public member of jg, in the header's order, and nothing else.
void ExpectDump(const Json& j, const DazIvuve::TJGdata& jg) {
    std::vector<std::string> keys;
    for (const auto& item : j.items()) {
        keys.push_back(item.key());
    }
    // A new public member of TJGdata needs three changes: the writer, this list of names and a
    // comparison below. The list alone shows only that the name is there, not that its value is
    // right.
    const std::vector<std::string> expected = {
        "MojiCode",   "Jikukaku", "ZumenFile", "LGrpScale", "ZumenXsize", "ZumenYsize", "Mojisyu",
        "RGB",        "Zusun",    "AreaX1",    "AreaY1",    "AreaX2",     "AreaY2",     "CurLGrp",
        "CurLay",     "CurCol",   "CurLtp",    "CurWid",    "CurMjs",     "CurMjsW",    "CurMjsH",
        "CurMjsD",    "CurMjsC",  "CurFont",   "IPoints",   "IPointN",    "WidF",       "LGrpStat",
        "LGrpName",   "LayStat",  "LayName",   "EntN",      "EntNo",      "EntLineN",   "EntLine",
        "EntSunLine", "EntCircN", "EntCirc",   "EntArcN",   "EntArc",     "EntTextN",   "EntText",
        "EntPntN",    "EntPnt",   "EntMarkN",  "EntMark",   "EntDimN",    "EntDim",     "EntBlkN",
        "EntBlk",     "EntSld2N", "EntSld2",   "EntSld3N",  "EntSld3",    "EntSld4N",   "EntSld4",
        "EntSldCN",   "EntSldC",  "EntSldEN",  "EntSldE",   "EntSldON",   "EntSldO",    "EntSldGN",
        "EntSldG",    "t_MemN",   "t_Mem",     "t_PLineN",  "t_PLine",    "aCol",       "aSCol"};
    // The parsed object keeps its members sorted by name, not in the order of the text, so this
    // compares which names occur and cannot see their order.
    std::vector<std::string> sorted = keys;
    std::vector<std::string> sortedExpected = expected;
    std::sort(sorted.begin(), sorted.end());
    std::sort(sortedExpected.begin(), sortedExpected.end());
    // Stops here on any difference: j is const, and operator[] on a name that it lacks is
    // undefined, so the lookups below rely on this check.
    ASSERT_EQ(sorted, sortedExpected);
    ExpectSame(j["MojiCode"], jg.MojiCode, "MojiCode");
    ExpectSame(j["Jikukaku"], jg.Jikukaku, "Jikukaku");
    ExpectSame(j["ZumenFile"], jg.ZumenFile, "ZumenFile");
    // Tables of fixed size have no count beside them. They are written in full and compared with
    // -1.
    ExpectList(j["LGrpScale"], jg.LGrpScale, -1, "LGrpScale");
    ExpectSame(j["ZumenXsize"], jg.ZumenXsize, "ZumenXsize");
    ExpectSame(j["ZumenYsize"], jg.ZumenYsize, "ZumenYsize");
    ExpectList(j["Mojisyu"], jg.Mojisyu, -1, "Mojisyu");
    ExpectList(j["RGB"], jg.RGB, -1, "RGB");
    ExpectSame(j["Zusun"], jg.Zusun, "Zusun");
    ExpectSame(j["AreaX1"], jg.AreaX1, "AreaX1");
    ExpectSame(j["AreaY1"], jg.AreaY1, "AreaY1");
    ExpectSame(j["AreaX2"], jg.AreaX2, "AreaX2");
    ExpectSame(j["AreaY2"], jg.AreaY2, "AreaY2");
    ExpectSame(j["CurLGrp"], jg.CurLGrp, "CurLGrp");
    ExpectSame(j["CurLay"], jg.CurLay, "CurLay");
    ExpectSame(j["CurCol"], jg.CurCol, "CurCol");
    ExpectSame(j["CurLtp"], jg.CurLtp, "CurLtp");
    ExpectSame(j["CurWid"], jg.CurWid, "CurWid");
    ExpectSame(j["CurMjs"], jg.CurMjs, "CurMjs");
    ExpectSame(j["CurMjsW"], jg.CurMjsW, "CurMjsW");
    ExpectSame(j["CurMjsH"], jg.CurMjsH, "CurMjsH");
    ExpectSame(j["CurMjsD"], jg.CurMjsD, "CurMjsD");
    ExpectSame(j["CurMjsC"], jg.CurMjsC, "CurMjsC");
    ExpectSame(j["CurFont"], jg.CurFont, "CurFont");
    ExpectList(j["IPoints"], jg.IPoints, -1, "IPoints");
    ExpectSame(j["IPointN"], jg.IPointN, "IPointN");
    ExpectSame(j["WidF"], jg.WidF, "WidF");
    ExpectList(j["LGrpStat"], jg.LGrpStat, -1, "LGrpStat");
    ExpectList(j["LGrpName"], jg.LGrpName, -1, "LGrpName");
    ExpectList(j["LayStat"], jg.LayStat, -1, "LayStat");
    ExpectList(j["LayName"], jg.LayName, -1, "LayName");
    ExpectSame(j["EntN"], jg.EntN, "EntN");
    // Written out because its count is called EntN, not EntNoN, and K316_LIST would look for the
    // latter.
    ExpectList(j["EntNo"], jg.EntNo, jg.EntN, "EntNo");
    ExpectSame(j["EntSunLine"], jg.EntSunLine, "EntSunLine");
// K316_LIST(EntLine) compares j["EntLineN"] with jg.EntLineN and then that many entries of
// EntLine. It expands to two statements, so it must not be the only body of an if or a loop.
#define K316_LIST(list)                              \
    ExpectSame(j[#list "N"], jg.list##N, #list "N"); \
    ExpectList(j[#list], jg.list, jg.list##N, #list)
    K316_LIST(EntLine);
    K316_LIST(EntCirc);
    K316_LIST(EntArc);
    K316_LIST(EntText);
    K316_LIST(EntPnt);
    K316_LIST(EntMark);
    K316_LIST(EntDim);
    K316_LIST(EntBlk);
    K316_LIST(EntSld2);
    K316_LIST(EntSld3);
    K316_LIST(EntSld4);
    K316_LIST(EntSldC);
    K316_LIST(EntSldE);
    K316_LIST(EntSldO);
    K316_LIST(EntSldG);
    K316_LIST(t_Mem);
    K316_LIST(t_PLine);
#undef K316_LIST
    ExpectSame(j["aCol"], jg.aCol, "aCol");
    ExpectSame(j["aSCol"], jg.aSCol, "aSCol");
}

TEST(K316xDump, WritesEveryMemberOfTheObjectRead) {
    for (const char* name : {"floor-plan-cp932.txt", "site-plan-utf8.txt"}) {
        SCOPED_TRACE(name);
        const Result r = K316x({"dump", name, "--json"});
        ASSERT_EQ(r.status, 0) << r.err;
        // The full text is compared, so --json may not change even the layout of the default
        // output.
        EXPECT_EQ(K316x({"dump", name}).out, r.out) << "JSON is the default";
        DazIvuve::TJGdata jg;
        // The expected object is read by the library from the same bytes that the command was
        // given. What is tested is thus the writing, not whether the file was understood
        // correctly.
        ASSERT_TRUE(jg.OpenTempBytes(Fixture(name)));
        ExpectDump(Json::parse(r.out), jg);
    }
}

// -0 stays -0.0; a surrogate without its pair is written as its escape; the shortest text
// that reads back gives every Double.
TEST(K316xDump, KeepsTheSignOfZeroAndLoneSurrogates) {
    // The four numbers are those that a careless writer loses: 0.1 has no exact binary form, -0
    // has only its sign, 1e-300 is tiny and the last is the largest Double. The text after ch is
    // completed in the next two lines.
    std::u16string text = u"\uFEFFhk -0\r\n0.1 -0 1e-300 1.7976931348623157e308\r\nch 0 0 1 0 \"a";
    // Added as a single character, because a hexadecimal escape takes every hex digit that
    // follows: written in one literal, \xD800 would swallow the b after it.
    text += u'\xD800';
    text += u"b\r\n";
    std::string bytes;
    for (const char16_t c : text) {
        // Low byte first, which makes this UTF-16LE: the mark U+FEFF becomes FF FE and D800
        // becomes 00 D8. UTF-8 could not carry the lone surrogate to the reader.
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    const Result r = K316x({"dump", "--json", "-"}, bytes);
    ASSERT_EQ(r.status, 0) << r.err;
    // Looked for in the raw text, since parsing would hide how the number is spelled. These two
    // checks also fix the blanks around the colon, so a change of layout shows up here.
    EXPECT_NE(r.out.find("\"Jikukaku\": -0.0"), std::string::npos);
    EXPECT_NE(r.out.find("\"st\":\"a\\ud800b\""), std::string::npos) << r.out;
    // The escape of a lone surrogate is not JSON that a strict reader takes; with it replaced
    // the rest reads back.
    const size_t escape = r.out.find("\\ud800");
    ASSERT_NE(escape, std::string::npos);
    std::string readable(r.out, 0, escape);
    readable += 'X';
    // The escape is six characters long, a backslash, u and four digits, so the rest begins at
    // escape + 6.
    readable.append(r.out, escape + 6);
    const Json j = Json::parse(readable);
    DazIvuve::TJGdata jg;
    ASSERT_TRUE(jg.OpenTempBytes(bytes));
    // The object read from the bytes gets the same X in the same place, index 1 between a and b.
    // Everything else has to match unchanged.
    jg.EntText[0].st[1] = u'X';
    ExpectDump(j, jg);
}

// Any text, of any code units, reads back as the same code units: lone surrogates, controls,
// quotes, backslashes and the letters of an escape among them.
TEST(K316xDump, WritesEveryTextAsItsCodeUnits) {
    std::vector<std::u16string> texts = {
        u"",
        u"plain",
        std::u16string(1, u'\xD800'),
        std::u16string(u"a\xDC00"),
        std::u16string(u"\xDBFF\xDBFF\xDFFF\xDFFF"),
        u"\\u0001",
        std::u16string(u"\xD83D\\u0001d83d"),
        std::u16string(u"x\xD800\\u0001"),
        std::u16string(u"\x0001\x001F\"\\/\x007F\xFFFE\xFFFF"),
        u"\U0001F600 間",
    };
    // The seed is fixed and the standard prescribes the engine's sequence, so the same texts are
    // made on every run and a failing index can be looked up again.
    std::mt19937 random(316);
    // Small on purpose: with 16 units, pairs, halves of pairs and pieces of an escape such as a
    // backslash before u often fall next to each other. Units from the whole range would rarely do
    // so.
    const char16_t pool[] = {0,      1,      0x1F,   u'"',   u'\\',  u'u',   u'0', u'd',
                             0xD800, 0xDBFF, 0xDC00, 0xDFFF, 0xFFFE, 0xFFFF, u'a', 0x3042};
    while (texts.size() < 256) {
        // Lengths run from 0 to 11, so empty texts and texts that begin or end with a lone
        // surrogate occur too.
        std::u16string text(random() % 12, u' ');
        for (char16_t& c : text) {
            c = pool[random() % std::size(pool)];
        }
        texts.push_back(text);
    }
    DazIvuve::TJGdata jg;
    // LayName is replaced as a whole, so the number of texts, 256, must be exactly its size;
    // otherwise the object would no longer have the shape that the writer expects.
    ASSERT_EQ(jg.LayName.size(), texts.size());
    jg.LayName = texts;
    std::ostringstream out;
    k316x::WriteJson(out, jg, k316x::EntityKinds().set());
    // A strict parser refuses the escape of a lone surrogate, so these are replaced in the JSON
    // before parsing. AsTaken does the matching change to the expected text below; the two helpers
    // must agree.
    const Json j = Json::parse(k316test::TakeLoneSurrogates(out.str()));
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(
            platform::Decode(j["LayName"][i].get<std::string>(), platform::TextEncoding::Utf8),
            k316test::AsTaken(texts[i]));
    }
}

TEST(K316xDump, WritesOnlyTheKindsAskedFor) {
    const Result r = K316x({"dump", "--json", "--kinds", "line,circle", "floor-plan-cp932.txt"});
    ASSERT_EQ(r.status, 0) << r.err;
    const Json j = Json::parse(r.out);
    EXPECT_TRUE(j.contains("EntLine") && j.contains("EntCircN") && j.contains("EntSunLine"));
    EXPECT_FALSE(j.contains("EntArc") || j.contains("EntTextN") || j.contains("EntSld4"));
    // The plan's 14 lines and its one circle make the 15 entries that EntNo must have left. The
    // order list is filtered along with the entity lists, so it holds no entry for a kind that was
    // not written.
    EXPECT_EQ(j["EntLine"].size(), 14u);
    EXPECT_EQ(j["EntNo"].size(), 15u);
    for (const Json& e : j["EntNo"]) {
        EXPECT_TRUE(e["yn"] == 1 || e["yn"] == 2) << e;
    }
}

// The bar goes to standard error only where a terminal is behind it, and what each command
// prints is the same with the bar and without it.
TEST(K316x, ShowsProgressOnlyOnATerminal) {
    const std::vector<std::vector<std::string>> commands = {
        {"info", "floor-plan-cp932.txt"},
        {"audit", "defects/unknown-keyword.txt"},
        {"dump", "--json", "floor-plan-cp932.txt"},
        {"svg", "--all-layers", "floor-plan-cp932.txt"}};
    for (const auto& args : commands) {
        SCOPED_TRACE(args.front());
        // Each command runs twice with nothing but the progress flag changed, so any difference in
        // status or output comes from the bar.
        const Result quiet = K316x(args);
        const Result shown = K316x(args, "", true);
        EXPECT_EQ(quiet.err, "");
        // Only the full bar is looked for. How many steps come before it depends on the reader and
        // is left open.
        EXPECT_NE(shown.err.find("\rreading [" + std::string(40, '#') + "] 100 %"),
                  std::string::npos)
            << shown.err;
        // Compared with the quiet run and not with 0, because audit finds something in its file
        // and does not end with 0.
        EXPECT_EQ(shown.status, quiet.status);
        EXPECT_EQ(shown.out, quiet.out);
    }
}

// ---- svg ----------------------------------------------------------------------------------

TEST(K316xSvg, LeavesHiddenLayersOutUnlessAllAreAskedFor) {
    const Result shown = K316x({"svg", "floor-plan-cp932.txt"});
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.out.rfind("<?xml", 0), 0u);
    EXPECT_NE(shown.out.find("<g id=\"lg0-ly1\"><title>壁</title>"), std::string::npos);
    // The hidden layer's name must not appear anywhere, neither as a group title nor in a note.
    // The run with --all-layers below shows that the layer does exist in the plan.
    EXPECT_EQ(shown.out.find("下書き"), std::string::npos);
    const Result all = K316x({"svg", "--all-layers", "floor-plan-cp932.txt"});
    EXPECT_NE(all.out.find("<g id=\"lg0-ly5\"><title>下書き</title>"), std::string::npos);
    k316test::TempDir dir;
    const fs::path file = dir.path() / "plan.svg";
    EXPECT_EQ(K316x({"svg", "floor-plan-cp932.txt", "-o", file.string()}).status, 0);
    // The file written through -o must hold the same bytes as standard output.
    EXPECT_EQ(k316test::ReadBytes(file), shown.out);
}

// Characters that XML does not take, in texts and names, are written as U+FFFD; the picture
// stays well-formed.
TEST(K316xSvg, WritesOnlyCharactersThatXmlTakes) {
    DazIvuve::TJGdata jg;
    // Six characters are to be replaced: U+FFFE, U+FFFF, U+0001, U+FDD0, the lone D800 and
    // U+1FFFE. The last takes two code units but gives one U+FFFD. The tab stays, and the markup
    // characters at the end are escaped, not replaced.
    const std::u16string bad =
        std::u16string(u"a\uFFFE\uFFFF\x0001\uFDD0") + u'\xD800' + u"\U0001FFFE\tb<&>\"";
    jg.LGrpName[0] = bad;
    jg.LayName[0] = bad;
    jg.A_Text(1, 0, 0, 1, 0, bad);
    jg.A_Line(0, 0, 10, 10);
    std::ostringstream out;
    picture::WriteSvg(out, jg, true);
    EXPECT_EQ(k316test::SvgFault(out.str()), "") << out.str();
    const std::string shown = "a\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\tb&lt;&amp;&gt;&quot;";
    // The same name is given to layer group 0 and its layer 0, so one search checks both titles
    // and that the layer's group is nested directly in the other.
    EXPECT_NE(out.str().find("<title>" + shown + "</title>\n<g id=\"lg0-ly0\"><title>" + shown),
              std::string::npos)
        << out.str();
    EXPECT_NE(out.str().find(">" + shown + "</text>"), std::string::npos);
}

// Every number of the picture is finite for any finite drawing: one near the largest Double is
// drawn at a smaller scale; a text whose size still overflows is left out, and the picture
// says so.
TEST(K316xSvg, WritesOnlyFiniteNumbers) {
    constexpr double kLargest = std::numeric_limits<double>::max();
    DazIvuve::TJGdata large;
    // Each end is finite, but the width is not: the largest Double minus its negative overflows to
    // infinity. The writer has to scale down before it subtracts.
    large.A_Line(-kLargest, -kLargest, kLargest, kLargest);
    // The circle's right edge is at half plus half, exactly the largest Double, so its edge is
    // still finite and it must be drawn.
    large.A_Circle(kLargest / 2, 0, kLargest / 2);
    large.A_Mjs(0, 1e308, 1e308, 0, 1, 0);
    large.A_Text(0, 0, 0, 1, 0, u"large");
    // Makes sure that the library has kept the line, the circle and the text. Otherwise the checks
    // below could pass or fail for the wrong reason.
    ASSERT_EQ(large.EntN, 3);
    std::ostringstream out;
    picture::WriteSvg(out, large, true);
    EXPECT_EQ(k316test::SvgFault(out.str()), "") << out.str();
    EXPECT_NE(out.str().find("<line "), std::string::npos);
    EXPECT_NE(out.str().find("<path "), std::string::npos);
    EXPECT_NE(out.str().find(">large</text>"), std::string::npos);
    // The note about left-out entities is an XML comment, so none may appear: at the reduced scale
    // everything here has a finite size, the text included.
    EXPECT_EQ(out.str().find("<!--"), std::string::npos);

    // Beside a line of 10, a text 100 times 1e308 high has no size in the picture.
    DazIvuve::TJGdata small;
    // 100 times 1e308 is 1e310, beyond the largest Double of about 1.8e308. The line of 10 keeps
    // the picture's scale ordinary, so nothing brings the height back into range.
    small.LGrpScale[0] = 100;
    small.A_Line(0, 0, 10, 10);
    small.A_Mjs(0, 1e308, 1e308, 0, 1, 0);
    small.A_Text(0, 0, 0, 1, 0, u"huge");
    std::ostringstream picture;
    picture::WriteSvg(picture, small, true);
    EXPECT_EQ(k316test::SvgFault(picture.str()), "") << picture.str();
    EXPECT_NE(picture.str().find("<line "), std::string::npos);
    EXPECT_EQ(picture.str().find("huge"), std::string::npos);
    // The text is gone, so the picture has to say so; the line beside it is still drawn.
    EXPECT_NE(picture.str().find("<!-- 1 entity left out"), std::string::npos) << picture.str();
}

// An answer to the floor plan: a comment of four fields, a text of kind 6 on layer group 0,
// whose scale is 100 and whose kind 6 is 5 high there, and a circle on its hidden layer 5.
constexpr const char* kFloorPlanAnswer =
    "\xEF\xBB\xBFh#点 1 2 3\r\nlg0\r\nly1\r\ncn6\r\nch 0 0 1 0 \"abc\r\nly5\r\nci 0 0 100\r\n";

TEST(K316xSvg, DrawsAnAnswerWithTheSettingsOfTheHostsFile) {
    k316test::TempDir dir;
    const fs::path answer = dir.path() / "answer.txt";
    k316test::WriteBytes(answer, kFloorPlanAnswer);

    // Without --drawing the file is read as a host's file. The comment's four fields then count as
    // a line, and the text keeps its default size, 3 in the picture.
    const Result alone = K316x({"svg", answer.string()});
    ASSERT_EQ(alone.status, 0) << alone.err;
    EXPECT_NE(alone.out.find("<line "), std::string::npos) << "the comment, read as a line";
    EXPECT_NE(alone.out.find("font-size=\"3\""), std::string::npos) << alone.out;
    EXPECT_EQ(alone.err, "");

    const Result answered = K316x({"svg", answer.string(), "--drawing", "floor-plan-cp932.txt"});
    ASSERT_EQ(answered.status, 0) << answered.err;
    EXPECT_EQ(k316test::SvgFault(answered.out), "");
    EXPECT_EQ(answered.out.find("<line "), std::string::npos) << answered.out;
    // The text is 5 high and the scale of its layer group is 100, both from the floor plan: 5 *
    // 100 = 500. Alone it was 3, so either setting missing would show here.
    EXPECT_NE(answered.out.find("font-size=\"500\""), std::string::npos) << answered.out;
    EXPECT_EQ(answered.out.find("<path "), std::string::npos) << "the circle on the hidden layer";
    const std::string note =
        "1 entity on 1 hidden layer not drawn (state 0); k316x svg --all-layers draws them";
    EXPECT_NE(answered.out.find(">" + note + "</text>"), std::string::npos) << answered.out;
    // The same note stands in the picture and on standard error, there behind the program's name.
    // It is only a remark: the status is still 0.
    EXPECT_EQ(answered.err, "k316x: " + note + "\n");

    // The host's file from standard input; every layer drawn, and nothing to tell.
    const Result all = K316x({"svg", "--all-layers", answer.string(), "--drawing", "-"},
                             Fixture("floor-plan-cp932.txt"));
    ASSERT_EQ(all.status, 0) << all.err;
    EXPECT_NE(all.out.find("<path "), std::string::npos);
    EXPECT_EQ(all.out.find(note), std::string::npos);
    EXPECT_EQ(all.err, "");
}

TEST(K316xDump, DumpsAnAnswerWithTheSettingsOfTheHostsFile) {
    k316test::TempDir dir;
    const fs::path answer = dir.path() / "answer.txt";
    k316test::WriteBytes(answer, kFloorPlanAnswer);
    // No file is named, so the answer itself is standard input and the drawing a file, the reverse
    // of the last svg run above.
    const Result r = K316x({"dump", "--drawing", "floor-plan-cp932.txt"}, kFloorPlanAnswer);
    ASSERT_EQ(r.status, 0) << r.err;
    const Json dump = Json::parse(r.out);
    EXPECT_EQ(dump["LGrpScale"][0], 100);
    EXPECT_EQ(dump["Mojisyu"][6]["mh"], 5);
    EXPECT_EQ(dump["LayName"][1], Json::parse("\"壁\""));
    // The host's file is CP932 and the answer UTF-8, so this flag must come from the answer,
    // although scale, text sizes and layer names come from the drawing.
    EXPECT_EQ(dump["MojiCode"], true) << "the answer's own encoding";
    // The floor plan has 14 lines of its own. Zero here shows that its settings are taken over but
    // none of its lines, besides the comment not being read as one.
    EXPECT_EQ(dump["EntLineN"], 0) << "the comment is no line";
    EXPECT_EQ(dump["EntTextN"], 1);
    // The size was set through cn6 in the answer and looked up in the drawing's table, so the
    // entity itself carries the 5 and not just the table.
    EXPECT_EQ(dump["EntText"][0]["mh"], 5);
    EXPECT_EQ(dump["EntCircN"], 1);
}

}  // namespace
