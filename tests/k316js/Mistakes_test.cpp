// The mistakes that a script's author makes every day stop the script where they are made: a
// misspelled member of a record, a list, jg, DazIvuve, MyFunc or k316, read or written, and a
// variable that was never declared. Each is a TypeError (a ReferenceError for the variable) at
// the script's line that names the object as the script names it and the name it may have
// meant; the run ends with status 1 and the message as the host's comment answer. And the
// entities that a script looks at show themselves.
#include <gtest/gtest.h>

#include <string>

#include "tests/k316js/ScriptRun.h"

namespace {

using k316test::ExampleDrawing;
using k316test::ScriptRun;
using k316test::Utf8Answer;

struct Mistake {
    const char* what;
    const char* script;
    const char* message;  // what the user reads and the host's comment answer holds
};

const Mistake kMistakes[] = {
    {"a record's member in the wrong case, read and written",
     "for (var i = 0; i < jg.EntLineN; ++i) {\n  jg.EntLine[i].X1 += 10;\n}",
     "test.js:2: TypeError: EntLine[0] has no member X1 (did you mean x1?)"},
    {"a record's member misspelled, written", "var c = jg.EntCirc[0];\nc.radius = 2;",
     "test.js:2: TypeError: EntCirc[0] has no member radius"},
    {"an att's member in the wrong case", "jg.EntLine[3].att.col = 5;",
     "test.js:1: TypeError: EntLine[3].att has no member col (did you mean Col?)"},
    {"a member of a dimension's line", "var d = jg.EntDim[0];\nprint(d.lin.X2);",
     "test.js:2: TypeError: EntDim[0].lin has no member X2 (did you mean x2?)"},
    {"a counter of jg misspelled", "var n = 0;\nfor (var i = 0; i < jg.EntlineN; ++i) { ++n; }",
     "test.js:2: TypeError: jg has no member EntlineN (did you mean EntLineN?)"},
    {"a method of jg misspelled, on the line where it is",
     "jg.S_Init();\nvar n = jg.EntLineN;\nDazIvuve.ForEachEntity(jg, function (e) {});\n\n"
     "jg.S_EntAllP();",
     "test.js:5: TypeError: jg has no member S_EntAllP (did you mean S_EntAllp?)"},
    {"a field of jg written misspelled", "jg.CurCOL = 3;",
     "test.js:1: TypeError: jg has no member CurCOL (did you mean CurCol?)"},
    {"a list's length misspelled", "for (var i = 0; i < jg.EntLine.lenght; ++i) {}",
     "test.js:1: TypeError: EntLine has no member lenght (did you mean length?)"},
    {"a list's method misspelled", "jg.EntText.foreach(function (t) {});",
     "test.js:1: TypeError: EntText has no member foreach (did you mean forEach?)"},
    {"a list's entry written with a member that no list has", "jg.LayName.size = 3;",
     "test.js:1: TypeError: LayName has no member size"},
    {"an operation of DazIvuve misspelled", "DazIvuve.ForEachEntities(jg, function (e) {});",
     "test.js:1: TypeError: DazIvuve has no member ForEachEntities (did you mean ForEachEntity?)"},
    {"a helper of MyFunc in the wrong case", "var dx = MyFunc.strFloat('10');",
     "test.js:1: TypeError: MyFunc has no member strFloat (did you mean StrFloat?)"},
    {"a member of k316 misspelled", "var dx = k316.arg[0];",
     "test.js:1: TypeError: k316 has no member arg (did you mean args?)"},
    {"a variable given a value without var", "var total = 0;\ntotl = 5;",
     "test.js:2: ReferenceError: identifier 'totl' undefined"},
    {"a member given a value of the wrong kind names the record", "jg.EntLine[1].y2 = '5';",
     "test.js:1: TypeError: EntLine[1].y2 must be a number, not the string 5"},
};

TEST(K316jsMistakes, EachStopsTheScriptAtItsLineWithWhatWasMeant) {
    for (const Mistake& m : kMistakes) {
        SCOPED_TRACE(m.what);
        ScriptRun run(ExampleDrawing());
        const auto r = run.Run(m.script);
        EXPECT_EQ(r.status, 1);
        EXPECT_EQ(r.err, std::string("k316js: ") + m.message + "\n");
        EXPECT_EQ(r.answer, Utf8Answer({std::string("h#") + m.message}));
    }
}

// What a script sees when it looks at an entity or a list: the record's kind and members, the
// same members as keys and in JSON, and a list that works as an array does.
TEST(K316jsMistakes, EntitiesAndListsShowThemselves) {
    ScriptRun run(ExampleDrawing());
    const auto r = run.Run(
        "var c = jg.EntCirc[0];\n"
        "print(c);\n"
        "print(JSON.stringify(c));\n"
        "print(Object.keys(c).join(' '), Object.keys(c.att).length, 'cr' in c, 'r' in c);\n"
        "var keys = []; for (var k in jg.EntLine[0]) keys.push(k); print(keys.join(' '));\n"
        "print(jg.EntLine, String(jg.LayName), jg.EntCirc);\n"
        "var L = jg.EntLine, e = L[2];\n"
        "print(L.indexOf(e), L.includes(e), L.indexOf(jg.EntCirc[0]), L.indexOf({}));\n"
        "print(L.map(function (l) { return l.x2 - l.x1; }).join(','),\n"
        "      L.filter(function (l) { return l.y1 === l.y2; }).length,\n"
        "      L.some(function (l) { return l.x1 === 100; }),\n"
        "      L.every(function (l) { return l.att.Lay === 3; }));\n"
        "// Each read of an entry is a new object: indexOf finds the entity it names.\n"
        "var f = L.find(function (l) { return l.x1 > 0; }); f.x1 += 1;\n"
        "print(f === L[L.findIndex(function (l) { return l.x1 > 0; })], L.indexOf(f),\n"
        "      jg.EntLine[L.indexOf(f)].x1 === f.x1);\n"
        "var n = 0; L.forEach(function (l, i, list) { n += i; }); print(n);\n"
        "print(JSON.stringify(jg.EntCirc), JSON.stringify(jg.EntSunLine).length > 2);\n");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(
        r.out,
        "TJwwEntCircle {att: {IPNo: 0, LGrp: 1, Lay: 3, Col: 5, Ltp: 2, Wid: 1, Attr: 0}, "
        "cx: 50, cy: 50, cr: 10}\n"
        "{\"att\":{\"IPNo\":0,\"LGrp\":1,\"Lay\":3,\"Col\":5,\"Ltp\":2,\"Wid\":1,\"Attr\":0},"
        "\"cx\":50,\"cy\":50,\"cr\":10}\n"
        "att cx cy cr 7 true false\n"
        "att CrvNo x1 y1 x2 y2\n"
        "EntLine (6 entries) LayName (256 entries) EntCirc (1 entry)\n"
        "2 true -1 -1\n"
        "100,50,0,-50,20,0 4 true false\n"
        "false 2 true\n"
        "15\n"
        "[{\"att\":{\"IPNo\":0,\"LGrp\":1,\"Lay\":3,\"Col\":5,\"Ltp\":2,\"Wid\":1,\"Attr\":0},"
        "\"cx\":50,\"cy\":50,\"cr\":10}] true\n");
}

}  // namespace
