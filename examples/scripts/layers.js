// layers.js: a report of the host's drawing, on standard output in UTF-8: for each layer
// group and layer that holds entities, its names and how many entities of each kind it holds.
// The drawing is not changed: the answer is the empty one ("hq").
//
//   k316js layers.js
var D = DazIvuve;

// Entities per (group, layer) and kind code; a dimension counts on its own layer.
var counts = {};
var layers = [];
D.ForEachEntity(jg, function (e, k, yn) {
    var key = e.att.LGrp + ',' + e.att.Lay;
    if (!counts[key]) {
        counts[key] = [];
        layers.push([e.att.LGrp, e.att.Lay]);
    }
    counts[key][yn] = (counts[key][yn] || 0) + 1;
});
layers.sort(function (a, b) { return a[0] - b[0] || a[1] - b[1]; });

layers.forEach(function (layer) {
    var g = layer[0], l = layer[1];
    var named = g >= 0 && g <= 15 && l >= 0 && l <= 15;
    var line = 'group ' + g + ' "' + (named ? jg.LGrpName[g] : '') + '", layer ' + l + ' "' +
               (named ? jg.LayName[g * 16 + l] : '') + '":';
    var kinds = counts[g + ',' + l];
    D.ForEachKind(function (kind) {
        if (kinds[kind.code] > 0) {
            line += ' ' + kinds[kind.code] + ' ' + kind.name;
        }
    });
    print(line);
});
// A report changes nothing: the empty answer, not the host's own drawing read back.
jg.StopDazIvuve();
