// A try-out without the host: --answer writes the answer elsewhere and --preview draws it,
// and the host's file stays byte for byte as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/k316js/ScriptRun.h"
#include "tests/support/SvgChecks.h"
#include "tools/k316js/Runner.h"

namespace {

using k316test::ScriptRun;

struct Case {
    const char* what;
    const char* script;
};

const Case kCases[] = {
    {"an answer", "jg.S_Comment('moved'); jg.S_Line(0, 0, 5, 5);"},
    {"the whole drawing moved",
     "DazIvuve.Transform(jg, DazIvuve.TTransform.Translate(10, 5)); jg.S_Drawing();"},
    {"no answer: hq", "print('a report');"},
    {"a failure", "jg.S_Line(0, 0, 5, 5); throw new Error('no layer 9');"},
    {"saved by the script, then a failure",
     "jg.S_Line(0, 0, 5, 5); jg.SaveTempFile(k316.file); throw new Error('after');"},
    {"read again and saved", "jg.OpenTempFile(); jg.S_Drawing(); jg.SaveTempFile();"},
};

// Whatever the script does, the answer that --answer writes is the one the host's file would
// hold after a run without it, and the host's file stays as it was.
TEST(K316jsTryOut, AnswerGoesToItsFileAndLeavesTheHostsFileByteForByte) {
    const std::string host = k316test::ExampleDrawing();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        const ScriptRun plain(host);
        const k316test::ScriptResult expected = plain.Run(c.script);
        const ScriptRun tried(host);
        const std::string out = (tried.dir().path() / "answer.txt").string();
        const k316test::ScriptResult r = tried.Run(c.script, {}, {"--answer", out});
        EXPECT_EQ(r.status, expected.status) << r.err;
        EXPECT_EQ(r.answer, host);
        EXPECT_EQ(k316test::ReadBytes(out), expected.answer);
        EXPECT_EQ(r.out, expected.out);
    }
}

// A try-out never writes over the host's file or the script, nor two results into one file:
// such a command line is refused before anything is read or written.
TEST(K316jsTryOut, RefusesToWriteOverTheHostsFileOrTheScript) {
    const std::string host = k316test::ExampleDrawing();
    const ScriptRun run(host);
    const std::string hostFile = (run.dir().path() / "JWC_TEMP.TXT").string();
    const std::string script = (run.dir().path() / "test.js").string();
    const std::string other = (run.dir().path() / "other.txt").string();
    const std::vector<std::vector<std::string>> lines = {
        {"--file", hostFile, "--answer", hostFile},
        {"--file", hostFile, "--preview", hostFile},
        {"--answer", script},
        {"--preview", script},
        {"--answer", other, "--preview", other},
    };
    for (const auto& options : lines) {
        SCOPED_TRACE(options[options.size() - 2] + " " + options.back());
        const k316test::ScriptResult r = run.Run("jg.S_Line(0, 0, 1, 1);", {}, options);
        EXPECT_EQ(r.status, k316js::kBadCommandLine);
        EXPECT_NE(r.err.find("k316js: "), std::string::npos);
        EXPECT_EQ(r.answer, host);
        EXPECT_EQ(k316test::ReadBytes(script), "jg.S_Line(0, 0, 1, 1);");
        EXPECT_FALSE(std::filesystem::exists(other));
    }
}

// The preview draws the host's drawing in grey and the answer, read as the host reads it, in
// colour, with the answer's comments listed; the host's file stays as it was.
TEST(K316jsTryOut, PreviewDrawsTheAnswerOverTheDrawingWithItsComments) {
    const std::string host = "\xEF\xBB\xBFlc2\r\n0 0 100 0\r\n";
    const ScriptRun run(host);
    const std::string svg = (run.dir().path() / "preview.svg").string();
    const std::string out = (run.dir().path() / "answer.txt").string();
    const k316test::ScriptResult r =
        run.Run("jg.S_Comment('点 1 2 3'); jg.S_Col(5, 0); jg.S_Line(0, 50, 100, 50);", {},
                {"--preview", svg, "--answer", out});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.answer, host);
    EXPECT_EQ(k316test::ReadBytes(out), k316test::Utf8Answer({"h#点 1 2 3", "lc5", "0 50 100 50"}));
    const std::string picture = k316test::ReadBytes(svg);
    EXPECT_EQ(k316test::SvgFault(picture), "") << picture;
    const size_t under = picture.find("<g id=\"under-lg0\">");
    const size_t over = picture.find("<g id=\"lg0\">");
    ASSERT_NE(under, std::string::npos) << picture;
    ASSERT_NE(over, std::string::npos) << picture;
    EXPECT_NE(picture.find("<line x1=\"0\" y1=\"0\" x2=\"100\" y2=\"0\" stroke=\"#b4b4b4\"", under),
              std::string::npos)
        << picture;
    EXPECT_NE(picture.find("<line x1=\"0\" y1=\"-50\" x2=\"100\" y2=\"-50\" stroke=\"#", over),
              std::string::npos)
        << picture;
    EXPECT_NE(picture.find(">The answer's comments (h#):</text>\n<text"), std::string::npos);
    EXPECT_NE(picture.find(">点 1 2 3</text>"), std::string::npos) << picture;
}

// A failure's message is the answer's comment, and so the preview lists it; a script that
// answers nothing shows the host's drawing alone and says that the host changes nothing. The
// preview alone writes no answer anywhere.
TEST(K316jsTryOut, PreviewShowsAFailureAndTheEmptyAnswer) {
    const std::string host =
        "\xEF\xBB\xBF"
        "0 0 100 0\r\n";
    const struct {
        const char* script;
        int status;
        const char* note;
    } cases[] = {
        {"throw new Error('no layer 9');", k316js::kScriptFailed,
         ">test.js:1: Error: no layer 9</text>"},
        {"print('only a report');", 0, ">hq: the host changes nothing</text>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        const ScriptRun run(host);
        const std::string svg = (run.dir().path() / "preview.svg").string();
        const k316test::ScriptResult r = run.Run(c.script, {}, {"--preview", svg});
        EXPECT_EQ(r.status, c.status) << r.err;
        EXPECT_EQ(r.answer, host);
        const std::string picture = k316test::ReadBytes(svg);
        EXPECT_NE(picture.find(c.note), std::string::npos) << picture;
        EXPECT_NE(picture.find("<g id=\"under-lg0\">"), std::string::npos);
        EXPECT_EQ(picture.find("<g id=\"lg0\">"), std::string::npos);
    }
}

}  // namespace
