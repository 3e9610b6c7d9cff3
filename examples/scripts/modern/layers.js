// layers.js in today's JavaScript: the twin of ../layers.js, which prints the same report. For
// each layer group and layer that holds entities: its names and how many entities of each kind.
// The drawing is not changed: the answer is the empty one ("hq").
//
//   k316js modern/layers.js
const D = DazIvuve;

// Entities per layer ("group,layer", in the order first met) and kind code.
const counts = new Map();
D.ForEachEntity(jg, ({att: {LGrp, Lay}}, k, yn) => {
    const key = `${LGrp},${Lay}`;
    if (!counts.has(key)) {
        counts.set(key, {group: LGrp, layer: Lay, kinds: []});
    }
    const {kinds} = counts.get(key);
    kinds[yn] = (kinds[yn] || 0) + 1;
});
const layers = Array.from(counts.values()).sort((a, b) => a.group - b.group || a.layer - b.layer);

for (const {group: g, layer: l, kinds} of layers) {
    const named = g >= 0 && g <= 15 && l >= 0 && l <= 15;
    let line = `group ${g} "${named ? jg.LGrpName[g] : ''}", layer ${l} "` +
               `${named ? jg.LayName[g * 16 + l] : ''}":`;
    D.ForEachKind(kind => {
        if (kinds[kind.code] > 0) {
            line += ` ${kinds[kind.code]} ${kind.name}`;
        }
    });
    print(line);
}
// A report changes nothing: the empty answer, not the host's own drawing read back.
jg.StopDazIvuve();
