// rotate-copy.js ANGLE: adds a copy of the drawing turned by ANGLE degrees (counter-clockwise)
// about the centre of its extent; the drawing itself stays as it is.
//
//   k316js rotate-copy.js 90
var angle = k316.arguments(['ANGLE'])[0];
var box = DazIvuve.Extent(jg);
if (box === null) {
    throw new Error('the drawing is empty: there is nothing to copy');
}
// The drawing first, then the same entities turned: the answer holds both.
jg.S_Drawing();
DazIvuve.Transform(jg, DazIvuve.TTransform.Rotate(angle, (box.x1 + box.x2) / 2,
                                                  (box.y1 + box.y2) / 2));
jg.S_Drawing();
