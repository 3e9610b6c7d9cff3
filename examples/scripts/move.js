// move.js DX DY: moves every entity of the host's drawing by (DX, DY) and answers with the
// moved drawing. Each entity keeps its layer, colour, line type, width and attribute flags,
// and the lines of a polyline go back to the host as one polyline. Blocks are read but never
// written back: the host keeps them where they are.
//
//   k316js move.js 10 5
if (k316.args.length !== 2) {
    throw new Error('usage: k316js move.js DX DY');
}
var dx = MyFunc.StrFloat(k316.args[0]);
var dy = MyFunc.StrFloat(k316.args[1]);

DazIvuve.Transform(jg, DazIvuve.TTransform.Translate(dx, dy));
jg.S_Init();
// -1 everywhere: every entity keeps its own attributes. Lines that share a curve number go
// out together as polylines.
jg.S_EntAllp(-1, -1, -1, -1, -1, -1, -1, 0);
