// texts-and-circles.js LAYER COLOUR: puts every text on layer LAYER of its layer group and
// draws every circle and arc in line colour COLOUR; everything else stays as it is.
//
//   k316js texts-and-circles.js 8 2
var a = k316.arguments(['LAYER', 'COLOUR']);
var texts = DazIvuve.Texts(jg);
for (var i = 0; i < texts.length; ++i) {
    texts[i].att.Lay = a[0];
}
var circles = DazIvuve.Circles(jg);
for (i = 0; i < circles.length; ++i) {
    circles[i].att.Col = a[1];
}
var arcs = DazIvuve.Arcs(jg);
for (i = 0; i < arcs.length; ++i) {
    arcs[i].att.Col = a[1];
}
jg.S_Drawing();
