// remove-layer.js GROUP LAYER: answers with the drawing without the entities of layer LAYER
// of layer group GROUP (both 0 to 15).
//
//   k316js remove-layer.js 1 3
var a = k316.arguments(['GROUP', 'LAYER']);
var removed = DazIvuve.EraseIf(jg, function (e) {
    return e.att.LGrp === a[0] && e.att.Lay === a[1];
});
// The host shows comment lines to its user.
jg.S_Comment(removed + ' entities removed');
jg.S_Drawing();
