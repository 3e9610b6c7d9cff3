// Scripts as people write them today: the JavaScript of web tutorials (let, arrow functions,
// classes, template strings, ...), the standard library they reach for, files in any encoding a
// Windows editor saves, and the mistakes that must stop a script with its reason and line
// instead of answering a wrong drawing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/DazIvuve.h"
#include "tests/k316js/ScriptRun.h"

namespace {

using k316test::ExampleDrawing;
using k316test::ScriptRun;
using k316test::Utf8Answer;

// The drawing shared by the tests that bring none of their own: a UTF-8 mark, a first line and one
// row of four coordinates, which the library reads as a single line entity. Expected outputs rest
// on it: for...of over jg.EntLine adds up one x2 and prints 10, and Array.from(jg.EntLine) has
// length 1. Another entity here would change those numbers.
const std::string kHost = "\xEF\xBB\xBFhk 0\r\n0 0 10 10\r\n";

// text in UTF-16 with its mark, little- or big-endian.
std::string Utf16Bytes(std::u16string_view text, bool littleEndian) {
    // Neither mark contains a zero byte, so a plain literal is enough here. The code units
    // appended below can contain one.
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    // Each unit is cut in two by mask and shift, so the result does not depend on the byte order
    // of the machine running the test. U+65E5 gives lo 0xE5 and hi 0x65: E5 65 in little-endian,
    // 65 E5 in big-endian.
    for (const char16_t u : text) {
        const char lo = static_cast<char>(u & 0xFF), hi = static_cast<char>(u >> 8);
        // The braces build a string of exactly two chars, zero or not. An ASCII letter has hi ==
        // 0, and appended as a C string it would end at that zero and lose half of its unit.
        bytes += littleEndian ? std::string{lo, hi} : std::string{hi, lo};
    }
    return bytes;
}

// Makes one UTF-16 unit of each byte, which is right for ASCII alone. A UTF-8 byte such as 0xE6 is
// just a part of a character, and where char is signed it would even become 0xFFE6. Japanese text
// is therefore written as a u"" literal and joined to the widened rest.
std::u16string Widened(const std::string& ascii) {
    return std::u16string(ascii.begin(), ascii.end());
}

// One script and the exact text it must print, the row type of both tables below. print puts a
// space between its arguments and a line break at the end, and an array argument appears as its
// elements joined by commas: 'a', 1, [2, 3] comes out as "a 1 2,3".
struct PrintCase {
    // Goes into SCOPED_TRACE, so a failure inside the shared loop names the construct that caused
    // it.
    const char* what;
    // The C++ literal takes away one level of escapes. A single backslash before n is a real line
    // break in the script and starts a new script line; a doubled one leaves the script its own
    // escape sequence.
    const char* script;
    // Compared whole, the final line break included, so surplus output fails a case just as
    // missing output does.
    const char* printed;
};

// Each construct of modern syntax runs as written.
const PrintCase kSyntax[] = {
    {"let is block scoped", "let a = 1; { let a = 2; print(a); } print(a);", "2\n1\n"},
    {"let in a loop gives each closure its own",
     "const fs = []; for (let i = 0; i < 3; i++) fs.push(() => i); print(fs.map(f => f()));",
     "0,1,2\n"},
    {"const", "const k = 'x'; print(k);", "x\n"},
    {"arrow functions and their this",
     "const o = {n: 2, f() { return [1, 2].map(x => x * this.n); }}; print(o.f());", "2,4\n"},
    {"template strings", "const n = 3; print(`n = ${n + 1}, ${'a'}\\n`.length, `${n}`);", "9 3\n"},
    {"multi-line template strings", "print(`a\nb`.split('\\n').length);", "2\n"},
    {"classes with getters, static methods and inheritance",
     "class P { constructor(x) { this.x = x; } get twice() { return this.x * 2; }\n"
     "  half() { return this.x / 2; } static of(x) { return new P(x); } }\n"
     "class Q extends P { get twice() { return super.half() * 10; } }\n"
     "print(P.of(3).twice, new Q(3).twice, new Q(1) instanceof P);",
     "6 15 true\n"},
    {"for...of over an array, a string, a Map, a Set",
     "const out = [];\nfor (const x of [1, 2]) out.push(x);\nfor (const c of 'ab') out.push(c);\n"
     "for (const [k, v] of new Map([['m', 1]])) out.push(k + v);\n"
     "for (const s of new Set([5, 5, 6])) out.push(s);\nprint(out.join(' '));",
     "1 2 a b m1 5 6\n"},
    {"for...of over the library's lists",
     "let n = 0; for (const e of jg.EntLine) { n += e.x2; e.x1 = 1; } print(n, jg.EntLine[0].x1);",
     "10 1\n"},
    {"destructuring of arrays and objects, with defaults",
     "const [a, , b = 7] = [1, 2]; const {x, y: {z}} = {x: 3, y: {z: 4}}; print(a, b, x, z);",
     "1 7 3 4\n"},
    {"default, rest and spread parameters",
     "function f(a, b = a + 1, ...r) { return [a, b, r.length]; }\n"
     "print(f(1), f(...[1, 5, 6, 7]), Math.max(...[3, 9, 2]), [...[1, 2], 3].length);",
     "1,2,0 1,5,2 9 3\n"},
    {"shorthand and computed properties, methods",
     "const k = 'dyn', v = 1; const o = {v, [k + 1]: 2, m() { return 3; }};\n"
     "print(o.v, o.dyn1, o.m());",
     "1 2 3\n"},
    {"exponent operator", "let p = 2 ** 10; p **= 2; print(p, (-2) ** 3);", "1048576 -8\n"},
    {"spread of a Set, a Map, a string and the library's list",
     "const s = new Set([1, 2, 2]);\nfunction f(...a) { return a.join('|'); }\n"
     "print([...s].join(), [0, ...s, 3].join(), f(...s), f(0, ...'ab'),\n"
     "      JSON.stringify([...new Map([['a', 1]])]), [...jg.EntLine].length);\n"
     "function g() { return [...arguments].length + f(...arguments); }\nprint(g(1, 2));",
     "1,2 0,1,2,3 1|2 0|a|b [[\"a\",1]] 1\n21|2\n"},
    {"object spread", "const a = {x: 1}; const b = {...a, y: 2}; print(b.x, b.y, a.y);",
     "1 2 undefined\n"},
    {"a #! first line is skipped", "#!/usr/bin/env k316js\nprint('ran');", "ran\n"},
};

// Some expected values need working out. The template `n = 4, a` plus its line break is 9
// characters long. new Q(3).twice goes through super.half(), so it is 3 / 2 * 10 = 15, while
// P.of(3).twice is 3 * 2 = 6. The hole in [a, , b = 7] skips the 2, and b, with nothing left to
// take, gets its default.
TEST(ModernScripts, EachConstructRunsAsWritten) {
    // Each case gets its own ScriptRun, because the scripts reuse names such as n, s and f, and
    // one of them writes e.x1 = 1 into the library's line. What one script leaves behind must not
    // reach the next.
    for (const PrintCase& c : kSyntax) {
        SCOPED_TRACE(c.what);
        ScriptRun run(kHost);
        const auto r = run.Run(c.script);
        // EXPECT instead of ASSERT lets the remaining cases run after one has failed, and
        // streaming r.err puts the script's own error into the report.
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, c.printed);
    }
}

// The standard library the engine lacks, against the standard's results.
const PrintCase kLibrary[] = {
    {"console.log as print", "console.log('a', 1, [2, 3]); console.info('i');", "a 1 2,3\ni\n"},
    {"String includes, startsWith, endsWith, repeat",
     "print('abc'.includes('b'), 'abc'.includes('b', 2), 'abc'.startsWith('bc', 1),\n"
     "      'abc'.endsWith('ab', 2), 'ab'.repeat(3), 'x'.repeat(0) === '');",
     "true false true true ababab true\n"},
    {"String padStart and padEnd",
     "print('5'.padStart(3, '0'), 'abc'.padStart(2), 'a'.padStart(6, '12'),\n"
     "      '7'.padEnd(3, '-') + '|', 'x'.padStart(3) + '|', 'a'.padEnd(3, ''));",
     "005 abc 12121a 7--|   x| a\n"},
    {"Array.from of an array, a string, a Set, a Map, an array-like, with a map function",
     "print(Array.from([1, 2]), Array.from('ab'), Array.from(new Set([1, 1, 2])),\n"
     "      JSON.stringify(Array.from(new Map([[1, 'a']]))), Array.from({length: 2, 0: 'x'}),\n"
     "      Array.from([1, 2], (x, i) => x * 10 + i));",
     "1,2 a,b 1,2 [[1,\"a\"]] x, 10,21\n"},
    {"Array.from of the library's list", "print(Array.from(jg.EntLine).length);", "1\n"},
    {"Array.of", "print(Array.of(7).length, Array.of(1, 2, 3), Array.of().length);", "1 1,2,3 0\n"},
    {"find and findIndex",
     "const a = [5, 12, 8, 130];\n"
     "print(a.find(x => x > 10), a.findIndex(x => x > 10), a.find(x => x > 999),\n"
     "      a.findIndex(x => x > 999), [, 1].find(x => x === undefined));",
     "12 1 undefined -1 undefined\n"},
    {"includes with NaN, -0 and fromIndex",
     "print([1, NaN].includes(NaN), [1, 2, 3].includes(1, 1), [0].includes(-0),\n"
     "      [1, 2, 3].includes(3, -1), [1].indexOf(NaN));",
     "true false true true -1\n"},
    {"fill",
     "print([1, 2, 3].fill(4), [1, 2, 3].fill(4, 1), [1, 2, 3, 4].fill(0, -3, -1),\n"
     "      new Array(3).fill('z'));",
     "4,4,4 1,4,4 1,0,0,4 z,z,z\n"},
    {"Object.assign, entries, values",
     "const o = Object.assign({a: 1}, {b: 2}, null, {a: 3});\n"
     "print(JSON.stringify(o), JSON.stringify(Object.entries(o)), Object.values(o),\n"
     "      Object.values('ab'));",
     "{\"a\":3,\"b\":2} [[\"a\",3],[\"b\",2]] 3,2 a,b\n"},
    {"Number.isFinite and isInteger",
     "print(Number.isFinite(1), Number.isFinite('1'), Number.isFinite(Infinity),\n"
     "      Number.isInteger(5), Number.isInteger(5.5), Number.isInteger('5'));",
     "true false false true false false\n"},
    {"Map: insertion order, any key, NaN finds NaN, -0 is 0",
     "const k = {}; const m = new Map([['b', 1]]);\n"
     "m.set(k, 'obj').set(NaN, 'nan').set(-0, 'zero').set('b', 2).set('1', 's').set(1, 'n');\n"
     "print(m.size, m.get(k), m.get({}), m.get(NaN), m.get(0), m.get('1'), m.get(1));\n"
     "print(Array.from(m.keys()).map(String));\n"
     "print(m.delete(k), m.delete(k), m.has(k), m.size);\n"
     "const seen = []; m.forEach((v, key) => seen.push(v)); print(seen);",
     "6 obj undefined nan zero s n\nb,[object Object],NaN,0,1,1\ntrue false false 5\n"
     "2,nan,zero,s,n\n"},
    {"Map: object keys of every kind, found by identity and left unchanged",
     "const o = {a: 1}, f = Object.freeze({}), p = new Proxy({}, {}), e = jg.EntLine[0];\n"
     "const m = new Map([[o, 'o'], [f, 'f'], [p, 'p'], [e, 'e'], [Math.max, 'fn']]);\n"
     "print(m.get(o), m.get(f), m.get(p), m.get(e), m.get(Math.max), m.get({a: 1}), m.size);\n"
     "print(JSON.stringify(o), Object.keys(o), Object.getOwnPropertyNames(o));\n"
     "m.delete(f); m.delete(o); print(m.has(f), m.has(o), m.get(p), m.size);",
     "o f p e fn undefined 5\n{\"a\":1} a a\nfalse false p 3\n"},
    {"Map and Set of many objects",
     "const keys = []; for (let i = 0; i < 50000; i++) keys.push({i});\n"
     "const m = new Map(keys.map(k => [k, k.i])), s = new Set(keys);\n"
     "let sum = 0; for (const k of keys) sum += m.get(k) + (s.has(k) ? 1 : 0);\n"
     "print(m.size, s.size, sum);",
     "50000 50000 1250025000\n"},
    {"Map: entries added and deleted while it is walked",
     "const m = new Map([[1, 1], [2, 2], [3, 3]]); const seen = [];\n"
     "m.forEach((v, k) => { seen.push(k); if (k === 1) { m.delete(2); m.set(4, 4); } });\n"
     "print(seen); m.clear(); print(m.size, m.get(1));",
     "1,3,4\n0 undefined\n"},
    {"Set: insertion order, values once",
     "const s = new Set([3, 1, 3, 'a', NaN, NaN]); s.add(1).add(2);\n"
     "print(s.size, Array.from(s), s.has(NaN), s.has('3'), "
     "JSON.stringify(Array.from(s.entries())[0]));",
     "5 3,1,a,NaN,2 true false [3,3]\n"},
    {"Map and Set are no enumerable clutter",
     "let keys = []; for (const k in [1]) keys.push(k); for (const k in {}) keys.push(k);\n"
     "print(keys, String(new Map()), typeof Map.prototype.get);",
     "0 [object Map] function\n"},
};

// Two results worked out. Setting 'b' again changes its value but not its place, and '1' and 1 are
// different keys, so that Map holds 6 entries and the walk after deleting k gives 2, nan, zero, s,
// n. With 50000 object keys the indexes add up to 1249975000, and 1 more for each key found in the
// Set makes 1250025000.
TEST(ModernScripts, TheStandardLibraryGivesTheStandardsResults) {
    for (const PrintCase& c : kLibrary) {
        SCOPED_TRACE(c.what);
        ScriptRun run(kHost);
        const auto r = run.Run(c.script);
        EXPECT_EQ(r.status, 0) << r.err;
        // The outputs also pin down what happens during a walk: the Map that changes under forEach
        // prints 1,3,4, because key 2 is deleted before its turn and key 4, added on the way, is
        // still reached.
        EXPECT_EQ(r.out, c.printed);
    }
}

TEST(ModernScripts, ConsoleErrorWritesToStandardError) {
    ScriptRun run(kHost);
    const auto r = run.Run("console.error('bad', 1); console.warn('w'); console.log('ok');");
    // Writing to standard error is no failure in itself: the status stays 0, and only a script
    // that is stopped ends with 1.
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "ok\n");
    // The two calls keep their order, and their text comes without the "k316js: " that stands
    // before the tool's own messages.
    EXPECT_EQ(r.err, "bad 1\nw\n");
}

struct MistakeCase {
    const char* what;
    const char* script;
    // What stands after the script on the command line, handed over as text. With the names DX and
    // DY, {"5", "10mm"} passes the check of the count and fails at the second value, so the
    // message speaks of argument 2 (DY).
    std::vector<std::string> args;
    const char* message;  // on standard error after "k316js: ", and the comment answer
};

// Every mistake stops the script: its message names the script's own line (and column, for
// what cannot be compiled), exit 1, and the answer is the message as a comment.
const MistakeCase kMistakes[] = {
    {"a statement cut short", "let a = ;", {}, "test.js:1:9: SyntaxError: unexpected ';'"},
    {"a script that ends too early",
     "function f() {\n  return 1;\n",
     {},
     "test.js:3:1: SyntaxError: the script ends too early"},
    {"an unterminated string",
     "\nvar s = 'abc;",
     {},
     "test.js:2:9: SyntaxError: unterminated string constant"},
    {"a name declared twice",
     "let a = 1;\nlet a = 2;",
     {},
     "test.js:2:5: SyntaxError: identifier 'a' has already been declared"},
    {"a const assigned",
     "const x = 1;\n\nx = 2;",
     {},
     "test.js:3:1: SyntaxError: x is a const: it cannot be assigned"},
    {"generators",
     "\nfunction* g() { yield 1; }",
     {},
     "test.js:2:1: SyntaxError: generators are not supported"},
    {"async functions",
     "async function f() {}",
     {},
     "test.js:1:1: SyntaxError: async functions are not supported"},
    {"modules", "import x from 'y';", {}, "test.js:1:1: SyntaxError: import is not supported"},
    {"tagged templates",
     "String.raw`a`;",
     {},
     "test.js:1:1: SyntaxError: tagged template strings are not supported"},
    {"a line after a multi-line template string",
     "const t = `a\nb\nc`;\nnull.x;",
     {},
     "test.js:4: TypeError: cannot read property 'x' of null"},
    {"a line after a class",
     "class A { get x() { return 1; } set x(v) {} static s() {} }\nclass B extends A {}\n"
     "null.x;",
     {},
     "test.js:3: TypeError: cannot read property 'x' of null"},
    {"a line after destructuring",
     "const [a, b] = [1, 2], {c, d = 3} = {c: 1};\nfunction f({p, q} = {}, ...r) {}\n"
     "null.x;",
     {},
     "test.js:3: TypeError: cannot read property 'x' of null"},
    {"a line inside a class method",
     "class A {\n  m() {\n    const {u} = {};\n    return null.x;\n  }\n}\nnew A().m();",
     {},
     "test.js:4: TypeError: cannot read property 'x' of null"},
    {"a line inside a for...of",
     "for (const [i, e] of [[1, 2]]) {\n  print(i);\n  null.x;\n}",
     {},
     "test.js:3: TypeError: cannot read property 'x' of null"},
    {"for...of over what is no list",
     "let n = 0;\nfor (const x of {a: 1}) n++;",
     {},
     "test.js:2: TypeError: for...of: [object Object] is not iterable"},
    {"spread of what is no list",
     "\nconst a = [...{x: 1}];",
     {},
     "test.js:2: TypeError: spread: [object Object] is not iterable"},
    {"Array.from of nothing",
     "\nArray.from(undefined);",
     {},
     "test.js:2: TypeError: undefined is not iterable"},
    {"a Map method on what is no Map",
     "\n\nMap.prototype.get.call({}, 1);",
     {},
     "test.js:3: TypeError: Map method called on [object Object]"},
    {"arguments missing",
     "const [dx, dy] = k316.arguments(['DX', 'DY']);",
     {},
     "test.js:1: Error: the script needs 2 arguments (DX DY), it got 0"},
    {"an argument too many",
     "\nk316.arguments(['N']);",
     {"1", "2"},
     "test.js:2: Error: the script needs 1 argument (N), it got 2"},
    {"an argument that is no number",
     "const [dx, dy] = k316.arguments(['DX', 'DY']);",
     {"5", "10mm"},
     "test.js:1: Error: argument 2 (DY): '10mm' is no number"},
    {"a number with a decimal comma",
     "k316.arguments(['DX']);",
     {"1,5"},
     "test.js:1: Error: argument 1 (DX): '1,5' is no number"},
    {"a parameter that is no number",
     "\nk316.number('twenty', 'width');",
     {},
     "test.js:2: Error: width: 'twenty' is no number"},
    {"an empty parameter", "k316.number('  ');", {}, "test.js:1: Error: '  ' is no number"},
    {"no number at all",
     "k316.number(undefined, 'DX');",
     {},
     "test.js:1: Error: DX: 'undefined' is no number"},
};

// Lines and columns count from 1: in `let a = ;` the semicolon is the ninth character, hence 1:9.
// The null.x cases put a plain error behind or inside template strings, classes and destructuring,
// so a line count thrown off by that syntax shows up as a wrong number in the message.
TEST(ModernScripts, EachMistakeStopsTheScriptAtItsLine) {
    for (const MistakeCase& c : kMistakes) {
        SCOPED_TRACE(c.what);
        ScriptRun run(kHost);
        const auto r = run.Run(c.script, c.args);
        EXPECT_EQ(r.status, 1);
        // The comparison is exact, so a second report, a stack trace or a missing line break fails
        // the case.
        EXPECT_EQ(r.err, std::string("k316js: ") + c.message + "\n");
        // The host gets the same text as one line that starts with h#. The whole answer is
        // compared, so no drawing command may stand beside it.
        EXPECT_EQ(r.answer, Utf8Answer({std::string("h#") + c.message}));
    }
}

// The counterpart of the refused values in kMistakes: a sign, an exponent, a leading point and
// surrounding white space are accepted, where '10mm', '1,5' and a blank text are not.
TEST(ModernScripts, NumbersAUserTypedAreReadWhole) {
    ScriptRun run(kHost);
    // The arguments arrive as text and are printed as numbers, which is why 1e3 shows as 1000 and
    // +0.125 loses its sign. k316.number also takes a value that is a number already, here 2.5,
    // and reads '-.5e1' as -5.
    const auto r = run.Run(
        "const [a, b, c, d] = k316.arguments(['A', 'B', 'C', 'D']);\n"
        "print(a, b, c, d, k316.number(' 7\\r\\n', 'N'), k316.number(2.5),\n"
        "      k316.number('-.5e1'));",
        {"10", "-2.5", "1e3", "+0.125"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "10 -2.5 1000 0.125 7 2.5 -5\n");
}

// The texts of the script itself, in the encodings Windows editors save: a byte-order mark
// decides; else UTF-8 when the bytes are valid UTF-8; else the host's ANSI code page (CP932).
// The script writes its Japanese text into the answer, which must hold it right.
TEST(ModernScripts, AScriptInAnyEncodingWritesItsJapaneseTextsRight) {
    // 'const t = "日本語";' + the text command, in each encoding.
    const std::string utf8 = "const t = \"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\";\n";
    // The first byte, 0x93, cannot begin a UTF-8 character, so the text fails as UTF-8 and falls
    // through to the code page. The second character ends in 0x7B, which alone would be an ASCII
    // brace: the bytes have to be read in pairs.
    const std::string cp932 = "const t = \"\x93\xFA\x96\x7B\x8C\xEA\";\n";
    // Plain ASCII, so the same bytes serve the UTF-8 and CP932 scripts, and Widened can carry them
    // into the UTF-16 ones.
    const std::string rest = "jg.S_Text(0, 1, 1, 1, 0, t);\nprint(t.length);\n";
    const struct {
        const char* what;
        std::string script;
    } cases[] = {
        {"UTF-8 with its mark", "\xEF\xBB\xBF" + utf8 + rest},
        {"UTF-8 without a mark", utf8 + rest},
        {"CP932 (Shift-JIS)", cp932 + rest},
        {"CP932 after a #! line", "#!/usr/bin/k316js\n" + cp932 + rest},
        {"UTF-16LE", Utf16Bytes(u"const t = \"日本語\";\n" + Widened(rest), true)},
        {"UTF-16BE", Utf16Bytes(u"const t = \"日本語\";\n" + Widened(rest), false)},
    };
    // The expected answer comes from the library called directly, with the text as a UTF-16
    // literal. It does not pass through the script's decoding, so a decoding error cannot appear
    // on both sides and cancel out.
    DazIvuve::TJGdata jg;
    jg.OpenTempBytes(kHost);
    jg.S_Init();
    jg.S_Text(0, 1, 1, 1, 0, u"日本語");
    std::string expected;
    // One answer serves all the cases: the encoding in which the script was saved must leave no
    // trace in what the host reads.
    jg.SaveTempBytes(expected);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptRun run(kHost);
        const auto r = run.Run(c.script);
        EXPECT_EQ(r.status, 0) << r.err;
        // Three characters, not bytes: the same text takes 9 bytes in UTF-8 and 6 in CP932, so a
        // script decoded byte by byte would print a larger number.
        EXPECT_EQ(r.out, "3\n");
        EXPECT_EQ(r.answer, expected);
    }
}

// A parameter file read with k316.readText takes the script's rule: Notepad's UTF-8 of today
// (no mark) and its CP932 of old both read right.
TEST(ModernScripts, AParameterFileInAnyEncodingReadsRight) {
    // All rows hold the same two lines, with the one Japanese character written as E6 97 A5, as 93
    // FA or as the unit U+65E5. In the row with the UTF-8 mark the literal is split after \xBF,
    // because the d of dx is a hex digit and would be taken into the escape.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"UTF-8 without a mark", "dx=\xE6\x97\xA5\r\n2\n"},
        {"UTF-8 with its mark",
         "\xEF\xBB\xBF"
         "dx=\xE6\x97\xA5\r\n2\n"},
        {"CP932", "dx=\x93\xFA\r\n2\n"},
        {"UTF-16LE", Utf16Bytes(u"dx=日\r\n2\n", true)},
        {"UTF-16BE", Utf16Bytes(u"dx=日\r\n2\n", false)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptRun run(kHost);
        // The file must be in place before the run, and the script asks for it by its bare name.
        run.Put("params.txt", c.bytes);
        // JSON.stringify makes line breaks visible as escapes, so a carriage return or a mark left
        // in the text would show in the output.
        const auto r = run.Run("print(JSON.stringify(k316.readText('params.txt')));");
        EXPECT_EQ(r.status, 0) << r.err;
        // Besides the decoding, this fixes that the mark is gone and that \r\n has become \n,
        // while the line that ended in \n alone is unchanged.
        EXPECT_EQ(r.out, "\"dx=\xE6\x97\xA5\\n2\\n\"\n");
    }
}

TEST(ModernScripts, ALineNumberAfterAHashBangLineAndInUtf16IsTheScriptsOwn) {
    ScriptRun run(kHost);
    EXPECT_EQ(run.Run("#!/usr/bin/k316js\n\nnull.x;").err,
              "k316js: test.js:3: TypeError: cannot read property 'x' of null\n");
    EXPECT_EQ(run.Run(Utf16Bytes(u"\n\nnull.x;", true)).err,
              "k316js: test.js:3: TypeError: cannot read property 'x' of null\n");
}

// The tool's own start calls S_Init after its read; a script that forgets it gets the answer
// that S_Init gives all the same, with the adders before the first command on the working
// attributes of the read.
TEST(ModernScripts, TheFirstCommandArmsTheWritingSideAsS_InitWould) {
    const std::string host = ExampleDrawing();
    const struct {
        const char* what;
        const char* script;
        // The library calls that the script must be equal to, with S_Init written out at the place
        // where the first command has to bring it about. The lambdas capture nothing, which is
        // what lets them convert to this plain function pointer.
        void (*cpp)(DazIvuve::TJGdata&);
    } cases[] = {
        {"commands without S_Init", "jg.S_Line(0, 0, 1, 1); jg.S_Col(3, 0); jg.S_Line(1, 1, 2, 2);",
         [](DazIvuve::TJGdata& jg) {
             // The script has no such call; its first S_Line must have the same effect.
             jg.S_Init();
             jg.S_Line(0, 0, 1, 1);
             jg.S_Col(3, 0);
             jg.S_Line(1, 1, 2, 2);
         }},
        {"S_EntAllp without S_Init",
         "jg.A_Line(0, 0, 5, 5); jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);",
         [](DazIvuve::TJGdata& jg) {
             // S_Init comes after A_Line here because the script's adder runs before its first
             // command. With the two swapped, the line would be added on the writing side's terms
             // and the comparison would test another order.
             jg.A_Line(0, 0, 5, 5);
             jg.S_Init();
             jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
         }},
        {"S_EntAll after a comment",
         "jg.S_Comment('x'); jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);",
         [](DazIvuve::TJGdata& jg) {
             // A comment counts as a first command too, so S_Init belongs before it and not before
             // S_EntAll.
             jg.S_Init();
             jg.S_Comment(u"x");
             jg.S_EntAll(-1, -1, -1, -1, -1, -1, -1, -1);
         }},
        {"the script's own S_Init changes nothing more",
         "jg.S_Init(); jg.S_Line(0, 0, 1, 1); jg.S_Line(1, 1, 2, 2);",
         [](DazIvuve::TJGdata& jg) {
             // Called once on both sides: after the script's own S_Init, the first S_Line must
             // leave the answer as it would be without any arming.
             jg.S_Init();
             jg.S_Line(0, 0, 1, 1);
             jg.S_Line(1, 1, 2, 2);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Both sides start from the same host bytes, one through the library alone and the other
        // through k316js, and their answers must match byte for byte.
        DazIvuve::TJGdata jg;
        jg.OpenTempBytes(host);
        c.cpp(jg);
        std::string expected;
        jg.SaveTempBytes(expected);
        ScriptRun run(host);
        const auto r = run.Run(c.script);
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.answer, expected);
    }
}

}  // namespace
