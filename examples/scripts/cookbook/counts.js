// counts.js: shows the user in the host how many entities of each kind the drawing holds, as
// comment lines ahead of the drawing, which goes back as it is.
//
//   k316js counts.js
var counts = [], total = 0;
DazIvuve.ForEachEntity(jg, function (e, k, yn) {
    counts[yn] = (counts[yn] || 0) + 1;
    ++total;
});
jg.S_Comment(total + ' entities');
DazIvuve.ForEachKind(function (kind) {
    if (counts[kind.code] > 0) {
        jg.S_Comment(kind.name + ': ' + counts[kind.code]);
    }
});
jg.S_Drawing();
