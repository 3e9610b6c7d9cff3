// copy.js DX DY: adds a copy of the drawing moved by (DX, DY); the drawing itself stays as it
// is. The answer is the drawing, written once as read and once moved.
//
//   k316js copy.js 200 0
var d = k316.arguments(['DX', 'DY']);
jg.S_Drawing();
DazIvuve.Transform(jg, DazIvuve.TTransform.Translate(d[0], d[1]));
jg.S_Drawing();
