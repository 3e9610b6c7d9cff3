// Scripts that turn the bindings against themselves: getters, Proxy traps and callbacks that
// add, remove or compact entities while a binding is at work, records kept past their
// entities, hidden state, Symbols where texts belong, and parameter files that are no regular
// files of the script's folder. Under the sanitizers these runs are the proof that no binding
// holds the drawing's memory across script code.
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <system_error>

#include "tests/k316js/ScriptRun.h"
#include "tools/k316js/Runner.h"

namespace {

using k316test::ExampleDrawing;
using k316test::ScriptRun;

// A getter that moves every entity list many times over before it answers.
const char* const kPrelude =
    "function grow() { for (var i = 0; i < 3000; ++i) { jg.A_Line(0, 0, 1, 1);"
    " jg.A_Dim(0, 0, 1, 0, 0, 1, 0, 0, 'x'); } }\n"
    "function attr(col) {\n"
    "  var at = {IPNo: 0, LGrp: 0, Lay: 1, Col: col, Ltp: 1, Wid: 0};\n"
    "  Object.defineProperty(at, 'Attr', {get: function () { grow(); return 0; }});\n"
    "  return at;\n"
    "}\n"
    "function trapped(col) {\n"
    "  return new Proxy({}, {get: function (t, k) { grow(); return k === 'Col' ? col : 0; }});\n"
    "}\n"
    "function caught(f) { try { f(); return 'none'; } catch (e) { return e.name + ': ' + "
    "e.message; } }\n";

// One row of the table: a script that runs after kPrelude in the same global scope, so it may call
// grow, attr, trapped and caught, and the exact text it must print.
struct HostileCase {
    // Goes into the trace of a failed check; without it a failure in the loop would not tell which
    // row it came from.
    const char* what;
    // Follows kPrelude in one source text, so a global of the same name as a prelude function
    // would replace the helper for that row.
    const char* script;
    // Compared as a whole. The arguments of one print are joined by a space and closed by a
    // newline, so print(7, 7) is expected as "7 7\n".
    const char* out;  // what the script prints; it ends with status 0
};

// The numbers follow from grow, which adds 3000 lines and 3000 dimensions per call.
// A_Line(attr(8), ...) reads the Attr getter once, so the count rises by 3000 + 1 = 3001; a second
// read of the getter would show as 6001. After DataInit one grow leaves exactly 3000 lines. In the
// EraseIf row the predicate's own A_Line stays (m + 1) while nothing is erased, and setting
// EntLineN to 0 and back to l is refused although the final count is the same, so comparing counts
// before and after would not be enough.
const HostileCase kCases[] = {
    // Reading the script's value runs its code, which moves the lists: the record is found
    // again after it.
    {"e.att = an object whose getter adds entities",
     "var e = jg.EntLine[0]; e.att = attr(7); print(e.att.Col, jg.EntLine[0].att.Col);", "7 7\n"},
    {"e.att = a Proxy whose traps add entities",
     "var e = jg.EntCirc[0]; e.att = trapped(9); print(e.att.Col, e.att.Lay);", "9 0\n"},
    {"e.att = an object whose members come from a getter of Object.prototype",
     "Object.defineProperty(Object.prototype, 'Wid', {get: function () { grow(); return 0; },"
     " configurable: true});\n"
     "var e = jg.EntText[0]; e.att = {IPNo: 0, LGrp: 0, Lay: 2, Col: 4, Ltp: 1, Attr: 0};\n"
     "delete Object.prototype.Wid; print(e.att.Col, e.att.Lay);",
     "4 2\n"},
    {"d.lin.att and d.txt.att = objects whose getters add dimensions",
     "var d = jg.EntDim[0]; d.lin.att = attr(3); d.txt.att = trapped(5);\n"
     "print(d.lin.att.Col, d.txt.att.Col, jg.EntDim[0].txt.att.Col);",
     "3 5 5\n"},
    {"SetEntAttr and CopyEntAttr with objects whose getters add entities",
     "var e = jg.EntLine[1]; jg.CopyEntAttr(e.att, attr(6)); print(e.att.Col);\n"
     "var at = trapped(2); jg.SetEntAttr(at); jg.SetEntAttr(e.att); print(typeof at.Col);\n"
     "jg.CopyEntAttr(trapped(0), e.att); jg.CopyEntAttr(e.att, trapped(12));\n"
     "print(e.att.Col === jg.EntLine[1].att.Col);",
     "6\nnumber\ntrue\n"},
    {"adders take attributes whose getters add entities",
     "var n = jg.EntLineN; jg.A_Line(attr(8), 0, 0, 2, 2);\n"
     "print(jg.EntLine[jg.EntLineN - 1].att.Col, jg.EntLineN - n);\n"
     "jg.A_Circle(trapped(11), 0, 0, 1); print(jg.EntCirc[jg.EntCircN - 1].att.Col);",
     "8 3001\n11\n"},
    {"a list entry and a field are set with values whose conversion runs code",
     "var o = {toString: function () { grow(); return 'a'; }, valueOf: function () { grow();"
     " return 1; }};\n"
     "print(caught(function () { jg.LayName[1] = o; }), caught(function () { jg.EntLineN = o;"
     " }));\n"
     "print(caught(function () { jg.EntLine[0].x1 = o; }), jg.EntLineN > 0);",
     "TypeError: LayName: argument 1 must be a string, not a TypeError: "
     "jg.EntLineN: argument 1 must be an integer, not a\n"
     "TypeError: EntLine[0].x1 must be a number, not a true\n"},
    {"ForEachEntity and VisitEntity callbacks that empty the lists and add entities",
     "var seen = 0;\n"
     "DazIvuve.ForEachEntity(jg, function (e, k) { if (k === 2) { jg.EntLineN = 0; jg.EntN = 0;"
     " } grow(); ++seen; });\n"
     "DazIvuve.VisitEntity(jg, 0, function (e) { jg.DataInit(); grow(); print(caught(function ()"
     " { return e.x1; })); });\n"
     "print(seen > 2, jg.EntLineN);",
     "RangeError: EntLine[0].x1: entry 0 of its list is no longer stored\ntrue 3000\n"},
    {"an EraseIf predicate that erases, adds or resets a counter erases nothing",
     "var n = jg.EntN, lines = jg.EntLineN;\n"
     "print(caught(function () { DazIvuve.EraseIf(jg, function () { DazIvuve.EraseIf(jg,"
     " function () { return true; }); return true; }); }));\n"
     "jg.OpenTempFile(); var m = jg.EntN;\n"
     "print(caught(function () { DazIvuve.EraseIf(jg, function (e, k) { if (k === 0) {"
     " jg.A_Line(0, 0, 1, 1); } return true; }); }));\n"
     "var l = jg.EntLineN;\n"
     "print(caught(function () { DazIvuve.EraseIf(jg, function (e, k) { if (k === 0) {"
     " jg.EntLineN = 0; jg.EntLineN = l; } return true; }); }));\n"
     "print(m === n, jg.EntN === m + 1, jg.EntLineN === l);",
     "Error: EraseIf: the predicate must not add or remove entities nor set their counters\n"
     "Error: EraseIf: the predicate must not add or remove entities nor set their counters\n"
     "Error: EraseIf: the predicate must not add or remove entities nor set their counters\n"
     "true true true\n"},
    {"the walk knows jg without the global, which the script may replace by a getter",
     "var real = jg, asked = 0;\n"
     "Object.defineProperty(this, 'jg', {get: function () { ++asked; grow(); return real; }});\n"
     "var t = DazIvuve.TTransform.Translate(1, 0);\n"
     "var e = real.EntLine[0], x = e.x1;\n"
     "print(DazIvuve.Transform(e, t), e.x1 - x, asked);\n"
     "print(caught(function () { DazIvuve.Transform({}, t); }),"
     " caught(function () { DazIvuve.Transform(new Proxy(e, {}), t); }), e.x1 - x);",
     "true 1 0\nTypeError: Transform: argument 1 must be jg or an entity of its lists "
     "TypeError: invalid args 1\n"},

    // A record outlives its entity: the lists that lose or move entries leave their records
    // behind; appends that merely grow a list keep them.
    {"records of lists that EraseIf compacted are RangeErrors, others keep working",
     "var c = jg.EntCirc[0], a = jg.EntArc[0], att = c.att, o = jg.EntNo[0];\n"
     "print(DazIvuve.EraseIf(jg, function (e, k, yn) { return yn === DazIvuve.kCircle; }) > 0);\n"
     "print(caught(function () { return c.cr; }), caught(function () { att.Col = 1; }));\n"
     "print(caught(function () { return o.yn; }), typeof a.cx);\n"
     "print(caught(function () { DazIvuve.Transform(c, DazIvuve.TTransform.Rotate(9)); }));",
     "true\n"
     "RangeError: EntCirc[0].cr: entry 0 of its list is no longer stored RangeError: "
     "EntCirc[0].att.Col: entry 0 of its list is no longer stored\n"
     "RangeError: EntNo[0].yn: entry 0 of its list is no longer stored number\n"
     "RangeError: Transform: entry 0 of its list is no longer stored\n"},
    {"records after DataInit and OpenTempFile are RangeErrors though the lists fill again",
     "var e = jg.EntLine[0], m = jg.Mojisyu[1];\n"
     "jg.DataInit(); jg.A_Line(1, 2, 3, 4);\n"
     "print(caught(function () { return e.x1; }), jg.EntLine[0].x1, typeof m.mw);\n"
     "e = jg.EntLine[0]; jg.OpenTempFile();\n"
     "print(caught(function () { e.x1 = 0; }), jg.EntLineN > 1);",
     "RangeError: EntLine[0].x1: entry 0 of its list is no longer stored 1 number\n"
     "RangeError: EntLine[0].x1: entry 0 of its list is no longer stored true\n"},
    {"a counter set lower and then higher again leaves its records behind",
     "var e = jg.EntLine[1], o = jg.EntNo[1], n = jg.EntLineN, m = jg.EntN;\n"
     "jg.EntLineN = 1; jg.EntLineN = n; jg.EntN = 0; jg.EntN = m;\n"
     "print(caught(function () { return e.y1; }), caught(function () { return o.no; }));\n"
     "jg.S_PLineSet(0, 0, 1, 1); var p = jg.t_PLine[0]; jg.S_PLineReset();"
     " jg.S_PLineSet(0, 0, 2, 2);\n"
     "print(caught(function () { return p.x2; }), jg.t_PLine[0].x2);",
     "RangeError: EntLine[1].y1: entry 1 of its list is no longer stored RangeError: "
     "EntNo[1].no: entry 1 of its list is no longer stored\n"
     "RangeError: t_PLine[0].x2: entry 0 of its list is no longer stored 2\n"},
    {"records stay right while appends grow their list",
     "var e = jg.EntLine[0], d = jg.EntDim[0].txt; grow(); e.x1 = 7; d.st = 'k';\n"
     "jg.EntLineN = jg.EntLineN + 0; jg.EntLineN += 1; jg.A_Line(0, 0, 1, 1);\n"
     "print(jg.EntLine[0].x1, e.x1, jg.EntDim[0].txt.st, d.st);",
     "7 7 k k\n"},

    // Hidden state cannot be named, a transformation is the value it was made as.
    {"a record and a transformation show no hidden member",
     "var e = jg.EntLine[0], t = DazIvuve.TTransform.Mirror(0, 0, 1, 0), keys = [];\n"
     "for (var k in e) keys.push(k);\n"
     "print(keys.join(' '), Object.getOwnPropertyNames(e).length,"
     " Object.getOwnPropertySymbols(e).length, JSON.stringify(t));\n"
     "print(Object.getOwnPropertyNames(t).length, t.Mirrors(), typeof CBOR, typeof Duktape);\n"
     "print(caught(function () { DazIvuve.Transform(jg, Object.create(t)); }),"
     " caught(function () { DazIvuve.Transform(jg, {}); }));",
     "att CrvNo x1 y1 x2 y2 6 0 {}\n0 true undefined undefined\nnone TypeError: Transform: "
     "argument 2 must be a TTransform (DazIvuve.TTransform.Translate(...))\n"},

    // A Symbol is no text.
    {"a Symbol where a text belongs is a TypeError",
     "var s = Symbol('x');\n"
     "print(caught(function () { jg.S_Comment(s); }));\n"
     "print(caught(function () { jg.EntText[0].st = s; }));\n"
     "print(caught(function () { k316.readText(s); }));\n"
     "print(caught(function () { MyFunc.StrLength(s); }));\n"
     "print(caught(function () { jg.LayName[0] = s; }));\n"
     "print(caught(function () { print(s); }).split(':')[0]);",
     "TypeError: S_Comment: argument 1 must be a string, not a Symbol\n"
     "TypeError: EntText[0].st must be a string, not a Symbol\n"
     "TypeError: readText: argument 1 must be a string, not a Symbol\n"
     "TypeError: StrLength: argument 1 must be a string, not a Symbol\n"
     "TypeError: LayName: argument 1 must be a string, not a Symbol\n"
     "TypeError\n"},
};

// Every row must end with status 0: refusals are caught by the script itself through caught and
// printed, so an error that escapes a row shows up as a failed run and not as other output.
TEST(HostileBindings, ScriptCodeInsideABindingNeverReachesFreedOrMovedRecords) {
    for (const HostileCase& c : kCases) {
        SCOPED_TRACE(c.what);
        // A new run for each row, because rows empty lists, redefine the global jg and put a
        // getter on Object.prototype; a shared one would carry that into the next row.
        ScriptRun run(ExampleDrawing());
        const auto r = run.Run(std::string(kPrelude) + c.script);
        // EXPECT and not ASSERT, so one failing row does not keep the rows after it from running;
        // the run's error text is added to explain a bad status.
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.out);
    }
}

// What k316.readText reads: regular files of the script's own folder, also through a link that
// stays in it; nothing that a link outside names, no folder, no device, no pipe.
TEST(HostileBindings, ReadTextReadsOnlyRegularFilesOfTheScriptsFolder) {
    ScriptRun run(ExampleDrawing());
    const std::filesystem::path dir = run.dir().path();
    // The text has a byte order mark, a CRLF and no newline at its end, and is expected back as
    // "a\nb\n": mark dropped, CRLF turned into LF, final newline added. The literal is split after
    // \xBF because a hex escape takes in every hex digit that follows, and the letter a is one.
    run.Put("param.txt",
            "\xEF\xBB\xBF"
            "a\r\nb");
    std::filesystem::create_directory(dir / "folder");
    // This folder lies below the script's folder, yet it counts as outside: a file must be
    // directly in the script's folder, so both a link into this one and the path
    // outside/secret.txt are refused.
    std::filesystem::create_directory(dir / "outside");
    k316test::WriteBytes(dir / "outside" / "secret.txt", "secret");
    // Names are separated by single spaces; the script splits at them and the expected text below
    // is counted from them, so no name here or in refused may hold a space.
    std::string readable = "param.txt";
    std::string refused = "folder missing.txt";
#ifdef _WIN32
    // Windows reserves these names for devices in every folder, and con.txt shows that an
    // extension does not turn such a name into an ordinary file.
    refused += " NUL AUX COM1 con.txt";
#else
    // The one link that must work: its target is again a regular file directly in the script's
    // folder, so it yields the same text as param.txt.
    std::filesystem::create_symlink(dir / "param.txt", dir / "inside.txt");
    std::filesystem::create_symlink(dir / "outside" / "secret.txt", dir / "out.txt");
    // A device that never reports an end: a reader that went by the name alone would read on
    // without finishing, so the kind of file has to be settled before its content is read.
    std::filesystem::create_symlink("/dev/zero", dir / "zero.txt");
    std::filesystem::create_symlink("/etc/passwd", dir / "passwd");
    std::filesystem::create_symlink(dir / "outside", dir / "linked");
    // Opening a pipe for reading normally waits for a writer, and there is none, so a plain open
    // would hang the test. ASSERT is needed because without the pipe the name would be refused as
    // a file that does not exist, and the check would pass without testing anything.
    ASSERT_EQ(::mkfifo((dir / "pipe.txt").c_str(), 0600), 0);
    readable += " inside.txt";
    refused += " out.txt zero.txt passwd linked pipe.txt";
#endif
    // JSON.stringify keeps each text on one output line, with its newlines shown as \n. Refused
    // names are printed in front of their result, so a wrong answer tells which file gave it. The
    // last call passes a path instead of a bare name, which is a RangeError and not the plain
    // Error of the others.
    const auto r = run.Run(
        "function caught(f) { try { return JSON.stringify(f()); } catch (e) { return e.name; } }\n"
        "var out = [];\n"
        "'" +
        readable +
        "'.split(' ').forEach(function (n) { out.push(caught(function () {"
        " return k316.readText(n); })); });\n"
        "'" +
        refused +
        "'.split(' ').forEach(function (n) { out.push(n + ' ' + caught(function"
        " () { return k316.readText(n); })); });\n"
        "print(out.join('\\n'));\n"
        "print(caught(function () { return k316.readText('outside/secret.txt'); }));");
    EXPECT_EQ(r.status, 0) << r.err;
    std::string expected;
    // The number of names is the number of spaces plus one: "param.txt inside.txt" has one space
    // and gives two expected lines, param.txt alone gives one.
    for (size_t i = 0,
                n = 1 + static_cast<size_t>(std::count(readable.begin(), readable.end(), ' '));
         i < n; ++i) {
        expected += "\"a\\nb\\n\"\n";
    }
    // The added space ends the last name like the others, so the loop needs no special case for
    // it: "folder missing.txt " becomes "folder Error\nmissing.txt Error\n".
    std::string names = refused + " ";
    for (size_t at = names.find(' '); at != std::string::npos; at = names.find(' ')) {
        expected += names.substr(0, at) + " Error\n";
        // Removes the name together with its space; the string gets shorter on each pass until no
        // space is left, which ends the loop.
        names.erase(0, at + 1);
    }
    EXPECT_EQ(r.out, expected + "RangeError\n");
}

// The host's file by another name: on Windows, whose file names are the same in any case, a
// name in another case is the host's file; elsewhere it is another file.
TEST(HostileBindings, TheHostsFileIsNamedAsTheSystemNamesIt) {
    ScriptRun run(ExampleDrawing());
    // Two spellings that differ from the host's only in case, one unrelated name, and k316.file,
    // which must be accepted on every system. Here caught returns the value itself, so an accepted
    // call prints true and a refused one the error's name.
    const auto r = run.Run(
        "function caught(f) { try { return f(); } catch (e) { return e.name; } }\n"
        "print(caught(function () { return jg.OpenTempFile('jwc_temp.txt'); }),"
        " caught(function () { return jg.SaveTempFile('Jwc_Temp.Txt'); }),"
        " caught(function () { return jg.SaveTempFile('other.txt'); }),"
        " caught(function () { return jg.SaveTempFile(k316.file); }));");
    EXPECT_EQ(r.status, 0) << r.err;
#ifdef _WIN32
    EXPECT_EQ(r.out, "true true RangeError true\n");
#else
    // Both other spellings are refused here, so neither is letter for letter the host's name; only
    // k316.file passes.
    EXPECT_EQ(r.out, "RangeError RangeError RangeError true\n");
#endif
}

}  // namespace

// A binding that runs out of memory tells the script so, as an Error that names it; the run
// then ends with the memory limit's message.
TEST(HostileBindings, ABindingOutOfMemoryIsAnErrorThatSaysSo) {
    ScriptRun run(ExampleDrawing());
    // 24 shifted left by 20 is 25,165,824 bytes, chosen together with the memory limit of 16 below
    // so that the text cannot fit.
    run.Put("large.txt", std::string(std::size_t{24} << 20, 'x'));
    // The script catches the error and can still print its message, so the failed read must leave
    // the engine in a state where script code goes on running.
    const auto r = run.Run(
        "try { k316.readText('large.txt'); } catch (e) { print(e.name + ': ' + e.message); }", {},
        {"--memory", "16"});
    EXPECT_EQ(r.out, "Error: readText: out of memory\n");
    // Status 1 although the script caught the error and came to its end: catching it does not turn
    // the run into a success.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("out of memory"), std::string::npos) << r.err;
}

// A script named without its folder reads its parameter files from the working folder.
TEST(HostileBindings, ReadTextFindsTheFolderOfAScriptNamedWithoutOne) {
    ScriptRun run(ExampleDrawing());
    run.Put("param.txt", "p");
    run.Put("test.js", "print(k316.readText('param.txt'));");
    // The working folder belongs to the whole process, so it is kept here and put back before the
    // checks; otherwise later tests would start in this run's folder.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(run.dir().path());
    std::ostringstream out, err;
    // Calls the runner directly so that the script is named as bare test.js, with no folder to
    // derive from it; the host's folder is passed separately, as UTF-16 with a closing slash.
    const int status =
        k316js::Run({"k316js", "test.js"}, k316test::ToU16(run.dir().path()) + u"/", out, err);
    std::filesystem::current_path(before);
    EXPECT_EQ(status, 0) << err.str();
    // Two newlines: readText adds one to "p", which has none, and print adds its own.
    EXPECT_EQ(out.str(), "p\n\n");
}
