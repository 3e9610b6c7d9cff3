/*
 * Builds the text of one JavaScript test script: a fixed prelude, then 20 to 79 statements that
 * each use the prelude's set or call, and sometimes a closing throw. The C++ half picks only plain
 * numbers and ready-made expressions. The prelude turns the numbers into lists, members and
 * functions by remainder while the script runs, so a number larger than the count still lands on
 * an entry. Every decision comes from pick, and nothing is kept from one script to the next.
 */
#include "tests/k316js/ScriptMaker.h"

#include <iterator>
#include <string>

namespace k316test {

namespace {

// The script's own half: it finds the operations and lists by enumerating the objects, so the
// generated half only says which one by number.
const char* const kPrelude = R"(
var owners = [jg, DazIvuve, MyFunc, DazIvuve.TTransform];
function fns(o) { return Object.keys(o).filter(function (k) { return typeof o[k] === 'function'; }); }
var lists = Object.keys(jg).filter(function (k) { return typeof jg[k] === 'object'; });
function call(owner, n, args) {
    var o = owners[owner % owners.length], names = fns(o);
    try { o[names[n % names.length]].apply(o, args); } catch (e) {}
}
var kept = [];
function keep(r) { kept.push(r); return kept[(kept.length * 7) % kept.length]; }
function reenter(n) { call(n, n * 13, [0, 1, 2, 3]); set(n, n % 5, n, n); }
function attr(n) {
    var at = {IPNo: 0, LGrp: 0, Lay: 1, Col: 2, Ltp: 1, Wid: 0};
    Object.defineProperty(at, 'Attr', {get: function () { reenter(n); return 0; }});
    return at;
}
function trap(n) {
    return new Proxy({}, {get: function (t, k) { reenter(n); return typeof k === 'string' && k.length === 3 ? 1 : 0; }});
}
function set(list, i, member, value) {
    try {
        var entry = jg[lists[list % lists.length]][i], keys = [];
        if (typeof entry !== 'object') { jg[lists[list % lists.length]][i] = value; return; }
        for (var k in entry) keys.push(k);
        var m = keys[member % keys.length];
        if (typeof entry[m] === 'object') { entry = entry[m]; keys = []; for (k in entry) keys.push(k); m = keys[member % keys.length]; }
        entry[m] = value;
    } catch (e) {}
}
)";

// Each entry is JavaScript source pasted as it stands, so a string carries its own quotes and a
// backslash is doubled here to reach the script as one. attr, trap, keep, reenter and kept are
// defined in kPrelude and must keep those names. An entry is evaluated before call or set is
// entered, outside their try, so one that throws at that point ends the script. A new entry
// changes the range given to pick, so the same choices may then make another script.
const char* const kValues[] = {"0",
                               "1",
                               "-1",
                               "2.5",
                               "3",
                               "16",
                               "1000",
                               "1e308",
                               "-1e308",
                               "NaN",
                               "Infinity",
                               "-0",
                               "2147483647",
                               "-2147483648",
                               "4294967296",
                               "'a'",
                               "'日本語'",
                               "'\\uD800'",
                               "''",
                               "'$ff'",
                               "null",
                               "undefined",
                               "{}",
                               "[]",
                               "jg",
                               "jg.EntLine[0]",
                               "jg.EntLine[0].att",
                               "jg.EntDim[0]",
                               "{IPNo: 0, LGrp: 1, Lay: 2, Col: 3, Ltp: 1, Wid: 0, Attr: 0}",
                               "true",
                               "false",
                               "function () { return true; }",
                               "function (e, k) { return k % 2 === 0; }",
                               "function () { jg.A_Line(0, 0, 1, 1); return true; }",
                               "function () { throw 1; }",
                               "DazIvuve.TTransform.Rotate(30, 1, 2)",
                               "DazIvuve.TTransform.Mirror(0, 0, 1, 1)",
                               "print",
                               "Symbol('s')",
                               "attr(1)",
                               "attr(2)",
                               "trap(3)",
                               "trap(0)",
                               "keep(jg.EntLine[1])",
                               "keep(jg.EntDim[0].txt)",
                               "keep(jg.EntNo[2])",
                               "keep(DazIvuve.AttrOf(jg, 1))",
                               "new Proxy(jg.EntLine[0], {})",
                               "Object.create(jg.EntCirc[0])",
                               "{valueOf: function () { reenter(4); return 1; }, toString: "
                               "function () { reenter(5); return 'x'; }}",
                               "function (e, k) { reenter(k); return k % 3 === 0; }",
                               "function (e) { jg.DataInit(); return e && e.x1; }",
                               "function (e, k) { jg.EntLineN = k % 2; jg.EntN = k % 4; "
                               "return true; }",
                               "function (e, k) { DazIvuve.EraseIf(jg, function () { return k "
                               "% 2 === 0; }); return true; }",
                               "function (e) { e.att = attr(6); return kept.length > 0 && "
                               "kept[0].x1; }"};

}  // namespace

std::string MakeScript(const std::function<size_t(size_t)>& pick) {
    // kValues is indexed without a check, so a pick that returned n itself would read past the
    // table.
    const auto value = [&] { return std::string(kValues[pick(std::size(kValues))]); };
    std::string script = kPrelude;
    // A source that yields only zeros still makes 20 statements, each "set(0, 0, 0, 0);".
    const size_t lines = 20 + pick(60);
    for (size_t line = 0; line < lines; ++line) {
        if (pick(4) == 0) {
            // The list and member numbers wrap in the script, but the index, 0 to 7, is used as it
            // is. Past the end of a short list the entry is undefined, and set then stores the
            // value there instead of changing a member.
            script += "set(" + std::to_string(pick(64)) + ", " + std::to_string(pick(8)) + ", " +
                      std::to_string(pick(16)) + ", " + value() + ");\n";
            continue;
        }
        std::string args;
        // 0 to 10 arguments, so calls come with too few and too many.
        for (size_t a = pick(11); a > 0; --a) {
            // No value is an empty text (the empty string is two quotes), so args is empty only
            // before the first argument and the commas come out right.
            args += (args.empty() ? "" : ", ") + value();
        }
        // pick(4) matches the four owners of the prelude. The second number wraps over the owner's
        // functions: 65 with 30 functions calls number 5. An owner with more than 200 would have
        // some that this statement cannot reach.
        script += "call(" + std::to_string(pick(4)) + ", " + std::to_string(pick(200)) + ", [" +
                  args + "]);\n";
    }
    // About one script in three, with even choices, ends in an error that nothing catches, so the
    // failing end is run after random calls too.
    if (pick(3) == 0) {
        script += "throw new Error('at the end');\n";
    }
    return script;
}

}  // namespace k316test
