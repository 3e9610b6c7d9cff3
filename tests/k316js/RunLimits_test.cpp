// Scripts that nobody here wrote: what ends a run that loops, recurses, eats memory, hides
// behind its error's getters or reaches for the engine's insides, and what the host reads
// back afterwards. The runs are in the test's own process; the calls that only ending the
// process stops are run as the program (tests/k316js/program_runs.py).
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/k316js/ScriptRun.h"
#include "tests/support/ChildProcess.h"
#include "tools/k316js/Runner.h"

namespace {

using k316test::ScriptRun;
using k316test::Utf8Answer;

// A drawing with a single line entity. Tests use jg.EntLine[0] from it, and the command-line test
// compares the host's file with it to see whether a run has written anything.
const std::string kHost = "\xEF\xBB\xBFhk 0\r\n0 0 10 10\r\n";

// A text of n copies of open, then middle, then n copies of close.
std::string Nested(int n, const std::string& open, const std::string& middle,
                   const std::string& close) {
    // Nested(2, "[", "", "]") gives "[[]]", and Nested(2, "({a:", "1", "})") gives
    // "({a:({a:1})})". The middle appears once even when n is 0.
    std::string text;
    for (int i = 0; i < n; ++i) {
        text += open;
    }
    text += middle;
    for (int i = 0; i < n; ++i) {
        text += close;
    }
    return text;
}

// A script that has to be ended from outside or by the engine, with the options that set its
// limits. A case without options runs under the defaults.
struct HostileCase {
    const char* what;
    std::string script;
    std::vector<std::string> options;
    // What the user reads on standard error and the host as the comment; a prefix where the
    // engine words it.
    std::string message;
    // When false, message is compared as a prefix only. When true, nothing may follow it: the case
    // whose message getter throws expects "test.js:1: Error: " with an empty rest.
    bool wholeMessage;
};

// The number in the text has to match the option of the cases: this one goes with --time 1, the
// next with --memory 16. Both constants must stay above kHostile, which copies them while the
// file's variables are initialised in order of definition.
const std::string kOneSecond =
    "test.js: stopped: the script ran longer than its 1 s (--time sets the limit)";
const std::string kOutOfMemory =
    "test.js: out of memory: the script needs more than its 16 MiB (--memory sets the limit)";

// The 3,000-deep array literal must fail, while one 2,400 deep must run in the test further down,
// so the two numbers hold the compiler's limit between them. Setting EntLineN to 3e7 asks for
// 30,000,000 lines, which at even one byte each would not fit into 16 MiB, or 16,777,216 bytes.
const HostileCase kHostile[] = {
    {"endless loop", "while (true) {}", {"--time", "1"}, kOneSecond, true},
    {"endless loop that catches its stop",
     "for (;;) { try { for (;;) {} } catch (e) {} }",
     {"--time", "1"},
     kOneSecond,
     true},
    {"endless loop in a finally",
     "try { for (;;) {} } finally { for (;;) {} }",
     {"--time", "1"},
     kOneSecond,
     true},
    {"error whose lineNumber getter loops",
     "var e = new Error('late');\n"
     "Object.defineProperty(e, 'lineNumber', {get: function () { for (;;) {} }});\nthrow e;",
     {},
     "test.js: Error: late",
     true},
    {"error whose message getter throws",
     "var e = new Error('x');\n"
     "Object.defineProperty(e, 'message', {get: function () { throw e; }});\nthrow e;",
     {},
     "test.js:1: Error: ",
     true},
    {"thrown value whose toString loops",
     "throw {toString: function () { for (;;) {} }};",
     {},
     "test.js: uncaught exception: ?",
     true},
    {"deep recursion of the script",
     "function f(n) { return f(n + 1) + 1; }\nf(0);",
     {},
     "test.js:1: RangeError: ",
     false},
    {"deep recursion through a native call",
     "function g(a) { return [a].map(g); }\ng(1);",
     {},
     "test.js:1: RangeError: ",
     false},
    {"toString of a deeply nested array",
     "var a = [], c = a;\nfor (var i = 0; i < 100000; i++) { c[0] = []; c = c[0]; }\nString(a);",
     {},
     "test.js: RangeError: ",
     false},
    {"regular expression of 8,500 nested groups",
     "new RegExp('" + Nested(8500, "(", "a", ")") + "').exec('a');",
     {},
     "test.js:1: RangeError: ",
     false},
    {"array literal 3,000 deep",
     "var a = " + Nested(3000, "[", "", "]") + ";",
     {},
     "test.js:1: RangeError: ",
     false},
    {"object literal 2,400 deep in eval",
     "eval('" + Nested(2400, "({a:", "1", "})") + "');",
     {},
     "input:1: RangeError: ",
     false},
    {"JSON 2,400 deep",
     "JSON.parse('" + Nested(2400, "[", "", "]") + "');",
     {},
     "test.js:1: RangeError: ",
     false},
    {"comments that the library keeps",
     "jg.S_Init();\nfor (;;) { jg.S_Comment('a comment line of the answer, kept by the library'); "
     "}",
     {"--memory", "16"},
     kOutOfMemory,
     true},
    {"a counter set high, then an adder",
     "jg.EntLineN = 3e7;\njg.A_Line(0, 0, 1, 1);",
     {"--memory", "16"},
     kOutOfMemory,
     true},
    {"entities added without end",
     "for (;;) { jg.A_Line(0, 0, 1, 1); }",
     {"--memory", "16"},
     kOutOfMemory,
     true},
    {"the engine's own object",
     "Duktape.fin({}, function () {});",
     {},
     "test.js:1: ReferenceError: ",
     false},
    {"CBOR",
     "CBOR.decode(new Uint8Array([0x61, 0xFF]).buffer);",
     {},
     "test.js:1: ReferenceError: ",
     false},
};

TEST(K316jsLimits, EachHostileScriptEndsWithItsMessageAsTheAnswer) {
    for (const HostileCase& c : kHostile) {
        SCOPED_TRACE(c.what);
        ScriptRun run(kHost);
        const auto r = run.Run(c.script, {}, c.options);
        EXPECT_EQ(r.status, 1);
        // rfind with position 0 looks at the start only, so this is a prefix test.
        EXPECT_EQ(r.err.rfind("k316js: " + c.message, 0), 0u) << r.err;
        // The cut below needs the 8 characters of "k316js: " and a final line break. On a shorter
        // text size() - 9 would wrap around and substr could throw, which would end the loop
        // instead of failing one case.
        if (r.err.size() < 9 || r.err.back() != '\n') {
            ADD_FAILURE() << r.err;
            continue;
        }
        // Drops the 8 characters in front and the line break at the end: "k316js: abc\n" has 12,
        // so 3 are taken from position 8.
        const std::string message = r.err.substr(8, r.err.size() - 9);
        if (c.wholeMessage) {
            EXPECT_EQ(message, c.message);
        }
        // Built from what standard error showed, not from c.message, so the host must get the full
        // text even where only its beginning is known in advance.
        EXPECT_EQ(r.answer, Utf8Answer({"h#" + message}));
    }
}

// Shows that the limit on nesting does not refuse literals of moderate depth. The outermost array
// holds one element, the next array, hence the length 1.
TEST(K316jsLimits, DeepLiteralsWithinTheCompilersLimitRun) {
    ScriptRun run(kHost);
    const auto r = run.Run("var a = " + Nested(2400, "[", "", "]") + ";\nprint(a.length);");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "1\n");
}

// The bindings keep their state under keys of bytes that are no UTF-8 (\xFF...), as the engine
// keeps its own (\x82...); no string that a script can make is such a key.
TEST(K316jsLimits, NoStringOfAScriptNamesAHiddenKey) {
    ScriptRun run(kHost);
    // Makes candidate keys in as many ways as the language offers here, then tries each of them
    // and each of its tails: a four-character text also gives its last three, two and one. reads()
    // counts a key as found when the entity answers with a value. The last line looks from the
    // other side, listing the entity's own names, where a hidden key would raise the 6.
    const auto r = run.Run(
        "var e = jg.EntLine[0];\n"
        "print(typeof Duktape, typeof CBOR);\n"
        "var made = [String.fromCharCode(0xFF) + 'ref', String.fromCharCode(0xFFFF82) + 'ref',\n"
        "  new TextDecoder().decode(new Uint8Array([0xFF, 0x72, 0x65, 0x66])),\n"
        "  decodeURIComponent('%C3%BFref'), unescape('%FFref'), JSON.parse('\"\\\\u00ffref\"'),\n"
        "  String(new Uint8Array([0xFF, 0x72, 0x65, 0x66])), '\\xffref', '\\uffffref'];\n"
        "if (typeof Buffer !== 'undefined') {\n"
        "  made.push(String(new Buffer([0xFF, 0x72, 0x65, 0x66])));\n"
        "}\n"
        "var cut = [];\n"
        "made.forEach(function (s) { cut = cut.concat(s.split('').map(function (c, i) {\n"
        "  return s.slice(i); })); });\n"
        "function reads(k) { try { return e[k] !== undefined; } catch (x) { return false; } }\n"
        "print(made.concat(cut).filter(reads).length,\n"
        "  String.fromCharCode(0xFFFF82).charCodeAt(0).toString(16),\n"
        "  Object.getOwnPropertyNames(e).length, Object.getOwnPropertySymbols(e).length);");
    EXPECT_EQ(r.status, 0) << r.err;
    // The 0 is the number of keys found. The ff82 shows why 0xFFFF82 leads nowhere: fromCharCode
    // keeps 16 bits, so the script gets an ordinary character.
    EXPECT_EQ(r.out, "undefined undefined\n0 ff82 6 0\n");
}

TEST(K316jsLimits, AScriptThatIsNoRegularFileIsAnsweredAsAFailure) {
    ScriptRun run(kHost);
    const std::filesystem::path dir = run.dir().path();
    std::filesystem::create_directory(dir / "folder.js");
    std::vector<std::string> scripts = {(dir / "folder.js").string()};
#ifdef _WIN32
    // Windows treats these names as devices even with an extension or a folder in front, so aux.js
    // and con.js are no files.
    scripts.insert(scripts.end(), {"NUL", "COM1", "aux.js", (dir / "con.js").string()});
#else
    // Opening a pipe that has no writer would wait without end, and /dev/zero would be read
    // without end. ASSERT, because without the pipe its case would only test a missing file.
    ASSERT_EQ(::mkfifo((dir / "pipe.js").c_str(), 0600), 0);
    scripts.insert(scripts.end(), {(dir / "pipe.js").string(), "/dev/zero", "/proc/self/mem"});
#endif
    for (const std::string& script : scripts) {
        SCOPED_TRACE(script);
        // Put back for each script, since the pass before has left its failure message in this
        // file.
        k316test::WriteBytes(dir / "JWC_TEMP.TXT", kHost);
        std::ostringstream out, err;
        EXPECT_EQ(k316js::Run({"k316js", script}, k316test::ToU16(dir) + u"/", out, err), 1);
        // Messages name the last part of the path alone: /dev/zero is reported as "zero".
        const std::string name = std::filesystem::path(script).filename().string();
        EXPECT_EQ(err.str(), "k316js: " + name + ": the script cannot be read\n");
        EXPECT_EQ(k316test::ReadBytes(dir / "JWC_TEMP.TXT"),
                  Utf8Answer({"h#" + name + ": the script cannot be read"}));
    }
}

TEST(K316jsLimits, AHostFileThatIsNoRegularFileIsNotRead) {
    ScriptRun run(kHost);
#ifdef _WIN32
    const std::string host = "COM1";
#else
    const std::string host = "/dev/zero";
#endif
    // An unreadable host file, unlike an unreadable script, does not stop the run: the script sees
    // no entities, the note goes to standard error and the status is 0.
    const auto r = run.Run("print(jg.EntN);", {}, {"--file", host});
    EXPECT_EQ(r.out, "0\n");
    EXPECT_EQ(r.err, "k316js: " + host + " could not be read; the script sees an empty drawing\n");
    EXPECT_EQ(r.status, 0);
}

#ifndef _WIN32
TEST(K316jsLimits, AnAnswerThatTheDiskCannotHoldIsReportedInAShortAnswer) {
    ScriptRun run(kHost);
    const std::filesystem::path disk = run.dir().path() / "disk";
    std::filesystem::create_directory(disk);
    // The body hands its result back as a ChildReport instead of using EXPECT, and the test judges
    // it once the child has ended. An empty message means success.
    const auto report = k316test::RunInChild([&]() -> k316test::ChildReport {
        if (!k316test::MountSmallDisk(disk.string(), 64)) {
            return {true, "no memory file system can be mounted here"};
        }
        // Only the host's file lies on the small disk; the script stays outside and takes none of
        // its room. The 3,000 comments carry 51 characters each, at least 153,000 bytes of answer.
        const std::filesystem::path host = disk / "JWC_TEMP.TXT";
        k316test::WriteBytes(host, kHost);
        k316test::WriteBytes(
            run.dir().path() / "big.js",
            "jg.S_Init();\nfor (var i = 0; i < 3000; i++) {\n"
            "  jg.S_Comment('a line of an answer that the small disk cannot hold');\n}");
        std::ostringstream out, err;
        const int status =
            k316js::Run({"k316js", "--file", host.string(), (run.dir().path() / "big.js").string()},
                        u"", out, err);
        const std::string message = "big.js: the answer could not be written to " + host.string();
        if (status != 1 || err.str() != "k316js: " + message + "\n" ||
            k316test::ReadBytes(host) != Utf8Answer({"h#" + message})) {
            // Cut to 80 characters, so that a large answer left on the disk does not flood the
            // report.
            return {false, "status " + std::to_string(status) + ", " + err.str() + ", answer " +
                               k316test::ReadBytes(host).substr(0, 80)};
        }
        return {};
    });
    // Has to come before the check below, because a skipped run also carries a message.
    if (report.skipped) {
        GTEST_SKIP() << report.message;
    }
    EXPECT_EQ(report.message, "");
}
#endif

// The drawing read from the host's file is not counted: a script that only reads it runs in
// less memory than the drawing takes. What the library makes for the script is.
TEST(K316jsLimits, TheMemoryLimitLeavesOutTheDrawingOfTheHostsFile) {
    std::string host = "\xEF\xBB\xBFhk 0\r\n";
    for (int i = 0; i < 300000; ++i) {
        host += std::to_string(i) + " 0 " + std::to_string(i) + " 1\r\n";
    }
    ScriptRun run(host);
    // 4 MiB shared among 300,000 lines would be less than 14 bytes for each, so this run can
    // succeed only if the drawing is left out of the count. Reading the last line shows that it
    // was loaded whole.
    const auto r = run.Run("print(jg.EntLineN, jg.EntLine[299999].x1);", {}, {"--memory", "4"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "300000 299999\n");
    EXPECT_EQ(r.answer, Utf8Answer({"hq"}));
    const ScriptRun again(host);
    // Here the script has the library make one line for each line it reads, and those are counted,
    // so the same limit now stops it.
    const auto copied =
        again.Run("jg.S_Init();\nfor (var i = 0; i < jg.EntLineN; i++) { jg.S_Line(i, 0, i, 2); }",
                  {}, {"--memory", "4"});
    EXPECT_EQ(copied.status, 1);
    EXPECT_EQ(copied.answer,
              Utf8Answer({"h#test.js: out of memory: the script needs more than its 4 MiB "
                          "(--memory sets the limit)"}));
}

// The values fit 1024 plus 4 for each MiB of the file, rounded down: one byte less than 1 MiB adds
// 3, and 211 MiB add 844. The result is capped at 65536, the highest value that --memory accepts.
TEST(K316jsLimits, TheDefaultMemoryLimitGrowsWithTheHostsFile) {
    EXPECT_EQ(k316js::DefaultMemoryMiB(0), 1024u);
    EXPECT_EQ(k316js::DefaultMemoryMiB((std::size_t{1} << 20) - 1), 1027u);
    EXPECT_EQ(k316js::DefaultMemoryMiB(std::size_t{211} << 20), 1024u + 844u);
    EXPECT_EQ(k316js::DefaultMemoryMiB(std::size_t{1} << 40), 65536u);
}

struct CommandLineCase {
    std::vector<std::string> args;  // after the program's name; test.js is the script
    int status;
};

TEST(K316jsLimits, TheCommandLineTakesScriptsOfAnyNameAndLimitsWithinTheirRange) {
    // The ranges are tested at their edges: 65536 MiB and 86400 s are taken, one more of either is
    // refused, and so is 0.
    const CommandLineCase cases[] = {
        {{"--memory", "4194304", "test.js"}, 2},
        {{"--memory", "65537", "test.js"}, 2},
        {{"--memory", "0", "test.js"}, 2},
        {{"--time", "0", "test.js"}, 2},
        {{"--time", "86401", "test.js"}, 2},
        {{"--bogus", "test.js"}, 2},
        {{"--memory", "65536", "--time", "86400", "test.js"}, 0},
        {{"-x.js"}, 0},
        {{"--", "-x.js"}, 0},
        {{"--time", "5", "--", "-x.js", "--time"}, 0},
    };
    for (const CommandLineCase& c : cases) {
        std::string line;
        for (const std::string& a : c.args) {
            line += a + " ";
        }
        SCOPED_TRACE(line);
        ScriptRun run(kHost);
        run.Put("test.js", "jg.S_Init();");
        run.Put("-x.js", "jg.S_Init(); jg.S_Comment(k316.args.join('|'));");
        std::vector<std::string> args = {"k316js"};
        for (const std::string& a : c.args) {
            // Names ending in .js become full paths into the run's folder; options and their
            // values pass as written.
            args.push_back(a.ends_with(".js") ? (run.dir().path() / a).string() : a);
        }
        std::ostringstream out, err;
        EXPECT_EQ(k316js::Run(args, k316test::ToU16(run.dir().path()) + u"/", out, err), c.status)
            << err.str();
        const std::string answer = k316test::ReadBytes(run.dir().path() / "JWC_TEMP.TXT");
        if (c.status == 2) {
            // A wrong command line reads and writes nothing: the host's file is as it was.
            EXPECT_EQ(answer, kHost);
        } else {
            // Both scripts call S_Init, so a run that went through must have replaced the host's
            // text.
            EXPECT_NE(answer, kHost);
        }
    }
}

}  // namespace
