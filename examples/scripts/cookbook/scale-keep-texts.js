// scale-keep-texts.js FACTOR: scales the drawing by FACTOR about the lower-left corner of its
// extent; texts and the texts of dimensions move with it but keep their printed size.
//
//   k316js scale-keep-texts.js 2
var factor = k316.arguments(['FACTOR'])[0];
var box = DazIvuve.Extent(jg);
if (box === null) {
    throw new Error('the drawing is empty: there is nothing to scale');
}
// Text sizes are paper millimetres, which Transform scales as well: keep them first.
function sizes(t) {
    return {t: t, mw: t.mw, mh: t.mh, md: t.md};
}
var kept = [];
var texts = DazIvuve.Texts(jg);
for (var i = 0; i < texts.length; ++i) {
    kept.push(sizes(texts[i]));
}
var dims = DazIvuve.Dims(jg);
for (i = 0; i < dims.length; ++i) {
    kept.push(sizes(dims[i].txt));
}
DazIvuve.Transform(jg, DazIvuve.TTransform.Scale(factor, box.x1, box.y1));
kept.forEach(function (k) {
    k.t.mw = k.mw;
    k.t.mh = k.mh;
    k.t.md = k.md;
});
jg.S_Drawing();
