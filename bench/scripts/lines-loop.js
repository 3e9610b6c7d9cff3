// lines-loop.js [N]: the cost of the script API on one entity. Adds N lines (default one
// million) through A_Line, then times a loop that reads and writes every coordinate of every
// line in place, and prints the time per line. A benchmark: it prints, it never fails.
//
//   k316js --file EMPTY.TXT lines-loop.js 1000000
var n = k316.args.length > 0 ? MyFunc.StrInt(k316.args[0]) : 1000000;
for (var i = 0; i < n; ++i) {
    jg.A_Line(i, 0, i, 1);
}
var start = Date.now();
var lines = jg.EntLine;
for (i = 0; i < n; ++i) {
    var e = lines[i];
    e.x1 = e.x1 + 1;
    e.y1 = e.y1 + 2;
    e.x2 = e.x2 + 3;
    e.y2 = e.y2 + 4;
}
var loop = Date.now() - start;
start = Date.now();
DazIvuve.ForEachEntity(jg, function (e) {
    e.x1 = e.x1 + 1;
});
var walk = Date.now() - start;
print(n + ' lines: ' + (loop * 1e6 / n).toFixed(0) + ' ns per line for the loop over jg.EntLine, ' +
      (walk * 1e6 / n).toFixed(0) + ' ns per line for ForEachEntity');
