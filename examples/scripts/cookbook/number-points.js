// number-points.js: writes its number (1, 2, ...) beside every point of the drawing, 1 mm of
// the paper up and to the right of it, on the point's own layer and in its colour, with the
// drawing's current text kind.
//
//   k316js number-points.js
var points = DazIvuve.Points(jg);
var n = points.length;
for (var i = 0; i < n; ++i) {
    var p = points[i];
    // 1 mm on paper is GroupScale drawing units in the point's layer group.
    var gap = DazIvuve.PaperToDrawing(jg, p.att.LGrp, 1);
    // A text direction of (1, 0): horizontal.
    jg.A_Text(p.att, 0, p.px + gap, p.py + gap, 1, 0, String(i + 1));
}
jg.S_Drawing();
