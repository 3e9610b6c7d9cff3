// grid.js STEP: adds a grid of lines STEP drawing units apart over the drawing's extent,
// from its lower-left corner, on layer F of layer group 0 in line colour 9, dotted.
//
//   k316js grid.js 10
var step = k316.arguments(['STEP'])[0];
if (!(step > 0)) {
    throw new Error('STEP must be more than 0');
}
var box = DazIvuve.Extent(jg);
if (box === null) {
    throw new Error('the drawing is empty: there is no extent for a grid');
}
// The adders take the working attributes set here.
jg.A_LGrp(0);
jg.A_Lay(15);
jg.A_Col(9, 0);
jg.A_Ltp(2, 0);
var columns = Math.ceil((box.x2 - box.x1) / step);
var rows = Math.ceil((box.y2 - box.y1) / step);
var right = box.x1 + columns * step, top = box.y1 + rows * step;
for (var i = 0; i <= columns; ++i) {
    jg.A_Line(box.x1 + i * step, box.y1, box.x1 + i * step, top);
}
for (i = 0; i <= rows; ++i) {
    jg.A_Line(box.x1, box.y1 + i * step, right, box.y1 + i * step);
}
jg.S_Drawing();
