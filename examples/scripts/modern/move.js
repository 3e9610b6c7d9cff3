// move.js DX DY, in today's JavaScript: the twin of ../move.js, with the same answer.
//
//   k316js modern/move.js 10 5
const [dx, dy] = k316.arguments(['DX', 'DY']);

DazIvuve.Transform(jg, DazIvuve.TTransform.Translate(dx, dy));
// The whole drawing as the answer: every entity keeps its own attributes, and lines that share
// a curve number go out together as polylines.
jg.S_Drawing();
