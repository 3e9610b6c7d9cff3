// mirror-copy.js: adds a mirror image of the drawing beside it, mirrored about the vertical
// line through the right edge of its extent; the drawing itself stays as it is.
//
//   k316js mirror-copy.js
var box = DazIvuve.Extent(jg);
if (box === null) {
    throw new Error('the drawing is empty: there is nothing to copy');
}
jg.S_Drawing();
// Mirror(x1, y1, x2, y2) mirrors about the line through the two points.
DazIvuve.Transform(jg, DazIvuve.TTransform.Mirror(box.x2, 0, box.x2, 1));
jg.S_Drawing();
