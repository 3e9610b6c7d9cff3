// move.js DX DY, in today's JavaScript: the twin of ../move.js, with the same answer.
//
//   k316js modern/move.js 10 5
const [dx, dy] = k316.arguments(['DX', 'DY']);

DazIvuve.Transform(jg, DazIvuve.TTransform.Translate(dx, dy));
jg.S_Init();
// -1 everywhere: every entity keeps its own attributes. Lines that share a curve number go
// out together as polylines.
jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
