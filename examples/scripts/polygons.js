// polygons.js: replaces each circle of the host's drawing by a closed polyline of 16 sides
// inscribed in it, on the circle's layer and in its colour, and answers with the drawing.
//
//   k316js polygons.js
var D = DazIvuve;

// The circles as plain objects: the entities themselves are gone once EraseIf took them.
var circles = [];
var stored = D.Circles(jg);
for (var i = 0; i < stored.length; ++i) {
    var c = stored[i], a = c.att;
    circles.push({
        att: {IPNo: a.IPNo, LGrp: a.LGrp, Lay: a.Lay, Col: a.Col, Ltp: a.Ltp, Wid: a.Wid,
              Attr: a.Attr},
        cx: c.cx, cy: c.cy, cr: c.cr
    });
}
D.EraseIf(jg, function (e, k, yn) { return yn === D.kCircle; });

// Each polygon is a polyline of its own: lines that share a curve number above all others.
var curve = 0;
var lines = D.Lines(jg);
for (i = 0; i < lines.length; ++i) {
    curve = Math.max(curve, lines[i].CrvNo);
}
var sides = 16;
circles.forEach(function (c) {
    ++curve;
    for (var i = 0; i < sides; ++i) {
        var a = 2 * Math.PI * i / sides;
        var b = 2 * Math.PI * (i + 1) / sides;
        var before = jg.EntLineN;
        jg.A_Line(c.att, c.cx + c.cr * Math.cos(a), c.cy + c.cr * Math.sin(a),
                  c.cx + c.cr * Math.cos(b), c.cy + c.cr * Math.sin(b));
        if (jg.EntLineN > before) {
            jg.EntLine[jg.EntLineN - 1].CrvNo = curve;
        }
    }
});
jg.S_Drawing();
