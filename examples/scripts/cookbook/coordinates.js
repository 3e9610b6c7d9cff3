// coordinates.js: writes the coordinate list points.csv beside the script, one line for each
// point of the drawing: its number, x, y and the name of its layer, in UTF-8 with its mark, so
// that a spreadsheet program reads the Japanese names right. The drawing is not changed: the
// answer is the empty one ("hq").
//
//   k316js coordinates.js
var rows = ['番号,X,Y,レイヤ'];
var points = DazIvuve.Points(jg);
for (var i = 0; i < points.length; ++i) {
    var p = points[i], a = p.att;
    var named = a.LGrp >= 0 && a.LGrp <= 15 && a.Lay >= 0 && a.Lay <= 15;
    rows.push([i + 1, MyFunc.FloatStr(p.px), MyFunc.FloatStr(p.py),
               named ? jg.LayName[a.LGrp * 16 + a.Lay] : ''].join(','));
}
k316.writeText('points.csv', rows.join('\n') + '\n');
jg.StopDazIvuve();
