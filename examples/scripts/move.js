// move.js DX DY: moves every entity of the host's drawing by (DX, DY) and answers with the
// moved drawing. Each entity keeps its layer, colour, line type, width and attribute flags,
// and the lines of a polyline go back to the host as one polyline. Blocks are read but never
// written back: the host keeps them where they are.
//
//   k316js move.js 10 5
// The two numbers, or the script stops with what is wrong ("the script needs 2 arguments
// (DX DY), it got 0", "argument 1 (DX): '10mm' is no number").
var d = k316.arguments(['DX', 'DY']);

DazIvuve.Transform(jg, DazIvuve.TTransform.Translate(d[0], d[1]));
// The whole drawing as the answer: every entity keeps its own attributes, and lines that share
// a curve number go out together as polylines.
jg.S_Drawing();
