// polygons.js in today's JavaScript: the twin of ../polygons.js, with the same answer. Each
// circle becomes a closed polyline of 16 sides inscribed in it, on its layer and in its colour.
//
//   k316js modern/polygons.js
const D = DazIvuve;
const SIDES = 16;

// The circles as plain objects: the entities themselves are gone once EraseIf took them.
const circles = Array.from(D.Circles(jg), ({att: {IPNo, LGrp, Lay, Col, Ltp, Wid, Attr}, cx, cy, cr}) => ({
    att: {IPNo, LGrp, Lay, Col, Ltp, Wid, Attr},
    cx, cy, cr
}));
D.EraseIf(jg, (e, k, yn) => yn === D.kCircle);

// Each polygon is a polyline of its own: lines that share a curve number above all others.
let curve = 0;
for (const line of D.Lines(jg)) {
    curve = Math.max(curve, line.CrvNo);
}
const corner = ({cx, cy, cr}, i) => {
    const a = 2 * Math.PI * i / SIDES;
    return [cx + cr * Math.cos(a), cy + cr * Math.sin(a)];
};
for (const c of circles) {
    ++curve;
    for (let i = 0; i < SIDES; ++i) {
        const before = jg.EntLineN;
        jg.A_Line(c.att, ...corner(c, i), ...corner(c, i + 1));
        if (jg.EntLineN > before) {
            jg.EntLine[jg.EntLineN - 1].CrvNo = curve;
        }
    }
}
jg.S_Drawing();
