// k316js as the host's user meets it: what the host reads back after a script returned,
// failed, was stopped or ran out of memory, and what a script may reach of the machine.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "exchange/DazIvuve.h"
#include "helpers/MyFunc.h"
#include "tests/k316js/ScriptRun.h"
#include "tools/k316js/Runner.h"

namespace {

using k316test::ScriptRun;
using k316test::Utf8Answer;

// The leading UTF-8 mark decides the encoding of the answer, so the expected answers here can be
// built as UTF-8. The file holds one line from (0, 0) to (10, 10); tests below rely on that as
// EntN 1, EntLineN 1 and EntLine[0].x2 10.
const std::string kHost = "\xEF\xBB\xBFhk 0\r\n0 0 10 10\r\n";

// The answer that the library writes for the host file kHost after commands.
template <class F>
std::string Answer(F&& commands) {
    // Opening the same bytes first matters even though the drawing is not compared: the answer is
    // written in the encoding of the file that was opened.
    DazIvuve::TJGdata jg;
    jg.OpenTempBytes(kHost);
    commands(jg);
    std::string bytes;
    jg.SaveTempBytes(bytes);
    return bytes;
}

// One failing script, with what standard error and the answer must then say. The cases share one
// loop, so a new failure needs a row and no new test.
struct FailureCase {
    const char* what;
    const char* script;
    // Given to k316js as its own options, not to the script as arguments.
    std::vector<std::string> options;
    // The message that the user reads on standard error and the host as the comment; a prefix
    // where the engine words it.
    std::string message;
    // False where the message ends in words that the test leaves open; then just the beginning is
    // compared.
    bool wholeMessage;
};

const FailureCase kFailures[] = {
    {"syntax error", "var a = ;\n", {}, "test.js:1:45: SyntaxError: unexpected ';'", true},
    {"exception", "\nthrow new Error('no layer 9');\n", {}, "test.js:2: Error: no layer 9", true},
    {"thrown value", "throw 'boom';", {}, "test.js: uncaught exception: boom", true},
    {"unknown name", "\n\nfoo();", {}, "test.js:3: ReferenceError: ", false},
    {"string for a number",
     "jg.S_Line(1, 'a', 3, 4);",
     {},
     "test.js:1: TypeError: S_Line: argument 2 must be a number, not the string a",
     true},
    {"too few arguments",
     "jg.S_Circle(1, 2);",
     {},
     "test.js:1: TypeError: S_Circle: takes (number, number, number), given 2 arguments that "
     "fit none",
     true},
    {"no overload fits",
     "jg.A_Line('a', 1, 2, 3, 4);",
     {},
     "test.js:1: TypeError: A_Line: takes (number, number, number, number) or (attributes, "
     "number, number, number, number), given 5 arguments that fit none",
     true},
    {"fraction for an integer",
     "jg.S_Col(1.5, 0);",
     {},
     "test.js:1: TypeError: S_Col: argument 1 must be an integer, not the number 1.5",
     true},
    {"attributes without a member",
     "jg.A_Line({Col: 1}, 0, 0, 1, 1);",
     {},
     "test.js:1: TypeError: A_Line: argument 1 must be attributes with the integer IPNo",
     true},
    {"string into a coordinate",
     "var e = jg.EntLine[0];\ne.x1 = 'a';",
     {},
     "test.js:2: TypeError: EntLine[0].x1 must be a number, not the string a",
     true},
    {"record past its counter",
     "var e = jg.EntLine[0];\njg.EntLineN = 0;\nprint(e.x1);",
     {},
     "test.js:3: RangeError: EntLine[0].x1: entry 0 of its list is no longer stored",
     true},
    {"entry replaced whole",
     "jg.EntLine[0] = {};",
     {},
     "test.js:1: TypeError: EntLine: an entry is not replaced whole; set its members",
     true},
    {"parameter file in a parent folder",
     "k316.readText('../secret.txt');",
     {},
     "test.js:1: RangeError: k316.readText: ../secret.txt is no file of the script's own "
     "folder; give a name without a folder",
     true},
    {"parameter file by an absolute path",
     "k316.readText('/etc/passwd');",
     {},
     "test.js:1: RangeError: k316.readText: /etc/passwd is no file of the script's own folder; "
     "give a name without a folder",
     true},
    {"missing parameter file",
     "k316.readText('none.txt');",
     {},
     "test.js:1: Error: k316.readText: cannot read none.txt beside the script",
     true},
    {"another exchange file",
     "jg.OpenTempFile('/etc/passwd');",
     {},
     "test.js:1: RangeError: OpenTempFile: a script reads and writes only the host's file, ",
     false},
    {"walk over another object",
     "DazIvuve.ForEachEntity({}, print);",
     {},
     "test.js:1: TypeError: ForEachEntity: argument 1 must be jg",
     true},
    {"transform without a transformation",
     "DazIvuve.Transform(jg, {});",
     {},
     "test.js:1: TypeError: Transform: argument 2 must be a TTransform "
     "(DazIvuve.TTransform.Translate(...))",
     true},
    {"transform of what is no entity",
     "DazIvuve.Transform(jg.EntLine[0].att, DazIvuve.TTransform.Rotate(5));",
     {},
     "test.js:1: TypeError: Transform: argument 1 must be jg or an entity of its lists",
     true},
    {"memory limit",
     "var a = [];\nfor (;;) { a.push('some text to keep ' + a.length); }",
     {"--memory", "4"},
     "test.js: out of memory: the script needs more than its 4 MiB (--memory sets the limit)",
     true},
};

TEST(K316js, EachFailureAnswersItsMessageAsOneComment) {
    for (const FailureCase& c : kFailures) {
        SCOPED_TRACE(c.what);
        // A new run for each case, because the run before has replaced the host file by its
        // answer.
        ScriptRun run(kHost);
        // The prefix queues commands before the failure. The exact comparison of the answer below
        // proves that none of them reaches the host.
        const auto r =
            run.Run(std::string("jg.S_Init(); jg.S_Line(0, 0, 1, 1); ") + c.script, {}, c.options);
        EXPECT_EQ(r.status, 1);
        // rfind from position 0 matches at the start or not at all. It asserts, because the cut
        // below counts on the "k316js: " in front and the line break at the end.
        ASSERT_EQ(r.err.rfind("k316js: " + c.message, 0), 0u) << r.err;
        ASSERT_EQ(r.err.back(), '\n');
        // Cuts the 8 characters of "k316js: " and the final line break, hence size minus 9: of the
        // 42 characters for the thrown 'boom', 33 remain.
        const std::string message = r.err.substr(8, r.err.size() - 9);
        if (c.wholeMessage) {
            EXPECT_EQ(message, c.message);
        }
        // Built from the text read on standard error, so the two messages must agree in full even
        // where the table gives a prefix.
        EXPECT_EQ(r.answer, Utf8Answer({"h#" + message}));
    }
}

// The inner loop never ends, and the outer one would start it again after each caught exception.
// The run returns only if the stop cannot be caught by the script.
TEST(K316js, EscHeldDownStopsTheScriptEvenInsideCatch) {
    MyFunc::SetEscPressedProbe([] { return true; });
    ScriptRun run(kHost);
    const auto r = run.Run("for (;;) { try { for (;;) {} } catch (e) {} }");
    // Taken back before the expectations, since the probe would otherwise outlive this test and
    // stop the scripts of later ones.
    MyFunc::SetEscPressedProbe({});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "k316js: test.js: stopped: Esc was held down\n");
    EXPECT_EQ(r.answer, Utf8Answer({"h#test.js: stopped: Esc was held down"}));
}

TEST(K316js, AnAnswerTheScriptSavedStaysWhenItFailsAfterwards) {
    ScriptRun run(kHost);
    const auto r = run.Run(
        "jg.S_Init(); jg.S_Line(0, 0, 5, 5); jg.SaveTempFile(k316.file);\n"
        "throw new Error('late');");
    EXPECT_EQ(r.status, 1);
    // The expected bytes hold the two commands and no "h#" line: a failure after the script's own
    // save must not replace that answer, while commands not yet saved are dropped, as the table of
    // failures shows.
    EXPECT_EQ(r.answer, Answer([](auto& jg) {
                  jg.S_Init();
                  jg.S_Line(0, 0, 5, 5);
              }));
}

TEST(K316js, TheAnswerIsWrittenWhenTheScriptReturnsInTheHostFilesEncoding) {
    // UTF-8 with its mark, and the ANSI code page (CP932) of a host file without one.
    for (const std::string& host : {kHost, std::string("hk 0\r\n0 0 10 10\r\n")}) {
        ScriptRun run(host);
        const auto r = run.Run(
            "jg.S_Init();\njg.S_Line(0, 0, 5, 5);\njg.A_Font('ＭＳ 明朝');\n"
            "jg.S_Text(0, 1, 1, 1, 0, '日本語の文字');\njg.S_Comment('日本語');");
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.err, "");
        DazIvuve::TJGdata jg;
        jg.OpenTempBytes(host);
        jg.S_Init();
        jg.S_Line(0, 0, 5, 5);
        jg.A_Font(u"ＭＳ 明朝");
        jg.S_Text(0, 1, 1, 1, 0, u"日本語の文字");
        jg.S_Comment(u"日本語");
        std::string expected;
        jg.SaveTempBytes(expected);
        EXPECT_EQ(r.answer, expected);
        // Guards against both sides agreeing on the wrong encoding: the first character of the
        // Japanese text is E6 97 A5 in UTF-8 and 93 FA in CP932.
        EXPECT_NE(r.answer.find(host == kHost ? "\xE6\x97\xA5" : "\x93\xFA"), std::string::npos);
    }
}

// A_Line changes the drawing in memory but queues no command, so the first script has as little to
// answer as the empty one. Both must give "hq".
TEST(K316js, AScriptThatMakesNoAnswerAnswersThatTheHostChangesNothing) {
    for (const char* script : {"print(jg.EntN, jg.EntLine[0].x2);\njg.A_Line(0, 0, 1, 1);", ""}) {
        SCOPED_TRACE(script);
        ScriptRun run(kHost);
        const auto r = run.Run(script);
        EXPECT_EQ(r.status, 0);
        EXPECT_EQ(r.out, *script == 0 ? "" : "1 10\n");
        EXPECT_EQ(r.answer, Utf8Answer({"hq"}));
    }
}

// The file on disk is replaced before the script starts, so that a run cut short leaves the host a
// comment to read. OpenTempFile must still give the drawing as the host sent it: after DataInit
// emptied it, the one line is back with x2 10.
TEST(K316js, WhileTheScriptRunsTheHostFileHoldsACommentAndTheScriptReadsTheDrawingAgain) {
    ScriptRun run(kHost);
    const auto r = run.Run(
        "print(JSON.stringify(k316.readText('JWC_TEMP.TXT')));\n"
        "jg.DataInit();\nprint(jg.OpenTempFile(k316.file), jg.EntLineN, jg.EntLine[0].x2);");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out,
              "\"h#k316js did not finish: test.js ended before its answer\\n\"\ntrue 1 10\n");
    EXPECT_EQ(r.answer, Utf8Answer({"hq"}));
}

TEST(K316js, StopDazIvuveAloneAnswersTheEmptyAnswer) {
    ScriptRun run(kHost);
    EXPECT_EQ(run.Run("jg.StopDazIvuve();").answer, Utf8Answer({"hq"}));
}

TEST(K316js, ArgumentsAndParameterFilesReachTheScript) {
    ScriptRun run(kHost);
    // The literal is split after the mark because "d" is a hexadecimal digit and would be read as
    // part of \xBF. The mark and the CRs are missing from what readText returns.
    run.Put("params.txt",
            "\xEF\xBB\xBF"
            "dx=10\r\n日本\r\n");
    const auto r = run.Run(
        "print(k316.args.length, k316.args.join('|'));\n"
        "print(JSON.stringify(k316.readText('params.txt')));",
        {"a b", "--memory", "日本"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "3 a b|--memory|日本\n\"dx=10\\n日本\\n\"\n");
}

TEST(K316js, TheScriptHasNoFileOrModuleAccessOfItsOwn) {
    ScriptRun run(kHost);
    // typeof gives "undefined" for a name that does not exist instead of throwing, so one line can
    // ask for all four.
    const auto r =
        run.Run("print(typeof require, typeof readFile, typeof Duktape, typeof process);");
    EXPECT_EQ(r.out, "undefined undefined undefined undefined\n");
}

TEST(K316js, AScriptThatCannotBeReadIsAnsweredAsAFailure) {
    ScriptRun run(kHost);
    std::ostringstream out, err;
    const std::string missing = (run.dir().path() / "missing.js").string();
    // Calls Run directly, with the path of a script that was never written. The folder argument
    // tells it where the host file lies, so the failure can still be answered there.
    EXPECT_EQ(k316js::Run({"k316js", missing}, k316test::ToU16(run.dir().path()) + u"/", out, err),
              1);
    EXPECT_EQ(k316test::ReadBytes(run.dir().path() / "JWC_TEMP.TXT"),
              Utf8Answer({"h#missing.js: the script cannot be read"}));
}

TEST(K316js, AWrongCommandLineReadsAndWritesNothing) {
    ScriptRun run(kHost);
    std::ostringstream out, err;
    // Without a script name the status is 2, apart from the 1 of a failed script, and the host
    // file keeps its bytes.
    EXPECT_EQ(k316js::Run({"k316js"}, k316test::ToU16(run.dir().path()) + u"/", out, err), 2);
    EXPECT_NE(err.str(), "");
    EXPECT_EQ(k316test::ReadBytes(run.dir().path() / "JWC_TEMP.TXT"), kHost);
}

}  // namespace
