// parameters.js: moves the drawing by the offsets of the parameter file offset.txt beside the
// script, one "NAME VALUE" a line:
//
//   DX 25
//   DY -10
//
// A missing name or a value that is no number stops the script with its message.
//
//   k316js parameters.js
var values = {};
k316.readText('offset.txt').split('\n').forEach(function (line) {
    var fields = line.trim().split(/\s+/);
    if (fields.length === 2) {
        values[fields[0]] = k316.number(fields[1], fields[0]);
    }
});
['DX', 'DY'].forEach(function (name) {
    if (!(name in values)) {
        throw new Error('offset.txt: no line ' + name);
    }
});
DazIvuve.Transform(jg, DazIvuve.TTransform.Translate(values.DX, values.DY));
jg.S_Drawing();
