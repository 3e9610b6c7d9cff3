// report.js: writes report.txt beside the script: the drawing's extent and, for each layer
// group and layer that holds entities, its name and how many entities it holds. The drawing
// is not changed: the answer is the empty one ("hq").
//
//   k316js report.js
var lines = [];
var box = DazIvuve.Extent(jg);
// MyFunc.FloatStr writes a number as the host's file does.
function number(x) {
    return MyFunc.FloatStr(x);
}
lines.push(box === null ? 'nothing drawn'
                        : 'extent ' + [box.x1, box.y1, box.x2, box.y2].map(number).join(' '));
var counts = {}, keys = [];
DazIvuve.ForEachEntity(jg, function (e) {
    var key = e.att.LGrp * 16 + e.att.Lay;
    if (!(key in counts)) {
        counts[key] = 0;
        keys.push(key);
    }
    ++counts[key];
});
keys.sort(function (a, b) { return a - b; });
keys.forEach(function (key) {
    var g = Math.floor(key / 16), l = key % 16;
    var named = g >= 0 && g <= 15 && l >= 0 && l <= 15;
    lines.push('group ' + g + ' "' + (named ? jg.LGrpName[g] : '') + '" layer ' + l + ' "' +
               (named ? jg.LayName[key] : '') + '": ' + counts[key]);
});
k316.writeText('report.txt', lines.join('\n') + '\n');
jg.StopDazIvuve();
